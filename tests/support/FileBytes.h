// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <string>
#include <string_view>

// A 32-bit number as the tree file stores it (little-endian).
inline QByteArray le32(qint32 v)
{
    const auto u = static_cast<quint32>(v);
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<char>((u >> (8 * i)) & 0xFF);
    return b;
}

// A whole file, or "<unreadable>" when it cannot be read (so that a
// comparison with expected bytes fails visibly).
inline QByteArray slurp(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// A whole file, or nothing when it cannot be read.
inline QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Owner may read, write and run; group may read and run.
inline constexpr QFile::Permissions kExecutableFile =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup;

// Writes (replaces) a whole file, creating missing folders on the way; with
// `permissions` the file then gets exactly those. False when any step fails.
inline bool writeFile(const QString &path, const QByteArray &bytes, QFile::Permissions permissions = {})
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        return false;
    f.close();
    return permissions == QFile::Permissions() || f.setPermissions(permissions);
}

// Bytes between QByteArray and std::string, embedded NULs kept.
inline QByteArray qb(std::string_view s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string sb(const QByteArray &b) { return std::string(b.constData(), static_cast<std::size_t>(b.size())); }
inline std::string_view sv(const QByteArray &b) { return std::string_view(b.constData(), static_cast<std::size_t>(b.size())); }
