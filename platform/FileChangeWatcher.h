// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <string_view>

namespace vantor {

// What a program knows of a file it read or wrote: size, modification time
// and a hash of the bytes. A file counts as changed by someone else only when
// its bytes differ: a touch, or a copy of the same bytes, is no change.
struct FileIdentity {
    bool known = false;  // false: nothing was read or written yet
    bool exists = false;
    qint64 size = -1;
    qint64 modified = 0; // ms since the epoch
    QByteArray hash;

    // The identity of bytes just read from, or written to, path.
    static FileIdentity of(const QString &path, std::string_view bytes);
};

// The identity of a file built from the pieces just read from or written to
// it, in order: the file need not be held whole.
class FileIdentityHash
{
public:
    FileIdentityHash();
    ~FileIdentityHash();
    FileIdentityHash(const FileIdentityHash &) = delete;
    FileIdentityHash &operator=(const FileIdentityHash &) = delete;

    void add(std::string_view piece);
    // The identity of path as it is now, with the bytes added.
    FileIdentity finish(const QString &path);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// Whether the file at path now holds other bytes than identity describes (a
// file that is gone does not count: there is nothing of it to lose).
// Size and time are compared first; the file is read and hashed only when
// they differ (and identity's time is then brought up to date when the bytes
// are the same).
bool changedOnDisk(const QString &path, FileIdentity &identity);

// Tells when a file changes on disk, however it is replaced: written in
// place, renamed over (as every atomic save does), removed and created anew.
// Bursts of notices within the settle time give one changed().
class FileChangeWatcher : public QObject
{
    Q_OBJECT

public:
    explicit FileChangeWatcher(QObject *parent = nullptr);

    // Watches path (empty: nothing).
    void watch(const QString &path);
    QString path() const { return m_path; }
    void setSettleTime(int ms) { m_settle.setInterval(ms); }

signals:
    void changed(const QString &path);

private:
    void rearm();

    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QString m_path;
};

} // namespace vantor
