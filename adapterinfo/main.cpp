// SPDX-License-Identifier: GPL-3.0-or-later
// Vantori: the details of one network adapter, opened from the tray
// launcher's "IP Addresses" submenu.
#include "adapterinfo/AdapterDetailsWindow.h"
#include "platform/IconTitleFont.h"
#include "core/HelpContexts.h"
#include "core/SuitePrograms.h"
#include "gui/Diagnostics.h"
#include "gui/HelpPages.h"
#include "gui/QtDialogService.h"
#include "gui/ProgramBasics.h"
#include "gui/ShutdownListener.h"
#include "gui/SuiteCoordinator.h"
#include "platform/PlatformObjects.h"
#include "platform/ProgramStart.h"
#include "platform/registry/RegistrySettingsKey.h"
#include "gui/Translations.h"

#include <QApplication>
#include <QFontDatabase>

#include <cstdio>

using namespace vantor;

namespace {

// A line whenever an adapter is shown and when another start brings the
// window forward, for end-to-end tests (gui/Diagnostics.h).
Q_LOGGING_CATEGORY(lcWindow, "vantor.adapterinfo.window", QtInfoMsg)

} // namespace

// Runs the program from the start checks to the exit code. The order matters: the checks and the
// lock come before any window, the signal connections before the first adapter is shown, and the
// event loop last.
int main(int argc, char *argv[])
{
    // A value means that the program ends here with that exit code, before a QApplication exists.
    if (const std::optional<int> done = ProgramStart::check(argc, argv, SuiteProgramId::Vantori))
        return *done;
    QApplication app(argc, argv);
    vantor::installTranslations();
    QApplication::setApplicationName(QLatin1String(AdapterDetailsWindow::kCaption));

    QtDialogService dialogs;
    ProgramBasics basics(SuiteProgramId::Vantori, dialogs);
    // These references only shorten the names; the objects stay owned by basics, which must
    // outlive everything below that uses them.
    const std::unique_ptr<SystemInfo> &system = basics.system;
    const std::unique_ptr<MessageBus> &bus = basics.bus;
    const std::unique_ptr<ProgramLauncher> &launcher = basics.launcher;
    SuiteCoordinator &coordinator = *basics.coordinator;
    const std::unique_ptr<InstanceLock> &lock = basics.lock;
    const QStringList &arguments = basics.arguments;
    // Messages, the installation check, the lock (a second start hands its
    // adapter index to the running copy) and the tray launcher.
    const SuiteCoordinator::StartVerdict verdict = coordinator.startDependentProgram(arguments, *lock);
    // Handing over and being refused both end with exit code 0; only the trace tells them apart.
    if (verdict != SuiteCoordinator::StartVerdict::Run) {
        if (lcWindow().isDebugEnabled())
            trace(lcWindow(), "vantori",
                  verdict == SuiteCoordinator::StartVerdict::HandedOver ? QStringLiteral("handed over")
                                                                        : QStringLiteral("refused"));
        return 0;
    }

    ShutdownListener shutdown(*bus);
    const std::unique_ptr<NetworkAdapters> adapters = makeNetworkAdapters(*launcher);
    QFont font = iconTitleFont();
    // An empty family means that the icon-title font could not be had.
    if (font.family().isEmpty())
        font = QApplication::font();
    // Declared after adapters and therefore destroyed before it, as the window holds a reference
    // to it.
    AdapterDetailsWindow window(*adapters, font);
    addHelpKey(window, help::kAdapterDetails, system->programFolder(), *launcher, dialogs);
    window.listen(*bus);
    QObject::connect(&shutdown, &ShutdownListener::shutdownRequested, &window, &QWidget::close);
    // Connected before showAdapterArgument below, or the trace would miss the first adapter. Only
    // the first line of the text is traced.
    if (lcWindow().isDebugEnabled()) {
        QObject::connect(&window, &AdapterDetailsWindow::adapterShown, &window, [&window](qint64 index) {
            trace(lcWindow(), "vantori",
                  QStringLiteral("shows adapter %1: %2").arg(index).arg(window.text().section(u'\n', 0, 0)));
        });
        QObject::connect(&window, &AdapterDetailsWindow::broughtToFront, &window,
                         [] { trace(lcWindow(), "vantori", QStringLiteral("in front")); });
    }
    window.show();
    // value(1) gives an empty string when there is no argument, where indexing would go out of
    // bounds.
    window.showAdapterArgument(arguments.value(1));
    QApplication::setQuitOnLastWindowClosed(true);
    const int status = QApplication::exec();
    // Released as soon as the loop has ended and bus messages are no longer handled, without
    // waiting for the objects above to be destroyed.
    lock->release();
    if (lcWindow().isDebugEnabled())
        trace(lcWindow(), "vantori", QStringLiteral("closed"));
    return status;
}
