// SPDX-License-Identifier: GPL-3.0-or-later
// Vantorv: installed and latest versions of Tera Term, Vantor and Penwright.
#include "core/HelpContexts.h"
#include "core/SuitePrograms.h"
#include "gui/Diagnostics.h"
#include "gui/HelpPages.h"
#include "gui/QtDialogService.h"
#include "gui/ProgramBasics.h"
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

// Starts the version window and keeps it running until it closes. An early check and the suite
// coordinator can each end the start before any window exists. The services are locals declared
// before the window because it is handed references and pointers to them, so they must outlive it.
// Bus messages then drive the window: shutdown messages close it, and the version message is
// passed on to it.
int main(int argc, char *argv[])
{
    // Runs before QApplication is created, so a start that is settled here ends with the given
    // exit code and without any GUI set up.
    if (const std::optional<int> done = ProgramStart::check(argc, argv, SuiteProgramId::Vantorv))
        return *done;
    QApplication app(argc, argv);
    vantor::installTranslations();
    QApplication::setApplicationName(QString::fromLatin1(kVersionAppTitle));

    QtDialogService dialogs;
    ProgramBasics basics(SuiteProgramId::Vantorv, dialogs);
    MessageBus &bus = *basics.bus;
    // The shutdown messages close the window from the start on.
    ShutdownListener shutdown(bus);
    InstanceLock &lock = *basics.lock;
    // A verdict other than Run ends this process with status 0 before the window is built.
    if (basics.coordinator->startDependentProgram(basics.arguments, lock) != SuiteCoordinator::StartVerdict::Run)
        return 0;
    SystemInfo &system = *basics.system;
    ProgramLauncher &launcher = *basics.launcher;

    BinaryFileVersionReader versions;
    EndOfSupportMarker marker(*basics.registry);
    const VersionDetailsServices services{
        *basics.settings, systemSettingsEnvironment(system), versions, &marker, *basics.processes, system, launcher, bus,
        dialogs,
    };
    VersionDetailsWindow window(services);
    addHelpKey(window, help::kVersionDetails, system.programFolder(), launcher, dialogs);
    QObject::connect(&shutdown, &ShutdownListener::shutdownRequested, &window, &QWidget::close);
    // The name starts with the bus's user name, so a version message sent under another user's
    // name does not match.
    const QString verMessage = bus.userName() + QLatin1String(kVerMessage);
    QObject::connect(&bus, &MessageBus::received, &window, [&](const QString &name, qint64, qint64 argument) {
        if (name == verMessage)
            window.onVersionMessage(argument);
    });
    // Filled before it is shown, so the window does not first appear without its version data. The
    // version message is already connected at this point.
    window.load();
    window.show();
    bringToFront(&window);
    trace(lcWindow(), "vantorv", QStringLiteral("window shown"));
    // The category starts at info level, so this second connection is made only when logging rules
    // turn debug on. It traces each received message, not just the version message.
    if (lcMessages().isDebugEnabled()) {
        QObject::connect(&bus, &MessageBus::received, &window, [&](const QString &name, qint64, qint64 argument) {
            trace(lcMessages(), "vantorv", QStringLiteral("%1 %2").arg(name).arg(argument));
        });
    }
    const int status = QApplication::exec();
    // Given up as soon as the event loop has ended, while the objects in basics still exist.
    lock.release();
    return status;
}
