// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "configurator/settings/SettingsPage.h"

#include <QFont>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vantor {

// The character sets a font family offers, in the list's order.
QList<int> charSetsOfFamily(const QString &family);
// The editor font families: fixed pitch, not a vertical variant ("@..."), sorted.
QStringList fixedPitchFamilies();
// The sizes offered for a family: the fixed list for scalable fonts, else
// the sizes the font has, sorted without duplicates.
QStringList editorFontSizes(const QString &family);

// "Macro Editor": colours on or off, the colouring mode, line numbers, tabs
// and the editor font.
class MacroEditorPage : public SettingsPage
{
    Q_OBJECT
public:
    explicit MacroEditorPage(const SettingsPageContext &context, QWidget *parent = nullptr);

    void load(const Settings &settings) override;
    void apply(Settings &settings) override;

    QCheckBox *noColorsBox() const { return m_noColors; }
    QCheckBox *sameBackgroundBox() const { return m_sameBackground; }
    QRadioButton *syntaxButton() const { return m_syntax; }
    QRadioButton *connectionColorsButton() const { return m_connectionColors; }
    QCheckBox *lineNumbersBox() const { return m_lineNumbers; }
    QCheckBox *allowTabBox() const { return m_allowTab; }
    QCheckBox *tabToSpaceBox() const { return m_tabToSpace; }
    QCheckBox *smartTabBox() const { return m_smartTab; }
    QLabel *tabWidthLabel() const { return m_tabWidthLabel; }
    QComboBox *tabWidthBox() const { return m_tabWidth; }
    QComboBox *fontNameBox() const { return m_fontName; }
    QComboBox *fontSizeBox() const { return m_fontSize; }
    QComboBox *fontScriptBox() const { return m_fontScript; }
    QLabel *fontSample() const { return m_sample; }
    QCheckBox *useAsTeraTermFontBox() const { return m_useAsTtFont; }

    QFont sampleFont() const { return m_font; }
    int sampleCharSet() const { return m_charSet; }
    bool fontChanged() const { return m_fontChanged; }
    // "Courier New", 9 points, regular, character set 0.
    void resetFont();

signals:
    // "Syntax highlighting" is chosen (the highlighter page shows its colours).
    void syntaxHighlightingChosen(bool on);
    // The sample's font after a choice; the preview takes it.
    void sampleFontChanged(const QFont &font);

private:
    void updateEnablings();
    void refillFontLists();
    void onNameChosen();
    void onSizeChosen();
    void onScriptChosen();
    void showSample();

    QCheckBox *m_noColors = nullptr;
    QCheckBox *m_sameBackground = nullptr;
    QRadioButton *m_syntax = nullptr;
    QRadioButton *m_connectionColors = nullptr;
    QCheckBox *m_lineNumbers = nullptr;
    QCheckBox *m_allowTab = nullptr;
    QCheckBox *m_tabToSpace = nullptr;
    QCheckBox *m_smartTab = nullptr;
    QLabel *m_tabWidthLabel = nullptr;
    QComboBox *m_tabWidth = nullptr;
    QComboBox *m_fontName = nullptr;
    QComboBox *m_fontSize = nullptr;
    QComboBox *m_fontScript = nullptr;
    QLabel *m_sample = nullptr;
    QPushButton *m_resetFont = nullptr;
    QCheckBox *m_useAsTtFont = nullptr;
    QFont m_font;
    int m_charSet = 0;
    bool m_fontChanged = false;
};

} // namespace vantor
