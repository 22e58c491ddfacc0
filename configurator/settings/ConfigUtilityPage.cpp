// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/settings/ConfigUtilityPage.h"

#include "configurator/settings/SettingsLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace vantor {

ConfigUtilityPage::ConfigUtilityPage(const SettingsPageContext &context, QWidget *parent)
    : SettingsPage(context, parent)
{
    auto *layout = new QVBoxLayout(this);
    auto box = [this, layout](const char *name, const QString &caption, QWidget *owner) {
        auto *b = new QCheckBox(caption, owner);
        b->setObjectName(QString::fromLatin1(name));
        if (owner == this)
            layout->addWidget(b);
        notifyOn(b, &QCheckBox::clicked);
        return b;
    };
    m_selectLast = box("cbSelectlast", tr("Auto select last macro executed from Popup menu"), this);
    m_autoSave = box("cbAutoSave", tr("Save changes on Close without prompting"), this);
    m_fullPathMru = box("cbFullPathMRU", tr("Show full path in the most recently used files menus"), this);
    m_nodeChange = box("cbNodeChange", tr("Switch to Macro editor tab when node selection changes"), this);
    m_printBranch = box("cbPrintBranch", tr("Include parent node Macros when printing"), this);

    auto *group = new QGroupBox(tr(" 'Run all selected' options "), this);
    auto *grid = new QGridLayout(group);
    m_delay = new QComboBox(group);
    m_delay->setObjectName(QStringLiteral("cbDelay"));
    m_delay->addItems(multiStartDelayEntries());
    notifyOn(m_delay, &QComboBox::activated);
    m_doNotTile = box("cbDoNotTile", tr("Don't tile"), group);
    m_smartTile = box("cbSmartTile", tr("Smart tile"), group);
    m_doNotPrompt = box("cbDoNotPrompt", tr("Don't prompt on disconnect"), group);
    grid->addWidget(new QLabel(tr("Time delay"), group), 0, 0);
    grid->addWidget(m_delay, 0, 1);
    grid->addWidget(m_doNotTile, 1, 0);
    grid->addWidget(m_smartTile, 1, 1);
    grid->addWidget(m_doNotPrompt, 2, 0, 1, 2);
    layout->addWidget(group);
    layout->addStretch();

    // Checking "Don't tile" unchecks "Smart tile", which only makes sense
    // while the windows are tiled.
    connect(m_doNotTile, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            m_smartTile->setChecked(false);
        updateEnablings();
    });
}

void ConfigUtilityPage::load(const Settings &settings)
{
    m_selectLast->setChecked(settings.SelectLast);
    m_autoSave->setChecked(settings.AutoSave);
    m_fullPathMru->setChecked(settings.FullPathMRU);
    m_nodeChange->setChecked(settings.EditorOnNodeChange);
    m_printBranch->setChecked(settings.PrintBranch);
    // The list index is itself the stored interval, so a setting outside the range is pulled to
    // its nearest end: 45 selects entry 30 and -5 selects entry 0.
    m_delay->setCurrentIndex(std::clamp(settings.MultiStartInterval, 0, 30));
    m_doNotTile->setChecked(settings.DoNotTile);
    // Settings with both flags on show only "Don't tile" as checked.
    m_smartTile->setChecked(settings.SmartTile && !settings.DoNotTile);
    m_doNotPrompt->setChecked(settings.DoNotPrompt);
    // toggled fires only when the state really changes, so the enabling is brought up to date here
    // for a load that leaves "Don't tile" as it was.
    updateEnablings();
}

void ConfigUtilityPage::apply(Settings &settings)
{
    settings.SelectLast = m_selectLast->isChecked();
    settings.AutoSave = m_autoSave->isChecked();
    settings.EditorOnNodeChange = m_nodeChange->isChecked();
    settings.PrintBranch = m_printBranch->isChecked();
    settings.DoNotTile = m_doNotTile->isChecked();
    // Uses the DoNotTile value stored on the line before, so the order of these two matters:
    // swapped, the old setting would decide whether SmartTile is kept.
    settings.SmartTile = m_smartTile->isChecked() && !settings.DoNotTile;
    settings.DoNotPrompt = m_doNotPrompt->isChecked();
    settings.FullPathMRU = m_fullPathMru->isChecked();
    // A combo box without a selection reports index -1, which is stored as 0.
    settings.MultiStartInterval = std::max(0, m_delay->currentIndex());
}

// Disabling a check box keeps its check mark, which is why the toggled handler clears "Smart tile"
// separately. Unchecking "Don't tile" enables it again but does not restore an earlier mark.
void ConfigUtilityPage::updateEnablings() { m_smartTile->setEnabled(!m_doNotTile->isChecked()); }

} // namespace vantor
