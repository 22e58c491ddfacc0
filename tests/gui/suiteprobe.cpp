// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the programs of the suite, for tests with real processes.
// Copied into a folder under the names of the suite's executables, it acts as
// the program whose name it has:
//
//   vantor                 prints "ready", then waits for a shutdown message
//   vantorc, vantori, ...  runs the dependent program's start with the real
//                          instance lock, session bus and process finder and
//                          prints "running", "handed over" or "refused";
//                          while running it prints every message it hears
//                          as "NAME WPARAM LPARAM"
//
// Every copy prints "shutdown" and ends when told to close. A message box is
// printed as "box: TEXT" (CR as "\r") and answered as if closed.
#include "platform/linux/DBusMessageBus.h"
#include "platform/InstanceLock.h"
#include "core/MemorySettingsStore.h"
#include "platform/ProcessFinder.h"
#include "platform/ProgramLauncher.h"
#include "tests/support/ScriptedDialogService.h"
#include "gui/ShutdownListener.h"
#include "gui/SuiteCoordinator.h"
#include "core/SuitePrograms.h"
#include "platform/SystemInfo.h"
#include "tests/support/RecordingProgramLauncher.h"
#include "platform/linux/LinuxSystemInfo.h"
#include "platform/linux/LinuxInstanceLock.h"
#include "platform/linux/LinuxProcessFinder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

using namespace vantor;

namespace {

void printLine(const QString &line)
{
    QTextStream out(stdout);
    out << line << '\n';
    out.flush();
}

class PrintingDialogService : public ScriptedDialogService
{
public:
    DialogButton showMessage(const MessageRequest &request) override
    {
        printLine(QStringLiteral("box: ") +
                  QString(request.text.text())
                      .replace(QLatin1Char('\r'), QLatin1String("\\r")));
        return ScriptedDialogService::showMessage(request);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    LinuxSystemInfo system;
    const SuiteProgram *self = findSuiteProgram(QFileInfo(system.programPath()).fileName().toStdString());
    if (!self) {
        std::fputs("suiteprobe: run it under the name of a program of the suite\n", stderr);
        return 2;
    }

    DBusMessageBus bus(system.userName());
    ShutdownListener shutdown(bus);
    QObject::connect(&shutdown, &ShutdownListener::shutdownRequested, &app, [&app] {
        printLine(QStringLiteral("shutdown"));
        app.quit();
    });
    if (self->id == SuiteProgramId::Vantor) {
        printLine(QStringLiteral("ready"));
        return app.exec();
    }

    LinuxProcessFinder processes;
    RecordingProgramLauncher launcher;
    PrintingDialogService dialogs;
    MemorySettingsStore settings;
    LinuxInstanceLock lock(system.userName(), QString::fromLatin1(self->semaphore));
    SuiteCoordinator coordinator(*self, system, processes, bus, launcher, dialogs, settings);
    switch (coordinator.startDependentProgram(app.arguments().mid(1), lock)) {
    case SuiteCoordinator::StartVerdict::HandedOver:
        printLine(QStringLiteral("handed over"));
        return 0;
    case SuiteCoordinator::StartVerdict::Refused:
        printLine(QStringLiteral("refused"));
        return 1;
    case SuiteCoordinator::StartVerdict::Run:
        break;
    }
    QObject::connect(&bus, &MessageBus::received, &app, [](const QString &name, qint64 senderId, qint64 argument) {
        if (!name.endsWith(QLatin1String(kShutdownMessage)))
            printLine(QStringLiteral("%1 %2 %3").arg(name).arg(senderId).arg(argument));
    });
    printLine(QStringLiteral("running"));
    return app.exec();
}
