// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CaseInsensitivePath.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace vantor {
namespace {

// Finds files whose names may differ from the asked spelling in letter case. A name that exists as
// written wins; otherwise the folder is listed and its sorted entries are compared. One function
// does this for a single name, the other walks a path from left to right, with the part resolved
// so far as the folder to search next.
QString joined(const QString &folder, const QString &name)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

// The name of an entry of `folder` equal to `name` ignoring case, or empty.
QString matchingEntry(const QString &folder, const QString &name)
{
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return {};
}

// A link whose target is gone fails exists(), yet it is an entry of the folder, so it is tested
// separately.
bool exists(const QString &path) { return QFileInfo::exists(path) || QFileInfo(path).isSymLink(); }

} // namespace

QString findEntryNoCase(const QString &folder, const QString &name)
{
    const QString exact = joined(folder, name);
    if (name.isEmpty() || exists(exact))
        return exact;
    const QString found = matchingEntry(folder, name);
    return found.isEmpty() ? exact : joined(folder, found);
}

QString resolvePathNoCase(const QString &path)
{
    if (path.isEmpty() || exists(path))
        return path;
    const QStringList parts = path.split(QLatin1Char('/'));
    QString done = parts.first(); // "" for an absolute path
    bool found = true;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString &part = parts[i];
        // Doubled or trailing slashes give empty parts, which are kept. After the first miss the
        // rest is only appended, since there is no folder to list.
        if (part.isEmpty() || !found) {
            done += QLatin1Char('/') + part;
            continue;
        }
        // While the root of an absolute path is the folder, done is empty, which matchingEntry
        // would take as the current folder.
        const QString folder = done.isEmpty() ? QStringLiteral("/") : done;
        const QString exact = done + QLatin1Char('/') + part;
        if (exists(exact)) {
            done = exact;
            continue;
        }
        const QString entry = matchingEntry(folder, part);
        found = !entry.isEmpty();
        done += QLatin1Char('/') + (found ? entry : part);
    }
    // A relative path whose first part differs in case only.
    if (!parts.first().isEmpty() && !exists(done) && parts.size() == 1)
        return findEntryNoCase(QString(), path);
    return done;
}

} // namespace vantor
