// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/settings/HighlighterPage.h"

#include "configurator/settings/SettingsLists.h"
#include "gui/ColorValue.h"
#include "gui/DialogService.h"
#include "configurator/TtlLexer.h"

#include <Qsci/qsciscintilla.h>

#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace vantor {

namespace {

// Edits highlighter colours and styles on a private lexer, so a preview can show them before they
// count. load() copies the attributes from the editor's lexer and three further colours from
// Settings; changeColor(), setStyleBit() and resetToDefaults() change only these copies; apply()
// copies them back. The selected list row decides which value an edit touches, and onRowChosen()
// keeps the controls in step with it. resolved() turns a stored value, which may depend on the
// palette, into a concrete colour for the colour dialog.
std::uint32_t resolved(std::uint32_t value)
{
    const QColor color = colorFromValue(value, QGuiApplication::palette());
    // A value without a usable colour becomes 0, so the dialog starts from black.
    return color.isValid() ? valueFromColor(color) : 0;
}

} // namespace

QString HighlighterPage::previewText()
{
    // The header's selection offsets count on this exact text. The first three lines take 39, 26
    // and 25 characters with their CR LF, so the fourth starts at 90; it has 12 characters plus 2
    // for the break, which makes 14. Changing a line here means changing those constants.
    return QStringLiteral("; Teraterm Macro language sample code\r\n"
                          "wait \"yes/no\" \"assword:\"\r\n"
                          "if result = 2 goto pswd\r\n"
                          "sendln 'yes'\r\n"
                          "wait 'assword:'\r\n"
                          ":pswd\r\n"
                          "mypager = $pager$");
}

HighlighterPage::HighlighterPage(const SettingsPageContext &context, QWidget *parent)
    : SettingsPage(context, parent)
    , m_lexer(std::make_unique<TtlLexer>())
    , m_standIn(std::make_unique<TtlLexer>())
{
    m_editorLexer = m_standIn.get();
    QFile keywords(context.programFolder + QStringLiteral("KeyFile.ini"));
    QByteArray text;
    if (keywords.open(QIODevice::ReadOnly))
        text = keywords.readAll();
    // Without a usable keyword file the preview stays plain, as the editor does.
    m_lexer->setHighlightingEnabled(m_lexer->loadKeywordText(std::string_view(text.constData(), text.size())));

    auto *layout = new QVBoxLayout(this);
    m_group = new QGroupBox(tr(" Syntax Highlighter color settings "), this);
    auto *grid = new QGridLayout(m_group);
    m_elements = new QListWidget(m_group);
    m_elements->setObjectName(QStringLiteral("lbElements"));
    m_elements->addItems(highlighterElementEntries());
    auto *attributes = new QGroupBox(tr(" Text attribute "), m_group);
    auto *attributeLayout = new QVBoxLayout(attributes);
    m_bold = new QCheckBox(tr("&Bold"), attributes);
    m_bold->setObjectName(QStringLiteral("cbElemBold"));
    m_italic = new QCheckBox(tr("&Italic"), attributes);
    m_italic->setObjectName(QStringLiteral("cbElemItalic"));
    m_underline = new QCheckBox(tr("&Underline"), attributes);
    m_underline->setObjectName(QStringLiteral("cbElemUnderline"));
    attributeLayout->addWidget(m_bold);
    attributeLayout->addWidget(m_italic);
    attributeLayout->addWidget(m_underline);
    m_changeColor = new QPushButton(tr("&Change Color..."), m_group);
    m_reset = new QPushButton(tr("&Reset to defaults"), m_group);
    m_preview = new QsciScintilla(m_group);
    m_preview->setObjectName(QStringLiteral("Memo3"));
    m_preview->setEolMode(QsciScintilla::EolWindows);
    m_preview->setLexer(m_lexer.get());
    m_preview->setText(previewText());
    m_preview->setCaretLineVisible(true);
    m_preview->setMarginWidth(1, 0);
    grid->addWidget(new QLabel(tr(" Elements "), m_group), 0, 0);
    grid->addWidget(m_elements, 1, 0, 3, 1);
    grid->addWidget(attributes, 1, 1);
    grid->addWidget(m_changeColor, 2, 1);
    grid->addWidget(m_reset, 3, 1);
    grid->addWidget(m_preview, 4, 0, 1, 2);
    layout->addWidget(m_group);
    m_disabledNotice = new QLabel(tr("Highlighting is disabled from Macro Editor properties"), this);
    m_disabledNotice->hide();
    layout->addWidget(m_disabledNotice);
    layout->addStretch();

    m_selectionForeground = kHighlightTextColorValue;
    m_selectionBackground = kHighlightColorValue;
    m_elements->setCurrentRow(0);
    connect(m_elements, &QListWidget::currentRowChanged, this, &HighlighterPage::onRowChosen);
    connect(m_bold, &QCheckBox::clicked, this, [this](bool on) { setStyleBit(0, on); });
    connect(m_italic, &QCheckBox::clicked, this, [this](bool on) { setStyleBit(1, on); });
    connect(m_underline, &QCheckBox::clicked, this, [this](bool on) { setStyleBit(2, on); });
    connect(m_changeColor, &QPushButton::clicked, this, &HighlighterPage::changeColor);
    connect(m_reset, &QPushButton::clicked, this, &HighlighterPage::resetToDefaults);
    applyPreviewColors();
    selectSample();
    onRowChosen();
}

// m_lexer is a member and dies before the QWidget base deletes its child widgets, so without this
// the preview would outlive the lexer it points to.
HighlighterPage::~HighlighterPage()
{
    // The preview lets go of its highlighter before the highlighter goes.
    m_preview->setLexer(nullptr);
}

// The lexer is not owned. A lexer given here must stay alive while the page uses it, or be
// replaced by passing null. The preview takes over its attributes only at the next load().
void HighlighterPage::setEditorLexer(TtlLexer *lexer) { m_editorLexer = lexer ? lexer : m_standIn.get(); }

TtlLexer &HighlighterPage::editorLexer() const { return *m_editorLexer; }

void HighlighterPage::load(const Settings &settings)
{
    // The private lexer is overwritten, which drops edits that were never applied.
    m_lexer->copyAttributesFrom(*m_editorLexer);
    m_selectionForeground = static_cast<std::uint32_t>(settings.EditorSelectionForeground);
    m_selectionBackground = static_cast<std::uint32_t>(settings.EditorSelectionBackground);
    m_activeLine = static_cast<std::uint32_t>(settings.EditorActLineColor);
    m_preview->setText(previewText());
    applyPreviewColors();
    selectSample();
    // The row chosen at the last Apply.
    {
        // Blocked so that onRowChosen() runs just once, by the call below. That call is needed in
        // any case, because the same row may now have other styles.
        const QSignalBlocker block(m_elements);
        m_elements->setCurrentRow(m_appliedRow);
    }
    onRowChosen();
}

void HighlighterPage::apply(Settings &settings)
{
    m_appliedRow = std::max(0, m_elements->currentRow());
    // This reaches the editor's lexer directly; only the three colours below go through Settings.
    m_editorLexer->copyAttributesFrom(*m_lexer);
    settings.EditorSelectionForeground = static_cast<std::int32_t>(m_selectionForeground);
    settings.EditorSelectionBackground = static_cast<std::int32_t>(m_selectionBackground);
    settings.EditorActLineColor = static_cast<std::int32_t>(m_activeLine);
}

// The first three rows read this page's own members and the background row reads the lexer's space
// attribute. Other rows are mapped to a lexer attribute, and a row that has none gives
// kNoColorValue.
std::uint32_t HighlighterPage::colorOfRow(int row) const
{
    switch (row) {
    case SelectedForegroundRow: return m_selectionForeground;
    case SelectedBackgroundRow: return m_selectionBackground;
    case ActiveLineRow: return m_activeLine;
    case BackgroundRow: return m_lexer->backgroundValue(TtlLexer::SpaceAttribute);
    default: {
        const int attribute = TtlLexer::attributeOfSettingsRow(row);
        return attribute < 0 ? kNoColorValue : m_lexer->foregroundValue(attribute);
    }
    }
}

void HighlighterPage::setHighlightingChosen(bool on)
{
    m_group->setVisible(on);
    m_disabledNotice->setVisible(!on);
}

void HighlighterPage::setPreviewFont(const QFont &font)
{
    m_lexer->setDefaultFont(font);
    m_lexer->setFont(font);
    m_preview->setFont(font);
    m_preview->recolor();
}

void HighlighterPage::changeColor()
{
    const int row = m_elements->currentRow();
    // The white-space row has no colour to choose here; the test repeats the button's disabled
    // state because this slot can also be called directly.
    if (row < 0 || row == WhiteSpaceRow)
        return;
    ColorRequest request;
    request.initialColor = resolved(colorOfRow(row));
    const std::optional<RgbColor> chosen = context().dialogs.chooseColor(request);
    // A cancelled dialog gives no value, and neither the colours nor the changed state are
    // touched.
    if (!chosen)
        return;
    switch (row) {
    case SelectedForegroundRow: m_selectionForeground = *chosen; break;
    case SelectedBackgroundRow: m_selectionBackground = *chosen; break;
    case ActiveLineRow: m_activeLine = *chosen; break;
    // Must use the same attribute as colorOfRow(), or the dialog would start from a different
    // colour than the one it sets.
    case BackgroundRow: m_lexer->setBackgroundValue(TtlLexer::SpaceAttribute, *chosen); break;
    default: m_lexer->setForegroundValue(TtlLexer::attributeOfSettingsRow(row), *chosen); break;
    }
    applyPreviewColors();
    emit changed();
}

void HighlighterPage::resetToDefaults()
{
    MessageRequest request;
    request.icon = MessageIcon::Confirmation;
    request.text = tr("Are you sure you want to reset all colors and styles to their default values?");
    request.buttons = {DialogButton::Yes, DialogButton::No};
    if (context().dialogs.showMessage(request) != DialogButton::Yes)
        return;
    m_lexer->resetAttributes();
    m_selectionForeground = kHighlightTextColorValue;
    m_selectionBackground = kHighlightColorValue;
    m_activeLine = kActiveLineYellow;
    applyPreviewColors();
    selectSample();
    m_elements->setCurrentRow(0);
    onRowChosen();
    emit changed();
}

void HighlighterPage::onRowChosen()
{
    const int row = m_elements->currentRow();
    const int attribute = TtlLexer::attributeOfSettingsRow(row);
    // Rows without an attribute show all three styles as off.
    const int bits = attribute < 0 ? 0 : m_lexer->styleBits(attribute);
    // setChecked() does not raise clicked, so showing a row's styles does not write them back
    // through setStyleBit().
    m_bold->setChecked(bits & TtlLexer::Bold);
    m_italic->setChecked(bits & TtlLexer::Italic);
    m_underline->setChecked(bits & TtlLexer::Underline);
    // Styles belong only to the leading attribute rows; the rows after them carry just a colour.
    const bool attributeRow = row >= 0 && row < AttributeRows;
    m_bold->setEnabled(attributeRow);
    m_italic->setEnabled(attributeRow);
    m_underline->setEnabled(attributeRow);
    m_changeColor->setEnabled(row >= 0 && row != WhiteSpaceRow);
}

void HighlighterPage::setStyleBit(int bit, bool on)
{
    m_lexer->setStyleBitOfSettingsRow(m_elements->currentRow(), bit, on);
    emit changed();
}

void HighlighterPage::applyPreviewColors()
{
    // Read at each call, so values that stand for palette colours follow the current palette.
    const QPalette palette = QGuiApplication::palette();
    auto color = [&palette](std::uint32_t value, const QColor &fallback) {
        const QColor c = colorFromValue(value, palette);
        // A value that yields no valid colour falls back to the palette's selection colours, or to
        // yellow for the active line.
        return c.isValid() ? c : fallback;
    };
    m_preview->setSelectionForegroundColor(color(m_selectionForeground, palette.highlightedText().color()));
    m_preview->setSelectionBackgroundColor(color(m_selectionBackground, palette.highlight().color()));
    m_preview->setCaretLineBackgroundColor(color(m_activeLine, Qt::yellow));
    m_preview->recolor();
}

void HighlighterPage::selectSample()
{
    // Scintilla counts in bytes, which equal characters in this ASCII sample. The caret ends at
    // 104, the start of the fifth line, so the active-line colour shows below the selection
    // instead of under it.
    m_preview->SendScintilla(QsciScintilla::SCI_SETSEL, static_cast<unsigned long>(kSelectionStart),
                             static_cast<long>(kSelectionStart + kSelectionLength));
}

} // namespace vantor
