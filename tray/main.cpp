// SPDX-License-Identifier: GPL-3.0-or-later
// Vantor, the tray launcher: the suite's resident program.
#include "platform/PlatformObjects.h"
#include "platform/GlobalHotkey.h"
#include "platform/InstanceLock.h"
#include "platform/ProcessFinder.h"
#include "platform/ProgramLauncher.h"
#include "platform/SafeFile.h"
#include "platform/TerminationSignals.h"
#include "gui/QtDialogService.h"
#include "platform/registry/RegistrySettingsKey.h"
#include "gui/SuiteCoordinator.h"
#include "platform/SuiteEnvironment.h"
#include "core/SuitePrograms.h"
#include "tray/TrayController.h"
#include "tray/TrayIconView.h"
#include "tray/TrayStartup.h"
#include "tray/SystemTrayWait.h"
#include "gui/SuiteIcons.h"
#include "platform/ProgramStart.h"
#include "platform/Windows1252.h"
#include "platform/BinaryFileVersionReader.h"
#include "platform/EndOfSupportMarker.h"
#include "platform/ProxyCrypto.h"
#include "platform/VersionInfoFetch.h"

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QEventLoop>
#include <QFontDatabase>
#include <QSystemTrayIcon>
#include <QTimer>

#include <cstdio>
#include <memory>

using namespace vantor;

namespace {

bool isFile(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// VANTOR_TRACE=1 prints one line per load, menu build and the moment the
// icon shows, for end-to-end tests and start-up measurements.
void trace(const QString &line)
{
    std::fprintf(stderr, "vantor: %s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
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
    const bool tracing = qEnvironmentVariableIntValue("VANTOR_TRACE") != 0;

    const std::unique_ptr<SystemInfo> systemInfo = makeSystemInfo();
    SystemInfo &system = *systemInfo;
    const std::unique_ptr<RegistryStore> registry = makeUserRegistry();
    RegistrySettingsKey settings(*registry);
    const std::unique_ptr<MessageBus> messageBus = makeMessageBus(system.userName());
    MessageBus &bus = *messageBus;
    QtDialogService dialogs;
    // Settings that others could change decide which programs run: such a
    // folder is not used, and the user is told once, here.
    const QString unsafeConfig = safefile::unsafeFolderMessage(QFileInfo(userRegistryLocation()).absolutePath());
    if (!unsafeConfig.isEmpty())
        dialogs.error(toWindows1252(unsafeConfig));
    const std::unique_ptr<ProgramLauncher> programLauncher = makeProgramLauncher();
    ProgramLauncher &launcher = *programLauncher;
    const std::unique_ptr<ProcessFinder> processFinder = makeProcessFinder();
    ProcessFinder &processes = *processFinder;
    SuiteCoordinator coordinator(suiteProgramOf(SuiteProgramId::Vantor), system, processes, bus, launcher, dialogs,
                                 settings);
    // The shutdown message a failed check broadcasts is registered first.
    coordinator.registerMessages();
    if (!coordinator.checkInstallation())
        return 0;

    const std::unique_ptr<InstanceLock> instanceLock =
        makeInstanceLock(system.userName(), QString::fromLatin1(suiteProgramOf(SuiteProgramId::Vantor).semaphore));
    InstanceLock &lock = *instanceLock;
    TrayStartup startup(settings, bus, processes, lock, isFile);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const TrayStartupResult started = startup.run(arguments);
    if (!started.run)
        return 0;

    // The panel may come up after the autostart programs. The offscreen
    // platform (tests, headless checks) has no desktop to wait for.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        const SystemTrayWait trayWait(&QSystemTrayIcon::isSystemTrayAvailable, [](int msecs) {
            QEventLoop loop;
            QTimer::singleShot(msecs, &loop, &QEventLoop::quit);
            loop.exec();
        });
        if (!trayWait.wait()) {
            dialogs.error(SystemTrayWait::noTrayMessage());
            return 1;
        }
    }

    QtTrayIconView trayIcon;
    BinaryFileVersionReader versions;
    const std::unique_ptr<GlobalHotkey> hotkey = GlobalHotkey::create();
    const std::unique_ptr<DesktopActions> desktopActions = makeDesktopActions();
    DesktopActions &desktop = *desktopActions;
    EndOfSupportMarker marker(*registry);
    const TrayServices services{
        settings,
        systemSettingsEnvironment(system),
        bus,
        dialogs,
        trayIcon,
        lock,
        system,
        launcher,
        versions,
        *hotkey,
        coordinator,
        desktop,
        currentLocalTime,
        [] { return QFontDatabase::systemFont(QFontDatabase::TitleFont); },
        [] { return QCursor::pos(); },
        &marker,
        [](const std::string &address, const Settings &values) {
            return fetchVersionInfo(QString::fromStdString(address), proxyOptionsOf(values), ProxyCrypto());
        },
    };

    TrayController form(services, started);
    const std::unique_ptr<NetworkAdapters> networkAdapters = makeNetworkAdapters(launcher);
    form.setNetworkAdapters(networkAdapters.get());
    // A logout or a kill ends the launcher the way its shutdown message does:
    // temporary macros (which may hold passwords) are deleted first.
    const std::unique_ptr<TerminationSignals> termination = TerminationSignals::create();
    QObject::connect(termination.get(), &TerminationSignals::terminationRequested, &form,
                     &TrayController::onTerminationRequested);
    if (tracing) {
        QObject::connect(&form, &TrayController::treeLoaded, &form, [](int nodes, const QString &file) {
            trace(QStringLiteral("loaded %1 nodes from \"%2\"").arg(nodes).arg(file));
        });
        QObject::connect(&form, &TrayController::menuBuilt, &form, [] { trace(QStringLiteral("menu ready")); });
    }
    form.start();
    if (tracing)
        QTimer::singleShot(0, &form, [] { trace(QStringLiteral("tray icon shown")); });
    // A system font change is how a theme change shows here.
    app.installEventFilter(&form);
    QObject::connect(&form, &TrayController::closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    return QApplication::exec();
}
