// SPDX-License-Identifier: GPL-3.0-or-later
// The data folder "Vantor\" in the user's local application data (a folder
// only that user may change), with Windows separators, since its paths go
// on Tera Term's command line.
#include "platform/DataFolder.h"

#include <QDir>

#include <windows.h>

namespace vantor {

namespace {

bool isFolder(const std::wstring &path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Creates `folder` and missing parents; true when it is a folder afterwards.
bool makeFolder(QString folder)
{
    folder = QDir::toNativeSeparators(folder);
    while (folder.endsWith(QLatin1Char('\\')) && folder.size() > 3)
        folder.chop(1);
    const std::wstring path = folder.toStdWString();
    if (folder.isEmpty() || isFolder(path))
        return !folder.isEmpty();
    const qsizetype slash = folder.lastIndexOf(QLatin1Char('\\'));
    if (slash > 2 && !makeFolder(folder.left(slash)))
        return false;
    // Another program may have created it in the meantime.
    return CreateDirectoryW(path.c_str(), nullptr) || (GetLastError() == ERROR_ALREADY_EXISTS && isFolder(path));
}

} // namespace

DataFolderResult dataFolder(const SystemInfo &system, const QString &subFolder)
{
    return datafolder::resolve(system, subFolder, {makeFolder, {}});
}

} // namespace vantor
