// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/TtlKeywords.h"
#include "core/TtlScanner.h"

#include <Qsci/qscilexercustom.h>

#include <QByteArray>

#include <array>
#include <cstdint>
#include <string_view>

namespace vantor {

// The QScintilla lexer of the macro editor. The scanner decides the tokens;
// this class only maps token kinds to the nine text attributes and keeps the
// attributes' colours and styles in their stored form (colour integers, style
// bits), converting to QColor and QFont when the editor asks.
//
// Style numbers: 0 is plain text (used while highlighting is off and for
// nothing else), attribute i is painted with style i + 1. The only state
// carried from line to line, an open block comment, is kept in the
// editor's per-line state.
class TtlLexer : public QsciLexerCustom
{
    Q_OBJECT
public:
    // The attributes in the order they are created, saved and loaded.
    enum Attribute : int {
        CommentAttribute,
        IdentifierAttribute,
        KeywordAttribute,
        LabelAttribute,
        VantorKeywordAttribute,
        SpaceAttribute,
        StringAttribute,
        SymbolAttribute,
        SystemVariableAttribute,
        AttributeCount
    };
    // Bits of an attribute's stored style.
    enum StyleBit : int { Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };
    static constexpr int kPlainStyle = 0;

    explicit TtlLexer(QObject *parent = nullptr);

    // Replaces the keyword table (the text of "KeyFile.ini"); false when the
    // text is unusable, the table is then empty. Restyles the editor.
    bool loadKeywordText(std::string_view text);
    const TtlKeywords &keywords() const { return m_keywords; }

    // While off, the whole text is painted plain.
    void setHighlightingEnabled(bool enabled);
    bool isHighlightingEnabled() const { return m_enabled; }

    static int styleOf(TtlTokenKind kind);
    static int styleOfAttribute(int attribute) { return attribute + 1; }
    // The internal name (also the name its settings are stored under).
    static QString attributeName(int attribute);
    // The attribute's caption in the settings list.
    static QString attributeLabel(int attribute);
    // The attribute shown at a row of the settings list, -1 for other rows.
    static int attributeOfSettingsRow(int row);

    std::uint32_t foregroundValue(int attribute) const;
    std::uint32_t backgroundValue(int attribute) const;
    int styleBits(int attribute) const;
    void setForegroundValue(int attribute, std::uint32_t value);
    void setBackgroundValue(int attribute, std::uint32_t value);
    void setStyleBits(int attribute, int bits);
    // Sets or clears one bit (0 bold, 1 italic, 2 underline) of the
    // attribute at a row of the settings list; other rows change nothing.
    void setStyleBitOfSettingsRow(int row, int bit, bool on);
    // Foregrounds and styles of all attributes, and the white-space
    // background, from other.
    void copyAttributesFrom(const TtlLexer &other);
    // The colours and styles every attribute starts with.
    void resetAttributes();

    const char *language() const override;
    QString description(int style) const override;
    const char *wordCharacters() const override;
    QColor color(int style) const override;
    QColor paper(int style) const override;
    QFont font(int style) const override;
    QColor defaultColor(int style) const override;
    QColor defaultPaper(int style) const override;
    QFont defaultFont(int style) const override;
    void styleText(int start, int end) override;

    // The file filter of macro files, in Qt's form.
    static QString fileFilter();

private:
    struct AttributeValues {
        std::uint32_t foreground;
        std::uint32_t background;
        int style;
    };
    static AttributeValues defaults(int attribute);
    QColor foregroundColor(const AttributeValues &a) const;
    QColor backgroundColor(const AttributeValues &a) const;
    QFont styledFont(int bits) const;
    void announce(int attribute);
    void restyleAll();

    TtlKeywords m_keywords;
    TtlScanner m_scanner;
    bool m_enabled = true;
    std::array<AttributeValues, AttributeCount> m_attributes;
    QByteArray m_buffer; // the bytes being styled, reused between calls
    QByteArray m_styles; // their styles
};

} // namespace vantor
