// SPDX-License-Identifier: GPL-3.0-or-later
#include "versioninfo/VersionDetailsWindow.h"
#include "platform/IconTitleFont.h"

#include "platform/LocalPath.h"

#include "core/SettingsStore.h"
#include "core/SuitePrograms.h"
#include "gui/BringToFront.h"
#include "gui/DialogService.h"
#include "services/EndOfSupportMarker.h"
#include "platform/FileVersion.h"
#include "platform/MessageBus.h"
#include "platform/ProgramLauncher.h"
#include "platform/SystemInfo.h"
#include "platform/Windows1252.h"
#include "versioninfo/LinkLabel.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QVBoxLayout>

namespace vantor {

namespace {

// Half of the space between the two status bar buttons: each one stands this many pixels from the
// centre of the bar, so 16 pixels lie between them.
constexpr int kStatusGap = 8;

// The core's "Unknown" version as shown.
const char *const kUnknownShown = QT_TRANSLATE_NOOP("VersionDetailsWindow", "Unknown");

// This array and the four after it are read with the same index as the product records and the
// arrays of labels and links, so their order must be that of the product constants. The names are
// product names and are shown untranslated.
const std::array<const char *, kProductCount> kRowNames = {"TeraTerm", "Vantor", "Penwright"};
const std::array<const char *, kProductCount> kRowLabels = {"lbTeraTerm", "lbVantor", "lbPenwright"};
// The object names in these tables are what label() and link() search for; changing one makes a
// lookup by the old name return nullptr.
const std::array<const char *, kProductCount> kInstalledNames = {"lbTTPversion", "lbVXFversion", "lbEDTversion"};
const std::array<const char *, kProductCount> kLatestNames = {"lbTTPNewVersion", "lbVXFNewVersion",
                                                              "lbEDTNewVersion"};
const std::array<const char *, kProductCount> kDetailsNames = {"lbTTPShowDetails", "lbVXFShowDetails",
                                                               "lbEDTShowDetails"};
const std::array<const char *, kProductCount> kInstallNames = {"lbTTPInstall", "lbVXFInstall", "lbEDTInstall"};

void setBold(QLabel *label, bool bold)
{
    // The label hands out its font as a constant reference, so a copy is changed and set again.
    // Family and size stay as they were.
    QFont f = label->font();
    f.setBold(bold);
    label->setFont(f);
}

} // namespace

// Places the two buttons on either side of the centre of the bar, each centred vertically by its
// own height. With a bar of 430 x 34 and buttons of 80 x 24 and 75 x 24 the centre is 215: the
// first starts at x = 215 - 8 - 80 = 127, the second at 215 + 8 = 223, both at y = 5. The button
// widths do not shift the centre, and the positions are not clipped to a bar that is too narrow.
StatusButtons statusButtonsLayout(QSize bar, QSize refresh, QSize close)
{
    const int centre = bar.width() / 2;
    StatusButtons out;
    out.refresh = QRect(centre - kStatusGap - refresh.width(), (bar.height() - refresh.height()) / 2,
                        refresh.width(), refresh.height());
    out.close = QRect(centre + kStatusGap, (bar.height() - close.height()) / 2, close.width(), close.height());
    return out;
}

std::string installedVersionLabel(std::uint16_t major, std::uint16_t minor, std::uint16_t release,
                                  std::uint16_t build)
{
    const std::string text = installedVersionText(major, minor, release, build);
    // A version text of "0" becomes the same constant that the records use for a version not
    // known. load() compares with that constant to show the translated word, so a bare "0" must
    // not get past here.
    return text == "0" ? std::string(kUnknownVersion) : text;
}

// Builds the rows, the warning panel, the change log and the status bar with placeholder texts
// only. Settings, installed versions and the stored answer come in with load(), which needs all
// these widgets to exist.
VersionDetailsWindow::VersionDetailsWindow(const VersionDetailsServices &services, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
    , m_products(newProducts())
{
    setObjectName(QStringLiteral("VersionDetails"));
    setWindowTitle(tr(kVersionWindowCaption));
    setFont(iconTitleFont());
    setMinimumHeight(kMinimumHeight);

    auto *layout = new QVBoxLayout(this);

    // Installed versions, in the disabled look.
    auto *installedGroup = new QGroupBox(tr(" Installed Versions  "), this);
    installedGroup->setObjectName(QStringLiteral("gbInstalled"));
    auto *installedGrid = new QGridLayout(installedGroup);
    for (int i = 0; i < kProductCount; ++i) {
        auto *name = new QLabel(QString::fromLatin1(kRowNames[i]), installedGroup);
        name->setObjectName(QLatin1String(kRowLabels[i]));
        // Disabled only for the grey look; nothing in this group reacts to clicks.
        name->setEnabled(false);
        m_installed[i] = new QLabel(tr(kUnknownShown), installedGroup);
        m_installed[i]->setObjectName(QLatin1String(kInstalledNames[i]));
        m_installed[i]->setTextFormat(Qt::PlainText);
        m_installed[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_installed[i]->setEnabled(false);
        installedGrid->addWidget(name, i, 0);
        installedGrid->addWidget(m_installed[i], i, 1);
    }
    layout->addWidget(installedGroup);

    // The latest versions, with their links.
    m_latestGroup = new QGroupBox(this);
    m_latestGroup->setObjectName(QStringLiteral("gbLatest"));
    auto *latestGrid = new QGridLayout(m_latestGroup);
    for (int i = 0; i < kProductCount; ++i) {
        // These name labels get no object name, so a search for one of the kRowLabels names finds
        // the label in the installed group.
        auto *name = new QLabel(QString::fromLatin1(kRowNames[i]), m_latestGroup);
        m_latest[i] = new QLabel(tr(kUnknownShown), m_latestGroup);
        m_latest[i]->setObjectName(QLatin1String(kLatestNames[i]));
        // The update service's text, shown as it came: never markup.
        m_latest[i]->setTextFormat(Qt::PlainText);
        m_latest[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_showDetails[i] = new LinkLabel(tr("Show details"), m_latestGroup);
        m_showDetails[i]->setObjectName(QLatin1String(kDetailsNames[i]));
        m_install[i] = new LinkLabel(tr("Install"), m_latestGroup);
        m_install[i]->setObjectName(QLatin1String(kInstallNames[i]));
        // Stays off until applyVersionInfo() finds a later version with a download id. "Show
        // details" needs no such state, since showDetails() has an answer for a missing change log
        // too.
        m_install[i]->setEnabled(false);
        // The index is captured by value, so each link keeps the row it was made for after the
        // loop has moved on.
        connect(m_showDetails[i], &LinkLabel::clicked, this, [this, i] { showDetails(i); });
        connect(m_install[i], &LinkLabel::clicked, this, [this, i] { install(i); });
        latestGrid->addWidget(name, i, 0);
        latestGrid->addWidget(m_latest[i], i, 1);
        latestGrid->addWidget(m_showDetails[i], i, 2);
        latestGrid->addWidget(m_install[i], i, 3);
    }
    layout->addWidget(m_latestGroup);

    // The end-of-support warning.
    m_warningPanel = new QWidget(this);
    m_warningPanel->setObjectName(QStringLiteral("pnWarning"));
    auto *warningLayout = new QVBoxLayout(m_warningPanel);
    warningLayout->setContentsMargins(0, 0, 0, 0);
    auto *warningGroup = new QGroupBox(tr(" WARNING "), m_warningPanel);
    auto *warningGroupLayout = new QVBoxLayout(warningGroup);
    auto *warning = new QLabel(tr(kWarningText), warningGroup);
    warning->setObjectName(QStringLiteral("lbWarning"));
    warning->setAlignment(Qt::AlignCenter);
    warning->setWordWrap(true);
    QPalette red = warning->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    warning->setPalette(red);
    m_warningLink = new LinkLabel(tr(kWarningLinkText), warningGroup);
    m_warningLink->setObjectName(QStringLiteral("lbWarningUpgrade"));
    m_warningLink->setAlignment(Qt::AlignCenter);
    connect(m_warningLink, &LinkLabel::clicked, this, &VersionDetailsWindow::openEditions);
    warningGroupLayout->addWidget(warning);
    warningGroupLayout->addWidget(m_warningLink);
    warningLayout->addWidget(warningGroup);
    // Hidden explicitly, so that isWarningShown() is false from the start, before the window
    // itself is shown.
    m_warningPanel->setVisible(false);
    layout->addWidget(m_warningPanel);

    // The change log.
    auto *logGroup = new QGroupBox(tr(" Change Log "), this);
    auto *logLayout = new QVBoxLayout(logGroup);
    m_memo = new QPlainTextEdit(logGroup);
    m_memo->setObjectName(QStringLiteral("Memo2"));
    m_memo->setReadOnly(true);
    // No horizontal bar is needed, as a plain text edit wraps its lines at its width by default.
    // The vertical bar is there all the time, so the wrapping width does not change when a longer
    // text comes in.
    m_memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont memoFont;
    // Qt silently substitutes another font for a family that is not installed, so the list is
    // asked first. Without Calibri, the monospace hint steers the substitution should Courier New
    // be missing as well.
    if (QFontDatabase::families().contains(QStringLiteral("Calibri"))) {
        memoFont = QFont(QStringLiteral("Calibri"));
        memoFont.setPointSizeF(font().pointSizeF() + 2);
    } else {
        memoFont = QFont(QStringLiteral("Courier New"));
        memoFont.setStyleHint(QFont::Monospace);
    }
    m_memo->setFont(memoFont);
    // Enough of the change log to read, also while the warning panel shows.
    m_memo->setMinimumHeight(QFontMetrics(memoFont).lineSpacing() * kMemoMinimumLines + 2 * m_memo->frameWidth());
    m_memo->setPlainText(tr(kMemoStartText));
    // Turns off the editor's own context menu; the request arrives as a signal instead and opens
    // the menu made below.
    m_memo->setContextMenuPolicy(Qt::CustomContextMenu);
    m_memoMenu = new QMenu(this);
    m_copy = m_memoMenu->addAction(tr("Copy"), m_memo, &QPlainTextEdit::copy);
    m_copy->setObjectName(QStringLiteral("pmCopy"));
    m_copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    m_selectAll = m_memoMenu->addAction(tr("Select All"), m_memo, &QPlainTextEdit::selectAll);
    m_selectAll->setObjectName(QStringLiteral("pmSelectAll"));
    m_selectAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    // The entries are enabled or disabled just before the menu opens, because nothing here follows
    // changes of the selection in between.
    connect(m_memo, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        updateMemoMenu();
        m_memoMenu->popup(m_memo->mapToGlobal(pos));
    });
    logLayout->addWidget(m_memo);
    layout->addWidget(logGroup, 1);

    // The status bar with its two buttons.
    m_statusBar = new QWidget(this);
    m_statusBar->setObjectName(QStringLiteral("StatusBar"));
    m_statusBar->setFixedHeight(34);
    m_refresh = new QPushButton(tr("Refresh"), m_statusBar);
    m_refresh->setObjectName(QStringLiteral("btnRefresh"));
    m_close = new QPushButton(tr("Close"), m_statusBar);
    m_close->setObjectName(QStringLiteral("btnClose"));
    connect(m_refresh, &QPushButton::clicked, this, &VersionDetailsWindow::refresh);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    // The buttons are in no layout, so their places must be worked out whenever the bar changes
    // its size. The filter goes in after both buttons exist, since layoutStatusButtons() uses
    // both.
    m_statusBar->installEventFilter(this);
    layout->addWidget(m_statusBar);

    resize(kStartWidth, kMinimumHeight);
    // Centres the start size within the area that desktop panels leave free. With no screen
    // reported the position is left alone.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

// The service address from the settings, or the built-in default when that is empty. Callers
// append paths that begin with a slash.
std::string VersionDetailsWindow::siteAddress() const
{
    return m_settings.UpdateServiceAddress.empty() ? std::string(kDefaultUpdateServiceAddress)
                                                   : m_settings.UpdateServiceAddress;
}

QString VersionDetailsWindow::memoText() const
{
    return m_memo->toPlainText();
}

bool VersionDetailsWindow::isWarningShown() const
{
    // Asks whether the panel was hidden explicitly. isVisible() would also be false while the
    // window itself is not yet shown, and load() would then treat a set marker as no warning.
    return !m_warningPanel->isHidden();
}

QLabel *VersionDetailsWindow::label(const char *objectName) const
{
    // Returns nullptr when no such child exists. The links are found here as well, because
    // LinkLabel derives from QLabel.
    return findChild<QLabel *>(QLatin1String(objectName));
}

LinkLabel *VersionDetailsWindow::link(const char *objectName) const
{
    return findChild<LinkLabel *>(QLatin1String(objectName));
}

void VersionDetailsWindow::updateMemoMenu()
{
    const QTextCursor cursor = m_memo->textCursor();
    m_copy->setEnabled(cursor.hasSelection());
    // A text document counts its closing paragraph separator as a character, hence the minus one.
    // For "abc" the count is 4 and the length 3, so a selection from 0 to 3 is the whole text and
    // "Select All" goes grey. In an empty memo there is no selection, and the entry stays enabled.
    const int length = m_memo->document()->characterCount() - 1;
    const bool all = cursor.hasSelection() && cursor.selectionStart() == 0 && cursor.selectionEnd() >= length;
    m_selectAll->setEnabled(!all);
}

bool VersionDetailsWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_statusBar && event->type() == QEvent::Resize)
        layoutStatusButtons();
    // The event is only observed: the bar still gets its Resize event.
    return QWidget::eventFilter(watched, event);
}

void VersionDetailsWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutStatusButtons();
}

void VersionDetailsWindow::layoutStatusButtons()
{
    const StatusButtons b = statusButtonsLayout(m_statusBar->size(), m_refresh->sizeHint(), m_close->sizeHint());
    m_refresh->setGeometry(b.refresh);
    m_close->setGeometry(b.close);
}

// Shows or hides the warning panel and fits the window's minimum height to it. When the panel goes
// away the minimum falls again, but the window keeps its present height; it is only ever enlarged
// here.
void VersionDetailsWindow::setWarningShown(bool shown)
{
    m_warningPanel->setVisible(shown);
    // The usual height leaves no room for the warning panel with the
    // desktop's fonts: the window grows to what its rows and the change log need.
    layout()->activate();
    const int needed = qMax(kMinimumHeight, layout()->minimumSize().height());
    setMinimumHeight(needed);
    if (height() < needed)
        resize(width(), needed);
}

// Reads everything afresh and fills the window. The order matters: the warning state and the
// installed versions must be in place before applyVersionInfo(), which compares against both to
// decide on bold text and the Install links.
void VersionDetailsWindow::load()
{
    m_settings = loadVersionWindowSettings(m_services.settings, m_services.settingsEnvironment);
    const std::string site = siteAddress();
    m_latestGroup->setTitle(tr(" The Latest Versions on %1").arg(QString::fromStdString(serviceHostName(site))));
    m_warningLink->setToolTip(QString::fromStdString(site + "/vantor-editions.html"));
    // Without a marker object the warning never shows.
    setWarningShown(m_services.marker && m_services.marker->isSet());
    m_install[VantorProduct]->setEnabled(!isWarningShown());
    m_memo->setPlainText(tr(kMemoStartText));

    // An empty path gives the unknown version without asking the reader; any other path goes
    // through installedVersionLabel(), which also turns "0" into unknown.
    auto versionOf = [this](const QString &path) {
        if (path.isEmpty())
            return std::string(kUnknownVersion);
        const FileVersion v = m_services.versions.read(path);
        return installedVersionLabel(v.major, v.minor, v.release, v.build);
    };
    m_products[TeraTermProduct].installedVersion = versionOf(fromFilePath(m_settings.Path2TeraTerm));
    m_products[VantorProduct].installedVersion = versionOf(
        m_services.system.programFolder() +
        QString::fromLatin1(suiteProgramOf(SuiteProgramId::Vantor).executable));
    // The settings flag wins over the path: with it set, a path that is still stored is not looked
    // at.
    m_products[PenwrightProduct].installedVersion =
        m_settings.PenwrightNotInstalled ? std::string(kUnknownVersion)
                                         : versionOf(fromFilePath(m_settings.Path2Penwright));
    for (int i = 0; i < kProductCount; ++i)
        m_installed[i]->setText(m_products[i].installedVersion == kUnknownVersion
                                    ? tr(kUnknownShown) : QString::fromStdString(m_products[i].installedVersion));
    applyVersionInfo(m_settings.VersionInfo);
}

// Takes over a new stored answer. Only the marker and the "VersionInfo" setting are read again;
// the installed versions, the paths and the service address stay as load() found them. The marker
// comes first, because applyVersionInfo() asks for the warning state.
void VersionDetailsWindow::reload()
{
    setWarningShown(m_services.marker && m_services.marker->isSet());
    m_settings.VersionInfo = readSettingString(m_services.settings, "VersionInfo");
    applyVersionInfo(m_settings.VersionInfo);
}

void VersionDetailsWindow::applyVersionInfo(const std::string &text)
{
    // Qt keeps override cursors on a stack, so every way out of this method has to pass the
    // restore call at its end. An early return would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Sections that are missing or short leave "Unknown", no change log and
    // no download.
    parseVersionInfo(text, m_products);
    for (int i = 0; i < kProductCount; ++i) {
        const ProductRecord &p = m_products[i];
        m_latest[i]->setText(p.latestVersion == kUnknownVersion ? tr(kUnknownShown) : fromWindows1252(p.latestVersion));
        // The two isNewer() calls take their arguments in opposite order. With 5.2 installed and
        // 5.1 as the latest, the installed version turns bold and nothing is offered; with 5.0
        // installed and 5.1 as the latest, Install is enabled and the latest version turns bold,
        // provided there is a download id.
        setBold(m_installed[i], isNewer(p.installedVersion, p.latestVersion));
        bool installable = isNewer(p.latestVersion, p.installedVersion) && !p.downloadId.empty();
        // While the warning shows, Vantor's own row offers no direct install, whatever the
        // versions say. Its latest version is bold all the same, and "Show details" leads to the
        // editions page.
        if (i == VantorProduct && isWarningShown())
            installable = false;
        m_install[i]->setEnabled(installable);
        setBold(m_latest[i], installable || (i == VantorProduct && isWarningShown()));
    }
    // The change log is reset only when the answer differs from the last one, so a reload with the
    // same text does not take away what the user is reading. The flag tells the first call apart
    // from a stored empty text, which would otherwise equal the initial empty string.
    if (!m_lastShownSet || text != m_lastShown) {
        m_lastShown = text;
        m_lastShownSet = true;
        m_memo->setPlainText(tr(kMemoStartText));
    }
    QApplication::restoreOverrideCursor();
}

void VersionDetailsWindow::showDetails(int product)
{
    if (product < 0 || product >= kProductCount)
        return;
    // Under the warning the Vantor row opens the editions page instead of its change log; the memo
    // tells which address is being opened.
    if (product == VantorProduct && isWarningShown()) {
        m_memo->setPlainText(tr("Openning %1 in web browser...")
                                 .arg(QString::fromStdString(siteAddress() + "/vantor-editions.html")));
        openEditions();
        return;
    }
    const ProductRecord &p = m_products[product];
    if (p.changeLog.empty())
        m_memo->setPlainText(tr("%1 change log is not available. Please check again later.")
                                 .arg(QString::fromLatin1(kRowNames[product])));
    else
        m_memo->setPlainText(fromWindows1252(p.changeLog).replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

void VersionDetailsWindow::openEditions()
{
    m_services.launcher.open(QString::fromStdString(siteAddress() + "/vantor-editions.html"));
}

// Returns true only once no matching process is found. A process of another user ends the attempt
// at once, as this user cannot close it. For the user's own processes the question comes again
// after each OK while one still runs: with a window left open, OK brings the same box back. Any
// answer but OK gives up.
bool VersionDetailsWindow::waitForProcess(const char *exe, NameMatch match, const QString &otherUserText,
                                          const QString &closeText)
{
    const QString name = QString::fromLatin1(exe);
    const QString user = m_services.system.userName();
    if (m_services.processes.isProcessRunning(name, user, match, OwnerMatch::OtherUser)) {
        m_services.dialogs.warning(otherUserText);
        return false;
    }
    while (m_services.processes.isProcessRunning(name, user, match, OwnerMatch::GivenUser)) {
        if (m_services.dialogs.message(MessageIcon::Information, closeText, {DialogButton::OK, DialogButton::Cancel}) !=
            DialogButton::OK)
            return false;
    }
    return true;
}

// Starts the download of one product once its running programs are out of the way. Every early
// return leaves the window open and opens no address. The enabled state of the link is the
// permission set by applyVersionInfo(), so it is checked here again for calls that do not come
// from a click.
void VersionDetailsWindow::install(int product)
{
    if (product < 0 || product >= kProductCount || !m_install[product]->isEnabled())
        return;
    const std::string address = downloadAddress(siteAddress(), m_products[product].downloadId);
    if (address.empty())
        return;
    switch (product) {
    case TeraTermProduct:
        if (!waitForProcess("ttermpro.exe", NameMatch::Exact,
                            tr("Another user is running Tera Term on this computer. It needs to be stopped prior "
                               "installing new version."),
                            tr("Please close all TeraTerm windows then click OK to continue.")))
            return;
        break;
    case PenwrightProduct:
        if (!waitForProcess("penwright.exe", NameMatch::Exact,
                            tr("Another user is running Penwright on this computer. It needs to be stopped prior "
                               "installing new version."),
                            tr("Please close Penwright then click OK to continue.")))
            return;
        break;
    case VantorProduct: {
        // This case does not use waitForProcess(), because the two searches differ. For other
        // users any program whose name starts with "vantor" stops the install; for this user only
        // names starting with "vantorc" must be closed by hand, since the shutdown message below
        // takes care of the launcher.
        const QString user = m_services.system.userName();
        if (m_services.processes.isProcessRunning(QStringLiteral("vantor"), user, NameMatch::Prefix,
                                                  OwnerMatch::OtherUser)) {
            m_services.dialogs.warning(tr("Another user is running Vantor on this computer. It needs to be stopped "
                                          "prior installing new version."));
            return;
        }
        while (m_services.processes.isProcessRunning(QStringLiteral("vantorc"), user, NameMatch::Prefix,
                                                     OwnerMatch::GivenUser)) {
            if (m_services.dialogs.message(MessageIcon::Information,
                                           tr("Please close Vantor Configuration Utility then click OK to continue."),
                                           {DialogButton::OK, DialogButton::Cancel}) != DialogButton::OK)
                return;
        }
        if (m_services.dialogs.message(MessageIcon::Information,
                                       tr("Click OK to close Vantor and start installing new version."),
                                       {DialogButton::OK, DialogButton::Cancel}) != DialogButton::OK)
            return;
        // Sent only after the last question, so that a Cancel at any point leaves the launcher
        // running. The message name begins with the user name known to the bus.
        m_services.bus.broadcast(m_services.bus.userName() + QLatin1String(kShutdownMessage), 0, 0);
        break;
    }
    }
    m_services.launcher.open(QString::fromStdString(address));
    close();
}

// The window fetches nothing itself: it broadcasts the request for a check, and a new answer is
// taken from the settings when onVersionMessage() is told to reload. The memo is reset at once,
// without waiting for an answer.
void VersionDetailsWindow::refresh()
{
    m_services.bus.broadcast(m_services.bus.userName() + QLatin1String(kCheck4UpdatesMessage), 0, 0);
    m_memo->setPlainText(tr(kMemoStartText));
}

// The argument picks one or both of two actions: reload the stored answer, and come to the front.
// When both are asked for, the reload goes first, so the window comes up with the new versions.
// Other values do nothing.
void VersionDetailsWindow::onVersionMessage(qint64 argument)
{
    if (argument == kVerMessageReloadFront || argument == kVerMessageReload)
        reload();
    if (argument == kVerMessageFront || argument == kVerMessageReloadFront)
        bringToFront(this);
}

} // namespace vantor
