// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileDisplayName.h"

#include <QFile>

#include <sys/stat.h>

namespace vantor {

// Shortens an existing path to its last part after dropping trailing slashes, so "/tmp/logs/"
// gives "logs"; a missing file, "/", "." or ".." gives back the path as passed.
QString fileDisplayName(const QString &path)
{
    struct stat st {};
    if (path.isEmpty() || stat(QFile::encodeName(path).constData(), &st) != 0)
        return path;
    QString name = path;
    while (name.size() > 1 && name.endsWith(QLatin1Char('/')))
        name.chop(1);
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return path;
    return name;
}

} // namespace vantor
