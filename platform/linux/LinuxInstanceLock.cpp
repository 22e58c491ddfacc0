// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/LinuxInstanceLock.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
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

// The user's cache folder: $XDG_CACHE_HOME when absolute, else ~/.cache.
QByteArray cacheHome()
{
    const char *cache = std::getenv("XDG_CACHE_HOME");
    if (cache && cache[0] == '/')
        return QByteArray(cache);
    QByteArray home = qgetenv("HOME");
    if (!home.startsWith('/')) {
        const passwd *account = getpwuid(geteuid());
        home = account && account->pw_dir ? QByteArray(account->pw_dir) : QByteArray();
    }
    if (!home.startsWith('/'))
        return {};
    return home + "/.cache";
}

// This machine's name as a file name: a home folder shared by several
// machines must not make their programs wait for each other.
QByteArray hostPart()
{
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0 || name[0] == '\0')
        return QByteArrayLiteral("localhost");
    QByteArray host(name);
    for (char &c : host) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'
            || c == '_' || (c == '.' && &c != host.data());
        if (!plain)
            c = '_';
    }
    return host;
}

// Without a runtime folder the locks go to the user's cache folder: a
// shared folder such as /tmp would let another user take the name first
// and so switch the locks off.
LockFolder lockFolder()
{
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/')
        return {QByteArray(runtime), QByteArrayLiteral("vantor")};
    const QByteArray cache = cacheHome();
    if (cache.isEmpty())
        return {};
    // The cache folder itself may not exist yet; as the XDG convention asks, 0700.
    if (!QFileInfo::exists(QFile::decodeName(cache))) {
        const mode_t old = umask(077);
        QDir().mkpath(QFile::decodeName(cache));
        umask(old);
    }
    return {cache, "vantor-locks-" + hostPart()};
}

// Opens (creating it with mode 0700) a folder that only this user can
// reach; -1 when the name is taken by a link, by another user's folder or
// by a folder that others can write to or read.
int openPrivateFolder(const LockFolder &folder)
{
    if (folder.parent.isEmpty())
        return -1;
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

LinuxInstanceLock::LinuxInstanceLock(QString userName, QString name)
    : m_fileName(userName + name + QStringLiteral(".lock"))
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
    return openPrivateFolder(lockFolder());
}

QString LinuxInstanceLock::lockFilePath() const
{
    LockFolder folder = lockFolder();
    if (m_fileName.isEmpty() || folder.parent.isEmpty())
        return QString();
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
