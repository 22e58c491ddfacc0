// SPDX-License-Identifier: GPL-3.0-or-later
// Vantorc, the configuration utility: the editor of the connection tree.
#include "configurator/ConfigurationShell.h"
#include "platform/LocalPath.h"
#include "configurator/MacroEditorSupport.h"
#include "configurator/ConfiguratorCommands.h"
#include "configurator/MainWindow.h"
#include "configurator/StartupSplash.h"
#include "core/SuitePrograms.h"
#include "run/NodeRunner.h"
#include "platform/LoginStore.h"
#include "configurator/PrintingDialogService.h"
#include "gui/Diagnostics.h"
#include "gui/ProgramBasics.h"
#include "gui/SuiteCoordinator.h"
#include "platform/LockKeys.h"
#include "platform/CoreDumps.h"
#include "platform/ProgramStart.h"
#include "platform/SuiteEnvironment.h"
#include "platform/TerminationSignals.h"
#include "platform/WindowArranger.h"
#include "platform/Windows1252.h"
#include "platform/ExecutableName.h"
#include "platform/PlatformObjects.h"
#include "platform/registry/RegistrySettingsKey.h"

#include "configurator/ConnectionTreeView.h"
#include "gui/Translations.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>
#include <memory>

using namespace vantor;

namespace {

// Lines when the tree is loaded, the window shows and the program ends, for
// end-to-end tests and measurements (gui/Diagnostics.h).
Q_LOGGING_CATEGORY(lcLoad, "vantor.configurator.load", QtInfoMsg)
Q_LOGGING_CATEGORY(lcWindow, "vantor.configurator.window", QtInfoMsg)

// Prints "tree painted" at the first event-loop pass after the tree view's
// first paint: the moment a user sees the loaded tree (bench/configurator_open.py).
class FirstPaintTracer : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [] { trace(lcWindow(), "vantorc", QStringLiteral("tree painted")); });
        }
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    // Proxy passwords, macros with logins: no memory image of them on disk.
    disableCoreDumps();
    // "--help", "--version" and a missing display end here, before the
    // start-up code could hand anything to a running copy.
    if (const std::optional<int> done = ProgramStart::check(argc, argv, SuiteProgramId::Vantorc))
        return *done;
    QApplication app(argc, argv);
    vantor::installTranslations();
    QApplication::setApplicationName(QStringLiteral("Vantor"));

    PrintingDialogService dialogs;
    ProgramBasics basics(SuiteProgramId::Vantorc, dialogs, ProgramBasics::ConfigFolderCheck::Report);
    // Installation check, the tray launcher, the command line and one copy
    // per user (a second start brings the first to the front).
    if (basics.coordinator->startDependentProgram(basics.arguments, *basics.lock)
        != SuiteCoordinator::StartVerdict::Run)
        return 0;
    SystemInfo &system = *basics.system;
    RegistryStore &registry = *basics.registry;
    RegistrySettingsKey &settings = *basics.settings;
    ProgramLauncher &launcher = *basics.launcher;

    StartupSplash splash;
    splash.show();
    splash.repaint();

    KeychainLoginStore loginStore(settings);
    NodeRunner runner(RunnerProgram::Configurator, system, dialogs, launcher, currentLocalTime, &settings);
    runner.setLoginStore(&loginStore);
    runner.cleanTempFiles();

    ShellServices services{
        settings,
        registry,
        systemSettingsEnvironment(system),
        *basics.bus,
        dialogs,
        system,
        *basics.coordinator,
        launcher,
        recentDocuments(),
        [&runner] { runner.cleanTempFiles(); },
    };
    // The run commands start Tera Term through the runner and arrange the
    // desktop's windows around a "Run all selected" batch.
    const std::unique_ptr<WindowArranger> arranger = WindowArranger::create();
    MainWindow window([&services](NodePages &pages) { return new ConfigurationShell(services, pages); });
    window.commands().attachRunner(runner, *arranger);
    const std::unique_ptr<LockKeys> lockKeys = LockKeys::create();
    window.setLockKeyReader([&lockKeys] {
        const LockKeys::State s = lockKeys->state();
        return LockKeyState{s.num, s.caps, s.scroll};
    });
    ConfigurationShell &shell = window.shell();
    shell.start([&splash](int record, int count) { splash.setProgress(record, count); });
    window.applySettings();
    // The settings window is made once, with the loaded settings, and hidden between uses.
    const std::unique_ptr<ShellIntegration> shellIntegration = makeShellIntegration(
        system.programFolder() + executableFileName(suiteProgramOf(SuiteProgramId::Vantor).executable), registry);
    window.commands().attachLoaded(*shellIntegration);
    if (lcLoad().isDebugEnabled())
        trace(lcLoad(), "vantorc", QStringLiteral("loaded %1 nodes from \"%2\"")
                  .arg(shell.startNodeCount())
                  .arg(fromFilePath(shell.settings().LastVXFFile)));
    splash.close();
    window.macroEditorSupport().loadDataFiles();
    window.show();
    // Started from the tray menu: the window takes the keyboard at once.
    window.activateWindow();
    shell.requestRefresh();
    if (lcWindow().isDebugEnabled()) {
        QTimer::singleShot(0, &window, [&window] {
            trace(lcWindow(), "vantorc", QStringLiteral("shown \"%1\"").arg(window.windowTitle()));
        });
        window.treeView()->viewport()->installEventFilter(new FirstPaintTracer(&window));
        QObject::connect(&shell, &ConfigurationShell::bringToFrontRequested, &window,
                         [] { trace(lcWindow(), "vantorc", QStringLiteral("brought to front")); });
    }
    // A logout or a kill: no questions can be asked, but the temporary
    // macros (which may hold passwords) go and the settings are written.
    const std::unique_ptr<TerminationSignals> termination = TerminationSignals::create();
    QObject::connect(termination.get(), &TerminationSignals::terminationRequested, &window, [&shell] {
        shell.closeDown();
        QCoreApplication::quit();
    });
    const int status = QApplication::exec();
    // The window is gone: the settings are written a last time.
    shell.saveSettingsAndNotify();
    if (lcWindow().isDebugEnabled())
        trace(lcWindow(), "vantorc", QStringLiteral("ended"));
    basics.lock->release();
    return status;
}
