// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/ProgramBasics.h"

#include "gui/DialogService.h"
#include "gui/SuiteCoordinator.h"
#include "platform/InstanceLock.h"
#include "platform/MessageBus.h"
#include "platform/PlatformObjects.h"
#include "platform/ProcessFinder.h"
#include "platform/ProgramLauncher.h"
#include "platform/SafeFile.h"
#include "platform/SystemInfo.h"
#include "platform/registry/RegistrySettingsKey.h"
#include "platform/registry/RegistryStore.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace vantor {

// Builds the services in dependency order: the user name from the system facts goes into the bus
// and the lock, and the settings key works on the registry. The launcher's handler keeps a
// reference to the dialogs, so they must outlive its use.
ProgramBasics::ProgramBasics(SuiteProgramId program, DialogService &dialogs, ConfigFolderCheck check)
    : system(makeSystemInfo())
    , registry(makeUserRegistry())
    , settings(std::make_unique<RegistrySettingsKey>(*registry))
    , bus(makeMessageBus(system->userName()))
{
    if (check == ConfigFolderCheck::Report) {
        const QString unsafe = safefile::unsafeFolderMessage(QFileInfo(userRegistryLocation()).absolutePath());
        if (!unsafe.isEmpty())
            dialogs.error(unsafe);
    }
    launcher = makeProgramLauncher();
    // Without a browser the desktop only writes to standard error: tell the user.
    launcher->setOpenFailedHandler([&dialogs](const QString &, const QString &message) { dialogs.error(message); });
    processes = makeProcessFinder();
    const SuiteProgram &self = suiteProgramOf(program);
    // The coordinator keeps references to the members passed here. It is declared after them and
    // so destroyed before them; keep that order in the struct.
    coordinator = std::make_unique<SuiteCoordinator>(self, *system, *processes, *bus, *launcher, dialogs, *settings);
    lock = makeInstanceLock(system->userName(), QString::fromLatin1(self.semaphore));
    arguments = QCoreApplication::arguments();
    arguments.removeFirst();
}

// Defined here because the header only forward-declares some types that the unique_ptr members
// delete.
ProgramBasics::~ProgramBasics() = default;

} // namespace vantor
