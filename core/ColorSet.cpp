// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ColorSet.h"

#include "core/IniText.h"

#include <algorithm>
#include <iterator>

namespace vantor {

namespace {

// A decimal number 0..255; leading blanks are allowed (Tera Term users write
// "255, 255, 255" and the conversion skips them).
std::optional<std::uint8_t> colorValue(std::string_view piece)
{
    while (!piece.empty() && (piece.front() == ' ' || piece.front() == '\t'))
        piece.remove_prefix(1);
    if (piece.empty())
        return std::nullopt;
    unsigned value = 0;
    for (char c : piece) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<unsigned>(c - '0');
        if (value > 255)
            return std::nullopt;
    }
    return static_cast<std::uint8_t>(value);
}

} // namespace

bool parseColorString(std::string_view text, ColorSet &set)
{
    // 47 characters: the shortest 24-number string.
    if (text.size() < 47)
        return false;
    bool ok = true;
    std::size_t pieces = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(':', start);
        if (end == std::string_view::npos)
            end = text.size();
        const auto value = colorValue(text.substr(start, end - start));
        if (!value || pieces >= set.size())
            ok = false;
        else
            set[pieces] = *value;
        ++pieces;
        start = end + 1;
    }
    if (pieces < 29) {
        // The older form: its fourth attribute is URL, and Reverse is Normal
        // with text and background exchanged.
        std::copy_n(set.begin() + 18, 6, set.begin() + 24);
        std::copy_n(set.begin() + 0, 3, set.begin() + 21);
        std::copy_n(set.begin() + 3, 3, set.begin() + 18);
    }
    // Fewer than 24 pieces, or exactly 29, leave bytes holding whatever the
    // set held before: such colours are not the string's.
    if (pieces < 24 || pieces == 29)
        ok = false;
    return ok;
}

std::string formatColorString(const ColorSet &set)
{
    std::string text;
    text.reserve(set.size() * 4);
    for (std::size_t i = 0; i < set.size(); ++i) {
        if (i)
            text += ':';
        text += std::to_string(set[i]);
    }
    return text;
}

std::string defaultColorString(std::optional<std::string_view> teratermIni)
{
    if (!teratermIni)
        return kFallbackColorString;
    static constexpr const char *keys[] = {"VTColor", "VTBoldColor", "VTBlinkColor", "VTReverseColor", "URLColor"};
    std::string joined;
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        if (i)
            joined += ',';
        joined += getIniValue(*teratermIni, "Tera Term", keys[i]);
    }
    // A ":" of the file's own would become one more piece of the string.
    const auto commas = std::count(joined.begin(), joined.end(), ',');
    if ((commas != 23 && commas != 29) || joined.find(':') != std::string::npos)
        return kFallbackColorString;
    std::replace(joined.begin(), joined.end(), ',', ':');
    return joined;
}

std::string effectiveColorString(const NodeRecord *node, std::string_view defaultColorString)
{
    if (node) {
        const auto colons = std::count(node->colors.begin(), node->colors.end(), ':');
        if (colons == 23 || colons == 29)
            return node->colors;
    }
    return std::string(defaultColorString);
}

ColorSet resolveColorSet(std::string_view colors, std::string_view defaultColorString)
{
    ColorSet set{};
    if (!parseColorString(colors, set) && !parseColorString(defaultColorString, set))
        parseColorString(kFallbackColorString, set);
    return set;
}

} // namespace vantor
