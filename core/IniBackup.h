// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/LocalTime.h"
#include "core/Translate.h"
#include "core/Stamp.h"

#include <string>
#include <string_view>
#include <vector>

namespace vantor {

// The snapshot of Tera Term's configuration that the configuration utility
// keeps in the settings key, and how it goes back into teraterm.ini.
//
// The backup text is one line with the time of the backup, then one line per
// key of teraterm.ini: the section header as written (trimmed) immediately
// followed by the trimmed key line, "[Tera Term]VTColor=255,255,255,0,0,0".
// Lines end with CR LF.

inline constexpr const char *kIniBackupValue = "IniBackup";
inline constexpr const char *kCygTermBackupValue = "CygTermBackup";
inline constexpr const char *kCygTermFileName = "cygterm.cfg";

// The backup text of iniText, with stampLine (the time of the backup) first.
// Lines before the first section header, comment lines (";") and lines
// without "=" are not kept.
std::string makeIniBackup(std::string_view iniText, std::string_view stampLine);

// One value to put back into teraterm.ini.
struct IniBackupEntry {
    std::string section;
    std::string key;
    std::string value;

    bool operator==(const IniBackupEntry &) const = default;
};

// The values of a backup's lines, the first line (the time) and blank lines
// left out. The section is the text between the line's "[" and its first
// "]", the key the text after that "]" up to the first "=", trimmed, the
// value everything after that "=" as it is. Lines that do not have this
// shape (no "]", no "=", an empty section or key name: a backup edited by
// hand) are skipped rather than written as nameless keys.
std::vector<IniBackupEntry> iniBackupEntries(const std::vector<std::string> &backupLines);

// iniText with each entry written in, as Windows writes a profile string:
// the first line of the entry's key in the first section of its name (both
// compared without letter case) becomes key + "=" + value; a key the section
// lacks is added after the section's last key line (right after the header
// when it has none); a section the text lacks is added at the end. When one
// key occurs several times in the entries, its n-th entry goes to its n-th
// line, so that a section that repeats a key gets each line back. Every
// other line, comments and blank lines included, stays byte for byte with
// its own line end; new lines end like the text's first line (CR LF when it
// has none).
std::string writeIniEntries(std::string_view iniText, const std::vector<IniBackupEntry> &entries);

// "_ddmmmyyyy_hhnnss": "_15Dec2026_191005".
std::string datedCopySuffix(const LocalTime &time, const StampNames &names = kEnglishStampNames);
// path without its last four characters (".ini", ".cfg"), then
// DatedCopySuffix, then extension (".ini").
std::string datedCopyPath(std::string_view path, const LocalTime &time, std::string_view extension,
                          const StampNames &names = kEnglishStampNames);

// Messages of the backup and restore; CR breaks lines, except in the success
// message of the backup, which uses a line feed.
inline constexpr const char *kBackupRegistryErrorMessage =
    QT_TRANSLATE_NOOP("IniBackup", "Failed to back up Tera Term configuration.\rError writing registry.");
inline constexpr const char *kRestoreRegistryErrorMessage =
    QT_TRANSLATE_NOOP("IniBackup", "Failed to restore Tera Term configuration.\rError reading registry.");
std::string backupDoneMessage(std::string_view stamp);
std::string restoreQuestion(std::string_view stamp);
std::string restoreDoneMessage(std::string_view copyPath, std::string_view stamp);

} // namespace vantor
