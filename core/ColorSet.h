// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/NodeRecord.h"
#include "core/Translate.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantor {

// A node's terminal colours: five attributes (Normal, Bold, Blink, Reverse,
// URL), each a text colour then a background colour, each colour R, G, B.
// Byte 6*a + 0..2 is the text colour of attribute a, 6*a + 3..5 its
// background.
using ColorSet = std::array<std::uint8_t, 30>;

enum ColorAttribute : int { NormalAttribute = 0, BoldAttribute, BlinkAttribute, ReverseAttribute, UrlAttribute };
inline constexpr int kColorAttributeCount = 5;
// Captions of the attributes on the Colors page, in attribute order.
inline constexpr std::array<const char *, kColorAttributeCount> kColorAttributeNames = {
    "Normal", "Bold", "Blink", "Reverse", "URL"};
inline constexpr std::size_t textColorOffset(int attribute) { return 6 * static_cast<std::size_t>(attribute); }
inline constexpr std::size_t backgroundColorOffset(int attribute) { return textColorOffset(attribute) + 3; }

struct ColorScheme {
    const char *name;
    const char *colors;
};
// The built-in schemes of the "Color schema" list, in list order; the names
// are marked for translation (context "ColorSet"), the list keeps positions. The list's
// ninth entry (kIniColorSchemeName) stands for DefaultColorString.
inline constexpr std::array<ColorScheme, 8> kColorSchemes = {{
    {QT_TRANSLATE_NOOP("ColorSet", "Black on Light color"),
     "0:0:0:255:255:216:0:0:255:255:255:216:0:255:255:255:255:216:255:255:216:0:0:0:255:0:255:255:255:216"},
    {QT_TRANSLATE_NOOP("ColorSet", "Black on Yellow"),
     "0:0:0:255:255:148:0:0:255:255:255:148:0:255:255:255:255:148:255:255:148:0:0:0:255:0:255:255:255:148"},
    {QT_TRANSLATE_NOOP("ColorSet", "Black on White"),
     "0:0:0:255:255:255:0:0:255:255:255:255:0:255:255:255:255:255:255:255:255:0:0:0:255:0:255:255:255:255"},
    {QT_TRANSLATE_NOOP("ColorSet", "Cyan on Blue"), "0:216:216:0:0:216:255:255:255:0:0:216:216:216:0:0:0:216:0:0:216:0:216:216:216:0:216:0:0:216"},
    {QT_TRANSLATE_NOOP("ColorSet", "Green Tint"),
     "200:200:200:0:128:128:255:255:0:0:128:128:0:255:255:0:128:128:0:128:128:200:200:200:255:0:255:0:128:128"},
    {QT_TRANSLATE_NOOP("ColorSet", "Green on Black"), "0:255:0:0:0:0:255:255:0:0:0:0:0:255:255:0:0:0:0:0:0:0:255:0:255:0:255:0:0:0"},
    {QT_TRANSLATE_NOOP("ColorSet", "Grey on Black"), "200:200:200:0:0:0:216:216:0:0:0:0:0:216:216:0:0:0:0:0:0:200:200:200:255:0:255:0:0:0"},
    {QT_TRANSLATE_NOOP("ColorSet", "White on Black"), "255:255:255:0:0:0:255:255:0:0:0:0:0:255:255:0:0:0:0:0:0:255:255:255:255:0:255:0:0:0"},
}};
inline constexpr const char *kIniColorSchemeName = QT_TRANSLATE_NOOP("ColorSet", "from TERATERM.INI file");
// Scheme 1, the fallback wherever a colour string is missing or unusable.
inline constexpr const char *kFallbackColorString = kColorSchemes[0].colors;

// Fills set from a colour string of 30 numbers, or of 24 numbers in the older
// four-attribute form (Normal, Bold, Blink, URL), which gets URL from its
// fourth attribute and Reverse from Normal with text and background
// exchanged. False for a text shorter than 47 characters (set unchanged), a
// piece that is not a number from 0 to 255, more than 30 pieces, or too few
// pieces to fill every byte; the good pieces are stored all the same.
bool parseColorString(std::string_view text, ColorSet &set);

// The 30 bytes in decimal joined by ":".
std::string formatColorString(const ColorSet &set);

// The colours of Tera Term's configuration: the five colour keys of section
// "Tera Term" of teratermIni joined into one colour string, or scheme 1 when
// they do not give 24 or 30 numbers. Pass nothing when the file is missing or
// cannot be read.
std::string defaultColorString(std::optional<std::string_view> teratermIni = std::nullopt);

// The colour string to use for node: its Colors when they hold 24 or 30
// numbers' worth of ":", else defaultColorString (what DefaultColorString
// gave). No node: defaultColorString.
std::string effectiveColorString(const NodeRecord *node, std::string_view defaultColorString);

// The callers' fallback chain: colors, else defaultColorString, else scheme 1.
ColorSet resolveColorSet(std::string_view colors, std::string_view defaultColorString);

} // namespace vantor
