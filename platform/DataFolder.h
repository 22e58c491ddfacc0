// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

namespace vantor {

class SystemInfo;

struct DataFolderResult {
    // The folder, ending with "/"; empty when it could not be created.
    QString path;
    // "Cannot create directory" immediately followed by the folder that
    // failed, or why an existing folder is not used (another user's, or
    // writable by others; see safefile::unsafeFolderMessage); empty on
    // success. The caller shows it in an error box.
    QString message;
};

// The per-user data folder "Vantor/" in the local data folder, or the
// program's folder when the system has no local data folder, followed by
// `subFolder` ("Logs", "Temp_TTL"; a trailing "/" or "\" is allowed). Missing
// folders are created with mode 0700, since temporary macros may hold
// passwords; the data folder and the sub-folder are refused when they belong
// to another user or others may write to them.
DataFolderResult dataFolder(const SystemInfo &system, const QString &subFolder);

namespace datafolder {
// What differs between systems: how a folder and its parents are made (true
// when it is a folder afterwards), and why an existing one may not be used
// (empty: it may; no function: every folder may).
struct Steps {
    std::function<bool(const QString &folder)> makeFolder;
    std::function<QString(const QString &folder)> unsafe;
};
// The rule of dataFolder() with the system's separator.
DataFolderResult resolve(const SystemInfo &system, const QString &subFolder, const Steps &steps);
} // namespace datafolder

} // namespace vantor
