// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ConnectionImport.h"

#include <QString>

namespace vantor {

class RegistryStore;

// Where other programs keep their connections, read into the core's import
// form. Every file is checked for size before it is read.

enum class ImportSource { SshConfig, Putty, Mremoteng, Csv };

// "ssh-config", "putty", "mremoteng", "csv".
bool parseImportSource(const QString &text, ImportSource &source);

// The usual place of a source: ~/.ssh/config, PuTTY's sessions folder
// (~/.putty/sessions; KiTTY's Sessions folder works the same way); empty for
// the ones that have none.
QString defaultImportPath(ImportSource source);

// Reads path (a file, or for PuTTY the folder of session files) as source.
// An unreadable source gives result.error naming the path.
ImportResult readImportSource(ImportSource source, const QString &path);

// PuTTY's saved sessions as Windows keeps them: a subkey per session below
// "Software\SimonTatham\PuTTY\Sessions" of the user's registry, its
// values typed (numbers as DWORDs).
inline constexpr const char *kPuttySessionsKey = "Software\\SimonTatham\\PuTTY\\Sessions";
ImportResult readPuttyRegistrySessions(const RegistryStore &registry);

} // namespace vantor
