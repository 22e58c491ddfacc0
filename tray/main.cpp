// SPDX-License-Identifier: GPL-3.0-or-later
// Vantor, the tray launcher: the suite's resident program.
#include "platform/PlatformObjects.h"
#include "platform/IconTitleFont.h"
#include "platform/GlobalHotkey.h"
#include "platform/InstanceLock.h"
#include "platform/ProcessFinder.h"
#include "platform/ProgramLauncher.h"
#include "platform/SafeFile.h"
#include "platform/TerminationSignals.h"
#include "gui/Diagnostics.h"
#include "gui/ModalDialogCloser.h"
#include "gui/DialogService.h"
#include "gui/QtDialogService.h"
#include "platform/LoginStore.h"
#include "platform/registry/RegistrySettingsKey.h"
#include "gui/SuiteCoordinator.h"
#include "gui/ProgramBasics.h"
#include "platform/SuiteEnvironment.h"
#include "core/SuitePrograms.h"
#include "tray/TrayController.h"
#include "platform/registry/TextRegistryStore.h"
#include "tray/TrayIconView.h"
#include "tray/TrayStartup.h"
#include "tray/SystemTrayWait.h"
#include "gui/SuiteIcons.h"
#include "platform/CoreDumps.h"
#include "platform/ProgramStart.h"
#include "platform/MessageBytes.h"
#include "platform/Windows1252.h"
#include "platform/BinaryFileVersionReader.h"
#include "services/EndOfSupportMarker.h"
#include "services/ProxyCrypto.h"
#include "services/VersionInfoFetch.h"
#include "platform/FileDisplayName.h"
#include "platform/LocalPath.h"
#include "core/NodeFinder.h"
#include "core/RunRequests.h"
#include "core/Settings.h"
#include "core/TreeFile.h"
#include "gui/Translations.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QSystemTrayIcon>
#include <QTimer>

#include <cstdio>
#include <functional>
#ifdef VANTOR_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#include <thread>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <memory>
#include <optional>

using namespace vantor;

namespace {

bool isFile(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// One line per load, menu build, message box and the moment the icon
// shows, for end-to-end tests and start-up measurements (gui/Diagnostics.h).
Q_LOGGING_CATEGORY(lcLoad, "vantor.tray.load", QtInfoMsg)
Q_LOGGING_CATEGORY(lcMenu, "vantor.tray.menu", QtInfoMsg)
Q_LOGGING_CATEGORY(lcDialogs, "vantor.tray.dialogs", QtInfoMsg)
Q_LOGGING_CATEGORY(lcStartup, "vantor.tray.startup", QtInfoMsg)

// "-run" handed to the running launcher, which shows a balloon when the
// node is not there. This process can tell too, from the same tree file:
// a line on standard error and exit status 1.
int checkHandedOverRun(SettingsStore &settings, const QString &typedPath)
{
    const QString file = pathFromLocalBytes(readSettingString(settings, "LastVXFFile"));
    const std::string typed = toWindows1252(typedPath);
    const std::optional<std::string> path = canonicalNodePath(typed);
    QString problem;
    if (!path) {
        problem = fromMessageBytes(notANodePathText(typed));
    } else {
        NodeList data;
        const FileReadResult read = file.isEmpty() ? FileReadResult{} : safefile::readFile(file);
        const QString name = file.isEmpty() ? noTreeLoadedName()
                                            : fileDisplayName(file);
        if (file.isEmpty() || !read.ok() || !loadNodeArray(read.bytes, data).ok() || findRunnableNode(data, *path) < 0)
            problem = withFileName([&path](const std::string &n) { return noSuchNodeText(*path, n); }, name);
    }
    if (problem.isEmpty())
        return 0;
    std::fprintf(stderr, "vantor: %s\n", problem.toLocal8Bit().constData());
    return 1;
}
// The program's window icon (of its message boxes) is looked up in the icon
// theme and drawn at the first event-loop pass, once the tray icon shows: on
// the start's path it cost about a tenth of the start. A dialog shown before
// that, a start-up error, gets it first.
class DeferredWindowIcon : public QObject
{
public:
    DeferredWindowIcon() { QCoreApplication::instance()->installEventFilter(this); }

    void apply()
    {
        if (m_applied)
            return;
        m_applied = true;
        QCoreApplication::instance()->removeEventFilter(this);
        QApplication::setWindowIcon(
            QIcon::fromTheme(QStringLiteral("vantor"), SuiteIcons::icon(SuiteIcons::TrayNormal)));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QDialog *>(watched))
            apply();
        return false;
    }

private:
    bool m_applied = false;
};

// The font configuration (some fifty files of XML and the font caches) is
// read on a thread of its own while the application starts: the settings'
// menu font needs it before the icon shows, and on the start's path it cost
// about a tenth of the start. The thread has ended before the fonts are used.
class FontConfigurationLoad
{
public:
#ifdef VANTOR_HAVE_FONTCONFIG
    FontConfigurationLoad() : m_thread([] { FcInit(); }) {}
    ~FontConfigurationLoad() { wait(); }
    void wait()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::thread m_thread;
#else
    void wait() {}
#endif
};

} // namespace

int main(int argc, char *argv[])
{
    // Proxy passwords, macros with logins: no memory image of them on disk.
    disableCoreDumps();
    // One heap for all threads. The tree is decoded on a thread of its own,
    // and a thread's own heap grows in steps of a few pages (an mprotect
    // each); the main heap grows in one move of its end. A large tree then
    // loads about a sixth faster. The threads seldom allocate at the same time.
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
    // "--help", "--version" and a missing display end here, before the
    // start-up code could hand anything to a running copy.
    if (const std::optional<int> done = ProgramStart::check(argc, argv, SuiteProgramId::Vantor))
        return *done;
    FontConfigurationLoad fontConfiguration;
    QApplication app(argc, argv);
    vantor::installTranslations();
    // The main window is never shown; the program lives in the tray.
    QApplication::setQuitOnLastWindowClosed(false);
    // The application's title; not its display name, which Qt would append
    // to the caption of every message box.
    QApplication::setApplicationName(QStringLiteral("Vantor"));
    // Desktop notifications name the program by its desktop entry and show its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("vantor"));
    DeferredWindowIcon windowIcon;

    QtDialogService dialogs;
    ProgramBasics basics(SuiteProgramId::Vantor, dialogs, ProgramBasics::ConfigFolderCheck::Report);
    SystemInfo &system = *basics.system;
    const std::unique_ptr<RegistryStore> &registry = basics.registry;
    RegistrySettingsKey &settings = *basics.settings;
    MessageBus &bus = *basics.bus;
    ProgramLauncher &launcher = *basics.launcher;
    ProcessFinder &processes = *basics.processes;
    SuiteCoordinator &coordinator = *basics.coordinator;
    // The shutdown message a failed check broadcasts is registered first.
    coordinator.registerMessages();
    if (!coordinator.checkInstallation())
        return 0;

    InstanceLock &lock = *basics.lock;
    TrayStartup startup(settings, bus, processes, lock, isFile);
    const TrayStartupResult started = startup.run(basics.arguments);
    if (!started.run)
        return started.runPath.isEmpty() ? 0 : checkHandedOverRun(settings, started.runPath);

    // What runs once the desktop's tray is there.
    struct Running {
        QtTrayIconView trayIcon;
        BinaryFileVersionReader versions;
        std::unique_ptr<GlobalHotkey> hotkey = GlobalHotkey::create();
        std::unique_ptr<GlobalHotkey> findHotkey = GlobalHotkey::create();
        std::unique_ptr<DesktopActions> desktop = makeDesktopActions();
        std::optional<EndOfSupportMarker> marker;
        std::optional<TrayServices> services;
        std::optional<TrayController> form;
        ModalDialogCloser dialogCloser;
        std::unique_ptr<NetworkAdapters> networkAdapters;
        std::unique_ptr<TerminationSignals> termination;
    };
    std::unique_ptr<Running> running;
    // False when the launcher closed while it started.
    const auto launch = [&]() -> bool {
        fontConfiguration.wait();
        running = std::make_unique<Running>();
        Running &r = *running;
        r.marker.emplace(*registry);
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
            *r.desktop,
            currentLocalTime,
            [] { return iconTitleFont(); },
            [] { return QCursor::pos(); },
            &*r.marker,
            [&settings](const std::string &address, const Settings &values, QObject *context, FetchDone done) {
                // The proxy password may be in the login store.
                static KeychainLoginStore logins(settings);
                requestVersionInfo(QString::fromStdString(address), proxyOptionsOf(values), ProxyCrypto(), &logins,
                                   context, std::move(done));
            },
            r.findHotkey.get(),
        });

        TrayController &form = r.form.emplace(*r.services, started);
        // A close (the shutdown message, a logout, Exit) ends the program also
        // while a message box waits for an answer, the start-up's included.
        if (lcDialogs().isDebugEnabled()) {
            r.dialogCloser.setShownHandler([](QDialog *dialog) {
                const auto *box = qobject_cast<QMessageBox *>(dialog);
                trace(lcDialogs(), "vantor",
                      QStringLiteral("box shown: ") + (box ? box->text() : dialog->windowTitle()).replace(u'\n', u' '));
            });
        }
        QObject::connect(&form, &TrayController::closed, &app, [&r] {
            r.dialogCloser.closeAll();
            // Every event loop ends, a box's too; quit() would first ask the
            // open windows, and a box may refuse.
            QCoreApplication::exit(0);
        });
        r.networkAdapters = makeNetworkAdapters(launcher);
        form.setNetworkAdapters(r.networkAdapters.get());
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
        // Closed while starting: the event loop would never be told to end.
        if (form.isClosed())
            return false;
        if (lcStartup().isDebugEnabled())
            QTimer::singleShot(0, &form, [] { trace(lcStartup(), "vantor", QStringLiteral("tray icon shown")); });
        QTimer::singleShot(0, &form, [&windowIcon] { windowIcon.apply(); });
        // A system font change is how a theme change shows here.
        app.installEventFilter(&form);
        return true;
    };

    // The panel may come up after the autostart programs: the launcher
    // starts when a tray is there, looking again on a timer meanwhile. The
    // offscreen platform (tests, headless checks) has no desktop to wait for.
    const SystemTrayWait trayWait(&QSystemTrayIcon::isSystemTrayAvailable,
                                  [&app](int msecs, std::function<void()> then) {
                                      QTimer::singleShot(msecs, &app, std::move(then));
                                  });
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        if (!launch())
            return 0;
    } else {
        bool waiting = true;
        std::optional<int> endsAtOnce;
        trayWait.wait([&](bool found) {
            const bool atOnce = waiting;
            int status = 0;
            if (found) {
                if (launch())
                    return;
            } else {
                dialogs.error(SystemTrayWait::noTrayMessage());
                status = 1;
            }
            if (atOnce)
                endsAtOnce = status;
            else
                QCoreApplication::exit(status);
        });
        waiting = false;
        if (endsAtOnce)
            return *endsAtOnce;
    }
    return QApplication::exec();
}
