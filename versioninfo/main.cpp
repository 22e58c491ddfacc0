// SPDX-License-Identifier: GPL-3.0-or-later
// Vantorv: installed and latest versions of Tera Term, Vantor and Penwright.
#include "core/HelpContexts.h"
#include "core/SuitePrograms.h"
#include "gui/Diagnostics.h"
#include "gui/HelpPages.h"
#include "gui/QtDialogService.h"
#include "gui/ShutdownListener.h"
#include "gui/SuiteCoordinator.h"
#include "platform/BinaryFileVersionReader.h"
#include "services/EndOfSupportMarker.h"
#include "platform/ProgramStart.h"
#include "platform/SuiteEnvironment.h"
#include "platform/PlatformObjects.h"
#include "platform/Windows1252.h"
#include "platform/registry/RegistrySettingsKey.h"
#include "gui/BringToFront.h"
#include "versioninfo/VersionDetailsWindow.h"
#include "gui/Translations.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

using namespace vantor;

namespace {

// A line when the window shows and one per suite message, for end-to-end
// tests (gui/Diagnostics.h).
Q_LOGGING_CATEGORY(lcWindow, "vantor.versioninfo.window", QtInfoMsg)
Q_LOGGING_CATEGORY(lcMessages, "vantor.versioninfo.messages", QtInfoMsg)

} // namespace

int main(int argc, char *argv[])
{
    if (const std::optional<int> done = ProgramStart::check(argc, argv, SuiteProgramId::Vantorv))
        return *done;
    QApplication app(argc, argv);
    vantor::installTranslations();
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
    // Without a browser the desktop only writes to standard error: tell the user.
    launcher.setOpenFailedHandler([&dialogs](const QString &, const QString &message) {
        dialogs.error(message);
    });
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
    addHelpKey(window, help::kVersionDetails, system.programFolder(), launcher, dialogs);
    QObject::connect(&shutdown, &ShutdownListener::shutdownRequested, &window, &QWidget::close);
    const QString verMessage = bus.userName() + QLatin1String(kVerMessage);
    QObject::connect(&bus, &MessageBus::received, &window, [&](const QString &name, qint64, qint64 argument) {
        if (name == verMessage)
            window.onVersionMessage(argument);
    });
    window.load();
    window.show();
    bringToFront(&window);
    trace(lcWindow(), "vantorv", QStringLiteral("window shown"));
    if (lcMessages().isDebugEnabled()) {
        QObject::connect(&bus, &MessageBus::received, &window, [&](const QString &name, qint64, qint64 argument) {
            trace(lcMessages(), "vantorv", QStringLiteral("%1 %2").arg(name).arg(argument));
        });
    }
    const int status = QApplication::exec();
    lock.release();
    return status;
}
