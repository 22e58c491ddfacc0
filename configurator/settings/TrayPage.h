// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "configurator/settings/SettingsPage.h"

// Declares the settings page for the tray program, whose controls hold the edited values between
// load() and apply(). The accessors hand out the live controls, which the page owns as their Qt
// ancestor, so callers must not delete them.
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

namespace vantor {

// "Tray Application": autostart and the tray launcher's behaviour.
class TrayPage : public SettingsPage
{
    Q_OBJECT
public:
    explicit TrayPage(const SettingsPageContext &context, QWidget *parent = nullptr);

    void load(const Settings &settings) override;
    void apply(Settings &settings) override;

    QCheckBox *runOnStartBox() const { return m_runOnStart; }
    QCheckBox *showNicsBox() const { return m_showNics; }
    QCheckBox *showVirtualNicsBox() const { return m_showVirtualNics; }
    QCheckBox *disablePopupsBox() const { return m_disablePopups; }
    QRadioButton *killInstanceButton() const { return m_killInstance; }
    QRadioButton *switchToInstanceButton() const { return m_switchToInstance; }
    QLabel *startupDelayLabel() const { return m_startupDelayLabel; }
    QComboBox *startupDelayBox() const { return m_startupDelay; }
    QComboBox *doubleClickBox() const { return m_doubleClick; }
    QComboBox *hotKeyBox() const { return m_hotKey; }

private:
    // Recomputes the dependent controls from the two boxes alone, so it can be called at any time
    // after construction.
    void updateEnablings();

    QCheckBox *m_runOnStart = nullptr;
    QCheckBox *m_showNics = nullptr;
    QCheckBox *m_showVirtualNics = nullptr;
    QCheckBox *m_disablePopups = nullptr;
    QRadioButton *m_killInstance = nullptr;
    QRadioButton *m_switchToInstance = nullptr;
    QLabel *m_startupDelayLabel = nullptr;
    QComboBox *m_startupDelay = nullptr;
    QComboBox *m_doubleClick = nullptr;
    QComboBox *m_hotKey = nullptr;
    // Autostart as last read from the shell, by load() or after a change in apply(); it is not the
    // state of the check box.
    bool m_wasAutostart = false;
};

} // namespace vantor
