// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "configurator/settings/SettingsPage.h"

#include <QFont>

#include <cstdint>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QsciScintilla;

namespace vantor {

class TtlLexer;

// "Highlighter": the colours and styles of the TTL highlighter and the
// editor's own colours, tried out on a preview with a highlighter of its
// own. Nothing reaches the macro editor's highlighter before Apply.
class HighlighterPage : public SettingsPage
{
    Q_OBJECT
public:
    // The preview's sample, seven lines joined by CR LF.
    static QString previewText();
    // The preview selection made so that the selection colours can be
    // judged: the fourth line with its line break.
    static constexpr int kSelectionStart = 90;
    static constexpr int kSelectionLength = 14;
    static constexpr std::uint32_t kActiveLineYellow = 65535;

    explicit HighlighterPage(const SettingsPageContext &context, QWidget *parent = nullptr);
    ~HighlighterPage() override;

    // The macro editor's highlighter: its attributes are copied in at every
    // load and back at every apply. Null: a highlighter of this page stands
    // in for it, so that applied colours still survive until the next load.
    void setEditorLexer(TtlLexer *lexer);
    TtlLexer &editorLexer() const;

    void load(const Settings &settings) override;
    void apply(Settings &settings) override;

    // The page's highlighter and preview.
    TtlLexer &previewLexer() const { return *m_lexer; }
    QsciScintilla *preview() const { return m_preview; }
    QListWidget *elementList() const { return m_elements; }
    QCheckBox *boldBox() const { return m_bold; }
    QCheckBox *italicBox() const { return m_italic; }
    QCheckBox *underlineBox() const { return m_underline; }
    QPushButton *changeColorButton() const { return m_changeColor; }
    QPushButton *resetButton() const { return m_reset; }
    QGroupBox *colorGroup() const { return m_group; }
    QLabel *disabledNotice() const { return m_disabledNotice; }

    std::uint32_t selectionForeground() const { return m_selectionForeground; }
    std::uint32_t selectionBackground() const { return m_selectionBackground; }
    std::uint32_t activeLineColor() const { return m_activeLine; }

    // The colour of a list row as the colour dialog starts from it.
    std::uint32_t colorOfRow(int row) const;

public slots:
    // Shows the colour group while "Syntax highlighting" is chosen.
    void setHighlightingChosen(bool on);
    void setPreviewFont(const QFont &font);
    void changeColor();
    void resetToDefaults();

private:
    void onRowChosen();
    void setStyleBit(int bit, bool on);
    void applyPreviewColors();
    void selectSample();

    std::unique_ptr<TtlLexer> m_lexer;     // the preview's
    std::unique_ptr<TtlLexer> m_standIn;   // the editor's while none is given
    TtlLexer *m_editorLexer = nullptr;
    QGroupBox *m_group = nullptr;
    QLabel *m_disabledNotice = nullptr;
    QListWidget *m_elements = nullptr;
    QCheckBox *m_bold = nullptr;
    QCheckBox *m_italic = nullptr;
    QCheckBox *m_underline = nullptr;
    QPushButton *m_changeColor = nullptr;
    QPushButton *m_reset = nullptr;
    QsciScintilla *m_preview = nullptr;
    std::uint32_t m_selectionForeground = 0;
    std::uint32_t m_selectionBackground = 0;
    std::uint32_t m_activeLine = kActiveLineYellow;
    int m_appliedRow = 0;
};

} // namespace vantor
