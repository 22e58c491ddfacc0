// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DataFolder.h"

#include "core/Translate.h"
#include "platform/SystemInfo.h"

#include <QDir>

namespace vantor::datafolder {

namespace {

QString withSeparator(const QString &folder)
{
    // Converted first, so that a trailing "/" is already the system's separator when the end is
    // tested and no second one is added.
    const QString native = QDir::toNativeSeparators(folder);
    return native.endsWith(QDir::separator()) ? native : native + QDir::separator();
}

// The same text as the core's cannotCreateDirectoryMessage: no blank before the folder.
QString cannotCreateText(const QString &folder)
{
    return QString::fromStdString(translate("TeraTermConfig", "Cannot create directory%1")).arg(folder);
}

// A folder that was made and may be used, or why not.
QString check(const QString &folder, const Steps &steps)
{
    // The folder is made before it is judged, because unsafe looks at an existing one. An empty
    // text means that it may be used.
    if (!steps.makeFolder(folder))
        return cannotCreateText(folder);
    return steps.unsafe ? steps.unsafe(folder) : QString();
}

} // namespace

DataFolderResult resolve(const SystemInfo &system, const QString &subFolder, const Steps &steps)
{
    QString base;
    const QString local = system.localDataFolder();
    if (!local.isEmpty()) {
        const QString folder = withSeparator(local) + QStringLiteral("Vantor");
        // The data folder must pass before the sub-folder is made inside it.
        if (const QString problem = check(folder, steps); !problem.isEmpty())
            return {QString(), problem};
        base = folder + QDir::separator();
    } else if (!system.programFolder().isEmpty()) {
        base = withSeparator(system.programFolder());
    } else {
        return {QString(), cannotCreateText(subFolder)};
    }

    QString name = subFolder;
    // Either slash is cut on every system: "Logs/" and "Logs\" both give "Logs". A name of slashes
    // only becomes empty, and the base folder itself is the result.
    while (name.endsWith(QLatin1Char('/')) || name.endsWith(QLatin1Char('\\')))
        name.chop(1);
    if (name.isEmpty())
        return {base, QString()};
    const QString path = base + QDir::toNativeSeparators(name) + QDir::separator();
    // path already ends with a separator here, so makeFolder has to cope with one.
    if (const QString problem = check(path, steps); !problem.isEmpty())
        return {QString(), problem};
    return {path, QString()};
}

} // namespace vantor::datafolder
