// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/settings/MacroEditorPage.h"

#include "configurator/settings/SettingsLists.h"
#include "platform/Windows1252.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace vantor {

// Lets the user set the macro editor's colours, TAB handling and font, with lists that depend on
// the installed fonts. Three free functions supply the character sets, fixed-pitch families and
// sizes, and refillFontLists() puts them into the combo boxes. The font being edited lives in
// m_font and m_charSet, not in the boxes; load() sets it, the on...Chosen() handlers and
// resetFont() change it, and apply() stores it only when m_fontChanged is set. Font and
// highlighting choices are also sent out as signals, so others can follow before Apply.
QList<int> charSetsOfFamily(const QString &family)
{
    std::set<int> offered;
    for (QFontDatabase::WritingSystem ws : QFontDatabase::writingSystems(family)) {
        switch (ws) {
        case QFontDatabase::Latin:
            // The Windows character sets of Latin scripts.
            offered.insert({0, 162, 186, 238});
            break;
        case QFontDatabase::Symbol: offered.insert(2); break;
        case QFontDatabase::Japanese: offered.insert(128); break;
        case QFontDatabase::Korean: offered.insert(129); break;
        case QFontDatabase::SimplifiedChinese: offered.insert(134); break;
        case QFontDatabase::TraditionalChinese: offered.insert(136); break;
        case QFontDatabase::Hebrew: offered.insert(177); break;
        case QFontDatabase::Arabic: offered.insert(178); break;
        case QFontDatabase::Greek: offered.insert(161); break;
        case QFontDatabase::Vietnamese: offered.insert(163); break;
        case QFontDatabase::Thai: offered.insert(222); break;
        case QFontDatabase::Cyrillic: offered.insert(204); break;
        default: break;
        }
    }
    QList<int> list;
    // Walking the table gives its order instead of the set's numeric order, and drops numbers the
    // table has no name for.
    for (const CharSetEntry &e : charSetEntries())
        if (offered.count(e.charSet))
            list << e.charSet;
    // A family with no known writing system still gets one entry, so the script list is not left
    // empty.
    if (list.isEmpty())
        list << 0;
    return list;
}

QStringList fixedPitchFamilies()
{
    QStringList list;
    // On Windows, names starting with @ are the variants for vertical writing and are left out.
    for (const QString &family : QFontDatabase::families())
        if (QFontDatabase::isFixedPitch(family) && !family.startsWith(QLatin1Char('@')))
            list << family;
    list.sort(Qt::CaseInsensitive);
    return list;
}

// Bitmap fonts exist only in certain sizes, so those are offered; scalable fonts, and an empty
// family name, get the general list.
QStringList editorFontSizes(const QString &family)
{
    if (family.isEmpty() || QFontDatabase::isSmoothlyScalable(family) || QFontDatabase::isScalable(family))
        return scalableFontSizeEntries();
    QList<int> sizes = QFontDatabase::pointSizes(family);
    // unique() removes only neighbouring duplicates, so sorting has to come first: 12, 9, 12
    // becomes 9, 12.
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    QStringList list;
    for (int size : sizes)
        list << QString::number(size);
    // A font that reports no sizes still gets a list to choose from.
    return list.isEmpty() ? scalableFontSizeEntries() : list;
}

MacroEditorPage::MacroEditorPage(const SettingsPageContext &context, QWidget *parent)
    : SettingsPage(context, parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *group = new QGroupBox(tr(" Macro editor properties "), this);
    auto *grid = new QGridLayout(group);
    auto box = [this, group](const char *name, const QString &caption) {
        auto *b = new QCheckBox(caption, group);
        b->setObjectName(QString::fromLatin1(name));
        notifyOn(b, &QCheckBox::clicked);
        return b;
    };
    m_noColors = box("cbNoColors", tr("Disable color support "));
    m_sameBackground = box("cbSameBkgr", tr("Same background for Nomal, Bold, Blink and URL"));
    m_syntax = new QRadioButton(tr("Syntax highlighting"), group);
    m_syntax->setObjectName(QStringLiteral("rbSyntax"));
    m_connectionColors = new QRadioButton(tr("Connection colors"), group);
    m_connectionColors->setObjectName(QStringLiteral("rbUseColorInEditor"));
    notifyOn(m_syntax, &QRadioButton::clicked);
    notifyOn(m_connectionColors, &QRadioButton::clicked);
    m_lineNumbers = box("cbShowLineNumbers", tr("Show line numbers in Macro editor"));
    m_allowTab = box("cbAllowTAB", tr("Enable TABs"));
    m_tabToSpace = box("cbTAB2Space", tr("Replace with spaces"));
    m_smartTab = box("cbSmartTAB", tr("Smart TABs"));
    m_tabWidthLabel = new QLabel(tr("TAB width"), group);
    m_tabWidth = new QComboBox(group);
    m_tabWidth->setObjectName(QStringLiteral("cbSpacePerTAB"));
    m_tabWidth->addItems(tabWidthEntries());
    notifyOn(m_tabWidth, &QComboBox::activated);
    grid->addWidget(m_noColors, 0, 0);
    grid->addWidget(m_sameBackground, 0, 1, 1, 3);
    grid->addWidget(m_syntax, 1, 0);
    grid->addWidget(m_connectionColors, 1, 1);
    grid->addWidget(m_lineNumbers, 2, 0, 1, 4);
    grid->addWidget(m_allowTab, 3, 0);
    grid->addWidget(m_tabToSpace, 3, 1);
    grid->addWidget(m_smartTab, 3, 2);
    grid->addWidget(m_tabWidthLabel, 4, 0);
    grid->addWidget(m_tabWidth, 4, 1);

    m_fontName = new QComboBox(group);
    m_fontName->setObjectName(QStringLiteral("cbMacroFontName"));
    m_fontName->addItems(fixedPitchFamilies());
    m_fontSize = new QComboBox(group);
    m_fontSize->setObjectName(QStringLiteral("cbMacroFontSize"));
    m_fontScript = new QComboBox(group);
    m_fontScript->setObjectName(QStringLiteral("cbMacroFontScript"));
    m_sample = new QLabel(group);
    m_sample->setObjectName(QStringLiteral("pnFontSample"));
    m_sample->setFrameShape(QFrame::StyledPanel);
    m_resetFont = new QPushButton(tr("Reset Font"), group);
    grid->addWidget(new QLabel(tr("Font name"), group), 5, 0);
    grid->addWidget(m_fontName, 5, 1);
    grid->addWidget(new QLabel(tr("Size"), group), 5, 2);
    grid->addWidget(m_fontSize, 5, 3);
    grid->addWidget(new QLabel(tr("Script"), group), 6, 0);
    grid->addWidget(m_fontScript, 6, 1);
    grid->addWidget(m_resetFont, 6, 3);
    grid->addWidget(m_sample, 7, 0, 1, 4);
    auto *note = new QLabel(tr("NOTE: This font is also used in Popup message editor"), group);
    grid->addWidget(note, 8, 0, 1, 4);
    layout->addWidget(group);
    m_useAsTtFont = new QCheckBox(tr("Use this font in Tera Term "), this);
    m_useAsTtFont->setObjectName(QStringLiteral("cbUseAsTTFont"));
    notifyOn(m_useAsTtFont, &QCheckBox::clicked);
    layout->addWidget(m_useAsTtFont);
    layout->addStretch();

    // Without colour support there is nothing to highlight and no second
    // background to share.
    connect(m_noColors, &QCheckBox::toggled, this, [this](bool on) {
        if (on) {
            m_syntax->setChecked(true);
            m_sameBackground->setChecked(false);
        }
        updateEnablings();
    });
    connect(m_syntax, &QRadioButton::toggled, this, [this](bool on) { emit syntaxHighlightingChosen(on); });
    connect(m_allowTab, &QCheckBox::toggled, this, &MacroEditorPage::updateEnablings);
    connect(m_fontName, &QComboBox::activated, this, &MacroEditorPage::onNameChosen);
    connect(m_fontSize, &QComboBox::activated, this, &MacroEditorPage::onSizeChosen);
    connect(m_fontScript, &QComboBox::activated, this, &MacroEditorPage::onScriptChosen);
    connect(m_resetFont, &QPushButton::clicked, this, [this] {
        resetFont();
        emit changed();
    });
}

void MacroEditorPage::load(const Settings &settings)
{
    // Set first, because its toggled handler may change the syntax and background controls; the
    // next three lines then give them their final state.
    m_noColors->setChecked(settings.NoColors);
    // This condition and the next are exact opposites, so one of the two buttons ends up checked.
    // Qt does not let the checked button of an exclusive pair be unchecked directly, so a change
    // to connection colours happens on the next line.
    m_syntax->setChecked(!settings.UseColorsInEditor || settings.NoColors);
    m_connectionColors->setChecked(settings.UseColorsInEditor && !settings.NoColors);
    m_sameBackground->setChecked(settings.UseSameBackground && !settings.NoColors);
    m_lineNumbers->setChecked(settings.ShowLineNumbers);
    m_allowTab->setChecked(settings.AllowTAB);
    m_tabToSpace->setChecked(settings.TAB2Space);
    m_smartTab->setChecked(settings.SmartTabs);
    // Row n stands for a width of n + 2, so a stored 4 selects row 2. A stored 0 would give -2 and
    // is clamped to row 0, which apply() writes back as 2.
    m_tabWidth->setCurrentIndex(std::clamp(settings.SpacePerTAB - 2, 0, m_tabWidth->count() - 1));
    m_useAsTtFont->setChecked(settings.UseAsTTFont);
    m_font = QFont(fromWindows1252(settings.Font1Name));
    m_font.setPointSize(settings.Font1Size > 0 ? settings.Font1Size : 9);
    // Only the low byte is kept: 238 stays 238, and 460 becomes 204.
    m_charSet = settings.Font1CharSet & 0xFF;
    // If the stored font is not installed, the lists show a substitute, but with this flag off
    // apply() leaves the stored font alone.
    m_fontChanged = false;
    refillFontLists();
    showSample();
    updateEnablings();
    // Sent explicitly because toggled is silent when the button's state did not change, and
    // listeners need the state after every load.
    emit syntaxHighlightingChosen(m_syntax->isChecked());
    emit sampleFontChanged(m_font);
}

void MacroEditorPage::apply(Settings &settings)
{
    settings.NoColors = m_noColors->isChecked();
    settings.AllowTAB = m_allowTab->isChecked();
    settings.TAB2Space = m_tabToSpace->isChecked();
    settings.SmartTabs = m_smartTab->isChecked();
    settings.SpacePerTAB = m_tabWidth->currentIndex() + 2;
    settings.ShowLineNumbers = m_lineNumbers->isChecked();
    settings.UseAsTTFont = m_useAsTtFont->isChecked();
    // The three font values are written together from m_font and m_charSet, never from what the
    // lists happen to show.
    if (m_fontChanged) {
        settings.Font1Name = toWindows1252(m_font.family());
        settings.Font1Size = m_font.pointSize();
        settings.Font1CharSet = m_charSet;
        m_fontChanged = false;
    }
    settings.UseColorsInEditor = m_connectionColors->isChecked();
    settings.UseSameBackground = m_sameBackground->isChecked();
}

// Does not emit changed(); the button's handler does that after calling it.
void MacroEditorPage::resetFont()
{
    m_font = QFont(QStringLiteral("Courier New"));
    m_font.setPointSize(9);
    m_charSet = 0;
    refillFontLists();
    m_fontChanged = true;
    showSample();
    emit sampleFontChanged(m_font);
}

// Only enables and disables; the TAB options keep their ticks while disabled and are still stored
// by apply(). load() calls it directly, since unchanged boxes send no toggled signal.
void MacroEditorPage::updateEnablings()
{
    const bool colors = !m_noColors->isChecked();
    m_syntax->setEnabled(colors);
    m_connectionColors->setEnabled(colors);
    m_sameBackground->setEnabled(colors);
    const bool tabs = m_allowTab->isChecked();
    m_tabToSpace->setEnabled(tabs);
    m_smartTab->setEnabled(tabs);
    m_tabWidthLabel->setEnabled(tabs);
    m_tabWidth->setEnabled(tabs);
}

// Selects the family first, because the sizes and scripts offered depend on it. Values missing
// from a list select its first row, but m_font and m_charSet are not changed here; onNameChosen()
// reads the result back itself.
void MacroEditorPage::refillFontLists()
{
    const int name = static_cast<int>(m_fontName->findText(m_font.family()));
    // -1 is left only when there is no fixed-pitch family at all; the family name is then empty.
    m_fontName->setCurrentIndex(name >= 0 ? name : (m_fontName->count() > 0 ? 0 : -1));
    const QString family = m_fontName->currentText();
    m_fontSize->clear();
    m_fontSize->addItems(editorFontSizes(family));
    const int size = static_cast<int>(m_fontSize->findText(QString::number(m_font.pointSize())));
    m_fontSize->setCurrentIndex(size >= 0 ? size : 0);
    m_fontScript->clear();
    for (int charSet : charSetsOfFamily(family))
        m_fontScript->addItem(charSetName(charSet), charSet);
    // Searched by the number stored with each entry, not by its visible name.
    const int script = static_cast<int>(m_fontScript->findData(m_charSet));
    m_fontScript->setCurrentIndex(script >= 0 ? script : 0);
}

void MacroEditorPage::onNameChosen()
{
    // Must come before the refill, which looks the family up in m_font.
    m_font.setFamily(m_fontName->currentText());
    refillFontLists();
    // The sample follows what the lists now select.
    m_font.setPointSize(m_fontSize->currentText().toInt() > 0 ? m_fontSize->currentText().toInt() : 9);
    // The new family may lack the old size or script. With 10 chosen and only 8 and 12 on offer,
    // the refill selects 8, and size and script are taken from the lists so that m_font matches
    // them.
    m_charSet = m_fontScript->currentData().toInt();
    m_fontChanged = true;
    showSample();
    emit sampleFontChanged(m_font);
    emit changed();
}

void MacroEditorPage::onSizeChosen()
{
    // An entry that is not a positive number leaves the previous size in place.
    if (m_fontSize->currentText().toInt() > 0)
        m_font.setPointSize(m_fontSize->currentText().toInt());
    m_fontChanged = true;
    showSample();
    emit sampleFontChanged(m_font);
    emit changed();
}

void MacroEditorPage::onScriptChosen()
{
    // QFont carries no character set, so the number is kept beside it and m_font stays the same;
    // what changes is the sample text.
    m_charSet = m_fontScript->currentData().toInt();
    m_fontChanged = true;
    showSample();
    emit sampleFontChanged(m_font);
    emit changed();
}

void MacroEditorPage::showSample()
{
    m_sample->setFont(m_font);
    // Without a selection in all three lists there is no complete font to show, so the sample is
    // emptied.
    if (m_fontName->currentIndex() < 0 || m_fontSize->currentIndex() < 0 || m_fontScript->currentIndex() < 0) {
        m_sample->clear();
        return;
    }
    const QString text = charSetSample(m_charSet);
    m_sample->setText(text);
    // Centred when it fits, else from the left so that its start shows.
    const bool fits = QFontMetrics(m_font).horizontalAdvance(text) <= m_sample->contentsRect().width();
    // Judged by the label's width at this moment: a text 300 pixels wide in a 250 pixel label is
    // aligned left. A later resize does not repeat the test.
    m_sample->setAlignment((fits ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
}

} // namespace vantor
