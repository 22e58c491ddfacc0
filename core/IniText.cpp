// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/IniText.h"

#include "core/Ascii.h"

namespace vantor {

namespace {

// Calls visit(line) for every line of text until it returns false.
template <typename Visit>
void forEachLine(std::string_view text, Visit visit)
{
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        // The visit comes first, so a last line without a break is still delivered before the loop
        // ends.
        if (!visit(text.substr(start, end - start)) || end == text.size())
            return;
        // A CR directly before an LF is passed over together with it. "a\n\nb" gives "a", "" and
        // "b": empty lines inside the text are visited too.
        const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        start = end + (crlf ? 2 : 1);
    }
}

} // namespace

std::vector<std::string> splitIniLines(std::string_view text)
{
    std::vector<std::string> lines;
    forEachLine(text, [&lines](std::string_view line) {
        lines.emplace_back(line);
        return true;
    });
    return lines;
}

// Line ends are not remembered by splitIniLines, so splitting and joining a text turns every break
// into CR LF and adds one after an unterminated last line.
std::string joinIniLines(const std::vector<std::string> &lines)
{
    std::size_t size = 0;
    for (const auto &l : lines)
        size += l.size() + 2;
    std::string text;
    text.reserve(size);
    for (const auto &l : lines) {
        text += l;
        text += "\r\n";
    }
    return text;
}

bool iniNamesEqual(std::string_view a, std::string_view b) { return equalsNoCase(a, b); }

// The result is a view into line, so the caller's text must outlive it. Text after the last "]" is
// ignored.
std::optional<std::string_view> iniSectionOf(std::string_view line)
{
    line = trimSpacesAndTabs(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    const std::size_t close = line.rfind(']');
    if (close == std::string_view::npos || close == 0)
        return std::nullopt;
    return line.substr(1, close - 1);
}

std::optional<std::string_view> iniKeyOf(std::string_view line)
{
    line = trimSpacesAndTabs(line);
    if (line.empty() || line.front() == ';' || iniSectionOf(line))
        return std::nullopt;
    // Without an "=", find gives npos and substr takes the whole line. A line such as "=5" gives
    // an empty key, not nothing.
    return trimSpacesAndTabs(line.substr(0, line.find('=')));
}

std::string iniValueOf(std::string_view line)
{
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return {};
    std::string_view value = trimSpacesAndTabs(line.substr(eq + 1));
    // Blanks are trimmed before the quotes are looked at, so those inside the quotes survive. The
    // size test keeps a lone quote character from counting as both ends of a pair.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

std::optional<std::string> findIniValue(std::string_view text, std::string_view section,
                                        std::string_view key)
{
    // A UTF-8 byte order mark would hide the first section header.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    // Only the first section of that name counts, as on Windows.
    bool inside = false;
    std::optional<std::string> found;
    forEachLine(text, [&](std::string_view line) {
        if (const auto name = iniSectionOf(line)) {
            // Any header met while inside ends the search, even one that repeats the section's
            // name.
            if (inside)
                return false;
            inside = iniNamesEqual(*name, section);
            return true;
        }
        if (inside) {
            const auto k = iniKeyOf(line);
            if (k && iniNamesEqual(*k, key)) {
                found = iniValueOf(line);
                return false;
            }
        }
        return true;
    });
    return found;
}

// A missing key and an empty value look the same here. defaultColorString depends on that: with
// all five keys missing it joins empty texts into four commas, fails its count and falls back.
std::string getIniValue(std::string_view text, std::string_view section, std::string_view key)
{
    return findIniValue(text, section, key).value_or(std::string());
}

} // namespace vantor
