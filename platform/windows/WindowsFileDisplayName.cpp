// SPDX-License-Identifier: GPL-3.0-or-later
// The name the Windows shell shows for a file (SHGetFileInfoW with
// SHGFI_DISPLAYNAME); the path itself when the shell knows no name for it.
#include "platform/FileDisplayName.h"

#include <QDir>

#include <windows.h>

#include <shellapi.h>

namespace vantor {

QString fileDisplayName(const QString &path)
{
    if (path.isEmpty())
        return path;
    const std::wstring file = QDir::toNativeSeparators(path).toStdWString();
    // Only a file that exists has a shell name; SHGetFileInfoW would
    // otherwise make one up from the text.
    if (GetFileAttributesW(file.c_str()) == INVALID_FILE_ATTRIBUTES)
        return path;
    SHFILEINFOW info {};
    if (!SHGetFileInfoW(file.c_str(), 0, &info, sizeof info, SHGFI_DISPLAYNAME) || info.szDisplayName[0] == 0)
        return path;
    return QString::fromWCharArray(info.szDisplayName);
}

} // namespace vantor
