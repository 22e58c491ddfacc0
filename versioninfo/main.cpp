// SPDX-License-Identifier: GPL-3.0-or-later
// Vantorv: installed and latest versions of Tera Term, Vantor and Penwright.
#include "core/SuitePrograms.h"
#include "gui/QtDialogService.h"
#include "gui/ShutdownListener.h"
#include "gui/SuiteCoordinator.h"
#include "platform/BinaryFileVersionReader.h"
#include "platform/EndOfSupportMarker.h"
#include "platform/ProgramStart.h"
#include "platform/SuiteEnvironment.h"
#include "platform/PlatformObjects.h"
#include "platform/registry/RegistrySettingsKey.h"
#include "gui/BringToFront.h"
#include "versioninfo/VersionDetailsWindow.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

using namespace vantor;

int main(int argc, char *argv[])
{
    if (const std::optional<int> done = ProgramStart::check(argc, argv, SuiteProgramId::Vantorv))
        return *done;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(kVersionAppTitle));

    const std::unique_ptr<SystemInfo> systemInfo = makeSystemInfo();
    SystemInfo &system = *systemInfo;
    const std::unique_ptr<RegistryStore> userRegistry = makeUserRegistry();
    RegistryStore &registry = *userRegistry;
    RegistrySettingsKey settings(registry);
    const std::unique_ptr<MessageBus> messageBus = makeMessageBus(system.userName());
    MessageBus &bus = *messageBus;
    QtDialogService dialogs;
    const std::unique_ptr<ProgramLauncher> programLauncher = makeProgramLauncher();
    ProgramLauncher &launcher = *programLauncher;
    const std::unique_ptr<ProcessFinder> processFinder = makeProcessFinder();
    ProcessFinder &processes = *processFinder;
    // The shutdown messages close the window from the start on.
    ShutdownListener shutdown(bus);
    SuiteCoordinator coordinator(suiteProgramOf(SuiteProgramId::Vantorv), system, processes, bus, launcher, dialogs,
                                 settings);
    const std::unique_ptr<InstanceLock> instanceLock =
        makeInstanceLock(system.userName(), QString::fromLatin1(suiteProgramOf(SuiteProgramId::Vantorv).semaphore));
    InstanceLock &lock = *instanceLock;
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    if (coordinator.startDependentProgram(arguments, lock) != SuiteCoordinator::StartVerdict::Run)
        return 0;

    BinaryFileVersionReader versions;
    EndOfSupportMarker marker(registry);
    const VersionDetailsServices services{
        settings, systemSettingsEnvironment(system), versions, &marker, processes, system, launcher, bus, dialogs,
    };
    VersionDetailsWindow window(services);
    QObject::connect(&shutdown, &ShutdownListener::shutdownRequested, &window, &QWidget::close);
    const QString verMessage = bus.userName() + QLatin1String(kVerMessage);
    QObject::connect(&bus, &MessageBus::received, &window, [&](const QString &name, qint64, qint64 argument) {
        if (name == verMessage)
            window.onVersionMessage(argument);
    });
    window.load();
    window.show();
    bringToFront(&window);
    if (qEnvironmentVariableIntValue("VANTOR_TRACE") != 0) {
        std::fprintf(stderr, "vantorv: window shown\n");
        std::fflush(stderr);
        QObject::connect(&bus, &MessageBus::received, &window, [&](const QString &name, qint64, qint64 argument) {
            std::fprintf(stderr, "vantorv: %s %lld\n", name.toLocal8Bit().constData(),
                         static_cast<long long>(argument));
            std::fflush(stderr);
        });
    }
    const int status = QApplication::exec();
    lock.release();
    return status;
}
