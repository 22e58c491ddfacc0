// SPDX-License-Identifier: GPL-3.0-or-later
// Vantor, the tray launcher: the suite's resident program.
#include "platform/linux/DBusMessageBus.h"
#include "platform/registry/FileRegistryStore.h"
#include "platform/GlobalHotkey.h"
#include "platform/InstanceLock.h"
#include "platform/ProcessFinder.h"
#include "platform/ProgramLauncher.h"
#include "platform/SafeFile.h"
#include "platform/TerminationSignals.h"
#include "gui/Diagnostics.h"
#include "gui/QtDialogService.h"
#include "platform/registry/RegistrySettingsKey.h"
#include "gui/SuiteCoordinator.h"
#include "platform/SuiteEnvironment.h"
#include "core/SuitePrograms.h"
#include "tray/TrayController.h"
#include "platform/registry/TextRegistryStore.h"
#include "tray/TrayIconView.h"
#include "tray/TrayStartup.h"
#include "tray/SystemTrayWait.h"
#include "gui/SuiteIcons.h"
#include "platform/ProgramStart.h"
#include "platform/Windows1252.h"
#include "platform/BinaryFileVersionReader.h"
#include "platform/linux/SystemProgramLauncher.h"
#include "platform/linux/SystemDesktopActions.h"
#include "platform/linux/LinuxSystemInfo.h"
#include "platform/linux/LinuxInstanceLock.h"
#include "platform/linux/LinuxProcessFinder.h"
#include "platform/linux/LinuxNetworkAdapters.h"
#include "services/EndOfSupportMarker.h"
#include "services/ProxyCrypto.h"
#include "services/VersionInfoFetch.h"
#include "platform/FileDisplayName.h"
#include "platform/LocalPath.h"
#include "core/NodeFinder.h"
#include "core/RunRequests.h"
#include "core/Settings.h"
#include "core/TreeFile.h"

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QSystemTrayIcon>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

using namespace vantor;

namespace {

bool isFile(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// One line per load, menu build and the moment the icon shows, for
// end-to-end tests and start-up measurements (gui/Diagnostics.h).
Q_LOGGING_CATEGORY(lcLoad, "vantor.tray.load", QtInfoMsg)
Q_LOGGING_CATEGORY(lcMenu, "vantor.tray.menu", QtInfoMsg)
Q_LOGGING_CATEGORY(lcStartup, "vantor.tray.startup", QtInfoMsg)

// "-run" handed to the running launcher, which shows a balloon when the
// node is not there. This process can tell too, from the same tree file:
// a line on standard error and exit status 1.
int checkHandedOverRun(SettingsStore &settings, const QString &typedPath)
{
    const QString file = pathFromLocalBytes(readSettingString(settings, "LastVXFFile"));
    const std::string typed = toWindows1252(typedPath);
    const std::optional<std::string> path = canonicalNodePath(typed);
    std::string problem;
    if (!path) {
        problem = notANodePathText(typed);
    } else {
        NodeList data;
        const FileReadResult read = file.isEmpty() ? FileReadResult{} : safefile::readFile(file);
        const std::string name = file.isEmpty() ? std::string("the tray menu (no tree file is loaded)")
                                                : toWindows1252(fileDisplayName(file));
        if (file.isEmpty() || !read.ok() || !loadNodeArray(read.bytes, data).ok() || findRunnableNode(data, *path) < 0)
            problem = noSuchNodeText(*path, name);
    }
    if (problem.empty())
        return 0;
    std::fprintf(stderr, "vantor: %s\n", fromWindows1252(problem).toLocal8Bit().constData());
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // "--help", "--version" and a missing display end here, before the
    // start-up code could hand anything to a running copy.
    if (const std::optional<int> done = ProgramStart::check(argc, argv, SuiteProgramId::Vantor))
        return *done;
    QApplication app(argc, argv);
    // The main window is never shown; the program lives in the tray.
    QApplication::setQuitOnLastWindowClosed(false);
    // The application's title; not its display name, which Qt would append
    // to the caption of every message box.
    QApplication::setApplicationName(QStringLiteral("Vantor"));
    // Desktop notifications name the program by its desktop entry and show its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("vantor"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("vantor"), SuiteIcons::icon(SuiteIcons::TrayNormal)));

    LinuxSystemInfo system;
    FileRegistryStore registry;
    RegistrySettingsKey settings(registry);
    DBusMessageBus bus(system.userName());
    QtDialogService dialogs;
    // Settings that others could change decide which programs run: such a
    // folder is not used, and the user is told once, here.
    const QString unsafeConfig = safefile::unsafeFolderMessage(QFileInfo(registry.filePath()).absolutePath());
    if (!unsafeConfig.isEmpty())
        dialogs.error(toWindows1252(unsafeConfig));
    SystemProgramLauncher launcher;
    LinuxProcessFinder processes;
    SuiteCoordinator coordinator(suiteProgramOf(SuiteProgramId::Vantor), system, processes, bus, launcher, dialogs,
                                 settings);
    // The shutdown message a failed check broadcasts is registered first.
    coordinator.registerMessages();
    if (!coordinator.checkInstallation())
        return 0;

    LinuxInstanceLock lock(system.userName(), QString::fromLatin1(suiteProgramOf(SuiteProgramId::Vantor).semaphore));
    TrayStartup startup(settings, bus, processes, lock, isFile);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const TrayStartupResult started = startup.run(arguments);
    if (!started.run)
        return started.runPath.isEmpty() ? 0 : checkHandedOverRun(settings, started.runPath);

    // What runs once the desktop's tray is there.
    struct Running {
        QtTrayIconView trayIcon;
        BinaryFileVersionReader versions;
        std::unique_ptr<GlobalHotkey> hotkey = GlobalHotkey::create();
        std::unique_ptr<GlobalHotkey> findHotkey = GlobalHotkey::create();
        SystemDesktopActions desktop;
        std::optional<EndOfSupportMarker> marker;
        std::optional<TrayServices> services;
        std::optional<TrayController> form;
        std::optional<LinuxNetworkAdapters> networkAdapters;
        std::unique_ptr<TerminationSignals> termination;
    };
    std::unique_ptr<Running> running;
    const auto launch = [&] {
        running = std::make_unique<Running>();
        Running &r = *running;
        r.marker.emplace(registry);
        r.services.emplace(TrayServices{
            settings,
            systemSettingsEnvironment(system),
            bus,
            dialogs,
            r.trayIcon,
            lock,
            system,
            launcher,
            r.versions,
            *r.hotkey,
            coordinator,
            r.desktop,
            currentLocalTime,
            [] { return QFontDatabase::systemFont(QFontDatabase::TitleFont); },
            [] { return QCursor::pos(); },
            &*r.marker,
            [](const std::string &address, const Settings &values, QObject *context, FetchDone done) {
                requestVersionInfo(QString::fromStdString(address), proxyOptionsOf(values), ProxyCrypto(), context,
                                   std::move(done));
            },
            r.findHotkey.get(),
        });

        TrayController &form = r.form.emplace(*r.services, started);
        form.setNetworkAdapters(&r.networkAdapters.emplace(launcher));
        // A logout or a kill ends the launcher the way its shutdown message does:
        // temporary macros (which may hold passwords) are deleted first.
        r.termination = TerminationSignals::create();
        QObject::connect(r.termination.get(), &TerminationSignals::terminationRequested, &form,
                         &TrayController::onTerminationRequested);
        // A node asked for by name that is not there: the balloon's text here too.
        QObject::connect(&form, &TrayController::runByNameFailed, &form, [](const QString &text) {
            std::fprintf(stderr, "vantor: %s\n", text.toLocal8Bit().constData());
            std::fflush(stderr);
        });
        if (lcLoad().isDebugEnabled()) {
            QObject::connect(&form, &TrayController::treeLoaded, &form, [](int nodes, const QString &file) {
                trace(lcLoad(), "vantor", QStringLiteral("loaded %1 nodes from \"%2\"").arg(nodes).arg(file));
            });
        }
        if (lcMenu().isDebugEnabled()) {
            QObject::connect(&form, &TrayController::menuBuilt, &form,
                             [] { trace(lcMenu(), "vantor", QStringLiteral("menu ready")); });
        }
        form.start();
        if (lcStartup().isDebugEnabled())
            QTimer::singleShot(0, &form, [] { trace(lcStartup(), "vantor", QStringLiteral("tray icon shown")); });
        // A system font change is how a theme change shows here.
        app.installEventFilter(&form);
        QObject::connect(&form, &TrayController::closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    };

    // The panel may come up after the autostart programs: the launcher
    // starts when a tray is there, looking again on a timer meanwhile. The
    // offscreen platform (tests, headless checks) has no desktop to wait for.
    const SystemTrayWait trayWait(&QSystemTrayIcon::isSystemTrayAvailable,
                                  [&app](int msecs, std::function<void()> then) {
                                      QTimer::singleShot(msecs, &app, std::move(then));
                                  });
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        launch();
    } else {
        bool waiting = true;
        bool noTray = false;
        trayWait.wait([&](bool found) {
            const bool atOnce = waiting;
            if (found) {
                launch();
                return;
            }
            dialogs.error(SystemTrayWait::noTrayMessage());
            if (atOnce)
                noTray = true;
            else
                QCoreApplication::exit(1);
        });
        waiting = false;
        if (noTray)
            return 1;
    }
    return QApplication::exec();
}
