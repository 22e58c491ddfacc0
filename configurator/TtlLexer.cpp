// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/TtlLexer.h"

#include "core/Ascii.h"
#include "core/LoginMarkers.h"
#include "gui/ColorValue.h"

#include <Qsci/qsciscintilla.h>

#include <QGuiApplication>

#include <cstring>

namespace vantor {

namespace {

struct AttributeInfo {
    const char *name;
    const char *label;
};

// The name is the setting's; the label is shown translated.
constexpr AttributeInfo kInfo[TtlLexer::AttributeCount] = {
    {"Comment", QT_TRANSLATE_NOOP("vantor::TtlLexer", "Comment")},
    {"Macro", QT_TRANSLATE_NOOP("vantor::TtlLexer", "Identifier")},
    {"Text", QT_TRANSLATE_NOOP("vantor::TtlLexer", "Reserved word")},
    {"Labels", QT_TRANSLATE_NOOP("vantor::TtlLexer", "Label")},
    {"VantorVars", QT_TRANSLATE_NOOP("vantor::TtlLexer", "Vantor key word")},
    {"Space", QT_TRANSLATE_NOOP("vantor::TtlLexer", "WhiteSpace")},
    {"String", QT_TRANSLATE_NOOP("vantor::TtlLexer", "String")},
    {"Symbol", QT_TRANSLATE_NOOP("vantor::TtlLexer", "Operation")},
    {"SysVars", QT_TRANSLATE_NOOP("vantor::TtlLexer", "System variable")},
};

// Rows of the settings list.
constexpr int kSettingsRows[TtlLexer::AttributeCount] = {
    TtlLexer::KeywordAttribute,       TtlLexer::IdentifierAttribute, TtlLexer::StringAttribute,
    TtlLexer::SpaceAttribute,         TtlLexer::LabelAttribute,      TtlLexer::SystemVariableAttribute,
    TtlLexer::CommentAttribute,       TtlLexer::SymbolAttribute,     TtlLexer::VantorKeywordAttribute,
};

bool validAttribute(int attribute) { return attribute >= 0 && attribute < TtlLexer::AttributeCount; }

// Login markers ("$user:NAME$", "$password:NAME$") in strings and code take
// the colour of the Vantor key words; in comments they stay comment.
void styleLoginMarkers(std::string_view line, char *styles, char markerStyle, char commentStyle)
{
    std::size_t i = 0;
    while ((i = line.find('$', i)) != std::string_view::npos) {
        const std::string_view rest = line.substr(i);
        const std::size_t prefix = startsWithNoCase(rest, kUserMarkerPrefix)       ? kUserMarkerPrefix.size()
                                   : startsWithNoCase(rest, kPasswordMarkerPrefix) ? kPasswordMarkerPrefix.size()
                                                                                   : 0;
        const std::size_t close = prefix ? rest.find('$', prefix) : std::string_view::npos;
        if (close == std::string_view::npos || !isValidLoginName(rest.substr(prefix, close - prefix))
            || styles[i] == commentStyle) {
            ++i;
            continue;
        }
        std::memset(styles + i, markerStyle, close + 1);
        i += close + 1;
    }
}

} // namespace

TtlLexer::TtlLexer(QObject *parent)
    : QsciLexerCustom(parent)
    , m_scanner(m_keywords)
{
    for (int i = 0; i < AttributeCount; ++i)
        m_attributes[static_cast<std::size_t>(i)] = defaults(i);
}

TtlLexer::AttributeValues TtlLexer::defaults(int attribute)
{
    switch (attribute) {
    case CommentAttribute: return {32768, kNoColorValue, Italic};          // green
    case IdentifierAttribute: return {8421376, kNoColorValue, 0};          // teal
    case KeywordAttribute: return {8388608, kNoColorValue, Bold};          // navy
    case LabelAttribute: return {16711680, kNoColorValue, 0};              // blue
    case VantorKeywordAttribute: return {255, kNoColorValue, 0};           // red
    case SpaceAttribute: return {kNoColorValue, kWindowColorValue, 0};
    case StringAttribute: return {8388736, kNoColorValue, 0};              // purple
    case SymbolAttribute: return {16711935, kNoColorValue, Bold};          // fuchsia
    case SystemVariableAttribute: return {32896, kNoColorValue, 0};        // olive
    default: return {kNoColorValue, kNoColorValue, 0};
    }
}

bool TtlLexer::loadKeywordText(std::string_view text)
{
    const bool ok = m_keywords.load(text);
    restyleAll();
    return ok;
}

void TtlLexer::setHighlightingEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    restyleAll();
}

void TtlLexer::restyleAll()
{
    if (QsciScintilla *ed = editor())
        ed->recolor();
}

int TtlLexer::styleOf(TtlTokenKind kind)
{
    switch (kind) {
    case TtlTokenKind::Comment: return styleOfAttribute(CommentAttribute);
    case TtlTokenKind::Command: return styleOfAttribute(KeywordAttribute);
    case TtlTokenKind::Label: return styleOfAttribute(LabelAttribute);
    case TtlTokenKind::VantorKeyword: return styleOfAttribute(VantorKeywordAttribute);
    case TtlTokenKind::EndOfLine: return kPlainStyle;
    case TtlTokenKind::Space: return styleOfAttribute(SpaceAttribute);
    case TtlTokenKind::String: return styleOfAttribute(StringAttribute);
    case TtlTokenKind::Operator: return styleOfAttribute(SymbolAttribute);
    case TtlTokenKind::SystemVariable: return styleOfAttribute(SystemVariableAttribute);
    case TtlTokenKind::Other: return styleOfAttribute(IdentifierAttribute);
    }
    return kPlainStyle;
}

QString TtlLexer::attributeName(int attribute)
{
    return validAttribute(attribute) ? QString::fromLatin1(kInfo[attribute].name) : QString();
}

QString TtlLexer::attributeLabel(int attribute)
{
    return validAttribute(attribute) ? tr(kInfo[attribute].label) : QString();
}

int TtlLexer::attributeOfSettingsRow(int row)
{
    return (row >= 0 && row < AttributeCount) ? kSettingsRows[row] : -1;
}

std::uint32_t TtlLexer::foregroundValue(int attribute) const
{
    return validAttribute(attribute) ? m_attributes[static_cast<std::size_t>(attribute)].foreground : kNoColorValue;
}

std::uint32_t TtlLexer::backgroundValue(int attribute) const
{
    return validAttribute(attribute) ? m_attributes[static_cast<std::size_t>(attribute)].background : kNoColorValue;
}

int TtlLexer::styleBits(int attribute) const
{
    return validAttribute(attribute) ? m_attributes[static_cast<std::size_t>(attribute)].style : 0;
}

void TtlLexer::setForegroundValue(int attribute, std::uint32_t value)
{
    if (!validAttribute(attribute))
        return;
    m_attributes[static_cast<std::size_t>(attribute)].foreground = value;
    announce(attribute);
}

void TtlLexer::setBackgroundValue(int attribute, std::uint32_t value)
{
    if (!validAttribute(attribute))
        return;
    m_attributes[static_cast<std::size_t>(attribute)].background = value;
    announce(attribute);
}

void TtlLexer::setStyleBits(int attribute, int bits)
{
    if (!validAttribute(attribute))
        return;
    m_attributes[static_cast<std::size_t>(attribute)].style = bits & (Bold | Italic | Underline | StrikeOut);
    announce(attribute);
}

void TtlLexer::setStyleBitOfSettingsRow(int row, int bit, bool on)
{
    const int attribute = attributeOfSettingsRow(row);
    if (attribute < 0 || bit < 0 || bit > 2)
        return;
    const int mask = 1 << bit;
    const int bits = styleBits(attribute);
    setStyleBits(attribute, on ? (bits | mask) : (bits & ~mask));
}

void TtlLexer::copyAttributesFrom(const TtlLexer &other)
{
    for (int i = 0; i < AttributeCount; ++i) {
        auto &mine = m_attributes[static_cast<std::size_t>(i)];
        const auto &theirs = other.m_attributes[static_cast<std::size_t>(i)];
        mine.foreground = theirs.foreground;
        mine.style = theirs.style;
        if (i == SpaceAttribute)
            mine.background = theirs.background;
        announce(i);
    }
}

void TtlLexer::resetAttributes()
{
    for (int i = 0; i < AttributeCount; ++i) {
        m_attributes[static_cast<std::size_t>(i)] = defaults(i);
        announce(i);
    }
}

// Tells the editor the attribute's new look.
void TtlLexer::announce(int attribute)
{
    const int style = styleOfAttribute(attribute);
    emit colorChanged(color(style), style);
    emit paperChanged(paper(style), style);
    emit fontChanged(font(style), style);
}

const char *TtlLexer::language() const
{
    return "TeraTerm Macro ";
}

QString TtlLexer::description(int style) const
{
    if (style == kPlainStyle)
        return tr("Default");
    return attributeLabel(style - 1);
}

const char *TtlLexer::wordCharacters() const
{
    return "$0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";
}

QColor TtlLexer::foregroundColor(const AttributeValues &a) const
{
    const QColor c = colorFromValue(a.foreground, QGuiApplication::palette());
    return c.isValid() ? c : QsciLexer::defaultColor();
}

QColor TtlLexer::backgroundColor(const AttributeValues &a) const
{
    const QColor c = colorFromValue(a.background, QGuiApplication::palette());
    return c.isValid() ? c : QsciLexer::defaultPaper();
}

QFont TtlLexer::styledFont(int bits) const
{
    QFont f = QsciLexer::defaultFont();
    f.setBold(bits & Bold);
    f.setItalic(bits & Italic);
    f.setUnderline(bits & Underline);
    f.setStrikeOut(bits & StrikeOut);
    return f;
}

QColor TtlLexer::color(int style) const
{
    return validAttribute(style - 1) ? foregroundColor(m_attributes[static_cast<std::size_t>(style - 1)])
                                     : QsciLexer::defaultColor();
}

QColor TtlLexer::paper(int style) const
{
    return validAttribute(style - 1) ? backgroundColor(m_attributes[static_cast<std::size_t>(style - 1)])
                                     : QsciLexer::defaultPaper();
}

QFont TtlLexer::font(int style) const
{
    return styledFont(validAttribute(style - 1) ? m_attributes[static_cast<std::size_t>(style - 1)].style : 0);
}

QColor TtlLexer::defaultColor(int style) const
{
    return validAttribute(style - 1) ? foregroundColor(defaults(style - 1)) : QsciLexer::defaultColor();
}

QColor TtlLexer::defaultPaper(int style) const
{
    return validAttribute(style - 1) ? backgroundColor(defaults(style - 1)) : QsciLexer::defaultPaper();
}

QFont TtlLexer::defaultFont(int style) const
{
    return styledFont(validAttribute(style - 1) ? defaults(style - 1).style : 0);
}

QString TtlLexer::fileFilter()
{
    return tr("TeraTerm Macro files (*.ttl)");
}

// Styles whole lines: the editor always asks from the start of a line. All
// positions are UTF-8 byte offsets, as Scintilla counts them.
void TtlLexer::styleText(int start, int end)
{
    QsciScintilla *ed = editor();
    if (!ed || end <= start)
        return;
    const long length = ed->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    const long lineCount = ed->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT);
    const long firstLine = ed->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(start));
    const long lastLine = ed->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(end - 1));
    auto lineStart = [&](long line) {
        return line >= lineCount ? length
                                 : ed->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    };
    const long from = lineStart(firstLine);
    const long to = lineStart(lastLine + 1);
    if (to <= from)
        return;

    startStyling(static_cast<int>(from));
    if (!m_enabled) {
        setStyling(static_cast<int>(to - from), kPlainStyle);
        return;
    }

    m_buffer.resize(to - from + 1);
    ed->SendScintilla(QsciScintillaBase::SCI_GETTEXTRANGE, from, to, m_buffer.data());
    m_scanner.setEncoding(ed->isUtf8() ? TtlEncoding::Utf8 : TtlEncoding::SingleByte);

    TtlRange range = TtlRange::None;
    if (firstLine > 0)
        range = static_cast<TtlRange>(ed->SendScintilla(QsciScintillaBase::SCI_GETLINESTATE,
                                                        static_cast<unsigned long>(firstLine - 1)));
    if (range != TtlRange::BlockComment)
        range = TtlRange::None;

    // One style byte per text byte, handed to the editor in one call: a
    // call per token would cost more than the scanning itself.
    m_styles.resize(to - from);
    char *styles = m_styles.data();
    long lineBegin = from;
    for (long line = firstLine; line <= lastLine; ++line) {
        const long lineEnd = lineStart(line + 1);
        const std::size_t offset = static_cast<std::size_t>(lineBegin - from);
        const std::string_view text(m_buffer.constData() + offset, static_cast<std::size_t>(lineEnd - lineBegin));
        for (m_scanner.setLine(text, range); !m_scanner.atEndOfLine(); m_scanner.next())
            std::memset(styles + offset + m_scanner.tokenStart(), styleOf(m_scanner.tokenKind()), m_scanner.tokenLength());
        styleLoginMarkers(text, styles + offset, static_cast<char>(styleOfAttribute(VantorKeywordAttribute)),
                          static_cast<char>(styleOfAttribute(CommentAttribute)));
        range = m_scanner.carriedRange();
        ed->SendScintilla(QsciScintillaBase::SCI_SETLINESTATE, static_cast<unsigned long>(line),
                          static_cast<long>(range));
        lineBegin = lineEnd;
    }
    ed->SendScintilla(QsciScintillaBase::SCI_SETSTYLINGEX, static_cast<uintptr_t>(to - from),
                      static_cast<const char *>(m_styles.constData()));
}

} // namespace vantor
