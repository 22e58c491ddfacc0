// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "configurator/settings/SettingsPage.h"

// Declares the page that keeps its pending edits in its widgets and, apart from them, only one
// piece of state, the last known file association. load() sets both, apply() reads them back into
// Settings and the shell, and the accessors expose the live widgets.
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace vantor {

// "General": the ".vxf" association, node icons and the menu font.
class GeneralPage : public SettingsPage
{
    Q_OBJECT
public:
    explicit GeneralPage(const SettingsPageContext &context, QWidget *parent = nullptr);

    void load(const Settings &settings) override;
    // Not limited to settings: it may also register or remove the file association.
    void apply(Settings &settings) override;

    QCheckBox *associateBox() const { return m_associate; }
    QCheckBox *hideIconsBox() const { return m_hideIcons; }
    QComboBox *fontNameBox() const { return m_fontName; }
    QComboBox *fontSizeBox() const { return m_fontSize; }
    QCheckBox *boldBox() const { return m_bold; }
    QCheckBox *italicBox() const { return m_italic; }
    QLabel *fontSample() const { return m_sample; }
    QPushButton *resetFontButton() const { return m_resetFont; }

    // Sets the menu font's defaults: the icon-title font, 100 %, regular.
    void resetFont();

private:
    // Rebuilds the sample's font from the four font widgets; it changes no setting.
    void updateSample();

    QCheckBox *m_associate = nullptr;
    QCheckBox *m_hideIcons = nullptr;
    QComboBox *m_fontName = nullptr;
    QComboBox *m_fontSize = nullptr;
    QCheckBox *m_bold = nullptr;
    QCheckBox *m_italic = nullptr;
    QLabel *m_sample = nullptr;
    QPushButton *m_resetFont = nullptr;
    bool m_wasAssociated = false;
    // What the last load showed: an unchanged list keeps the stored value
    // (a stored family or size the lists do not hold included).
    int m_loadedName = -1;
    int m_loadedSize = -1;
};

} // namespace vantor
