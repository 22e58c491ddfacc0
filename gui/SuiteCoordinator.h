// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SuitePrograms.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace vantor {

class DialogService;
class InstanceLock;
class MessageBus;
class ProcessFinder;
class ProgramLauncher;
class SettingsStore;
class SystemInfo;

// How a program of the suite finds, starts and signals the others, seen from
// one program (`self`): the installation check, the start conditions of the
// programs that depend on the tray launcher, and the tray launcher's ways of
// opening them. Failures the user must know about are shown through the
// dialog service; the caller only learns whether to go on.
class SuiteCoordinator
{
public:
    enum class StartVerdict {
        Run,        // go on; the lock is held (or cannot be had here at all)
        HandedOver, // another copy runs and was told; end
        Refused,    // told the user why; end
    };

    SuiteCoordinator(const SuiteProgram &self, SystemInfo &system, ProcessFinder &processes, MessageBus &bus,
                     ProgramLauncher &launcher, DialogService &dialogs, SettingsStore &settings);

    const SuiteProgram &program() const { return m_self; }

    // Listens for the messages of the program's row.
    void registerMessages();

    // Whether the program runs for this user (exact executable name).
    bool isProgramRunning(const SuiteProgram &program) const;
    // The program's executable in this program's folder.
    QString executablePath(const SuiteProgram &program) const;

    // True when the suite is complete. Otherwise asks the user, and on OK
    // (the tray launcher first waits until the configuration utility is
    // closed) opens the download page and tells every program of this user
    // to close; returns false either way: the caller ends.
    bool checkInstallation();
    // The download page from the "UpdateServiceAddress" setting.
    QString downloadPage() const;

    // Start conditions of a program that needs the tray launcher, after
    // CheckInstallation: its arguments, the tray launcher running for this
    // user, and its single-instance lock (a second start hands over to the
    // running copy). `arguments` excludes the program name. A refusal after
    // the lock was taken gives it back.
    StartVerdict checkStartConditions(const QStringList &arguments, InstanceLock &lock);
    // The whole start of such a program: RegisterMessages, CheckInstallation
    // (Refused when it fails), CheckStartConditions.
    StartVerdict startDependentProgram(const QStringList &arguments, InstanceLock &lock);

    // The tray launcher's ways of opening the others: signal the running copy,
    // else start the executable, else tell the user it is missing.
    void openConfigurationUtility();
    void openAdapterDetails(std::int32_t index);
    void openVersionDetails(bool userRequested);

    // The configuration utility after the user cancelled its closing: it
    // starts the tray launcher from its folder when that does not run for
    // this user. Returns whether it started it.
    bool startTrayLauncherUnlessRunning();

private:
    void broadcastUser(const char *name, std::int64_t argument);
    bool executableExists(const SuiteProgram &program) const;
    void refuse(InstanceLock *lockToRelease);
    // Running: signal it; else start it with `parameters` when it exists;
    // else its not-found error.
    void open(const SuiteProgram &program, const char *message, std::int64_t argument, const std::string &parameters);

    const SuiteProgram &m_self;
    SystemInfo &m_system;
    ProcessFinder &m_processes;
    MessageBus &m_bus;
    ProgramLauncher &m_launcher;
    DialogService &m_dialogs;
    SettingsStore &m_settings;
};

} // namespace vantor
