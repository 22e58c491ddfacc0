// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/TrayController.h"

#include "gui/QtDialogService.h"

#include "platform/AtomicFile.h"
#include "platform/CaseInsensitivePath.h"
#include "platform/DesktopActions.h"
#include "gui/DialogService.h"
#include "platform/FileDisplayName.h"
#include "platform/FileVersion.h"
#include "platform/GlobalHotkey.h"
#include "platform/InstanceLock.h"
#include "platform/LocalPath.h"
#include "platform/MessageBus.h"
#include "run/NodeRunner.h"
#include "platform/LoginStore.h"
#include "platform/ProgramLauncher.h"
#include "core/SettingsStore.h"
#include "gui/SuiteCoordinator.h"
#include "core/SuitePrograms.h"
#include "platform/SystemInfo.h"
#include "platform/Windows1252.h"
#include "platform/SafeFile.h"
#include "tray/FindWindow.h"
#include "tray/IpAddressMenu.h"
#include "tray/TrayHint.h"
#include "tray/TrayHintLayout.h"
#include "tray/TrayMenu.h"
#include "core/TreeFile.h"
#include "core/NodeFinder.h"
#include "core/NodePath.h"
#include "core/QuickConnect.h"
#include "core/TrayMenuModel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QFileInfo>
#include <QMenu>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <new>
#include <stdexcept>

#include <cmath>
#include <limits>
#include <utility>

namespace vantor {

namespace {

// Recently run node paths kept in "RecentNodes", however many the menu shows.
constexpr std::size_t kRecentKept = 20;

// How often a copy that replaced a running one tries to take over its lock.
constexpr int kLockRetryInterval = 250;

const char *const kWelcomeText = QT_TRANSLATE_NOOP("TrayController", "Welcome to Vantor !\r\rRight-click this icon to access Vantor Popup menu.");
const char *const kAlreadyRunningText = QT_TRANSLATE_NOOP(
    "TrayController", "Vantor is already running.\r\rRight-click this icon to access Vantor Popup menu.");

} // namespace

QString noTreeLoadedName()
{
    return QCoreApplication::translate("TrayController", "the tray menu (no tree file is loaded)");
}

TrayController::TrayController(const TrayServices &services, const TrayStartupResult &startup, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_menu(std::make_unique<TrayMenu>())
    , m_data(std::make_shared<const NodeList>())
    , m_products(newProducts())
    , m_startedAtLogon(startup.startedAtLogon)
    , m_openConfigurationAfterStart(startup.openConfigurationAfterStart)
    , m_announceNextLoad(startup.announceNextLoad)
    , m_lockPending(startup.lockPending)
{
    if (!startup.runPath.isEmpty())
        m_pendingRuns.push_back({std::string(), toWindows1252(startup.runPath)});
    m_startupDelayTimer = newTimer("StartupDelayTimer", 0);
    m_schedulerTimer = newTimer("SchedulerTimer", Scheduler::kAlignmentInterval);
    m_vxfReloadDelayTimer = newTimer("VXFReloadDelayTimer", kReloadDelay);
    m_treeFileWatcher = new FileChangeWatcher(this);
    connect(m_treeFileWatcher, &FileChangeWatcher::changed, this, [this](const QString &path) {
        const QFileInfo info(path);
        if (info.exists() && (info.size() != m_loadedSize || info.lastModified().toMSecsSinceEpoch() != m_loadedTime))
            requestReload();
    });
    m_hintTimer = newTimer("HintTimer", kHintTime);
    // The update checks keep their timers.
    m_updates = new UpdateChecker(*this,
                                  {services.settings, services.bus, services.coordinator, services.launcher,
                                   services.dialogs, services.endOfSupportMarker, services.fetchVersionInfo},
                                  this);
    m_newVerCheckTimer = m_updates->newVerCheckTimer();
    m_httpGet10MinRetryTimer = m_updates->retryTimer();
    m_delay72HoursTimer = m_updates->delay72HoursTimer();
    m_upgradeMsgTimer = m_updates->upgradeMsgTimer();
    connect(m_startupDelayTimer, &QTimer::timeout, this, &TrayController::onStartupDelayElapsed);
    connect(m_schedulerTimer, &QTimer::timeout, this, &TrayController::onSchedulerTick);
    connect(m_vxfReloadDelayTimer, &QTimer::timeout, this, &TrayController::onReloadDelayElapsed);
    connect(m_hintTimer, &QTimer::timeout, this, &TrayController::onHintTimeout);

    const IpAddressMenu::Services ipServices{
        nullptr,
        m_services.trayIcon,
        [this] { return m_tray.values.ShowVirtualNICs; },
        [this](const std::string &text) { showTrayBalloon(text, false); },
    };
    m_ipMenu = std::make_unique<IpAddressMenu>(*m_menu, ipServices);
    connect(m_ipMenu.get(), &IpAddressMenu::adapterDetailsRequested, this,
            [this](std::int32_t index) { m_services.coordinator.openAdapterDetails(index); });
}

void TrayController::setNetworkAdapters(NetworkAdapters *adapters)
{
    m_ipMenu->setAdapters(adapters);
}

void TrayController::start()
{
    // Enabled from the start so that the 72-hour period counts from the
    // program's start.
    m_delay72HoursTimer->start();

    // After a start at logon the delay holds back the scheduler and the update checks.
    if (m_startedAtLogon) {
        const int index = readStartupDelayIndex(m_services.settings);
        m_startupDelayTimer->setInterval(kStartupDelays[static_cast<std::size_t>(index)]);
        if (m_startupDelayTimer->interval() != 0)
            m_startupDelayTimer->start();
    } else {
        m_schedulerTimer->start();
        m_httpGet10MinRetryTimer->start();
    }

    // The window's messages; the start-up code registered its own.
    MessageBus &bus = m_services.bus;
    m_msgVantor = bus.userName() + QLatin1String(kVantorMessage);
    m_msgKill = bus.userName() + QLatin1String(kKillMessage);
    m_msgShutdownPlain = bus.registerMessage(QLatin1String(kShutdownMessage));
    m_msgShutdown = bus.registerUserMessage(QLatin1String(kShutdownMessage));
    m_msgReread = bus.registerUserMessage(QLatin1String(kRereadConfigMessage));
    m_msgCheck4Updates = bus.registerUserMessage(QLatin1String(kCheck4UpdatesMessage));
    bus.registerUserMessage(QLatin1String(kIPMessage));
    bus.registerUserMessage(QLatin1String(kVerMessage));
    connect(&bus, &MessageBus::received, this, &TrayController::onMessage);

    // A fresh run counter, and no temporary files of earlier runs.
    m_runner = std::make_unique<NodeRunner>(RunnerProgram::TrayLauncher, m_services.system, m_services.dialogs,
                                            m_services.launcher, m_services.clock, &m_services.settings);
    m_loginStore = std::make_unique<KeychainLoginStore>(m_services.settings);
    m_runner->setLoginStore(m_loginStore.get());
    m_runner->cleanTempFiles();

    // No CygWin yet; the menu font starts as
    // the icon-title font, whose size is the base for theme changes.
    m_cygWinBinFolder.clear();
    m_menuFont = m_services.titleFont();
    m_menuFont.setBold(false);
    m_menuFont.setItalic(false);
    m_menuFontBaseSize = m_menuFont.pointSizeF();
    m_menuFontPercent = 100;

    // Settings, then the installed versions.
    loadSettings();
    auto versionText = [this](const std::string &path) {
        if (path.empty())
            return installedVersionText(0, 0, 0, 0);
        const FileVersion v = m_services.versions.read(resolvePathNoCase(pathFromLocalBytes(path)));
        return installedVersionText(v.major, v.minor, v.release, v.build);
    };
    const FileVersion own = m_services.versions.read(m_services.system.programPath());
    const std::string teraTermVersion = versionText(m_tray.values.Path2TeraTerm.bytes());
    const std::string ownVersionText = installedVersionText(own.major, own.minor, own.release, own.build);
    const std::string penwrightVersion = versionText(m_tray.values.Path2Penwright.bytes());
    // The request names a missing Penwright "0"; the records then say "N/A".
    const std::string serviceAddress = isValidServiceAddress(m_tray.values.UpdateServiceAddress)
        ? m_tray.values.UpdateServiceAddress
        : std::string(kDefaultUpdateServiceAddress);
    const std::string requestAddress =
        buildRequestAddress(serviceAddress, teraTermVersion, ownVersionText, penwrightVersion);
    setInstalledVersions(m_products, teraTermVersion, ownVersionText, penwrightVersion);

    // The tree and the menu.
    connect(m_menu.get(), &TrayMenu::aboutToShow, this, &TrayController::onMenuAboutToShow);
    connect(m_menu.get(), &TrayMenu::exitTriggered, this, &TrayController::onExitTriggered);
    connect(m_menu.get(), &TrayMenu::configureTriggered, this, &TrayController::onConfigureTriggered);
    connect(m_menu.get(), &TrayMenu::upgradeTriggered, this, &TrayController::onUpgradeTriggered);
    connect(m_menu.get(), &TrayMenu::teraTermTriggered, this, &TrayController::onTeraTermTriggered);
    connect(m_menu.get(), &TrayMenu::cygWinTriggered, this, &TrayController::onCygWinTriggered);
    connect(m_menu.get(), &TrayMenu::nodeTriggered, this, &TrayController::onTreeItemTriggered);
    connect(m_menu.get(), &TrayMenu::findTriggered, this, &TrayController::onFindTriggered);
    loadTree();
    // Closed while a message of the load waited for its answer.
    if (m_closed)
        return;
    buildTrayMenu();
    // The stored answer, the marker and the timers of the update checks.
    m_updates->start(requestAddress);

    // Nothing run yet.
    m_lastExecuted = -1;
    m_selectedNode = 0;
    if (m_tray.values.SelectLast) {
        writeSettingInteger(m_services.settings, "SelectedNodeIndex", m_selectedNode);
        writeSettingInteger(m_services.settings, "Counter", m_tray.values.Counter);
    }

    // The icon shows from here on, also during a start-up delay.
    TrayIconView &icon = m_services.trayIcon;
    icon.setToolTip(QStringLiteral("Vantor"));
    icon.setContextMenu(m_menu->menu());
    connect(&icon, &TrayIconView::activated, this, &TrayController::onTrayActivated);
    connect(&icon, &TrayIconView::messageClicked, this, &TrayController::onBalloonClicked);
    connect(&m_services.hotkey, &GlobalHotkey::pressed, this, &TrayController::onHotkeyPressed);
    if (m_services.findHotkey)
        connect(m_services.findHotkey, &GlobalHotkey::pressed, this, &TrayController::onFindTriggered);
    createHint();
    icon.show();
    m_iconShown = true;
    const std::vector<PendingBalloon> pending = std::exchange(m_pendingBalloons, {});
    for (const PendingBalloon &balloon : pending)
        showBalloonText(balloon.text, balloon.clickOpensVersionDetails);

    if (m_tray.values.ShowWelcomeBalloon != "no") {
        showBalloonText(QCoreApplication::translate("TrayController", kWelcomeText), false);
        writeSettingString(m_services.settings, "ShowWelcomeBalloon", "no");
    }
    if (m_openConfigurationAfterStart)
        m_services.coordinator.openConfigurationUtility();
    writeSettingString(m_services.settings, "InstallPath", localPathBytes(m_services.system.programPath()));

    // The copy this one replaced holds the instance lock until it has ended.
    if (m_lockPending) {
        m_lockRetryTimer = newTimer("LockRetryTimer", kLockRetryInterval);
        connect(m_lockRetryTimer, &QTimer::timeout, this, &TrayController::takeLockWhenFree);
        m_lockRetryTimer->start();
    }
    // "-run": once start-up is over (the run may ask its popup question).
    if (!m_pendingRuns.empty())
        QTimer::singleShot(0, this, &TrayController::runPendingRequests);
}

TrayController::~TrayController()
{
    // A background load owns its data; it only has to end before we do.
    if (m_loadThread) {
        m_loadThread->wait();
        delete m_loadThread;
    }
    // The icon may outlive the window; it must not keep the menu.
    m_services.trayIcon.setContextMenu(nullptr);
}

QTimer *TrayController::newTimer(const char *name, int interval, bool singleShot)
{
    auto *timer = new QTimer(this);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(interval);
    timer->setSingleShot(singleShot);
    return timer;
}

void TrayController::enableTimer(QTimer *timer)
{
    // Enabling a running timer leaves it running as it is.
    if (!timer->isActive())
        timer->start();
}

void TrayController::createHint()
{
    TrayHintServices hint;
    hint.cursorPosition = m_services.cursorPosition;
    hint.iconGeometry = [this] { return m_services.trayIcon.geometry(); };
    hint.screenGeometry = [] {
        const QScreen *screen = QGuiApplication::primaryScreen();
        return screen ? screen->geometry() : QRect();
    };
    hint.workArea = [] {
        const QScreen *screen = QGuiApplication::primaryScreen();
        return screen ? screen->availableGeometry() : QRect();
    };
    hint.computerName = [this] { return m_services.system.computerName(); };
    // As when the menu opens: the adapters are read again, the summary taken
    // and the submenu brought up to date.
    hint.addressText = [this] {
        if (!m_ipMenu)
            return QString();
        m_ipMenu->refreshAdapters();
        const std::string summary = m_ipMenu->addressSummary();
        m_ipMenu->updateIpSubmenu(m_tray.values.ShowNICs);
        return fromWindows1252(summary);
    };
    hint.uptimeMs = [this] { return m_services.system.uptimeMs(); };
    hint.title = [this] {
        const QString file = currentFilePath();
        const QString name = !file.isEmpty() && QFileInfo(file).isFile() ? QFileInfo(fileDisplayName(file)).fileName()
                                                                          : QString();
        return hintTitle(fromWindows1252(ownVersion()), name);
    };
    hint.setStandardToolTip = [this](bool on) {
        m_services.trayIcon.setToolTip(on ? QStringLiteral("Vantor") : QString());
    };
    hint.setToolTipText = [this](const QString &text) { m_services.trayIcon.setToolTip(text); };
    hint.hideBalloon = [this] { hideTrayBalloon(); };
    m_hint = new TrayHint(hint, this);
    m_hint->startPolling();
}

void TrayController::takeLockWhenFree()
{
    if (m_services.lock.tryAcquire() == InstanceLock::State::HeldByOther)
        return;
    m_lockPending = false;
    m_lockRetryTimer->stop();
}

// ---- messages ----------------------------------------------------------------

void TrayController::onMessage(const QString &name, qint64 /*senderId*/, qint64 argument)
{
    // The bus has already dropped this program's own broadcasts.
    if (m_closed)
        return;
    if (name == m_msgKill) {
        // A newer copy takes over: the suite's other programs stay.
        m_shutdownBroadcast = false;
        Close();
    } else if (name == m_msgVantor) {
        showIconAndScheduler();
        if (argument == kVantorMessageLoadFile) {
            m_announceNextLoad = true;
            requestReload();
        } else if (argument == kVantorMessageRunNodes) {
            for (RunRequest &request : takeRunRequests(m_services.settings))
                m_pendingRuns.push_back(std::move(request));
            runPendingRequests();
        } else if (argument == kVantorMessageEditFile) {
            requestReload();
            m_services.coordinator.openConfigurationUtility();
        } else {
            showBalloonText(QCoreApplication::translate("TrayController", kAlreadyRunningText), false);
        }
    } else if (name == m_msgReread) {
        requestReload();
    } else if (name == m_msgShutdown || name == m_msgShutdownPlain) {
        Close();
    }
    else if (name == m_msgCheck4Updates) {
        m_updates->requestCheck();
    }
}

void TrayController::showIconAndScheduler()
{
    m_services.trayIcon.show();
    enableTimer(m_schedulerTimer);
}

void TrayController::requestReload()
{
    // Requests within the delay end in one reload.
    enableTimer(m_vxfReloadDelayTimer);
}

// ---- timers ------------------------------------------------------------------

void TrayController::onStartupDelayElapsed()
{
    m_startupDelayTimer->stop();
    m_services.trayIcon.show();
    enableTimer(m_schedulerTimer);
    enableTimer(m_httpGet10MinRetryTimer);
}

void TrayController::onSchedulerTick()
{
    const Scheduler::Tick tick = m_scheduler.tick(*m_data, m_services.clock());
    if (tick.restartInterval != 0)
        m_schedulerTimer->start(tick.restartInterval);
    // A run may show an error box, during which a reload can replace the tree.
    const std::shared_ptr<const NodeList> data = m_data;
    const QString file = currentFilePath();
    for (int index : tick.runs)
        m_runner->runNode(*data, index, false, m_tray.values, file);
}

void TrayController::onReloadDelayElapsed()
{
    m_vxfReloadDelayTimer->stop();
    m_services.trayIcon.setPicture(TrayIconView::Picture::Busy);
    loadSettings();
    loadTree();
    buildTrayMenu();
    // A background load shows the busy picture until it ends.
    if (!m_loadThread)
        m_services.trayIcon.setPicture(TrayIconView::Picture::Normal);
}

void TrayController::onHintTimeout()
{
    m_hintTimer->stop();
    m_services.trayIcon.hideMessage();
}

// ---- loading -----------------------------------------------------------------

void TrayController::loadSettings()
{
    m_tray = loadTraySettings(m_services.settings, m_services.settingsEnvironment);
    m_menuFontPercent = m_tray.values.Font2Size100;
    registerTrayHotkey(m_services.hotkey, m_tray.values.HotKeyValue);
    if (m_services.findHotkey) {
        // One key cannot both pop up the menu and open the find window.
        const std::int32_t find = m_tray.values.FindHotKeyValue;
        registerTrayHotkey(*m_services.findHotkey, find == m_tray.values.HotKeyValue ? 0 : find);
    }
    if (m_hint)
        m_hint->updateHintTitle();
}

QString TrayController::currentFilePath() const
{
    return fromFilePath(m_tray.values.LastVXFFile);
}

void TrayController::forgetCurrentFile()
{
    // Only this copy forgets it; the stored setting stays for the next start.
    m_tray.values.LastVXFFile = {};
}

void TrayController::treeFileMessage(const FileMessage &message)
{
    switch (message.kind) {
    case TreeFileMessageKind::Error: m_services.dialogs.error(message.text); break;
    case TreeFileMessageKind::Warning: m_services.dialogs.warning(message.text); break;
    case TreeFileMessageKind::Balloon: showBalloonText(message.text, false); break;
    }
}

// Files up to this size are read at once; larger ones on a thread of their
// own, so that the messages (the shutdown message above all) are served while
// they load.
constexpr qint64 kBackgroundLoadFrom = 1 << 20;

// One load of the tree file: what it read and decoded, touched by one thread
// at a time (the loading thread until it finishes, then the GUI thread).
struct TrayController::BackgroundLoad {
    QString path;
    bool readOk = false;
    bool exhausted = false; // the file asked for more memory than there is
    TreeReadResult result{};
    std::shared_ptr<NodeList> data = std::make_shared<NodeList>();
    std::shared_ptr<std::vector<std::uint8_t>> markers = std::make_shared<std::vector<std::uint8_t>>();
    // The file's size and time before it was read: a later change rereads it.
    qint64 size = -1;
    qint64 modified = 0;

    void readAndDecode()
    {
        const QFileInfo info(path);
        size = info.size();
        modified = info.lastModified().toMSecsSinceEpoch();
        // Read in pieces and decoded as they come: the file's bytes are
        // never held whole beside the decoded tree.
        FileInPieces file(QFile::encodeName(path).toStdString());
        readOk = file.result().ok();
        // A file that asks for more memory than there is must not end the
        // launcher: it counts as a file that cannot be read.
        try {
            if (readOk) {
                result = loadNodeArray([&file](char *out, std::size_t size) { return file.read(out, size); },
                                       file.sizeHint(), *data, markers.get());
                readOk = file.result().ok();
            }
        } catch (const std::bad_alloc &) {
            exhausted = true;
        } catch (const std::length_error &) {
            exhausted = true;
        }
    }
};

void TrayController::loadTree()
{
    // One load at a time: a request during a background load runs after it.
    if (m_loadThread) {
        m_reloadAfterLoad = true;
        return;
    }
    // A reload ends what "start last executed macro" refers to.
    m_lastExecuted = -1;
    BackgroundLoad none;
    const QString path = currentFilePath();
    if (path.isEmpty()) {
        finishLoad(none);
        return;
    }
    const QFileInfo info(path);
    if (!info.isFile()) {
        forgetCurrentFile();
        treeFileMessage(withFileName(trayFileMissingMessage, fileDisplayName(path)));
        finishLoad(none);
        return;
    }
    auto load = std::make_shared<BackgroundLoad>();
    load->path = path;
    m_services.trayIcon.setPicture(TrayIconView::Picture::Busy);
    if (info.size() < kBackgroundLoadFrom) {
        load->readAndDecode();
        m_services.trayIcon.setPicture(TrayIconView::Picture::Normal);
        finishLoad(*load);
        return;
    }
    m_backgroundLoad = load;
    m_loadThread = QThread::create([load] { load->readAndDecode(); });
    connect(m_loadThread, &QThread::finished, this, &TrayController::onBackgroundLoadFinished);
    m_loadThread->start();
}

void TrayController::onBackgroundLoadFinished()
{
    QThread *thread = m_loadThread;
    m_loadThread = nullptr;
    thread->wait();
    thread->deleteLater();
    const std::shared_ptr<BackgroundLoad> load = std::move(m_backgroundLoad);
    m_services.trayIcon.setPicture(TrayIconView::Picture::Normal);
    if (m_closed || !load)
        return;
    if (m_reloadAfterLoad || load->path != currentFilePath()) {
        // Asked for again meanwhile (the file or the settings may have
        // changed): the result is stale.
        m_reloadAfterLoad = false;
        loadTree();
        buildTrayMenu();
        return;
    }
    finishLoad(*load);
    buildTrayMenu();
    runPendingRequests();
}

void TrayController::finishLoad(BackgroundLoad &load)
{
    std::shared_ptr<NodeList> data = load.data ? std::move(load.data) : std::make_shared<NodeList>();
    bool loaded = false;
    if (!load.path.isEmpty()) {
        const QString name = fileDisplayName(load.path);
        if (load.exhausted || !load.readOk) {
            data->clear();
            forgetCurrentFile();
            treeFileMessage(withFileName(trayCannotOpenMessage, name));
        } else if (!load.result.ok()) {
            data->clear();
            forgetCurrentFile();
            treeFileMessage(withFileName(
                [&load](const std::string &n) { return trayReadFailedMessage(load.result.status, n); }, name));
        } else {
            loaded = true;
            if (m_announceNextLoad) {
                m_announceNextLoad = false;
                showBalloonText(withFileName(trayLoadedMessage, name).text, false);
            }
        }
    }
    m_lastExecuted = -1;
    m_data = std::move(data);
    m_loadedSize = loaded ? load.size : -1;
    m_loadedTime = loaded ? load.modified : 0;
    m_treeFileWatcher->watch(loaded ? load.path : QString());
    // Markers that do not match the kept nodes (a failed load) are dropped.
    m_markers = load.markers && load.markers->size() == m_data->size() ? std::move(load.markers) : nullptr;
    emit treeLoaded(static_cast<int>(m_data->size()), loaded ? load.path : QString());
}

// ---- menu --------------------------------------------------------------------

void TrayController::buildTrayMenu()
{
    const Settings &s = m_tray.values;
    m_cygWinBinFolder = cygWinBinFolder(s.Path2TeraTerm.bytes());

    QFont font = m_menuFont;
    if (!s.Font2Name.empty())
        font.setFamily(fromWindows1252(s.Font2Name));
    if (m_menuFontBaseSize > 0)
        font.setPointSizeF(m_menuFontBaseSize * m_menuFontPercent / 100.0);
    font.setBold(s.Font2Bold);
    font.setItalic(s.Font2Italic);

    TrayMenuOptions options;
    options.hideIcons = s.HideIcons;
    options.teraTermExists = !s.Path2TeraTerm.empty() && m_services.settingsEnvironment.fileExists &&
                             m_services.settingsEnvironment.fileExists(s.Path2TeraTerm.bytes());
    options.cygWinVisible = !m_cygWinBinFolder.isEmpty();
    options.font = font;
    options.dblClickAction = m_tray.dblClickAction;
    m_menu->build(m_data, options, m_markers.get());
    refreshQuickItems();
    // An open find window searches the new tree; what is typed stays.
    if (m_findWindow && m_findWindow->isVisible())
        updateFindWindow();
    emit menuBuilt();
}

void TrayController::onThemeChanged()
{
    const double size = m_services.titleFont().pointSizeF();
    if (m_menuFontBaseSize <= 0 || size <= 0)
        return;
    m_menuFontPercent = static_cast<int>(std::lround(size * 100.0 / m_menuFontBaseSize));
    buildTrayMenu();
}

bool TrayController::eventFilter(QObject *watched, QEvent *event)
{
    // The application hears the change once; its widgets hear it again.
    if (event->type() == QEvent::ApplicationFontChange && qobject_cast<QGuiApplication *>(watched))
        onThemeChanged();
    return QObject::eventFilter(watched, event);
}

void TrayController::onMenuAboutToShow()
{
    // The menu takes the hint window's place at once.
    if (m_hint)
        m_hint->onMouseExit();
    const std::string &teraTerm = m_tray.values.Path2TeraTerm.bytes();
    m_menu->setTeraTermEnabled(!teraTerm.empty() && m_services.settingsEnvironment.fileExists &&
                               m_services.settingsEnvironment.fileExists(teraTerm));
    // The adapters as they are now; the hint window reads its address text
    // from the same list.
    m_ipMenu->refreshAdapters();
    m_ipMenu->updateIpSubmenu(m_tray.values.ShowNICs);
}

void TrayController::onTreeItemTriggered(int index)
{
    // The tree as it was when the item was chosen, even if the popup question
    // lets a reload replace it.
    const std::shared_ptr<const NodeList> data = m_data;
    if (index < 0 || index >= static_cast<int>(data->size()))
        return;
    Settings &s = m_tray.values;
    m_runner->runNode(*data, index, !s.NoPopups, s, currentFilePath());
    if (data == m_data)
        m_lastExecuted = index;
    // Counted even when the run was cancelled or failed.
    m_selectedNode = (*data)[static_cast<std::size_t>(index)].imageIndex + 1;
    countRun();
    if (s.SelectLast)
        writeSettingInteger(m_services.settings, "SelectedNodeIndex", m_selectedNode);
    SettingsStore &store = m_services.settings;
    writeSettingString(store, "RecentNodes",
                       withRecentPath(readSettingString(store, "RecentNodes"), nodePath(*data, index), kRecentKept));
    if (data == m_data)
        refreshQuickItems();
}

void TrayController::countRun()
{
    Settings &s = m_tray.values;
    if (s.Counter != std::numeric_limits<std::int32_t>::max())
        ++s.Counter;
    writeSettingInteger(m_services.settings, "Counter", s.Counter);
}

// ---- recent, favourites, find window ------------------------------------------

void TrayController::refreshQuickItems()
{
    SettingsStore &store = m_services.settings;
    std::vector<std::string> paths = pathLines(readSettingString(store, "FavouriteNodes"));
    const std::size_t favouriteCount = paths.size();
    for (std::string &path : pathLines(readSettingString(store, "RecentNodes")))
        paths.push_back(std::move(path));
    const std::vector<int> nodes = findNodesByPaths(*m_data, paths);
    // Paths that name no node any more drop out; the menu shows the newest
    // "RecentCount" of those that do.
    std::vector<int> favourites;
    std::vector<int> recent;
    const auto shown = static_cast<std::size_t>(std::max(0, m_tray.values.RecentCount));
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i] < 0)
            continue;
        if (i < favouriteCount)
            favourites.push_back(nodes[i]);
        else if (recent.size() < shown)
            recent.push_back(nodes[i]);
    }
    m_menu->setQuickItems(favourites, recent);
    if (m_findWindow)
        m_findWindow->setFavourites(favourites);
}

std::vector<int> TrayController::favouriteNodes() const
{
    std::vector<int> nodes =
        findNodesByPaths(*m_data, pathLines(readSettingString(m_services.settings, "FavouriteNodes")));
    std::erase(nodes, -1);
    return nodes;
}

void TrayController::onFindTriggered()
{
    if (!m_findWindow) {
        m_findWindow = std::make_unique<FindWindow>();
        connect(m_findWindow.get(), &FindWindow::runRequested, this, &TrayController::onTreeItemTriggered);
        connect(m_findWindow.get(), &FindWindow::favouriteToggled, this, &TrayController::onFavouriteToggled);
        connect(m_findWindow.get(), &FindWindow::quickConnectRequested, this,
                &TrayController::onQuickConnectRequested);
    }
    updateFindWindow();
    m_findWindow->popUp();
}

void TrayController::updateFindWindow()
{
    if (m_finderData != m_data) {
        // Built on first use after each load: loading stays as fast as before.
        m_finder = std::make_shared<const NodeFinder>(*m_data, runnableNodes(TrayMenuModel::Build(*m_data, false, true)));
        m_finderData = m_data;
        m_findWindow->setTree(m_data, m_finder,
                              quickConnectFolders(*m_data, readSettingString(m_services.settings, "QuickConnectFolder")));
    }
    m_findWindow->setFavourites(favouriteNodes());
}

void TrayController::onFavouriteToggled(int index)
{
    if (index < 0 || index >= static_cast<int>(m_data->size()))
        return;
    SettingsStore &store = m_services.settings;
    const std::string stored = readSettingString(store, "FavouriteNodes");
    const std::string path = nodePath(*m_data, index);
    const std::vector<std::string> lines = pathLines(stored);
    const bool favourite = std::find(lines.begin(), lines.end(), path) != lines.end();
    writeSettingString(store, "FavouriteNodes", withFavouritePath(stored, path, !favourite));
    refreshQuickItems();
}

void TrayController::onQuickConnectRequested(int folder, const QString &host)
{
    const std::shared_ptr<const NodeList> data = m_data;
    const std::string hostText = toWindows1252(host);
    if (folder < 0 || folder >= static_cast<int>(data->size()) || !isQuickConnectHost(hostText))
        return;
    writeSettingString(m_services.settings, "QuickConnectFolder", nodePath(*data, folder));
    m_finderData.reset(); // the folders' order changed
    const NodeList nodes = quickConnectNodes(*data, folder, hostText);
    m_runner->runNode(nodes, static_cast<int>(nodes.size()) - 1, !m_tray.values.NoPopups, m_tray.values,
                      currentFilePath());
    countRun();
}

// ---- run by name -------------------------------------------------------------

void TrayController::runPendingRequests()
{
    // After a load on a thread of its own the tree is there.
    if (m_loadThread || m_closed || !m_runner)
        return;
    const std::vector<RunRequest> runs = std::exchange(m_pendingRuns, {});
    for (const RunRequest &run : runs)
        runNodeByPath(run.treeFile, run.nodePath);
}

void TrayController::runNodeByPath(const std::string &treeFile, const std::string &typedPath)
{
    const QString current = currentFilePath();
    QString file = current;
    std::shared_ptr<const NodeList> data = m_data;
    auto fail = [this](const MessageText &text) {
        showBalloonText(text.text(), false);
        emit runByNameFailed(text.text());
    };
    if (!treeFile.empty()) {
        file = pathFromLocalBytes(treeFile);
        if (current.isEmpty() || QFileInfo(file).canonicalFilePath() != QFileInfo(current).canonicalFilePath()) {
            // Another tree than the loaded one: read for this run only.
            auto other = std::make_shared<NodeList>();
            const FileReadResult read = safefile::readFile(file);
            if (!read.ok() || !loadNodeArray(read.bytes, *other).ok()) {
                fail(withFileName(trayCannotOpenMessage, fileDisplayName(file)).text);
                return;
            }
            data = std::move(other);
        }
    }
    const std::optional<std::string> path = canonicalNodePath(typedPath);
    if (!path) {
        fail(notANodePathText(typedPath));
        return;
    }
    const int index = findRunnableNode(*data, *path);
    if (index < 0) {
        fail(MessageText(withFileName([&path](const std::string &n) { return noSuchNodeText(*path, n); },
                                      file.isEmpty() ? noTreeLoadedName() : fileDisplayName(file))));
        return;
    }
    if (data == m_data) {
        onTreeItemTriggered(index);
        return;
    }
    m_runner->runNode(*data, index, !m_tray.values.NoPopups, m_tray.values, file);
    countRun();
}

void TrayController::onExitTriggered()
{
    Close();
}

void TrayController::onTerminationRequested()
{
    Close();
}

void TrayController::onConfigureTriggered()
{
    m_services.coordinator.openConfigurationUtility();
}

void TrayController::onUpgradeTriggered()
{
    m_services.coordinator.openVersionDetails(m_updates->isUserRequested());
}

void TrayController::onTeraTermTriggered()
{
    startTeraTerm();
}

void TrayController::onCygWinTriggered()
{
    startCygWin();
}

// ---- tray icon ---------------------------------------------------------------

void TrayController::onTrayActivated(TrayIconView::Activation reason)
{
    if (reason == TrayIconView::Activation::Context && m_hint)
        m_hint->onMouseExit();
    if (reason == TrayIconView::Activation::DoubleClick)
        onTrayIconDoubleClicked();
}

void TrayController::onTrayIconDoubleClicked()
{
    runDblClickAction(m_tray.dblClickAction, *this);
}

void TrayController::onBalloonClicked()
{
    if (m_balloonOpensVersionDetails)
        m_services.coordinator.openVersionDetails(m_updates->isUserRequested());
}

void TrayController::onHotkeyPressed()
{
    m_menu->menu()->popup(m_services.cursorPosition());
}

void TrayController::showTrayBalloon(const MessageText &text, bool clickOpensVersionDetails)
{
    showBalloonText(text.text(), clickOpensVersionDetails);
}

void TrayController::showBalloonText(const QString &text, bool clickOpensVersionDetails)
{
    if (!m_iconShown) {
        if (!text.isEmpty())
            m_pendingBalloons.push_back({text, clickOpensVersionDetails});
        return;
    }
    m_balloonOpensVersionDetails = clickOpensVersionDetails;
    if (text.isEmpty())
        return;
    // Balloon texts use CR as line break, as message boxes do. A Windows
    // balloon starts its text with a line break below the title; a desktop
    // notification has its own body and would show an empty line, so none here.
    m_services.trayIcon.showMessage(QStringLiteral("Vantor ") + fromWindows1252(ownVersion()), displayText(MessageText(text)),
                                    kBalloonTime);
    m_hintTimer->start();
}

// ---- update checks -----------------------------------------------------------

void TrayController::hideTrayBalloon()
{
    m_hintTimer->stop();
    m_services.trayIcon.hideMessage();
}

void TrayController::setUpgradeItemVisible(bool visible)
{
    m_menu->setUpgradeVisible(visible);
}

bool TrayController::isHintActive() const
{
    return m_hint && m_hint->isActive();
}

bool TrayController::isStartupDelayRunning() const
{
    return m_startupDelayTimer->isActive();
}

// ---- double-click actions ----------------------------------------------------

void TrayController::openConfigurationUtility()
{
    m_services.coordinator.openConfigurationUtility();
}

void TrayController::startTeraTerm()
{
    m_services.launcher.startProgram(resolvePathNoCase(fromFilePath(m_tray.values.Path2TeraTerm)), QString());
}

void TrayController::runLastExecutedNode()
{
    if (m_lastExecuted < 0 || m_lastExecuted >= static_cast<int>(m_data->size()))
        return;
    const std::shared_ptr<const NodeList> data = m_data;
    m_runner->runNode(*data, m_lastExecuted, !m_tray.values.NoPopups, m_tray.values, currentFilePath());
}

void TrayController::showDesktop()
{
    m_services.desktop.showDesktop();
}

void TrayController::startScreenSaver()
{
    m_services.desktop.startScreenSaver();
}

void TrayController::lockScreen()
{
    m_services.desktop.lockScreen();
}

void TrayController::startCygWin()
{
    runCygWinCommand(m_tray.values.Path2TeraTerm.bytes(), m_cygWinBinFolder, m_services.launcher);
}

// ---- end ---------------------------------------------------------------------

void TrayController::Close()
{
    if (m_closed)
        return;
    m_closed = true;
    m_updates->stop();
    if (m_hint)
        m_hint->onMouseExit();
    for (QTimer *timer : findChildren<QTimer *>(Qt::FindDirectChildrenOnly))
        timer->stop();
    m_menu->menu()->hide();
    if (m_runner)
        m_runner->cleanTempFiles();
    m_services.hotkey.clear();
    if (m_services.findHotkey)
        m_services.findHotkey->clear();
    if (m_findWindow)
        m_findWindow->hide();
    m_services.trayIcon.hide();
    // This closes the configuration utility and the other windows of this
    // user; not when a newer copy replaced this one.
    if (m_shutdownBroadcast)
        m_services.bus.broadcast(m_msgShutdown, m_services.bus.ownHandle(), 0);
    m_services.lock.release();
    emit closed();
}

} // namespace vantor
