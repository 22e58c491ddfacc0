// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/settings/TrayPage.h"

#include "configurator/settings/SettingsLists.h"
#include "platform/ShellIntegration.h"
#include "platform/Windows1252.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vantor {

TrayPage::TrayPage(const SettingsPageContext &context, QWidget *parent)
    : SettingsPage(context, parent)
{
    auto *layout = new QVBoxLayout(this);
    auto box = [this, layout](const char *name, const QString &caption) {
        auto *b = new QCheckBox(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        layout->addWidget(b);
        notifyOn(b, &QCheckBox::clicked);
        return b;
    };
    m_runOnStart = box("cbRunOnStart", tr("Run at log on to Windows"));
    m_showNics = box("cbShowNICs", tr("Show menu 'IP Addresses'"));
    m_showVirtualNics = box("cbShowVirtualNICs", tr("Show Virtual and Loopback Network Adapters"));
    m_disablePopups = box("cbDisablePopups", tr("Disable all popups "));

    auto *instance = new QGroupBox(tr(" When 2nd instance starts "), this);
    auto *instanceLayout = new QVBoxLayout(instance);
    m_killInstance = new QRadioButton(tr("Kill running instance and start the new one"), instance);
    m_killInstance->setObjectName(QStringLiteral("rbKillInstance"));
    m_switchToInstance = new QRadioButton(tr("Switch to already running instance"), instance);
    m_switchToInstance->setObjectName(QStringLiteral("rbSwitchToInstance"));
    instanceLayout->addWidget(m_killInstance);
    instanceLayout->addWidget(m_switchToInstance);
    notifyOn(m_killInstance, &QRadioButton::clicked);
    notifyOn(m_switchToInstance, &QRadioButton::clicked);
    layout->addWidget(instance);

    auto *grid = new QGridLayout;
    m_startupDelayLabel = new QLabel(tr("Startup delay "), this);
    m_startupDelay = new QComboBox(this);
    m_startupDelay->setObjectName(QStringLiteral("cbStartupDelay"));
    m_startupDelay->addItems(startupDelayEntries());
    m_doubleClick = new QComboBox(this);
    m_doubleClick->setObjectName(QStringLiteral("cbDoubleClickAction"));
    // The stored text is the English one, kept as the item's data.
    for (const QString &action : doubleClickActionEntries(context.cygwinAvailable))
        m_doubleClick->addItem(doubleClickActionCaption(action), action);
    m_hotKey = new QComboBox(this);
    m_hotKey->setObjectName(QStringLiteral("cbHotKey"));
    for (const HotkeyEntry &entry : hotkeyEntries())
        m_hotKey->addItem(QCoreApplication::translate("SettingsLists", entry.caption.toLatin1().constData()),
                          QVariant::fromValue(entry.value));
    grid->addWidget(m_startupDelayLabel, 0, 0);
    grid->addWidget(m_startupDelay, 0, 1);
    grid->addWidget(new QLabel(tr("Tray icon double click action"), this), 1, 0);
    grid->addWidget(m_doubleClick, 1, 1);
    grid->addWidget(new QLabel(tr(" Hot Key for Popup Menu "), this), 2, 0);
    grid->addWidget(m_hotKey, 2, 1);
    layout->addLayout(grid);
    layout->addStretch();
    notifyOn(m_startupDelay, &QComboBox::activated);
    notifyOn(m_doubleClick, &QComboBox::activated);
    notifyOn(m_hotKey, &QComboBox::activated);

    connect(m_runOnStart, &QCheckBox::toggled, this, &TrayPage::updateEnablings);
    connect(m_showNics, &QCheckBox::toggled, this, &TrayPage::updateEnablings);
}

void TrayPage::load(const Settings &settings)
{
    m_wasAutostart = context().shellIntegration.getAutostart();
    m_runOnStart->setChecked(m_wasAutostart);
    m_showNics->setChecked(settings.ShowNICs);
    m_showVirtualNics->setChecked(settings.ShowVirtualNICs);
    m_disablePopups->setChecked(settings.NoPopups);
    m_killInstance->setChecked(settings.Kill2ndInstance);
    m_switchToInstance->setChecked(!settings.Kill2ndInstance);
    m_startupDelay->setCurrentIndex(std::clamp(settings.StartupDelay, 0, m_startupDelay->count() - 1));
    QStringList entries;
    for (int i = 0; i < m_doubleClick->count(); ++i)
        entries << m_doubleClick->itemData(i).toString();
    m_doubleClick->setCurrentIndex(doubleClickActionIndexOf(entries, fromWindows1252(settings.DblClickActionStr)));
    m_hotKey->setCurrentIndex(hotkeyIndexOf(settings.HotKeyValue));
    updateEnablings();
}

void TrayPage::apply(Settings &settings)
{
    settings.DblClickActionStr = toWindows1252(m_doubleClick->currentData().toString());
    settings.NoPopups = m_disablePopups->isChecked();
    settings.ShowNICs = m_showNics->isChecked();
    settings.ShowVirtualNICs = m_showVirtualNics->isChecked();
    settings.HotKeyValue = static_cast<std::int32_t>(m_hotKey->currentData().toUInt());
    if (m_runOnStart->isChecked() != m_wasAutostart) {
        context().shellIntegration.setAutostart(m_runOnStart->isChecked());
        m_wasAutostart = context().shellIntegration.getAutostart();
    }
    settings.StartupDelay = std::max(0, m_startupDelay->currentIndex());
    settings.Kill2ndInstance = m_killInstance->isChecked();
}

void TrayPage::updateEnablings()
{
    // Disabling leaves the check mark in place, and apply() still stores it.
    m_showVirtualNics->setEnabled(m_showNics->isChecked());
    m_startupDelayLabel->setEnabled(m_runOnStart->isChecked());
    m_startupDelay->setEnabled(m_runOnStart->isChecked());
}

} // namespace vantor
