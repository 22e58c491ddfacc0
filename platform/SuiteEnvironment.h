// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/LocalTime.h"
#include "core/MacroAssembly.h"
#include "core/Settings.h"

#include <QDateTime>
#include <QString>

namespace vantor {

class SystemInfo;

// What the core's rules need to know about this system, gathered in one
// place so that every program and tool sees the same.

// A local date and time as the core counts it (ISO day of week).
LocalTime localTimeOf(const QDateTime &t);
// The local time now: the one place that reads the clock for the core.
LocalTime currentLocalTime();

// Everything a macro assembly reads from outside, for a run on this system:
// folders use "/", texts are Windows-1252 bytes. logsFolder is the data
// folder's Logs folder, treeFile the open tree file (may be empty).
MacroEnvironment makeMacroEnvironment(const SystemInfo &system, const Settings &settings,
                                      const QString &logsFolder, const QString &treeFile,
                                      const LocalTime &now);

// What the settings loaders ask the system: whether files exist, which fonts
// are installed (only with a QGuiApplication; false otherwise), where Tera
// Term and Penwright are looked for (Wine's drive C, then beside the
// program), the template file, the user name and, with a QGuiApplication,
// the system's title font as the menu font.
SettingsEnvironment systemSettingsEnvironment(const SystemInfo &system);

} // namespace vantor
