// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/settings/GeneralPage.h"

#include "configurator/settings/SettingsLists.h"
#include "platform/FontFamilies.h"
#include "platform/ShellIntegration.h"
#include "platform/Windows1252.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantor {

namespace {
// Edits the file association, the icon option and the menu font through plain widgets and shows
// the font in a sample label. load() fills the widgets from Settings, except the association,
// which is asked from the shell. Edits then change only the widgets and the sample until apply()
// writes them out. apply() compares the association box with the state load() remembered, so
// load() has to run first.
constexpr int kDefaultSizeIndex = 4; // 9 points, stored as 100 %
}

GeneralPage::GeneralPage(const SettingsPageContext &context, QWidget *parent)
    : SettingsPage(context, parent)
{
    auto *layout = new QVBoxLayout(this);
    m_associate = new QCheckBox(tr("Associate extention VXF with %1").arg(QStringLiteral("Vantor")), this);
    m_associate->setObjectName(QStringLiteral("cbAssociateExt"));
    m_hideIcons = new QCheckBox(tr("Hide node icons"), this);
    m_hideIcons->setObjectName(QStringLiteral("cbHideIcons"));
    layout->addWidget(m_associate);
    layout->addWidget(m_hideIcons);

    auto *group = new QGroupBox(tr(" Font settings "), this);
    auto *grid = new QGridLayout(group);
    m_fontName = new QComboBox(group);
    m_fontName->setObjectName(QStringLiteral("cbFontName"));
    m_fontName->addItems(installedFontFamilies());
    m_fontSize = new QComboBox(group);
    m_fontSize->setObjectName(QStringLiteral("cbFontSize"));
    m_fontSize->addItems(menuFontSizeEntries());
    m_bold = new QCheckBox(tr("Bold"), group);
    m_bold->setObjectName(QStringLiteral("cbFontBold"));
    m_italic = new QCheckBox(tr("Italic"), group);
    m_italic->setObjectName(QStringLiteral("cbFontItalic"));
    m_sample = new QLabel(QStringLiteral("AaBbYyZz"), group);
    m_sample->setObjectName(QStringLiteral("pnMenuFontSample"));
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setFrameShape(QFrame::StyledPanel);
    m_resetFont = new QPushButton(tr("Reset Font"), group);
    auto *note = new QLabel(
        tr("NOTE: This font is used in Vantor Popup menu, Configuration utility menus and in Connection tree"),
        group);
    note->setWordWrap(true);
    grid->addWidget(m_fontName, 0, 0, 1, 2);
    grid->addWidget(m_fontSize, 0, 2);
    grid->addWidget(m_bold, 1, 0);
    grid->addWidget(m_italic, 1, 1);
    grid->addWidget(m_resetFont, 1, 2);
    grid->addWidget(m_sample, 2, 0, 1, 3);
    grid->addWidget(note, 3, 0, 1, 3);
    layout->addWidget(group);
    layout->addStretch();

    notifyOn(m_associate, &QCheckBox::clicked);
    notifyOn(m_hideIcons, &QCheckBox::clicked);
    notifyOn(m_fontName, &QComboBox::activated);
    notifyOn(m_fontSize, &QComboBox::activated);
    notifyOn(m_bold, &QCheckBox::clicked);
    notifyOn(m_italic, &QCheckBox::clicked);
    connect(m_fontName, &QComboBox::currentIndexChanged, this, &GeneralPage::updateSample);
    connect(m_fontSize, &QComboBox::currentIndexChanged, this, &GeneralPage::updateSample);
    connect(m_bold, &QCheckBox::toggled, this, &GeneralPage::updateSample);
    connect(m_italic, &QCheckBox::toggled, this, &GeneralPage::updateSample);
    connect(m_resetFont, &QPushButton::clicked, this, [this] {
        resetFont();
        emit changed();
    });
}

void GeneralPage::load(const Settings &settings)
{
    m_wasAssociated = context().shellIntegration.isAssociated();
    m_associate->setChecked(m_wasAssociated);
    m_hideIcons->setChecked(settings.HideIcons);
    // A stored family that is not installed shows the desktop's font, which
    // the menus then use.
    const int name = static_cast<int>(m_fontName->findText(fromWindows1252(settings.Font2Name), Qt::MatchExactly));
    const int fallback = static_cast<int>(m_fontName->findText(context().menuFontName, Qt::MatchExactly));
    m_fontName->setCurrentIndex(name >= 0 ? name : fallback);
    m_fontSize->setCurrentIndex(menuFontSizeIndex(settings.Font2Size100));
    m_loadedName = m_fontName->currentIndex();
    m_loadedSize = m_fontSize->currentIndex();
    m_bold->setChecked(settings.Font2Bold);
    m_italic->setChecked(settings.Font2Italic);
    updateSample();
}

void GeneralPage::apply(Settings &settings)
{
    settings.HideIcons = m_hideIcons->isChecked();
    if (m_associate->isChecked() != m_wasAssociated) {
        if (m_associate->isChecked())
            context().shellIntegration.associate();
        else
            context().shellIntegration.removeAssociation();
        // What is registered now, whether the change worked or not.
        m_wasAssociated = context().shellIntegration.isAssociated();
    }
    // Only what the user chose here is taken: filling the page changes no
    // stored value.
    if (m_fontName->currentIndex() != m_loadedName && !m_fontName->currentText().isEmpty())
        settings.Font2Name = toWindows1252(m_fontName->currentText());
    if (m_fontSize->currentIndex() != m_loadedSize && m_fontSize->currentIndex() >= 0)
        settings.Font2Size100 = kMenuFontPercents[static_cast<std::size_t>(m_fontSize->currentIndex())];
    m_loadedName = m_fontName->currentIndex();
    m_loadedSize = m_fontSize->currentIndex();
    settings.Font2Bold = m_bold->isChecked();
    settings.Font2Italic = m_italic->isChecked();
}

void GeneralPage::resetFont()
{
    // Chosen by the user: Apply takes it even where it equals what was shown.
    m_loadedName = m_loadedSize = -2;
    const int name = static_cast<int>(m_fontName->findText(context().menuFontName));
    if (name >= 0)
        m_fontName->setCurrentIndex(name);
    m_fontSize->setCurrentIndex(kDefaultSizeIndex);
    m_bold->setChecked(false);
    m_italic->setChecked(false);
}

void GeneralPage::updateSample()
{
    QFont font(m_fontName->currentText());
    // toInt() gives 0 for an empty or non-numeric entry, and QFont needs a size above 0, so 9 is
    // used then.
    font.setPointSize(m_fontSize->currentText().toInt() > 0 ? m_fontSize->currentText().toInt() : 9);
    font.setBold(m_bold->isChecked());
    font.setItalic(m_italic->isChecked());
    m_sample->setFont(font);
}

} // namespace vantor
