// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/TrayStartup.h"

#include "platform/ExecutableName.h"
#include "platform/InstanceLock.h"
#include "platform/LocalPath.h"
#include "platform/MessageBus.h"
#include "platform/ProcessFinder.h"
#include "platform/Windows1252.h"
#include "core/Settings.h"
#include "core/SuitePrograms.h"

namespace vantor {

namespace {
const QString kOpenSwitch = QStringLiteral("-open");
const QString kEditSwitch = QStringLiteral("-edit");
const QString kStartupSwitch = QStringLiteral("-startup");
} // namespace

TrayStartup::TrayStartup(SettingsStore &settings, MessageBus &bus, ProcessFinder &processes, InstanceLock &lock,
                         FileExists fileExists)
    : m_settings(settings)
    , m_bus(bus)
    , m_processes(processes)
    , m_lock(lock)
    , m_fileExists(std::move(fileExists))
{
}

QString TrayStartup::fileSwitch(const QStringList &arguments, const FileExists &fileExists)
{
    // Switches compare with letter case; arguments after the file are ignored.
    if (arguments.size() < 2 || (arguments[0] != kOpenSwitch && arguments[0] != kEditSwitch))
        return {};
    return fileExists(arguments[1]) ? arguments[1] : QString();
}

bool TrayStartup::configurationUtilityRuns() const
{
    return m_processes.isProcessRunning(executableFileName(suiteProgramOf(SuiteProgramId::Vantorc).executable),
                                        m_bus.userName(), NameMatch::Exact, OwnerMatch::GivenUser);
}

bool TrayStartup::handToConfigurationUtility(const QString &file)
{
    if (!configurationUtilityRuns())
        return false;
    writePath("VXFFile2Edit", file);
    send(kConfigMessage, kConfigMessageOpenFile);
    return true;
}

void TrayStartup::send(const char *message, std::int64_t argument)
{
    m_bus.broadcast(m_bus.userName() + QString::fromLatin1(message), m_bus.ownHandle(), argument);
}

void TrayStartup::writePath(const char *name, const QString &path)
{
    // A failed write is not reported: the running copy then simply keeps its file.
    writeSettingString(m_settings, name, localPathBytes(path));
}

TrayStartupResult TrayStartup::run(const QStringList &arguments)
{
    TrayStartupResult result;
    const bool kill2ndInstance = readKill2ndInstance(m_settings);

    for (const char *name : {kVantorMessage, kKillMessage, kConfigMessage})
        m_bus.registerUserMessage(QString::fromLatin1(name));

    // A lock that cannot be had at all counts as a first start, as a
    // semaphore that cannot be created does.
    result.secondStart = m_lock.tryAcquire() == InstanceLock::State::HeldByOther;
    const QString file = fileSwitch(arguments, m_fileExists);
    const bool editing = !file.isEmpty() && arguments[0] == kEditSwitch;

    if (result.secondStart && !kill2ndInstance) {
        // Hand everything to the running copy and end.
        if (arguments.size() >= 2 && m_fileExists(arguments[1])) {
            if (!file.isEmpty() && !handToConfigurationUtility(file)) {
                writePath("LastVXFFile", file);
                send(kVantorMessage, editing ? kVantorMessageEditFile : kVantorMessageLoadFile);
            }
            // Any other switch with a file: nothing to hand over.
        } else {
            send(kVantorMessage, kVantorMessageAlreadyRunning);
        }
        return result;
    }

    result.run = true;
    if (result.secondStart) {
        // Replace the running copy; it ends without closing the suite.
        send(kKillMessage, 0);
        result.lockPending = true;
        if (!file.isEmpty() && !handToConfigurationUtility(file)) {
            writePath("LastVXFFile", file);
            result.announceNextLoad = !editing;
            result.openConfigurationAfterStart = editing;
        }
        return result;
    }

    if (arguments.size() == 1 && arguments[0] == kStartupSwitch) {
        result.startedAtLogon = true;
    } else if (arguments.size() == 2 && !file.isEmpty()) {
        writePath("LastVXFFile", file);
        result.announceNextLoad = !editing;
        result.openConfigurationAfterStart = editing;
    }
    return result;
}

} // namespace vantor
