// SPDX-License-Identifier: GPL-3.0-or-later
// Vantor, the tray launcher: the suite's resident program.
#include "DBusMessageBus.h"
#include "DesktopActions.h"
#include "FileRegistryStore.h"
#include "FileVersion.h"
#include "GlobalHotkey.h"
#include "InstanceLock.h"
#include "ProcessFinder.h"
#include "ProgramLauncher.h"
#include "QtDialogService.h"
#include "RegistrySettingsKey.h"
#include "SuiteCoordinator.h"
#include "SuitePrograms.h"
#include "SystemInfo.h"
#include "TMainForm.h"
#include "TextRegistryStore.h"
#include "TrayIconView.h"
#include "TrayStartup.h"

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QTimer>

#include <cstdio>

using namespace vantor;

namespace {

LocalTime currentLocalTime()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), d.dayOfWeek()};
}

bool isFile(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

SettingsEnvironment settingsEnvironment(const SystemInfo &system)
{
    const auto ansi = [](const QString &text) { return TextRegistryStore::toWindows1252(text); };
    const QString home = QDir::homePath();
    const QString programFolder = system.programFolder();
    SettingsEnvironment env;
    env.fileExists = [](const std::string &path) { return isFile(TextRegistryStore::fromWindows1252(path)); };
    env.fontInstalled = [](const std::string &name) {
        return QFontDatabase::families().contains(TextRegistryStore::fromWindows1252(name));
    };
    // Windows programs live in Wine's drive C.
    for (const char *programFiles : {"/.wine/drive_c/Program Files/", "/.wine/drive_c/Program Files (x86)/"}) {
        env.teraTermCandidates.push_back(
            ansi(home + QLatin1String(programFiles) + QStringLiteral("teraterm/") + QLatin1String(kTeraTermExe)));
        env.penwrightCandidates.push_back(
            ansi(home + QLatin1String(programFiles) + QStringLiteral("Penwright/") + QLatin1String(kPenwrightExe)));
    }
    env.teraTermCandidates.push_back(ansi(programFolder + QLatin1String(kTeraTermExe)));
    env.penwrightCandidates.push_back(ansi(programFolder + QLatin1String(kPenwrightExe)));
    env.templateCandidate = ansi(programFolder + QStringLiteral("ttmacro.tpl"));
    env.userName = ansi(system.userName());
    env.menuFontName = ansi(QFontDatabase::systemFont(QFontDatabase::TitleFont).family());
    env.ntFamily = true;
    return env;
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
    QApplication app(argc, argv);
    // The main window is never shown; the program lives in the tray.
    QApplication::setQuitOnLastWindowClosed(false);
    // The application's title; not its display name, which Qt would append
    // to the caption of every message box.
    QApplication::setApplicationName(QStringLiteral("Vantor"));
    const bool tracing = qEnvironmentVariableIntValue("VANTOR_TRACE") != 0;

    LinuxSystemInfo system;
    FileRegistryStore registry;
    RegistrySettingsKey settings(registry);
    DBusMessageBus bus(system.userName());
    QtDialogService dialogs;
    SystemProgramLauncher launcher;
    LinuxProcessFinder processes;
    SuiteCoordinator coordinator(SuiteProgramOf(SuiteProgramId::Vantor), system, processes, bus, launcher, dialogs,
                                 settings);
    // The shutdown message a failed check broadcasts is registered first.
    coordinator.RegisterMessages();
    if (!coordinator.CheckInstallation())
        return 0;

    LinuxInstanceLock lock(system.userName(), QString::fromLatin1(SuiteProgramOf(SuiteProgramId::Vantor).semaphore));
    TrayStartup startup(settings, bus, processes, lock, isFile);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const TrayStartupResult started = startup.run(arguments);
    if (!started.run)
        return 0;

    QtTrayIconView trayIcon;
    BinaryFileVersionReader versions;
    const std::unique_ptr<GlobalHotkey> hotkey = GlobalHotkey::create();
    SystemDesktopActions desktop;
    const TrayServices services{
        settings,
        settingsEnvironment(system),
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
    };

    TMainForm form(services, started);
    if (tracing) {
        QObject::connect(&form, &TMainForm::treeLoaded, &form, [](int nodes, const QString &file) {
            trace(QStringLiteral("loaded %1 nodes from \"%2\"").arg(nodes).arg(file));
        });
        QObject::connect(&form, &TMainForm::menuBuilt, &form, [] { trace(QStringLiteral("menu ready")); });
    }
    form.FormCreate();
    if (tracing)
        QTimer::singleShot(0, &form, [] { trace(QStringLiteral("tray icon shown")); });
    // A system font change is how a theme change shows here.
    app.installEventFilter(&form);
    QObject::connect(&form, &TMainForm::closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    return QApplication::exec();
}
