// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ColorSet.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vantor {

// Editing rules of the Colors page over a ColorSet. The scheme list holds the
// eight built-in schemes and, as its ninth entry, kIniColorSchemeName.
inline constexpr int kColorSchemeListSize = static_cast<int>(kColorSchemes.size()) + 1;
inline constexpr int kIniColorSchemeIndex = static_cast<int>(kColorSchemes.size());

// The list entry that shows colors: the first built-in scheme with the same
// string, else the Tera Term entry when colors equal defaultColors, else -1.
int schemeIndexOf(std::string_view colors, std::string_view defaultColors);
// The colour string of list entry index; empty for an index outside the list.
std::string schemeColors(int index, std::string_view defaultColors);

// Channel 0 red, 1 green, 2 blue.
using ColorTriple = std::array<std::uint8_t, 3>;
ColorTriple colorOf(const ColorSet &set, int attribute, bool background);
// Stores value as one channel of attribute's text or background colour. With
// sameBackground, a background change of any attribute but Reverse is copied
// (all three channels) to the backgrounds of Normal, Bold, Blink and URL.
void setColorChannel(ColorSet &set, int attribute, bool background, int channel, std::uint8_t value,
                     bool sameBackground);
// "Reverse colors": exchanges text and background of attribute, or of all five
// attributes with sameBackground.
void reverseColors(ColorSet &set, int attribute, bool sameBackground);
// "Current background for Normal, Bold, Blink && URL": attribute's background
// to the other three of those four; nothing for Reverse.
void copyBackgroundToOthers(ColorSet &set, int attribute);
// Normal, Bold, Blink and URL share one background.
bool backgroundsAllEqual(const ColorSet &set);

} // namespace vantor
