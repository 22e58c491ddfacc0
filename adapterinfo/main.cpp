// SPDX-License-Identifier: GPL-3.0-or-later
// Vantori: the details of one network adapter, opened from the tray
// launcher's "IP Addresses" submenu.
#include "adapterinfo/AdapterDetailsWindow.h"
#include "core/SuitePrograms.h"
#include "gui/QtDialogService.h"
#include "gui/ShutdownListener.h"
#include "gui/SuiteCoordinator.h"
#include "platform/PlatformObjects.h"
#include "platform/ProgramStart.h"
#include "platform/registry/RegistrySettingsKey.h"

#include <QApplication>
#include <QFontDatabase>

#include <cstdio>

using namespace vantor;

namespace {

// VANTOR_TRACE=1 prints a line whenever an adapter is shown and when another
// start brings the window forward, for end-to-end tests.
void trace(const QString &line)
{
    std::fprintf(stderr, "vantori: %s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace

int main(int argc, char *argv[])
{
    if (const std::optional<int> done = ProgramStart::check(argc, argv, SuiteProgramId::Vantori))
        return *done;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QLatin1String(AdapterDetailsWindow::kCaption));
    const bool tracing = qEnvironmentVariableIntValue("VANTOR_TRACE") != 0;

    const std::unique_ptr<SystemInfo> system = makeSystemInfo();
    const std::unique_ptr<RegistryStore> registry = makeUserRegistry();
    RegistrySettingsKey settings(*registry);
    const std::unique_ptr<MessageBus> bus = makeMessageBus(system->userName());
    QtDialogService dialogs;
    const std::unique_ptr<ProgramLauncher> launcher = makeProgramLauncher();
    const std::unique_ptr<ProcessFinder> processes = makeProcessFinder();
    SuiteCoordinator coordinator(suiteProgramOf(SuiteProgramId::Vantori), *system, *processes, *bus, *launcher,
                                 dialogs, settings);
    const std::unique_ptr<InstanceLock> lock =
        makeInstanceLock(system->userName(), QString::fromLatin1(suiteProgramOf(SuiteProgramId::Vantori).semaphore));
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    // Messages, the installation check, the lock (a second start hands its
    // adapter index to the running copy) and the tray launcher.
    const SuiteCoordinator::StartVerdict verdict = coordinator.startDependentProgram(arguments, *lock);
    if (verdict != SuiteCoordinator::StartVerdict::Run) {
        if (tracing)
            trace(verdict == SuiteCoordinator::StartVerdict::HandedOver ? QStringLiteral("handed over")
                                                                        : QStringLiteral("refused"));
        return 0;
    }

    ShutdownListener shutdown(*bus);
    const std::unique_ptr<NetworkAdapters> adapters = makeNetworkAdapters(*launcher);
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    if (font.family().isEmpty())
        font = QApplication::font();
    AdapterDetailsWindow window(*adapters, font);
    window.listen(*bus);
    QObject::connect(&shutdown, &ShutdownListener::shutdownRequested, &window, &QWidget::close);
    if (tracing) {
        QObject::connect(&window, &AdapterDetailsWindow::adapterShown, &window, [&window](qint64 index) {
            trace(QStringLiteral("shows adapter %1: %2").arg(index).arg(window.text().section(u'\n', 0, 0)));
        });
        QObject::connect(&window, &AdapterDetailsWindow::broughtToFront, &window,
                         [] { trace(QStringLiteral("in front")); });
    }
    window.show();
    window.showAdapterArgument(arguments.value(1));
    QApplication::setQuitOnLastWindowClosed(true);
    const int status = QApplication::exec();
    lock->release();
    if (tracing)
        trace(QStringLiteral("closed"));
    return status;
}
