// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/registry/TextRegistryStore.h"

#include <QMutex>
#include <QString>

#include <memory>

#include <sys/stat.h>

namespace vantor {

// The user's registry on Linux: one registry export file per user,
// $XDG_CONFIG_HOME/vantor/HKCU.reg, which may also be an export of
// HKEY_CURRENT_USER\Software\Vantor made on Windows.
//
// Every operation opens the file. A read parses it again only when it is
// another file than the one read last (device and inode), or its size or
// modification time (with nanoseconds) differ, so that every program still
// sees the others' writes at once. A change takes an
// exclusive lock (on "HKCU.reg.lock" beside the file, since the file itself is
// replaced), rereads the file, changes only its own value and replaces the
// file atomically, so that concurrent writers never lose each other's values
// and readers, which take no lock, never see a torn file.
//
// The folder is not used when it belongs to another user or others may
// write to it (reads and writes fail, with one warning on standard error);
// a file that others may read is made private (0600).
//
// A file that is not a registry export is never overwritten: it is renamed
// to "HKCU.reg.unreadable-<date>-<time>" with a warning on standard error,
// and the registry starts empty, so every setting takes its default.
class FileRegistryStore : public TextRegistryStore
{
public:
    explicit FileRegistryStore(QString filePath = defaultFilePath());
    ~FileRegistryStore() override;
    FileRegistryStore(const FileRegistryStore &) = delete;
    FileRegistryStore &operator=(const FileRegistryStore &) = delete;

    // $XDG_CONFIG_HOME/vantor/HKCU.reg ($HOME/.config without the variable).
    static QString defaultFilePath();
    QString filePath() const { return m_filePath; }

protected:
    RegStatus load(std::shared_ptr<const RegistryFile> &file) const override;
    RegStatus update(const Change &change) override;

private:
    enum class Loaded { Ok, Missing, Unusable, Failed };
    Loaded loadLocked(RegistryFile &file, QByteArray &bytes) const;
    bool setAside(const QString &reason) const;
    int lock() const;
    bool safeToUse() const;
    void forget() const;

    QString m_filePath;

    // The contents last parsed, with the identity of the file they came
    // from. That file stays open while it is remembered, so that its inode
    // number cannot be given to a newer file that happens to match it.
    mutable QMutex m_cacheMutex;
    mutable std::shared_ptr<const RegistryFile> m_cached;
    mutable struct stat m_cachedStat {};
    mutable int m_cachedFd = -1;
};

} // namespace vantor
