// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/SuiteCoordinator.h"

#include <memory>

namespace vantor {

class RegistrySettingsKey;
class RegistryStore;

// What every program of the suite makes once its application object is
// there, in this order: the system facts, the user's registry with the
// settings key, the message bus, the program launcher (it tells the user
// through dialogs when no browser opens a page), the process finder, the
// coordinator of the suite's programs, the program's one-copy lock and the
// command line without the program's name. Each program goes on from here
// with what it needs.
struct ProgramBasics {
    enum class ConfigFolderCheck { Skip, Report };

    // With Report, a settings folder that others could change is reported
    // through dialogs once, here (the settings decide which programs run).
    ProgramBasics(SuiteProgramId program, DialogService &dialogs, ConfigFolderCheck check = ConfigFolderCheck::Skip);
    ~ProgramBasics();
    ProgramBasics(const ProgramBasics &) = delete;
    ProgramBasics &operator=(const ProgramBasics &) = delete;

    std::unique_ptr<SystemInfo> system;
    std::unique_ptr<RegistryStore> registry;
    std::unique_ptr<RegistrySettingsKey> settings;
    std::unique_ptr<MessageBus> bus;
    std::unique_ptr<ProgramLauncher> launcher;
    std::unique_ptr<ProcessFinder> processes;
    std::unique_ptr<SuiteCoordinator> coordinator;
    std::unique_ptr<InstanceLock> lock;
    QStringList arguments;
};

} // namespace vantor
