// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/LocalTime.h"
#include "core/NodeRecord.h"
#include "core/RunRequests.h"
#include "core/Scheduler.h"
#include "core/Settings.h"
#include "core/TreeFile.h"
#include "tray/TrayActions.h"
#include "tray/TrayIconView.h"
#include "tray/TrayStartup.h"
#include "tray/UpdateChecker.h"
#include "core/UpdateProtocol.h"
#include "platform/FileChangeWatcher.h"
#include "gui/DialogService.h"

#include <QFont>
#include <QObject>
#include <QPoint>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <string>

class QThread;
class QTimer;

namespace vantor {

class DesktopActions;
class FindWindow;
class NodeFinder;
class DialogService;
class EndOfSupportMarker;
class FileVersionReader;
class GlobalHotkey;
class InstanceLock;
class IpAddressMenu;
class NetworkAdapters;
class MessageBus;
class LoginStore;
class NodeRunner;
class ProgramLauncher;
class SettingsStore;
class SuiteCoordinator;
class SystemInfo;
class TrayHint;
class TrayMenu;
struct TreeFileMessage;

// Everything the tray launcher's main window uses from outside.
struct TrayServices {
    SettingsStore &settings;
    // What LoadTraySettings needs (file checks, default executables, fonts).
    SettingsEnvironment settingsEnvironment;
    MessageBus &bus;
    DialogService &dialogs;
    TrayIconView &trayIcon;
    // Held for the whole run; released when the window goes.
    InstanceLock &lock;
    SystemInfo &system;
    ProgramLauncher &launcher;
    FileVersionReader &versions;
    GlobalHotkey &hotkey;
    SuiteCoordinator &coordinator;
    DesktopActions &desktop;
    std::function<LocalTime()> clock;
    // The system's icon-title font, read afresh on each call.
    std::function<QFont()> titleFont;
    // Where the mouse is, for the hotkey's menu.
    std::function<QPoint()> cursorPosition;
    // The update checks: the end-of-support marker (nullptr: none) and the
    // request (empty: every request fails).
    EndOfSupportMarker *endOfSupportMarker = nullptr;
    VersionFetch fetchVersionInfo = {};
    // The find window's hotkey ("FindHotKeyValue"); nullptr: none.
    GlobalHotkey *findHotkey = nullptr;
};

// The tray launcher's main window: never shown itself, it owns the tray icon
// and its menu, the timers, the loaded tree and the answers to the suite's
// messages. Its event handlers carry the names of the events they handle.
// Where a node is looked for when no tree file is loaded, in messages that
// name the file ("There is no node ... in the tray menu (no tree file is loaded).").
QString noTreeLoadedName();

class TrayController : public QObject, private TrayActionTarget, private UpdateCheckerHost
{
    Q_OBJECT
public:
    // Start-up delays selected by "StartupDelay" (0..13), in milliseconds.
    // The first is 1, not 0, so that the delay timer always fires.
    static constexpr std::array<int, 14> kStartupDelays = {1,     5000,   10000,  15000,  20000,  30000,  45000,
                                                           60000, 90000, 120000, 150000, 180000, 240000, 300000};
    static constexpr int kReloadDelay = 500;
    static constexpr int kHintTime = 15000;
    static constexpr int kBalloonTime = 10000;

    // Makes the timers and the menu; nothing runs before start().
    TrayController(const TrayServices &services, const TrayStartupResult &startup, QObject *parent = nullptr);
    ~TrayController() override;

    // Sets the window up, once: timers, messages, settings, tree, menu,
    // icon, welcome balloon, "InstallPath".
    void start();

    // A balloon at the tray icon titled "Vantor " + the own version text,
    // body CR + text; clickOpensVersionDetails decides what a click on it
    // does. An empty text shows nothing but still sets the click.
    void showTrayBalloon(const MessageText &text, bool clickOpensVersionDetails) override;
    // The same with Unicode text (a balloon that names a file).
    void showBalloonText(const QString &text, bool clickOpensVersionDetails);

    // Rebuilds the tree items of the menu from the loaded tree.
    void buildTrayMenu();

    // Closes the window: temporary files, the shutdown broadcast to this
    // user's programs (unless a newer copy took over) and the instance lock.
    // Emits closed() once.
    void Close();

    TrayMenu &menu() const { return *m_menu; }
    // The "IP Addresses" submenu and its adapter list. The adapters are
    // given before start(); without them the list stays empty.
    IpAddressMenu &ipAddressMenu() const { return *m_ipMenu; }
    void setNetworkAdapters(NetworkAdapters *adapters);
    const NodeList &nodes() const { return *m_data; }
    // The tree file loaded (empty when none or when the load failed).
    const FilePath &currentFile() const { return m_tray.values.LastVXFFile; }
    const TraySettings &traySettings() const { return m_tray; }
    const std::string &ownVersion() const { return m_products[VantorProduct].installedVersion; }
    int menuFontPercent() const { return m_menuFontPercent; }
    UpdateChecker &updateChecker() const { return *m_updates; }
    TrayHint *hint() const { return m_hint; }
    bool isClosed() const { return m_closed; }
    // The find window; nullptr until it is first opened.
    FindWindow *findWindow() const { return m_findWindow.get(); }

    // Runs the node a "-run" or "vxf run" names, as its menu item would: in
    // the loaded tree when treeFile is empty or the loaded file, else in
    // that file, read for this run only. A path that names no node gets a
    // balloon and runByNameFailed.
    void runNodeByPath(const std::string &treeFile, const std::string &typedPath);

public slots:
    // Timer and tray icon events.
    void onStartupDelayElapsed();
    void onSchedulerTick();
    void onReloadDelayElapsed();
    void onHintTimeout();
    void onTrayIconDoubleClicked();
    void onBalloonClicked();
    void onHotkeyPressed();
    // The system's fonts changed (the theme did). Also reached through an
    // event filter on the application object (its font-change event).
    void onThemeChanged();
    // Menu commands.
    void onExitTriggered();
    // The system asks the program to end (logout, kill): the same as the
    // shutdown message, so no temporary macro stays on disk.
    void onTerminationRequested();
    void onConfigureTriggered();
    void onUpgradeTriggered();
    void onTeraTermTriggered();
    void onCygWinTriggered();
    void onMenuAboutToShow();
    void onTreeItemTriggered(int index);
    // The find window: opened by "Find connection ..." and its hotkey.
    void onFindTriggered();
    void onFavouriteToggled(int index);
    void onQuickConnectRequested(int folder, const QString &host);

signals:
    // After every load of the tree file: nodes in the array, the file (empty
    // when none or when the load failed).
    void treeLoaded(int nodes, const QString &file);
    // The menu was rebuilt.
    void menuBuilt();
    // The window is gone; the program ends.
    void closed();
    // A node asked for by name is not there (the balloon's text).
    void runByNameFailed(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onMessage(const QString &name, qint64 senderId, qint64 argument);
    void onTrayActivated(TrayIconView::Activation reason);
    QTimer *newTimer(const char *name, int interval, bool singleShot = false);
    void enableTimer(QTimer *timer);
    void requestReload();
    void showIconAndScheduler();
    void loadSettings();
    void loadTree();
    struct BackgroundLoad;
    void finishLoad(BackgroundLoad &load);
    void onBackgroundLoadFinished();
    void forgetCurrentFile();
    void treeFileMessage(const FileMessage &message);
    QString currentFilePath() const;
    void takeLockWhenFree();
    void createHint();
    void refreshQuickItems();
    void updateFindWindow();
    void countRun();
    void runPendingRequests();
    std::vector<int> favouriteNodes() const;

    // TrayActionTarget: the double-click actions.
    void openConfigurationUtility() override;
    void startTeraTerm() override;
    void runLastExecutedNode() override;
    void showDesktop() override;
    void startScreenSaver() override;
    void lockScreen() override;
    void startCygWin() override;

    // UpdateCheckerHost.
    void hideTrayBalloon() override;
    void setUpgradeItemVisible(bool visible) override;
    bool isHintActive() const override;
    bool isStartupDelayRunning() const override;
    const Settings &loadedSettings() const override { return m_tray.values; }
    Products &products() override { return m_products; }

    TrayServices m_services;
    // Gives the runs the logins their markers name.
    std::unique_ptr<LoginStore> m_loginStore;
    std::unique_ptr<NodeRunner> m_runner;
    // Balloons given before the icon shows (a damaged tree, "-open"): the
    // tray drops them, so they wait here until the icon is there.
    struct PendingBalloon {
        QString text;
        bool clickOpensVersionDetails = false;
    };
    std::vector<PendingBalloon> m_pendingBalloons;
    bool m_iconShown = false;
    std::unique_ptr<TrayMenu> m_menu;
    std::unique_ptr<IpAddressMenu> m_ipMenu;
    UpdateChecker *m_updates = nullptr;
    TrayHint *m_hint = nullptr;

    QTimer *m_startupDelayTimer = nullptr;
    QTimer *m_schedulerTimer = nullptr;
    QTimer *m_vxfReloadDelayTimer = nullptr;
    QTimer *m_hintTimer = nullptr;
    QTimer *m_newVerCheckTimer = nullptr;
    QTimer *m_httpGet10MinRetryTimer = nullptr;
    QTimer *m_delay72HoursTimer = nullptr;
    QTimer *m_upgradeMsgTimer = nullptr;
    QTimer *m_lockRetryTimer = nullptr;

    // Message names as registered.
    QString m_msgVantor;
    QString m_msgKill;
    QString m_msgShutdownPlain;
    QString m_msgShutdown;
    QString m_msgReread;
    QString m_msgCheck4Updates;

    TraySettings m_tray;
    std::shared_ptr<const NodeList> m_data;
    // findMacroMarkers of each node of m_data, found while it was decoded.
    std::shared_ptr<const std::vector<std::uint8_t>> m_markers;
    // A large tree file is read and decoded on a thread of its own while the
    // messages and the menu stay served; its outcome is kept here.
    std::shared_ptr<BackgroundLoad> m_backgroundLoad;
    QThread *m_loadThread = nullptr;
    bool m_reloadAfterLoad = false;
    // The loaded tree file, watched so that a change made elsewhere (another
    // machine writing a shared folder, a program that does not broadcast) is
    // reread too; size and time as loaded, so that a change already reread
    // after the broadcast is not read twice.
    FileChangeWatcher *m_treeFileWatcher = nullptr;
    qint64 m_loadedSize = -1;
    qint64 m_loadedTime = 0;
    Scheduler m_scheduler;
    Products m_products;

    bool m_startedAtLogon = false;
    bool m_openConfigurationAfterStart = false;
    bool m_announceNextLoad = false;
    bool m_shutdownBroadcast = true;
    bool m_lockPending = false;
    bool m_balloonOpensVersionDetails = false;
    bool m_closed = false;

    int m_lastExecuted = -1; // node index of the last run from the menu, -1: none
    std::int32_t m_selectedNode = 0;
    QString m_cygWinBinFolder;
    std::unique_ptr<FindWindow> m_findWindow;
    std::shared_ptr<const NodeFinder> m_finder;
    std::shared_ptr<const NodeList> m_finderData; // the tree m_finder was built over
    std::vector<RunRequest> m_pendingRuns;        // asked for before the tree was there
    QFont m_menuFont;
    double m_menuFontBaseSize = 0;
    int m_menuFontPercent = 100;
};

} // namespace vantor
