// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/ColorsPage.h"
#include "core/Translate.h"

#include "core/ColorEditing.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace vantor {

namespace {

// Edits one set of text and background colours, m_colors, which enters and leaves the page as a
// colour string. Each edit changes m_colors first and then refreshes the widgets from it:
// attributeChanged() moves the scroll bars and calls showColors(), while changed() leaves the bars
// alone. Edits emit edited(); loading a string or selecting another attribute does not. While
// m_updating is set, bar movements made by the code are not taken for edits.
const char *const kChannelPrefixes[3] = {"R: ", "G: ", "B: "};

QColor qColor(const ColorTriple &c) { return QColor(c[0], c[1], c[2]); }

// The names of the colour schemes and attributes (core/ColorSet.h) as the
// page shows them: translated with the English name as the key.
[[maybe_unused]] constexpr const char *kShownNames[] = {
    QT_TRANSLATE_NOOP("ColorsPage", "Black on Light color"),
    QT_TRANSLATE_NOOP("ColorsPage", "Black on Yellow"),
    QT_TRANSLATE_NOOP("ColorsPage", "Black on White"),
    QT_TRANSLATE_NOOP("ColorsPage", "Cyan on Blue"),
    QT_TRANSLATE_NOOP("ColorsPage", "Green Tint"),
    QT_TRANSLATE_NOOP("ColorsPage", "Green on Black"),
    QT_TRANSLATE_NOOP("ColorsPage", "Grey on Black"),
    QT_TRANSLATE_NOOP("ColorsPage", "White on Black"),
    QT_TRANSLATE_NOOP("ColorsPage", "from TERATERM.INI file"),
    QT_TRANSLATE_NOOP("ColorsPage", "Normal"),
    QT_TRANSLATE_NOOP("ColorsPage", "Bold"),
    QT_TRANSLATE_NOOP("ColorsPage", "Blink"),
    QT_TRANSLATE_NOOP("ColorsPage", "Reverse"),
    QT_TRANSLATE_NOOP("ColorsPage", "URL"),
};

// The English name is the lookup key, and Qt returns it unchanged when there is no translation.
QString shownName(const char *name) { return QCoreApplication::translate("ColorsPage", name); }

} // namespace

ColorsPage::ColorsPage(QWidget *parent)
    : QWidget(parent)
{
    auto *outer = new QVBoxLayout(this);
    m_noColors = new QLabel(this);
    m_noColors->setObjectName(QStringLiteral("lbNoColors"));
    m_noColors->setAlignment(Qt::AlignCenter);
    m_noColors->hide();
    outer->addWidget(m_noColors);

    m_group = new QWidget(this);
    m_group->setObjectName(QStringLiteral("ColorGroup"));
    outer->addWidget(m_group);
    outer->addStretch(1);
    auto *grid = new QGridLayout(m_group);

    m_schemes = new QComboBox(m_group);
    m_schemes->setObjectName(QStringLiteral("cbSchema"));
    // The position in the list is the scheme number that schemeColors() receives and
    // schemeIndexOf() returns, so the order matters and the TERATERM.INI entry has to stay last.
    for (const ColorScheme &scheme : kColorSchemes)
        m_schemes->addItem(QString::fromStdString(translate("ColorSet", scheme.name)));
    m_schemes->addItem(QString::fromStdString(translate("ColorSet", kIniColorSchemeName)));
    m_schemes->setMaxVisibleItems(kColorSchemeListSize);
    m_schemes->setCurrentIndex(0);
    grid->addWidget(new QLabel(tr("Color schema"), m_group), 0, 0);
    grid->addWidget(m_schemes, 0, 1, 1, 3);

    m_attributes = new QComboBox(m_group);
    m_attributes->setObjectName(QStringLiteral("CB"));
    // Filled in the order of kColorAttributeNames, so the combo box index is the attribute number
    // used throughout the page and for m_samples.
    for (const char *name : kColorAttributeNames)
        m_attributes->addItem(shownName(name));
    m_attributes->setCurrentIndex(0);
    grid->addWidget(m_attributes, 1, 0);
    m_text = new QRadioButton(tr("Text"), m_group);
    m_text->setObjectName(QStringLiteral("rbText"));
    m_text->setChecked(true);
    m_background = new QRadioButton(tr("Background"), m_group);
    m_background->setObjectName(QStringLiteral("rbBackground"));
    grid->addWidget(m_text, 1, 1);
    grid->addWidget(m_background, 1, 2);

    for (int c = 0; c < 3; ++c) {
        auto *bar = new QScrollBar(Qt::Horizontal, m_group);
        bar->setObjectName(QStringLiteral("ScrollBar%1").arg(c + 1));
        bar->setRange(0, 255);
        bar->setPageStep(kLargeStep);
        auto *label = new QLabel(QString::fromLatin1(kChannelPrefixes[c]) + QLatin1Char('0'), m_group);
        label->setMinimumWidth(50);
        grid->addWidget(label, 2 + c, 0);
        grid->addWidget(bar, 2 + c, 1, 1, 3);
        m_bars[static_cast<std::size_t>(c)] = bar;
        m_barLabels[static_cast<std::size_t>(c)] = label;
        // valueChanged also fires when the code calls setValue(), hence the test of m_updating.
        // The channel c is captured by value, as the loop variable is gone when the signal
        // arrives.
        connect(bar, &QScrollBar::valueChanged, this, [this, c](int value) {
            if (!m_updating)
                moveChannel(c, value);
        });
    }

    auto *samples = new QHBoxLayout;
    for (int a = 0; a < kColorAttributeCount; ++a) {
        const char *name = kColorAttributeNames[static_cast<std::size_t>(a)];
        auto *sample = new QLabel(shownName(name), m_group);
        // Uses the English name, so the object name is the same in every interface language.
        sample->setObjectName(QStringLiteral("Sample") + QLatin1String(name));
        sample->setAlignment(Qt::AlignCenter);
        // A label does not paint its background by default; without this the Window colour that
        // showColors() sets would not be seen.
        sample->setAutoFillBackground(true);
        sample->setFrameShape(QFrame::Panel);
        sample->setMinimumSize(56, 28);
        // QLabel has no click signal, so eventFilter() catches the mouse presses.
        sample->installEventFilter(this);
        samples->addWidget(sample);
        m_samples[static_cast<std::size_t>(a)] = sample;
    }
    grid->addLayout(samples, 5, 0, 1, 4);

    // The doubled ampersand shows as a single one; alone it would mark a keyboard shortcut.
    m_currentBackground = new QPushButton(tr("Current background for Normal, Bold, Blink && URL"), m_group);
    m_currentBackground->setObjectName(QStringLiteral("btnCurrentBackground"));
    m_reverse = new QPushButton(tr("Reverse colors"), m_group);
    m_reverse->setObjectName(QStringLiteral("btnReverse"));
    m_parentColorsButton = new QPushButton(tr("Set parent's colors"), m_group);
    m_parentColorsButton->setObjectName(QStringLiteral("btnParentColors"));
    m_currentBackground->setEnabled(false);
    m_parentColorsButton->setEnabled(false);
    grid->addWidget(m_currentBackground, 6, 0, 1, 4);
    grid->addWidget(m_reverse, 7, 0, 1, 2);
    grid->addWidget(m_parentColorsButton, 7, 2, 1, 2);

    // activated fires only when the user picks an entry, so the setCurrentIndex() calls in
    // showColors() and selectAttribute() do not come back here as choices.
    connect(m_schemes, &QComboBox::activated, this, &ColorsPage::chooseScheme);
    connect(m_attributes, &QComboBox::activated, this, &ColorsPage::selectAttribute);
    // Only a click by the user switches (the buttons also toggle when set).
    connect(m_text, &QRadioButton::clicked, this, [this] { selectBackground(false); });
    connect(m_background, &QRadioButton::clicked, this, [this] { selectBackground(true); });
    connect(m_reverse, &QPushButton::clicked, this, &ColorsPage::reverseColors);
    connect(m_currentBackground, &QPushButton::clicked, this, &ColorsPage::currentBackgroundForOthers);
    connect(m_parentColorsButton, &QPushButton::clicked, this, &ColorsPage::setParentColors);

    // Comes last because attributeChanged() touches the bars, labels, samples and combo boxes
    // created above.
    parseColorString(kFallbackColorString, m_colors);
    attributeChanged();
}

// The callback's string is passed on unchecked, which is why callers that parse it still keep
// kFallbackColorString as the last resort.
std::string ColorsPage::defaultColors() const
{
    return m_defaultColors ? m_defaultColors() : std::string(kFallbackColorString);
}

// Tries the given string, then the default colours, then the built-in fallback. It does not emit
// edited(), so loading a node's colours does not count as a change.
void ColorsPage::showColorString(const std::string &colors)
{
    ColorSet set{};
    if (!parseColorString(colors, set)) {
        // Clears whatever the failed attempt may have written before the next string is parsed.
        set = ColorSet{};
        if (!parseColorString(defaultColors(), set))
            parseColorString(kFallbackColorString, set);
    }
    m_colors = set;
    attributeChanged();
}

std::string ColorsPage::colorString() const { return formatColorString(m_colors); }

int ColorsPage::selectedScheme() const { return m_schemes->currentIndex(); }

// An empty selection has index -1; it is raised to 0 because the result is used to address a
// colour.
int ColorsPage::selectedAttribute() const { return std::max(0, m_attributes->currentIndex()); }

bool ColorsPage::backgroundSelected() const { return m_background->isChecked(); }

// The namespace is spelled out because the member function of the same name hides the free one.
bool ColorsPage::backgroundsAllEqual() const { return vantor::backgroundsAllEqual(m_colors); }

void ColorsPage::setColorsDisabledText(const QString &text, bool disabled)
{
    m_noColors->setText(text);
    m_group->setVisible(!disabled);
    m_noColors->setVisible(disabled);
}

// Asks whether the group was hidden explicitly. isVisible() would also be false whenever the page
// itself is not on screen.
bool ColorsPage::groupShown() const { return !m_group->isHidden(); }

// Refreshes the scheme, samples and channel labels from m_colors, but not the bars. The scheme is
// worked out afresh from the colours, so editing a channel can change the entry shown.
void ColorsPage::showColors()
{
    // Keeps the combo box from signalling an index change that nobody chose.
    const QSignalBlocker block(m_schemes);
    m_schemes->setCurrentIndex(schemeIndexOf(colorString(), defaultColors()));
    for (int a = 0; a < kColorAttributeCount; ++a) {
        QLabel *sample = m_samples[static_cast<std::size_t>(a)];
        QPalette p = sample->palette();
        p.setColor(QPalette::WindowText, qColor(colorOf(m_colors, a, false)));
        p.setColor(QPalette::Window, qColor(colorOf(m_colors, a, true)));
        sample->setPalette(p);
    }
    // The numbers belong to the selected attribute's text or background colour, whichever radio
    // button is set, for example "R: 255".
    const ColorTriple shown = colorOf(m_colors, selectedAttribute(), backgroundSelected());
    for (int c = 0; c < 3; ++c)
        m_barLabels[static_cast<std::size_t>(c)]->setText(QString::fromLatin1(kChannelPrefixes[c])
                                                          + QString::number(shown[static_cast<std::size_t>(c)]));
}

void ColorsPage::attributeChanged()
{
    const int selected = selectedAttribute();
    for (int a = 0; a < kColorAttributeCount; ++a) {
        if (a == ReverseAttribute)
            continue; // keeps its own cursor
        QLabel *sample = m_samples[static_cast<std::size_t>(a)];
        if (a == selected)
            sample->unsetCursor();
        else
            sample->setCursor(Qt::PointingHandCursor);
    }
    const ColorTriple shown = colorOf(m_colors, selected, backgroundSelected());
    // Without the flag, merely selecting another attribute would run moveChannel() for every bar
    // whose value differs and emit edited().
    m_updating = true;
    for (int c = 0; c < 3; ++c)
        m_bars[static_cast<std::size_t>(c)]->setValue(shown[static_cast<std::size_t>(c)]);
    m_updating = false;
    showColors();
}

void ColorsPage::changed()
{
    showColors();
    emit edited();
}

void ColorsPage::chooseScheme(int index)
{
    const std::string colors = schemeColors(index, defaultColors());
    // An empty string means the entry brings no colours of its own, so the current ones stay and
    // no edit is reported.
    if (colors.empty())
        return;
    ColorSet set{};
    if (!parseColorString(colors, set))
        parseColorString(kFallbackColorString, set);
    m_colors = set;
    // The scroll bars follow the new colours of the selected attribute.
    attributeChanged();
    emit edited();
}

void ColorsPage::selectAttribute(int attribute)
{
    if (attribute < 0 || attribute >= kColorAttributeCount)
        return;
    // A click on a sample gets here with the combo box still on the old attribute; a choice in the
    // box itself finds it already set.
    if (m_attributes->currentIndex() != attribute)
        m_attributes->setCurrentIndex(attribute);
    attributeChanged();
}

void ColorsPage::clickSample(int attribute)
{
    if (attribute < 0 || attribute >= kColorAttributeCount)
        return;
    // A click on the sample already selected only moves the keyboard focus to the attribute list.
    if (selectedAttribute() != attribute)
        selectAttribute(attribute);
    m_attributes->setFocus();
}

void ColorsPage::selectBackground(bool background)
{
    // Checking one radio button unchecks the other. setChecked() does not emit clicked, so this
    // does not call itself again.
    if (background)
        m_background->setChecked(true);
    else
        m_text->setChecked(true);
    attributeChanged();
}

// Reached from a bar the user moved, or by a direct call. In the first case the bar already has
// the value; in the second it is moved under m_updating, so the change is not handled twice. A
// value of 300 is stored as 255.
void ColorsPage::moveChannel(int channel, int value)
{
    if (channel < 0 || channel > 2)
        return;
    const auto byte = static_cast<std::uint8_t>(std::clamp(value, 0, 255));
    if (m_bars[static_cast<std::size_t>(channel)]->value() != byte) {
        m_updating = true;
        m_bars[static_cast<std::size_t>(channel)]->setValue(byte);
        m_updating = false;
    }
    // With no m_sameBackground callback the last argument is false. The colour has to be stored
    // before changed(), which redraws from m_colors.
    setColorChannel(m_colors, selectedAttribute(), backgroundSelected(), channel, byte,
                    m_sameBackground && m_sameBackground());
    changed();
}

void ColorsPage::reverseColors()
{
    vantor::reverseColors(m_colors, selectedAttribute(), m_sameBackground && m_sameBackground());
    attributeChanged();
    emit edited();
}

// Unlike the other buttons it goes through changed(), so the scroll bars keep their positions.
void ColorsPage::currentBackgroundForOthers()
{
    copyBackgroundToOthers(m_colors, selectedAttribute());
    changed();
}

void ColorsPage::setParentColors()
{
    ColorSet set{};
    const std::string parent = m_parentColors ? m_parentColors() : std::string();
    // The parse calls do the work inside the condition: the default colours are tried only if the
    // parent's string fails, the fallback only if both do. Without a callback the parent's string
    // is empty.
    if (!parseColorString(parent, set) && !parseColorString(defaultColors(), set))
        parseColorString(kFallbackColorString, set);
    m_colors = set;
    attributeChanged();
    emit edited();
}

bool ColorsPage::eventFilter(QObject *watched, QEvent *event)
{
    // A press of any mouse button on a sample selects its attribute and is consumed; all other
    // events go on to the base class.
    if (event->type() == QEvent::MouseButtonPress) {
        for (int a = 0; a < kColorAttributeCount; ++a) {
            if (watched == m_samples[static_cast<std::size_t>(a)]) {
                clickSample(a);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace vantor
