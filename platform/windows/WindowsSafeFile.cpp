// SPDX-License-Identifier: GPL-3.0-or-later
// The per-user file helpers on Windows. The user's profile folders are the
// user's own (their access lists keep other users out), so there are no
// modes to set or check: a folder is safe, a file private, as made.
#include "platform/SafeFile.h"

#include <QDateTime>
#include <QDir>

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>


namespace vantor::safefile {

namespace {

QString knownFolder(REFKNOWNFOLDERID id)
{
    PWSTR path = nullptr;
    QString folder;
    if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &path)))
        folder = QString::fromWCharArray(path);
    CoTaskMemFree(path);
    return folder;
}

bool isFolder(const std::wstring &path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace

// The roaming application data (where settings and keys of a user live).
QString configHome()
{
    return knownFolder(FOLDERID_RoamingAppData);
}

// The local application data.
QString dataHome()
{
    return knownFolder(FOLDERID_LocalAppData);
}

bool makePrivateFolder(const QString &folder)
{
    QString native = QDir::toNativeSeparators(folder);
    while (native.endsWith(QLatin1Char('\\')) && native.size() > 3)
        native.chop(1);
    const std::wstring path = native.toStdWString();
    if (native.isEmpty() || isFolder(path))
        return !native.isEmpty();
    const qsizetype slash = native.lastIndexOf(QLatin1Char('\\'));
    if (slash > 2 && !makePrivateFolder(native.left(slash)))
        return false;
    return CreateDirectoryW(path.c_str(), nullptr) || (GetLastError() == ERROR_ALREADY_EXISTS && isFolder(path));
}

QString unsafeFolderMessage(const QString &)
{
    return QString();
}

bool tightenFile(const QString &)
{
    return false;
}

FileReadResult readFile(const QString &path)
{
    return readFileBytes(path.toStdString());
}

bool writeAtomically(const QString &path, const QByteArray &bytes, mode_t)
{
    return writeFileAtomically(path.toStdString(), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))
        .ok;
}

QString moveAside(const QString &path, const QString &tag)
{
    const std::wstring from = QDir::toNativeSeparators(path).toStdWString();
    const QString base = path + QLatin1Char('.') + tag + QLatin1Char('-')
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 1; n < 1000; ++n) {
        const QString name = n == 1 ? base : base + QLatin1Char('-') + QString::number(n);
        // Without MOVEFILE_REPLACE_EXISTING an existing file is never replaced.
        if (MoveFileExW(from.c_str(), QDir::toNativeSeparators(name).toStdWString().c_str(), MOVEFILE_WRITE_THROUGH))
            return name;
        const DWORD error = GetLastError();
        if (error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS)
            return QString();
    }
    return QString();
}

} // namespace vantor::safefile
