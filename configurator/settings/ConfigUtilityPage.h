// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "configurator/settings/SettingsPage.h"

// Declares a settings page that holds eight check boxes and one combo box and exchanges their
// state with Settings through the two SettingsPage overrides. load() gets a read-only Settings and
// apply() a writable one, so values are meant to flow back only through apply(). Forward
// declarations are enough here because the widgets appear only as pointers.
class QCheckBox;
class QComboBox;

namespace vantor {

// "Configuration Utility": behaviour of this program and the "Run all
// selected" options.
class ConfigUtilityPage : public SettingsPage
{
    Q_OBJECT
public:
    explicit ConfigUtilityPage(const SettingsPageContext &context, QWidget *parent = nullptr);

    void load(const Settings &settings) override;
    void apply(Settings &settings) override;

    // The accessors hand out the live widgets, so a caller that changes one changes what the page
    // shows.
    QCheckBox *selectLastBox() const { return m_selectLast; }
    QCheckBox *autoSaveBox() const { return m_autoSave; }
    QCheckBox *fullPathMruBox() const { return m_fullPathMru; }
    QCheckBox *nodeChangeBox() const { return m_nodeChange; }
    QCheckBox *printBranchBox() const { return m_printBranch; }
    QComboBox *delayBox() const { return m_delay; }
    QCheckBox *doNotTileBox() const { return m_doNotTile; }
    QCheckBox *smartTileBox() const { return m_smartTile; }
    QCheckBox *doNotPromptBox() const { return m_doNotPrompt; }

private:
    void updateEnablings();

    QCheckBox *m_selectLast = nullptr;
    QCheckBox *m_autoSave = nullptr;
    QCheckBox *m_fullPathMru = nullptr;
    QCheckBox *m_nodeChange = nullptr;
    QCheckBox *m_printBranch = nullptr;
    QComboBox *m_delay = nullptr;
    QCheckBox *m_doNotTile = nullptr;
    QCheckBox *m_smartTile = nullptr;
    QCheckBox *m_doNotPrompt = nullptr;
};

} // namespace vantor
