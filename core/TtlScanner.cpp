// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TtlScanner.h"

#include <array>

namespace vantor {

namespace {

// Splits a line of macro text into adjoining tokens, choosing the rule for each from its first
// byte through a table of character classes. setLine stores the line and its starting range and
// scans the first token; each call of next then begins where the last token ended, sets the kind
// and moves the position. Words are classified by the keyword table. The range is state shared by
// these steps: an open block comment survives in it to the end of the line, and scanLine hands it
// back for the following line.
enum class CharClass : std::uint8_t {
    Other,
    LineFeed,
    CarriageReturn,
    Blank,
    Identifier,
    SingleQuote,
    DoubleQuote,
    Semicolon,
    Colon,
    Slash,
    Less,
    Greater,
    Equals,
    Exclamation,
    Ampersand,
    Bar,
    SingleOperator,
};

constexpr std::array<CharClass, 256> makeCharClasses()
{
    std::array<CharClass, 256> t{};
    for (auto &c : t)
        c = CharClass::Other; // NUL, # . \ ` 127 and 128-255
    // Line feed and carriage return lie in this span too, so their own classes must be assigned
    // after this loop.
    for (int c = 1; c <= 32; ++c)
        t[static_cast<std::size_t>(c)] = CharClass::Blank;
    t['\n'] = CharClass::LineFeed;
    t['\r'] = CharClass::CarriageReturn;
    t['$'] = t['_'] = CharClass::Identifier;
    for (int c = '0'; c <= '9'; ++c)
        t[static_cast<std::size_t>(c)] = CharClass::Identifier;
    for (int c = 'A'; c <= 'Z'; ++c)
        t[static_cast<std::size_t>(c)] = CharClass::Identifier;
    for (int c = 'a'; c <= 'z'; ++c)
        t[static_cast<std::size_t>(c)] = CharClass::Identifier;
    t['\''] = CharClass::SingleQuote;
    t['"'] = CharClass::DoubleQuote;
    t[';'] = CharClass::Semicolon;
    t[':'] = CharClass::Colon;
    t['/'] = CharClass::Slash;
    t['<'] = CharClass::Less;
    t['>'] = CharClass::Greater;
    t['='] = CharClass::Equals;
    t['!'] = CharClass::Exclamation;
    t['&'] = CharClass::Ampersand;
    t['|'] = CharClass::Bar;
    for (unsigned char c : std::string_view("%()*+,-?@[]^{}~"))
        t[c] = CharClass::SingleOperator;
    return t;
}
constexpr std::array<CharClass, 256> kCharClass = makeCharClasses();

// Derived from the class table, so the bytes that start a word and those that continue it can't
// drift apart.
constexpr std::array<bool, 256> makeIdentifierTable()
{
    std::array<bool, 256> t{};
    for (std::size_t c = 0; c < 256; ++c)
        t[c] = kCharClass[c] == CharClass::Identifier;
    return t;
}
constexpr std::array<bool, 256> kIdentifier = makeIdentifierTable();

TtlTokenKind kindOf(TtlWordClass c)
{
    // Without a default label, compilers that check enum switches can point out a class added
    // later but not handled here.
    switch (c) {
    case TtlWordClass::Command:
        return TtlTokenKind::Command;
    case TtlWordClass::SystemVariable:
        return TtlTokenKind::SystemVariable;
    case TtlWordClass::VantorKeyword:
        return TtlTokenKind::VantorKeyword;
    case TtlWordClass::Operator:
        return TtlTokenKind::Operator;
    case TtlWordClass::Other:
        break;
    }
    return TtlTokenKind::Other;
}

// Length of the UTF-8 sequence starting at s[i] when it is complete and
// well-formed, else 1.
std::size_t utf8Length(std::string_view s, std::size_t i)
{
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t n;
    // Narrower limits for some lead bytes reject overlong forms (E0, F0), surrogates (ED) and
    // values above U+10FFFF (F4).
    unsigned char lo = 0x80, hi = 0xBF; // allowed range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        if (b == 0xE0)
            lo = 0xA0;
        else if (b == 0xED)
            hi = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        if (b == 0xF0)
            lo = 0x90;
        else if (b == 0xF4)
            hi = 0x8F;
    } else {
        return 1;
    }
    // Must come before the reads below. E2 82 AC gives 3, but E2 82 at the end of the text gives
    // 1.
    if (s.size() - i < n)
        return 1;
    const auto second = static_cast<unsigned char>(s[i + 1]);
    if (second < lo || second > hi)
        return 1;
    for (std::size_t k = 2; k < n; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if (c < 0x80 || c > 0xBF)
            return 1;
    }
    return n;
}

} // namespace

bool TtlScanner::isIdentifierCharacter(unsigned char c)
{
    return kIdentifier[c];
}

// The table is held by reference, so it must outlive the scanner, and a later reload of it affects
// the tokens scanned afterwards.
TtlScanner::TtlScanner(const TtlKeywords &keywords, TtlEncoding encoding)
    : m_keywords(keywords)
    , m_encoding(encoding)
{
}

void TtlScanner::setLine(std::string_view line, TtlRange range)
{
    m_line = line;
    m_range = range;
    m_tokenStart = 0;
    m_position = 0;
    // The range and position must be set before this call, which reads both.
    next();
}

void TtlScanner::scanBlockComment(std::size_t searchFrom)
{
    m_kind = TtlTokenKind::Comment;
    const std::size_t close = m_line.find("*/", searchFrom);
    if (close == std::string_view::npos) {
        m_position = m_line.size();
        m_range = TtlRange::BlockComment;
    } else {
        m_position = close + 2;
        m_range = TtlRange::None;
    }
}

// To the end of the line, or up to and including the first "#13".
void TtlScanner::scanToEndOrCode13()
{
    // Looks for the three characters "#13", not for a carriage return byte. In ";a#13b" the
    // comment takes five bytes and "b" starts a new token.
    const std::size_t code = m_line.find("#13", m_position);
    m_position = code == std::string_view::npos ? m_line.size() : code + 3;
}

void TtlScanner::scanString(char quote)
{
    m_kind = TtlTokenKind::String;
    // The search starts after the opening quote, which would otherwise match itself. There are no
    // escapes: the next quote of the same sort closes the string, and an unclosed one takes the
    // rest of the line.
    const std::size_t close = m_line.find(quote, m_position + 1);
    m_position = close == std::string_view::npos ? m_line.size() : close + 1;
}

void TtlScanner::scanOther()
{
    m_kind = TtlTokenKind::Other;
    const auto c = static_cast<unsigned char>(m_line[m_position]);
    // Either branch advances by at least one byte, so a malformed sequence can't stall the scan.
    if (c >= 0x80 && m_encoding == TtlEncoding::Utf8)
        m_position += utf8Length(m_line, m_position);
    else
        ++m_position;
}

void TtlScanner::next()
{
    m_tokenStart = m_position;
    const std::size_t size = m_line.size();
    if (m_range == TtlRange::BlockComment) {
        // Continue the comment from the line start or after a token; an
        // empty rest keeps the state for the next line.
        if (m_position >= size) {
            m_kind = TtlTokenKind::EndOfLine;
            return;
        }
        scanBlockComment(m_position);
        return;
    }
    // Drops the range of the previous token, so that a string, label or line comment doesn't mark
    // what follows it.
    m_range = TtlRange::None;
    if (m_position >= size) {
        m_kind = TtlTokenKind::EndOfLine;
        return;
    }

    // Reading past the end gives NUL, which equals none of the characters tested below, so
    // look-ahead needs no length checks.
    auto at = [this, size](std::size_t i) -> char { return i < size ? m_line[i] : '\0'; };
    const char c = m_line[m_position];
    switch (kCharClass[static_cast<unsigned char>(c)]) {
    case CharClass::LineFeed:
        m_kind = TtlTokenKind::Space;
        ++m_position;
        return;
    case CharClass::CarriageReturn:
        m_kind = TtlTokenKind::Space;
        m_position += at(m_position + 1) == '\n' ? 2 : 1;
        return;
    case CharClass::Blank:
        m_kind = TtlTokenKind::Space;
        // Subtracting 1u wraps byte 0 to a huge value, so one comparison accepts just 1 to 32.
        // This includes line breaks: two blanks followed by CR LF form one token of four bytes.
        do
            ++m_position;
        while (m_position < size && static_cast<unsigned char>(m_line[m_position]) - 1u < 32u);
        return;
    case CharClass::Identifier:
        // Must run before the position moves, as it needs the text from the token start. The
        // keyword table cuts words by its own delimiters, so "end,1" is looked up whole while the
        // token is only "end".
        m_kind = kindOf(m_keywords.classify(m_line.substr(m_position)));
        do
            ++m_position;
        while (m_position < size && kIdentifier[static_cast<unsigned char>(m_line[m_position])]);
        return;
    case CharClass::SingleQuote:
        m_range = TtlRange::SingleQuoteString;
        scanString('\'');
        return;
    case CharClass::DoubleQuote:
        m_range = TtlRange::DoubleQuoteString;
        scanString('"');
        return;
    case CharClass::Semicolon:
        m_range = TtlRange::LineComment;
        m_kind = TtlTokenKind::Comment;
        scanToEndOrCode13();
        return;
    case CharClass::Colon:
        m_range = TtlRange::Label;
        m_kind = TtlTokenKind::Label;
        scanToEndOrCode13();
        return;
    case CharClass::Slash:
        if (at(m_position + 1) == '/') {
            m_kind = TtlTokenKind::Comment;
            // Unlike a ";" comment, this one doesn't stop at "#13", and it leaves the range at
            // None.
            m_position = size;
        } else if (at(m_position + 1) == '*') {
            // "/*/" is already a whole comment: the search starts at "*".
            scanBlockComment(m_position + 1);
        } else {
            m_kind = TtlTokenKind::Operator;
            ++m_position;
        }
        return;
    case CharClass::Less: {
        m_kind = TtlTokenKind::Operator;
        const char n = at(m_position + 1);
        // Accepts "<<", "<=" and "<>" as single tokens.
        m_position += (n == '<' || n == '=' || n == '>') ? 2 : 1;
        return;
    }
    case CharClass::Greater:
        m_kind = TtlTokenKind::Operator;
        // The longest form wins: ">>>" is one token, and in ">>>=" the "=" becomes a token of its
        // own.
        if (at(m_position + 1) == '=')
            m_position += 2;
        else if (at(m_position + 1) == '>')
            m_position += at(m_position + 2) == '>' ? 3 : 2;
        else
            ++m_position;
        return;
    case CharClass::Equals:
    case CharClass::Exclamation:
        m_kind = TtlTokenKind::Operator;
        m_position += at(m_position + 1) == '=' ? 2 : 1;
        return;
    case CharClass::Ampersand:
    case CharClass::Bar:
        m_kind = TtlTokenKind::Operator;
        // Compares with the same character, so "&&" and "||" are one token but "&|" is two.
        m_position += at(m_position + 1) == c ? 2 : 1;
        return;
    case CharClass::SingleOperator:
        m_kind = TtlTokenKind::Operator;
        ++m_position;
        return;
    case CharClass::Other:
        scanOther();
        return;
    }
}

TtlRange TtlScanner::scanLine(std::string_view line, TtlRange range, std::vector<TtlToken> &tokens)
{
    // setLine has already scanned the first token, so an empty line adds nothing. Tokens are
    // appended to what the vector holds, with byte offsets relative to this line.
    for (setLine(line, range); !atEndOfLine(); next())
        tokens.push_back(token());
    return carriedRange();
}

} // namespace vantor
