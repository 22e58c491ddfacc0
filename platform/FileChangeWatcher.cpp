// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileChangeWatcher.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace vantor {

struct FileIdentityHash::Private {
    QCryptographicHash hash{QCryptographicHash::Sha256};
    qint64 size = 0;
};

FileIdentityHash::FileIdentityHash() : d(std::make_unique<Private>()) {}
FileIdentityHash::~FileIdentityHash() = default;

void FileIdentityHash::add(std::string_view piece)
{
    d->hash.addData(QByteArrayView(piece.data(), static_cast<qsizetype>(piece.size())));
    d->size += static_cast<qint64>(piece.size());
}

FileIdentity FileIdentityHash::finish(const QString &path)
{
    FileIdentity identity;
    identity.known = true;
    const QFileInfo info(path);
    identity.exists = info.exists();
    identity.size = d->size;
    identity.modified = info.lastModified().toMSecsSinceEpoch();
    identity.hash = d->hash.result();
    return identity;
}

FileIdentity FileIdentity::of(const QString &path, std::string_view bytes)
{
    FileIdentityHash hash;
    hash.add(bytes);
    return hash.finish(path);
}

bool changedOnDisk(const QString &path, FileIdentity &identity)
{
    if (!identity.known)
        return false;
    const QFileInfo info(path);
    // A file that is gone holds nothing to lose: saving brings it back.
    if (!info.exists())
        return false;
    if (!identity.exists)
        return true;
    if (info.size() == identity.size && info.lastModified().toMSecsSinceEpoch() == identity.modified)
        return false;
    if (info.size() != identity.size)
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return true;
    if (hash.result() != identity.hash)
        return true;
    identity.modified = info.lastModified().toMSecsSinceEpoch();
    return false;
}

FileChangeWatcher::FileChangeWatcher(QObject *parent) : QObject(parent)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(300);
    // A file replaced by a rename is no longer the one watched: watch the
    // folder too, and the path again whenever something happened.
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, [this] { m_settle.start(); });
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        if (!m_watcher.files().contains(m_path) && QFileInfo::exists(m_path))
            m_settle.start();
    });
    connect(&m_settle, &QTimer::timeout, this, [this] {
        rearm();
        if (!m_path.isEmpty())
            emit changed(m_path);
    });
}

void FileChangeWatcher::watch(const QString &path)
{
    const QString absolute = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    if (absolute == m_path)
        return;
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    m_settle.stop();
    m_path = absolute;
    rearm();
}

void FileChangeWatcher::rearm()
{
    if (m_path.isEmpty())
        return;
    // Always a fresh watch: after a rename over the path the old one follows
    // the replaced file, not the path.
    if (m_watcher.files().contains(m_path))
        m_watcher.removePath(m_path);
    if (QFileInfo::exists(m_path))
        m_watcher.addPath(m_path);
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!m_watcher.directories().contains(folder))
        m_watcher.addPath(folder);
}

} // namespace vantor
