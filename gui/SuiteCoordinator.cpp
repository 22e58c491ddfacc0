// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/SuiteCoordinator.h"

#include "core/Translate.h"

#include "platform/ExecutableName.h"
#include "gui/DialogService.h"
#include "platform/LocalPath.h"
#include "platform/InstanceLock.h"
#include "platform/MessageBus.h"
#include "platform/ProcessFinder.h"
#include "platform/ProgramLauncher.h"
#include "core/Settings.h"
#include "core/SettingsStore.h"
#include "platform/SystemInfo.h"
#include "platform/Windows1252.h"
#include "platform/Windows1252.h"

#include <QFileInfo>

namespace vantor {

namespace {

// Checks the installation and start conditions of one suite program, and signals or starts the
// others. A dependent program enters through startDependentProgram, which registers its messages,
// checks the files and then settles arguments, tray launcher and lock into a verdict. The open
// methods share one path: broadcast to a running copy, otherwise start the executable with
// parameters that carry the same request. Which checks apply, and in what order, comes from the
// SuiteProgram row in m_self.
std::vector<std::string> toStd(const QStringList &list)
{
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(list.size()));
    for (const QString &item : list)
        out.push_back(item.toStdString());
    return out;
}

} // namespace

// Everything is kept by reference, the program row included, so all of it must outlive the
// coordinator.
SuiteCoordinator::SuiteCoordinator(const SuiteProgram &self, SystemInfo &system, ProcessFinder &processes,
                                   MessageBus &bus, ProgramLauncher &launcher, DialogService &dialogs,
                                   SettingsStore &settings)
    : m_self(self)
    , m_system(system)
    , m_processes(processes)
    , m_bus(bus)
    , m_launcher(launcher)
    , m_dialogs(dialogs)
    , m_settings(settings)
{
}

void SuiteCoordinator::registerMessages()
{
    for (const MessageRegistration &message : m_self.messages) {
        const QString name = QString::fromLatin1(message.name);
        if (message.perUser)
            m_bus.registerUserMessage(name);
        else
            m_bus.registerMessage(name);
    }
}

bool SuiteCoordinator::isProgramRunning(const SuiteProgram &program) const
{
    return m_processes.isProcessRunning(executableFileName(program.executable), m_system.userName(),
                                        NameMatch::Exact, OwnerMatch::GivenUser);
}

QString SuiteCoordinator::executablePath(const SuiteProgram &program) const
{
    // The two parts are joined without a separator, so the folder has to end with one.
    return m_system.programFolder() + executableFileName(program.executable);
}

bool SuiteCoordinator::executableExists(const SuiteProgram &program) const
{
    return QFileInfo(executablePath(program)).isFile();
}

void SuiteCoordinator::broadcastUser(const char *name, std::int64_t argument)
{
    // The user's name is put before the message name, which keeps the broadcast to this user's
    // programs.
    m_bus.broadcast(m_bus.userName() + QString::fromLatin1(name), 0, argument);
}

QString SuiteCoordinator::downloadPage() const
{
    return QString::fromStdString(downloadPageAddress(readSettingString(m_settings, "UpdateServiceAddress")));
}

bool SuiteCoordinator::checkInstallation()
{
    const std::string ownName = programNameOf(QFileInfo(m_system.programPath()).fileName());
    const QString folder = m_system.programFolder();
    // Each name that installationComplete asks about is looked up as a plain file in the program's
    // folder; a directory of that name doesn't count.
    const bool complete = installationComplete(m_self, ownName, [&folder](const std::string &executable) {
        return QFileInfo(folder + executableFileName(executable.c_str())).isFile();
    });
    if (complete)
        return true;

    if (m_dialogs.message(MessageIcon::Error, translate("SuitePrograms", kInstallationCorruptedText), {DialogButton::OK, DialogButton::Cancel}) !=
        DialogButton::OK)
        return false;
    // The shutdown broadcast below would close the configuration utility,
    // which may hold unsaved edits: the user closes it first.
    if (m_self.id == SuiteProgramId::Vantor) {
        // OK asks again for as long as the configuration utility still runs; any other answer
        // leaves without opening the page or sending the shutdown message.
        while (isProgramRunning(suiteProgramOf(SuiteProgramId::Vantorc))) {
            if (m_dialogs.message(MessageIcon::Information, translate("SuitePrograms", kCloseConfigurationText),
                                  {DialogButton::OK, DialogButton::Cancel}) != DialogButton::OK)
                return false;
        }
    }
    m_launcher.open(downloadPage());
    broadcastUser(kShutdownMessage, 0);
    return false;
}

// Pass null when the lock has not been taken yet. The release comes before the error box, so the
// lock isn't held while the user reads it.
void SuiteCoordinator::refuse(InstanceLock *lockToRelease)
{
    if (lockToRelease)
        lockToRelease->release();
    m_dialogs.error(translate("SuitePrograms", m_self.standaloneError));
}

// The row decides whether conditions are tested before or after the lock. Tested after it, a
// second start can still hand over to the running copy even when its own conditions would fail;
// tested before it, such a start is refused without touching the lock.
SuiteCoordinator::StartVerdict SuiteCoordinator::checkStartConditions(const QStringList &arguments,
                                                                       InstanceLock &lock)
{
    const std::vector<std::string> args = toStd(arguments);
    // Runs at just one of the two places below. Arguments are tested first, and the process search
    // is skipped when they fail or the tray launcher isn't needed.
    const auto conditionsMet = [&] {
        return startArgumentsAccepted(m_self, args) &&
               (!m_self.needsTrayLauncher || isProgramRunning(suiteProgramOf(SuiteProgramId::Vantor)));
    };

    if (m_self.argumentsBeforeLock && !conditionsMet()) {
        refuse(nullptr);
        return StartVerdict::Refused;
    }
    // A row with an empty semaphore name skips the lock. Any state other than HeldByOther goes on,
    // so a lock that can't be had doesn't stop the program.
    if (*m_self.semaphore && lock.tryAcquire() == InstanceLock::State::HeldByOther) {
        const std::optional<std::int64_t> parameter = handOverParameter(m_self, args);
        // A second start without a usable adapter index has nothing to hand
        // over. The tray launcher may well run: the box names the argument.
        if (!parameter) {
            // The program name is already removed, so arguments[1] is the second real argument;
            // with fewer than two there is none to name.
            m_dialogs.error(badAdapterArgumentText(arguments.size() < 2 ? std::nullopt
                                                                        : std::optional(toWindows1252(arguments[1]))));
            return StartVerdict::Refused;
        }
        // A row without a hand-over message sends nothing, yet this start still ends as
        // HandedOver.
        if (*m_self.handOverMessage)
            broadcastUser(m_self.handOverMessage, *parameter);
        return StartVerdict::HandedOver;
    }
    if (!m_self.argumentsBeforeLock && !conditionsMet()) {
        refuse(&lock);
        return StartVerdict::Refused;
    }
    return StartVerdict::Run;
}

SuiteCoordinator::StartVerdict SuiteCoordinator::startDependentProgram(const QStringList &arguments,
                                                                        InstanceLock &lock)
{
    registerMessages();
    // A failed check ends the start before the lock is tried, so there is nothing to release.
    if (!checkInstallation())
        return StartVerdict::Refused;
    return checkStartConditions(arguments, lock);
}

void SuiteCoordinator::open(const SuiteProgram &program, const char *message, std::int64_t argument,
                            const std::string &parameters)
{
    // The running copy is looked for first, so it gets its message even if its executable is no
    // longer in the folder.
    if (isProgramRunning(program)) {
        broadcastUser(message, argument);
        return;
    }
    if (!executableExists(program)) {
        m_dialogs.error(translate("SuitePrograms", program.notFoundError));
        return;
    }
    // The parameters carry file names ("LastVXFFile"): bytes of the file system.
    m_launcher.startProgram(executablePath(program), pathFromLocalBytes(parameters));
}

void SuiteCoordinator::openConfigurationUtility()
{
    // Read now, not from the launcher's loaded settings: a file handed over
    // by a second start is stored just before this is called.
    const std::string lastFile = readSettingString(m_settings, "LastVXFFile");
    open(suiteProgramOf(SuiteProgramId::Vantorc), kConfigMessage, kConfigMessageFront,
         configUtilityParameters(lastFile));
}

void SuiteCoordinator::openAdapterDetails(std::int32_t index)
{
    // The index travels both ways: as the message argument for a running copy and in the
    // parameters for a new one.
    open(suiteProgramOf(SuiteProgramId::Vantori), kIPMessage, index, adapterDetailsParameters(index));
}

void SuiteCoordinator::openVersionDetails(bool userRequested)
{
    // userRequested only changes what a running copy is told; a fresh start gets the same
    // parameters either way.
    open(suiteProgramOf(SuiteProgramId::Vantorv), kVerMessage, userRequested ? kVerMessageReloadFront : kVerMessageFront,
         versionDetailsParameters());
}

bool SuiteCoordinator::startTrayLauncherUnlessRunning()
{
    const SuiteProgram &tray = suiteProgramOf(SuiteProgramId::Vantor);
    // False therefore means either that it already runs or that starting it failed.
    if (isProgramRunning(tray))
        return false;
    return m_launcher.startProgram(executablePath(tray), QString());
}

} // namespace vantor
