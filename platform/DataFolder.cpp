// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DataFolder.h"

#include "platform/SafeFile.h"
#include "platform/SystemInfo.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace vantor {

namespace {

bool isDirectory(const QByteArray &path)
{
    struct stat st {};
    return stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Creates `folder` and any missing parents with mode 0700; true when it is a
// folder afterwards.
bool makeFolder(const QString &folder)
{
    QByteArray path = QFile::encodeName(folder);
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    if (path.isEmpty() || isDirectory(path))
        return !path.isEmpty();
    qsizetype slash = path.lastIndexOf('/');
    if (slash > 0 && !makeFolder(QFile::decodeName(path.left(slash))))
        return false;
    if (mkdir(path.constData(), 0700) == 0)
        return true;
    // Another program may have created it in the meantime.
    return errno == EEXIST && isDirectory(path);
}

} // namespace

DataFolderResult dataFolder(const SystemInfo &system, const QString &subFolder)
{
    // Temporary macros hold passwords and are run by Tera Term: nobody else
    // may be able to put other files in their place.
    return datafolder::resolve(system, subFolder, {makeFolder, safefile::unsafeFolderMessage});
}

} // namespace vantor
