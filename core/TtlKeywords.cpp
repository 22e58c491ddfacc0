// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TtlKeywords.h"

#include "core/Ascii.h"
#include "core/IniText.h"

#include <array>
#include <cstddef>
#include <limits>
#include <optional>

namespace vantor {

namespace {

constexpr unsigned char upperAscii(unsigned char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - ('a' - 'A')) : c;
}

// Evaluated at compile time. With 256 entries, any unsigned char is a valid index, so look-ups
// need no range check.
constexpr std::array<bool, 256> makeDelimiterTable()
{
    std::array<bool, 256> t{};
    // Control characters count as blanks: a tab between a command and its
    // first argument must not make the command an unknown word.
    for (int c = 0; c <= 32; ++c)
        t[static_cast<std::size_t>(c)] = true;
    for (unsigned char c : std::string_view("!\"%&'()*+-/;<=>[]^|~"))
        t[c] = true;
    return t;
}
constexpr std::array<bool, 256> kDelimiter = makeDelimiterTable();

// Raises only the line, so upperText must already be in upper case. Bytes outside a-z have to
// match exactly.
bool equalsUpper(std::string_view line, std::string_view upperText)
{
    if (line.size() != upperText.size())
        return false;
    for (std::size_t i = 0; i < line.size(); ++i)
        if (upperAscii(static_cast<unsigned char>(line[i])) != static_cast<unsigned char>(upperText[i]))
            return false;
    return true;
}

// One left-to-right pass replacing each pair of blanks by one blank.
std::string halveBlankPairs(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        out += s[i];
        // The second blank of a pair is skipped and not looked at again, so longer runs shrink
        // without vanishing: four blanks become two, three also become two.
        if (s[i] == ' ' && i + 1 < s.size() && s[i + 1] == ' ')
            ++i;
    }
    return out;
}

// A 32-bit integer written as an optional sign and decimal digits, or hex
// digits after "$" or "0x" (the integer forms Pascal-era files use).
std::optional<int> parseInteger(std::string_view s)
{
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    int base = 10;
    if (!s.empty() && s[0] == '$') {
        base = 16;
        s.remove_prefix(1);
    } else if (s.size() > 1 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.remove_prefix(2);
    }
    // A lone sign, "$" or "0x" has no digits left here and is no number.
    if (s.empty())
        return std::nullopt;
    long long value = 0;
    for (char ch : s) {
        int digit;
        if (ch >= '0' && ch <= '9')
            digit = ch - '0';
        else if (base == 16 && ch >= 'a' && ch <= 'f')
            digit = ch - 'a' + 10;
        else if (base == 16 && ch >= 'A' && ch <= 'F')
            digit = ch - 'A' + 10;
        else
            return std::nullopt;
        value = value * base + digit;
        // Checking after each digit keeps the long long from overflowing on long input. One above
        // the int maximum is let through because -2147483648 is valid; the check after the sign is
        // applied rejects it for positive numbers. "$2710" runs through 2, 39 and 625 to 10000.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return std::nullopt;
    return static_cast<int>(value);
}

// FNV-1a over the lower-cased bytes.
std::uint32_t hashLower(std::string_view s)
{
    std::uint32_t h = 2166136261u;
    for (char c : s) {
        h ^= static_cast<unsigned char>(asciiLower(c));
        h *= 16777619u;
    }
    return h;
}

bool equalsIgnoringCase(std::string_view word, std::string_view lowerKey)
{
    if (word.size() != lowerKey.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (asciiLower(word[i]) != lowerKey[i])
            return false;
    return true;
}

} // namespace

bool TtlKeywords::isWordDelimiter(unsigned char c)
{
    return kDelimiter[c];
}

void TtlKeywords::clear()
{
    m_keys.clear();
    m_helpIds.clear();
    // The default range runs from 0 to -1 and so contains no index.
    m_commands = m_systemVariables = m_vantorKeywords = m_operators = TtlSectionRange{};
    m_slots.clear();
}

bool TtlKeywords::load(std::string_view text)
{
    clear();
    std::vector<std::string> lines = splitIniLines(text);
    if (lines.size() < 5)
        return false;

    // Control characters become blanks (tabs included). Line breaks are
    // already gone with the split, which gives the same lines.
    for (std::string &line : lines)
        for (char &c : line)
            if (static_cast<unsigned char>(c) < 32)
                c = ' ';

    // Normalise: drop comments, lines with a comma, lines whose first "="
    // is their last character (and empty ones), lines that are neither a
    // header nor an entry.
    std::vector<std::string> kept;
    kept.reserve(lines.size());
    for (const std::string &raw : lines) {
        const std::string_view line = trimBlanks(raw);
        if (line.empty() || line[0] == ';' || line.find(',') != std::string_view::npos)
            continue;
        const std::size_t eq = line.find('=');
        if (eq == line.size() - 1)
            continue;
        if (eq == std::string_view::npos && line.find('[') == std::string_view::npos)
            continue;
        kept.push_back(halveBlankPairs(line));
    }

    // Section ranges: the first line equal to the header (without regard to
    // case) opens it; the next line starting with "[" ends it. In the
    // operator section "[" itself may be an entry ("[ = id").
    const int count = static_cast<int>(kept.size());
    auto findSection = [&](std::string_view header, bool operators) {
        TtlSectionRange range;
        for (int i = 0; i < count; ++i) {
            if (!equalsUpper(kept[static_cast<std::size_t>(i)], header))
                continue;
            int end = i + 1;
            while (end < count) {
                const std::string &l = kept[static_cast<std::size_t>(end)];
                if (!l.empty() && l[0] == '[') {
                    const bool entry = operators && (l.find("[=") != std::string::npos
                                                     || l.find("[ =") != std::string::npos);
                    if (!entry)
                        break;
                }
                ++end;
            }
            range.first = i + 1;
            range.last = end - 1;
            break;
        }
        return range;
    };
    m_commands = findSection("[COMMANDS]", false);
    m_systemVariables = findSection("[SYSVARS]", false);
    m_vantorKeywords = findSection("[VXFKEYWORDS]", false);
    m_operators = findSection("[SYMBOLS]", true);

    // Split entries into key and help id. The compact form "word=id" is
    // first rewritten around its last "=".
    m_keys.reserve(kept.size());
    m_helpIds.reserve(kept.size());
    for (std::string &line : kept) {
        const std::size_t lastEq = line.rfind('=');
        if (lastEq == std::string::npos) {
            m_helpIds.push_back(0);
            m_keys.push_back(std::move(line));
            continue;
        }
        if (line.find(" = ") == std::string::npos)
            line = line.substr(0, lastEq) + " = " + line.substr(lastEq + 1);
        const std::size_t sep = line.find(" = ");
        const std::string_view view(line);
        m_helpIds.push_back(parseInteger(trimBlanks(view.substr(sep + 3))).value_or(0));
        m_keys.push_back(asciiLower(trimBlanks(view.substr(0, sep))));
    }
    buildIndex();
    return true;
}

void TtlKeywords::buildIndex()
{
    // Picks a power of two so that a mask can replace the modulo: 20 keys need at least 40 slots
    // and get 64. At least half the slots stay free, which guarantees that probing ends.
    std::size_t size = 16;
    while (size < m_keys.size() * 2)
        size *= 2;
    m_slots.assign(size, 0);
    const std::size_t mask = size - 1;
    for (std::size_t i = 0; i < m_keys.size(); ++i) {
        std::size_t slot = hashLower(m_keys[i]) & mask;
        bool duplicate = false;
        while (m_slots[slot] != 0) {
            if (m_keys[m_slots[slot] - 1] == m_keys[i]) {
                duplicate = true; // the earlier line keeps the word
                break;
            }
            slot = (slot + 1) & mask;
        }
        // Slots hold the index plus one, since 0 marks a free slot.
        if (!duplicate)
            m_slots[slot] = static_cast<std::uint32_t>(i + 1);
    }
}

int TtlKeywords::indexOf(std::string_view word) const
{
    // Before a load and after clear there are no slots, and the mask below would be meaningless.
    if (m_slots.empty())
        return -1;
    const std::size_t mask = m_slots.size() - 1;
    // Follows the same probe order as buildIndex. A free slot proves the word absent, because
    // insertion would have used it.
    for (std::size_t slot = hashLower(word) & mask; m_slots[slot] != 0; slot = (slot + 1) & mask) {
        const std::uint32_t index = m_slots[slot] - 1;
        if (equalsIgnoringCase(word, m_keys[index]))
            return static_cast<int>(index);
    }
    return -1;
}

int TtlKeywords::helpIdOf(std::string_view word) const
{
    // Exact comparison against the lower-case keys: a word with capitals
    // matches nothing.
    for (unsigned char c : word)
        if (c >= 'A' && c <= 'Z')
            return 0;
    const int index = indexOf(word);
    return index < 0 ? 0 : m_helpIds[static_cast<std::size_t>(index)];
}

bool TtlKeywords::isVantorKeyword(std::string_view word) const
{
    for (unsigned char c : word)
        if (c >= 'A' && c <= 'Z')
            return false;
    // Walks the section instead of using the index, which knows only the first line with a key: a
    // word that also appears in an earlier section would be found there and missed here.
    for (int i = m_vantorKeywords.first; i <= m_vantorKeywords.last; ++i)
        if (m_keys[static_cast<std::size_t>(i)] == word)
            return true;
    return false;
}

TtlWordClass TtlKeywords::classifyWord(std::string_view word) const
{
    // The first line with the word decides, even if the word is listed again in another section.
    // The ranges don't overlap, so the order of the tests below doesn't matter.
    const int index = indexOf(word);
    if (index < 0)
        return TtlWordClass::Other;
    if (m_commands.contains(index))
        return TtlWordClass::Command;
    if (m_systemVariables.contains(index))
        return TtlWordClass::SystemVariable;
    if (m_vantorKeywords.contains(index))
        return TtlWordClass::VantorKeyword;
    if (m_operators.contains(index))
        return TtlWordClass::Operator;
    return TtlWordClass::Other;
}

TtlWordClass TtlKeywords::classify(std::string_view text) const
{
    text = trimBlanks(text);
    std::size_t end = 0;
    while (end < text.size() && !kDelimiter[static_cast<unsigned char>(text[end])])
        ++end;
    return classifyWord(text.substr(0, end));
}

void TtlCompletionList::clear()
{
    m_insertTexts.clear();
    m_displayTexts.clear();
}

void TtlCompletionList::load(std::string_view text)
{
    clear();
    for (const std::string &raw : splitIniLines(text)) {
        const std::string_view line = trimBlanks(raw);
        if (line.empty() || line[0] == '#' || line[0] == ';')
            continue;
        const std::size_t sep = line.find("::");
        if (sep == std::string_view::npos || sep == 0 || line.size() <= 3)
            continue;
        // "<CR>" holds no colon, so replacing it never moves the first "::"
        // to another place in the text: the parts are replaced one by one.
        auto expand = [](std::string_view part) {
            std::string out;
            out.reserve(part.size());
            for (std::size_t i = 0; i < part.size();) {
                if (part.compare(i, 4, "<CR>") == 0) {
                    out += "\r\n";
                    i += 4;
                } else {
                    out += part[i++];
                }
            }
            return out;
        };
        m_insertTexts.push_back(expand(line.substr(0, sep)));
        m_displayTexts.push_back(expand(line.substr(sep + 2)));
    }
}

} // namespace vantor
