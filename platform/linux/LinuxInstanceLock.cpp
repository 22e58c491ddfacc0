// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/LinuxInstanceLock.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantor {

namespace {

// The parent folder and the name of the folder that holds the lock files.
struct LockFolder {
    QByteArray parent;
    QByteArray name;
};

LockFolder lockFolder(const QString &fallbackRoot)
{
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/')
        return {QByteArray(runtime), QByteArrayLiteral("vantor")};
    return {QFile::encodeName(fallbackRoot), "vantor-" + QByteArray::number(geteuid())};
}

// Opens (creating it with mode 0700) a folder that only this user can
// reach; -1 when the name is taken by a link, by another user's folder or
// by a folder that others can write to or read.
int openPrivateFolder(const LockFolder &folder)
{
    int parent = open(folder.parent.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent < 0)
        return -1;
    if (mkdirat(parent, folder.name.constData(), 0700) != 0 && errno != EEXIST) {
        close(parent);
        return -1;
    }
    int fd = openat(parent, folder.name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    close(parent);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (fstat(fd, &st) != 0 || st.st_uid != geteuid() || (st.st_mode & 077) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

} // namespace

LinuxInstanceLock::LinuxInstanceLock(QString userName, QString name, QString fallbackRoot)
    : m_fileName(userName + name + QStringLiteral(".lock")), m_fallbackRoot(std::move(fallbackRoot))
{
    // The names become one file name: nothing in them may lead elsewhere.
    if (userName.contains(QLatin1Char('/')) || name.contains(QLatin1Char('/')) || name.isEmpty()
        || m_fileName.contains(QChar(0)))
        m_fileName.clear();
}

LinuxInstanceLock::~LinuxInstanceLock()
{
    release();
}

int LinuxInstanceLock::openLockFolder() const
{
    return openPrivateFolder(lockFolder(m_fallbackRoot));
}

QString LinuxInstanceLock::lockFilePath() const
{
    if (m_fileName.isEmpty())
        return QString();
    LockFolder folder = lockFolder(m_fallbackRoot);
    QByteArray parent = folder.parent;
    if (!parent.endsWith('/'))
        parent += '/';
    return QFile::decodeName(parent + folder.name + '/') + m_fileName;
}

InstanceLock::State LinuxInstanceLock::tryAcquire()
{
    if (m_held)
        return State::Acquired;
    if (m_fileName.isEmpty())
        return State::Unavailable;
    if (m_fd < 0) {
        int folder = openLockFolder();
        if (folder < 0)
            return State::Unavailable;
        // Close-on-exec: programs started from here must not inherit the lock
        // and keep it after this process ended.
        m_fd = openat(folder, QFile::encodeName(m_fileName).constData(),
                      O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        close(folder);
        if (m_fd < 0)
            return State::Unavailable;
    }
    int result;
    do {
        result = flock(m_fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        m_held = true;
        return State::Acquired;
    }
    if (errno == EWOULDBLOCK)
        return State::HeldByOther;
    return State::Unavailable;
}

void LinuxInstanceLock::release()
{
    if (m_fd >= 0)
        close(m_fd);
    m_fd = -1;
    m_held = false;
}

} // namespace vantor
