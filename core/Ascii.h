// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Byte-string helpers that look at ASCII only: letter case of A-Z and a-z,
// comparisons without regard to that case, and trimming of blanks. Bytes above
// 0x7F are never changed, so Windows-1252 texts pass through untouched (the
// code page's own letter case lives with the macro variables that need it).

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace vantor {

constexpr char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char asciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

inline std::string asciiLower(std::string_view text)
{
    std::string out(text);
    for (char &c : out)
        c = asciiLower(c);
    return out;
}

inline std::string asciiUpper(std::string_view text)
{
    std::string out(text);
    for (char &c : out)
        c = asciiUpper(c);
    return out;
}

constexpr bool sameLetterNoCase(char a, char b) { return asciiUpper(a) == asciiUpper(b); }

constexpr bool equalsNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), sameLetterNoCase);
}

constexpr bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    return prefix.size() <= text.size() && equalsNoCase(text.substr(0, prefix.size()), prefix);
}

constexpr bool endsWithNoCase(std::string_view text, std::string_view suffix)
{
    return suffix.size() <= text.size() && equalsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

// Position of the first occurrence of needle in haystack; npos when none.
constexpr std::size_t findNoCase(std::string_view haystack, std::string_view needle)
{
    if (needle.size() > haystack.size())
        return std::string_view::npos;
    for (std::size_t i = 0; i + needle.size() <= haystack.size(); ++i) {
        if (equalsNoCase(haystack.substr(i, needle.size()), needle))
            return i;
    }
    return std::string_view::npos;
}

constexpr bool containsNoCase(std::string_view haystack, std::string_view needle)
{
    return findNoCase(haystack, needle) != std::string_view::npos;
}

// A blank is a control character or the space: what the suite's trimming of
// user texts (paths, macros, names) removes, so a stray tab or CR counts too.
constexpr bool isBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Text without blanks at either end.
constexpr std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Nothing but blanks (or nothing at all).
constexpr bool isBlankText(std::string_view text) { return std::all_of(text.begin(), text.end(), isBlank); }

// Text without spaces and tabs at either end; other control characters stay
// (an INI line keeps a stray CR or form feed inside its value).
constexpr std::string_view trimSpacesAndTabs(std::string_view text)
{
    const auto spaceOrTab = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && spaceOrTab(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && spaceOrTab(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace vantor
