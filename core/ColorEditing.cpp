// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ColorEditing.h"

#include <algorithm>

namespace vantor {

namespace {

// Edits the bytes of a ColorSet in place and translates between colour strings and positions in
// the scheme list. An attribute number becomes a byte offset into the set, from which the three
// bytes of one colour follow. The list below names the attributes whose backgrounds are kept
// alike; Reverse is left out, so its background changes only when it is edited itself or when all
// attributes are exchanged.
constexpr std::array<int, 4> kSharedBackground = {NormalAttribute, BoldAttribute, BlinkAttribute, UrlAttribute};

bool validAttribute(int attribute) { return attribute >= 0 && attribute < kColorAttributeCount; }

// Does no range check: the callers pass only entries of kSharedBackground. Attribute 4 gives
// offset 27, so bytes 27 to 29 are written.
void setBackground(ColorSet &set, int attribute, const ColorTriple &color)
{
    std::copy(color.begin(), color.end(), set.begin() + static_cast<std::ptrdiff_t>(backgroundColorOffset(attribute)));
}

} // namespace

int schemeIndexOf(std::string_view colors, std::string_view defaultColors)
{
    for (std::size_t i = 0; i < kColorSchemes.size(); ++i) {
        // The strings must match character for character, and the built-in schemes are tried
        // first: a defaultColors equal to kFallbackColorString gives 0, not 8.
        if (colors == kColorSchemes[i].colors)
            return static_cast<int>(i);
    }
    return colors == defaultColors ? kIniColorSchemeIndex : -1;
}

std::string schemeColors(int index, std::string_view defaultColors)
{
    if (index >= 0 && index < kIniColorSchemeIndex)
        return kColorSchemes[static_cast<std::size_t>(index)].colors;
    if (index == kIniColorSchemeIndex)
        return std::string(defaultColors);
    return {};
}

ColorTriple colorOf(const ColorSet &set, int attribute, bool background)
{
    // An invalid attribute reads as 0, 0, 0, which a caller cannot tell from a stored black.
    ColorTriple color{};
    if (!validAttribute(attribute))
        return color;
    const std::size_t offset = background ? backgroundColorOffset(attribute) : textColorOffset(attribute);
    std::copy_n(set.begin() + static_cast<std::ptrdiff_t>(offset), 3, color.begin());
    return color;
}

void setColorChannel(ColorSet &set, int attribute, bool background, int channel, std::uint8_t value,
                     bool sameBackground)
{
    if (!validAttribute(attribute) || channel < 0 || channel > 2)
        return;
    const std::size_t offset = background ? backgroundColorOffset(attribute) : textColorOffset(attribute);
    set[offset + static_cast<std::size_t>(channel)] = value;
    if (background && sameBackground && attribute != ReverseAttribute) {
        // Read back after the write above, so the copies carry the new channel together with the
        // two old ones.
        const ColorTriple color = colorOf(set, attribute, true);
        for (int other : kSharedBackground)
            setBackground(set, other, color);
    }
}

void reverseColors(ColorSet &set, int attribute, bool sameBackground)
{
    const auto swapOne = [&set](int a) {
        const std::size_t text = textColorOffset(a);
        const std::size_t back = backgroundColorOffset(a);
        for (std::size_t i = 0; i < 3; ++i)
            std::swap(set[text + i], set[back + i]);
    };
    if (sameBackground) {
        // attribute is not looked at here, so even an invalid number exchanges all five.
        for (int a = 0; a < kColorAttributeCount; ++a)
            swapOne(a);
    } else if (validAttribute(attribute)) {
        swapOne(attribute);
    }
}

void copyBackgroundToOthers(ColorSet &set, int attribute)
{
    if (!validAttribute(attribute) || attribute == ReverseAttribute)
        return;
    const ColorTriple color = colorOf(set, attribute, true);
    for (int other : kSharedBackground)
        setBackground(set, other, color);
}

bool backgroundsAllEqual(const ColorSet &set)
{
    const ColorTriple first = colorOf(set, NormalAttribute, true);
    return std::all_of(kSharedBackground.begin(), kSharedBackground.end(),
                       [&](int a) { return colorOf(set, a, true) == first; });
}

} // namespace vantor
