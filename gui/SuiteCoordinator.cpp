// SPDX-License-Identifier: GPL-3.0-or-later
#include "SuiteCoordinator.h"

#include "DialogService.h"
#include "InstanceLock.h"
#include "MessageBus.h"
#include "ProcessFinder.h"
#include "ProgramLauncher.h"
#include "Settings.h"
#include "SettingsStore.h"
#include "SystemInfo.h"
#include "TextRegistryStore.h"

#include <QFileInfo>

namespace vantor {

namespace {

std::vector<std::string> toStd(const QStringList &list)
{
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(list.size()));
    for (const QString &item : list)
        out.push_back(item.toStdString());
    return out;
}

} // namespace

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

void SuiteCoordinator::RegisterMessages()
{
    for (const MessageRegistration &message : m_self.messages) {
        const QString name = QString::fromLatin1(message.name);
        if (message.perUser)
            m_bus.registerUserMessage(name);
        else
            m_bus.registerMessage(name);
    }
}

bool SuiteCoordinator::IsProgramRunning(const SuiteProgram &program) const
{
    return m_processes.IsProcessRunning(QString::fromLatin1(program.executable), m_system.userName(),
                                        NameMatch::Exact, OwnerMatch::GivenUser);
}

QString SuiteCoordinator::ExecutablePath(const SuiteProgram &program) const
{
    return m_system.programFolder() + QString::fromLatin1(program.executable);
}

bool SuiteCoordinator::executableExists(const SuiteProgram &program) const
{
    return QFileInfo(ExecutablePath(program)).isFile();
}

void SuiteCoordinator::broadcastUser(const char *name, std::int64_t lParam)
{
    m_bus.broadcast(m_bus.userName() + QString::fromLatin1(name), 0, lParam);
}

QString SuiteCoordinator::DownloadPage() const
{
    return QString::fromStdString(DownloadPageAddress(ReadSettingString(m_settings, "UpdateServiceAddress")));
}

bool SuiteCoordinator::CheckInstallation()
{
    const std::string ownName = QFileInfo(m_system.programPath()).fileName().toStdString();
    const QString folder = m_system.programFolder();
    const bool complete = InstallationComplete(m_self, ownName, [&folder](const std::string &executable) {
        return QFileInfo(folder + QString::fromStdString(executable)).isFile();
    });
    if (complete)
        return true;

    if (m_dialogs.message(MessageIcon::Error, kInstallationCorruptedText, {DialogButton::OK, DialogButton::Cancel}) !=
        DialogButton::OK)
        return false;
    // The shutdown broadcast below would close the configuration utility,
    // which may hold unsaved edits: the user closes it first.
    if (m_self.id == SuiteProgramId::Vantor) {
        while (IsProgramRunning(SuiteProgramOf(SuiteProgramId::Vantorc))) {
            if (m_dialogs.message(MessageIcon::Information, kCloseConfigurationText,
                                  {DialogButton::OK, DialogButton::Cancel}) != DialogButton::OK)
                return false;
        }
    }
    m_launcher.open(DownloadPage());
    broadcastUser(kShutdownMessage, 0);
    return false;
}

void SuiteCoordinator::refuse(InstanceLock *lockToRelease)
{
    if (lockToRelease)
        lockToRelease->release();
    m_dialogs.error(m_self.standaloneError);
}

SuiteCoordinator::StartVerdict SuiteCoordinator::CheckStartConditions(const QStringList &arguments,
                                                                       InstanceLock &lock)
{
    const std::vector<std::string> args = toStd(arguments);
    const auto conditionsMet = [&] {
        return StartArgumentsAccepted(m_self, args) &&
               (!m_self.needsTrayLauncher || IsProgramRunning(SuiteProgramOf(SuiteProgramId::Vantor)));
    };

    if (m_self.argumentsBeforeLock && !conditionsMet()) {
        refuse(nullptr);
        return StartVerdict::Refused;
    }
    if (*m_self.semaphore && lock.tryAcquire() == InstanceLock::State::HeldByOther) {
        const std::optional<std::int64_t> parameter = HandOverParameter(m_self, args);
        // A second start without a usable adapter index has nothing to hand
        // over: it is refused like a first start with bad arguments.
        if (!parameter) {
            refuse(nullptr);
            return StartVerdict::Refused;
        }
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

SuiteCoordinator::StartVerdict SuiteCoordinator::StartDependentProgram(const QStringList &arguments,
                                                                        InstanceLock &lock)
{
    RegisterMessages();
    if (!CheckInstallation())
        return StartVerdict::Refused;
    return CheckStartConditions(arguments, lock);
}

void SuiteCoordinator::open(const SuiteProgram &program, const char *message, std::int64_t lParam,
                            const std::string &parameters)
{
    if (IsProgramRunning(program)) {
        broadcastUser(message, lParam);
        return;
    }
    if (!executableExists(program)) {
        m_dialogs.error(program.notFoundError);
        return;
    }
    m_launcher.startProgram(ExecutablePath(program), TextRegistryStore::fromWindows1252(parameters));
}

void SuiteCoordinator::OpenConfigurationUtility()
{
    // Read now, not from the launcher's loaded settings: a file handed over
    // by a second start is stored just before this is called.
    const std::string lastFile = ReadSettingString(m_settings, "LastVXFFile");
    open(SuiteProgramOf(SuiteProgramId::Vantorc), kConfigMessage, kConfigMessageFront,
         ConfigUtilityParameters(lastFile));
}

void SuiteCoordinator::OpenAdapterDetails(std::int32_t index)
{
    open(SuiteProgramOf(SuiteProgramId::Vantori), kIPMessage, index, AdapterDetailsParameters(index));
}

void SuiteCoordinator::OpenVersionDetails(bool userRequested)
{
    open(SuiteProgramOf(SuiteProgramId::Vantorv), kVerMessage, userRequested ? kVerMessageReloadFront : kVerMessageFront,
         VersionDetailsParameters());
}

bool SuiteCoordinator::StartTrayLauncherUnlessRunning()
{
    const SuiteProgram &tray = SuiteProgramOf(SuiteProgramId::Vantor);
    if (IsProgramRunning(tray))
        return false;
    return m_launcher.startProgram(ExecutablePath(tray), QString());
}

} // namespace vantor
