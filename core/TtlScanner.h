// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/TtlKeywords.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vantor {

// What a token of a TTL line is; each kind is painted with one attribute.
enum class TtlTokenKind : std::uint8_t {
    Comment,
    Command,
    Label,
    VantorKeyword,
    EndOfLine,
    Space,
    String,
    Operator,
    SystemVariable,
    Other,
};

// Scanner state kept per line. Only BlockComment carries over to the next
// line; the others describe the token just scanned.
enum class TtlRange : std::uint8_t {
    None,
    Label,
    LineComment,
    SingleQuoteString,
    DoubleQuoteString,
    BlockComment,
};

// How bytes 128-255 group into characters: one byte each, or UTF-8 sequences
// (the editor's text), so that a token never splits a character.
enum class TtlEncoding : std::uint8_t { SingleByte, Utf8 };

struct TtlToken {
    std::size_t start = 0;
    std::size_t length = 0;
    TtlTokenKind kind = TtlTokenKind::Other;

    friend bool operator==(const TtlToken &, const TtlToken &) = default;
};

// Splits one line of TTL into tokens. The keyword table decides what a word
// is; everything else follows from the characters. Use per line:
//
//   scanner.setLine(text, rangeAtEndOfPreviousLine);
//   for (; !scanner.atEndOfLine(); scanner.next()) ... token ...
//   carry = scanner.carriedRange();
//
// The line may include its line break (CR, LF): it is white space, unless a
// comment, label or unclosed string runs to the end of the text. Scanning
// dispatches on a 256-entry table and never allocates; the line's bytes must
// outlive the scan.
class TtlScanner
{
public:
    explicit TtlScanner(const TtlKeywords &keywords, TtlEncoding encoding = TtlEncoding::Utf8);

    void setEncoding(TtlEncoding encoding) { m_encoding = encoding; }
    TtlEncoding encoding() const { return m_encoding; }

    // Starts a line in the given range and scans its first token.
    void setLine(std::string_view line, TtlRange range = TtlRange::None);
    // Scans the token after the current one.
    void next();

    bool atEndOfLine() const { return m_kind == TtlTokenKind::EndOfLine; }
    TtlTokenKind tokenKind() const { return m_kind; }
    std::size_t tokenStart() const { return m_tokenStart; }
    std::size_t tokenLength() const { return m_position - m_tokenStart; }
    std::string_view tokenText() const { return m_line.substr(m_tokenStart, tokenLength()); }
    TtlToken token() const { return {m_tokenStart, tokenLength(), m_kind}; }

    TtlRange range() const { return m_range; }
    void setRange(TtlRange range) { m_range = range; }
    void resetRange() { m_range = TtlRange::None; }
    // The range the next line starts in: BlockComment inside an unclosed
    // block comment, None otherwise.
    TtlRange carriedRange() const
    {
        return m_range == TtlRange::BlockComment ? TtlRange::BlockComment : TtlRange::None;
    }

    // Scans a whole line: appends its tokens (without the end-of-line token)
    // to tokens and returns the range the next line starts in.
    TtlRange scanLine(std::string_view line, TtlRange range, std::vector<TtlToken> &tokens);

    // Identifier characters: $ 0-9 A-Z _ a-z.
    static bool isIdentifierCharacter(unsigned char c);

private:
    void scanBlockComment(std::size_t searchFrom);
    void scanToEndOrCode13();
    void scanString(char quote);
    void scanOther();

    const TtlKeywords &m_keywords;
    TtlEncoding m_encoding;
    std::string_view m_line;
    std::size_t m_tokenStart = 0;
    std::size_t m_position = 0;
    TtlTokenKind m_kind = TtlTokenKind::EndOfLine;
    TtlRange m_range = TtlRange::None;
};

} // namespace vantor
