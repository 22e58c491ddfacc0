// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry/FileRegistryStore.h"

#include "core/Translate.h"
#include "platform/SafeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vantor {

namespace {

// Keeps a registry tree in one text file that several processes may use at once. load() hands out
// a parsed snapshot, taken from a cache while the file on disk is unchanged; update() reads the
// file again under an exclusive lock, applies the change and replaces the file in one step.
// Because of that replacement, readers need the lock only when the text does not parse. Such a
// file is renamed and an empty registry takes its place, while a file that cannot be read is an
// error and is left alone. A mutex guards the cache between threads, the lock file guards the
// settings between processes.
QString describe(const RegistryFile::ParseError &error)
{
    return QStringLiteral("line %1, byte %2: %3").arg(error.line).arg(error.offset).arg(error.message);
}

// Decides whether the cached parse still holds. A replaced file shows as another inode, an edit in
// place as another size or time.
bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size
        && a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

bool readAll(int fd, qint64 sizeHint, QByteArray &bytes)
{
    bytes.clear();
    // The size is a hint only: the file may change while it is read.
    if (sizeHint > 0)
        bytes.reserve(static_cast<qsizetype>(sizeHint));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            // A signal interrupted the call before it read anything, so it is tried again.
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            return true;
        bytes.append(buffer, static_cast<qsizetype>(n));
    }
}

} // namespace

FileRegistryStore::FileRegistryStore(QString filePath)
    : m_filePath(std::move(filePath))
{
}

FileRegistryStore::~FileRegistryStore()
{
    forget();
}

// Drops the cached parse together with the descriptor that vouches for it. Snapshots already
// handed out live on through their shared pointers.
void FileRegistryStore::forget() const
{
    m_cached.reset();
    if (m_cachedFd >= 0)
        ::close(m_cachedFd);
    m_cachedFd = -1;
}

QString FileRegistryStore::defaultFilePath()
{
    return safefile::configHome() + QStringLiteral("/vantor/HKCU.reg");
}

// Waits until the lock is free and returns the descriptor that holds it; closing that descriptor
// releases it. The lock is on a file of its own because the settings file is replaced on writing,
// and a lock on it would stay with the old file.
int FileRegistryStore::lock() const
{
    const QByteArray name = QFile::encodeName(m_filePath + QStringLiteral(".lock"));
    // O_CLOEXEC matters for the lock too: a started program that inherited the descriptor would
    // keep the lock after it is closed here.
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            ::close(fd);
            return -1;
        }
    }
    return fd;
}

// False means that the file is still in place. loadLocked() then reports a failure, which keeps
// update() from writing over contents it could not parse.
bool FileRegistryStore::setAside(const QString &reason) const
{
    const QString moved = safefile::moveAside(m_filePath, QStringLiteral("unreadable"));
    if (moved.isEmpty()) {
        qWarning("The settings file %s is not a registry file (%s) and could not be moved aside.",
                 qPrintable(m_filePath), qPrintable(reason));
        return false;
    }
    qWarning("The settings file %s is not a registry file (%s); it was renamed to %s and the "
             "settings start from their defaults.",
             qPrintable(m_filePath), qPrintable(reason), qPrintable(moved));
    return true;
}

// With the lock held: reads the file and sets an unusable one aside.
FileRegistryStore::Loaded FileRegistryStore::loadLocked(RegistryFile &file, QByteArray &bytes) const
{
    const FileReadResult read = safefile::readFile(m_filePath);
    switch (read.outcome) {
    case FileReadOutcome::Missing:
        file = RegistryFile();
        return Loaded::Missing;
    // Not treated as an empty registry: update() would otherwise replace settings that are merely
    // out of reach for now.
    case FileReadOutcome::CannotOpen:
    case FileReadOutcome::CannotRead:
        return Loaded::Failed;
    case FileReadOutcome::Ok:
        break;
    }
    bytes = safefile::bytesOf(read);
    RegistryFile::ParseError error;
    if (file.parse(bytes, &error))
        return Loaded::Ok;
    if (!setAside(describe(error)))
        return Loaded::Failed;
    // Starts from an empty registry, whatever the failed parse put into it.
    file = RegistryFile();
    return Loaded::Unusable;
}

// The settings decide which programs run (the Tera Term path, for one): a
// folder that others could change is not used, and a settings file that
// others could read is made private.
bool FileRegistryStore::safeToUse() const
{
    const QString folder = QFileInfo(m_filePath).absolutePath();
    const QString unsafe = safefile::unsafeFolderMessage(folder);
    if (!unsafe.isEmpty()) {
        safefile::warnOnce(folder, unsafe);
        return false;
    }
    if (safefile::tightenFile(m_filePath))
        safefile::warnOnce(m_filePath,
                           QString::fromStdString(translate("FileRegistryStore", "The settings file %1 could be read by other "
                                                                            "users; it is now readable by you alone (chmod 600)."))
                               .arg(m_filePath));
    return true;
}

RegStatus FileRegistryStore::load(std::shared_ptr<const RegistryFile> &file) const
{
    if (!safeToUse())
        return RegStatus::Failed;
    QMutexLocker locker(&m_cacheMutex);
    // The same file as the parsed one (the kept descriptor holds its inode,
    // so no new file can take its number): one stat instead of open, fstat
    // and close. A program start reads some ninety values one by one.
    if (m_cached) {
        struct stat now {};
        if (::stat(QFile::encodeName(m_filePath).constData(), &now) == 0 && S_ISREG(now.st_mode)
            && sameFile(now, m_cachedStat)) {
            file = m_cached;
            return RegStatus::Ok;
        }
    }
    // O_NONBLOCK: opening a FIFO must not hang the program.
    const int fd = ::open(QFile::encodeName(m_filePath).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno != ENOENT && errno != ENOTDIR)
            return RegStatus::Failed;
        forget();
        file = std::make_shared<RegistryFile>();
        return RegStatus::Ok;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return RegStatus::Failed;
    }
    if (m_cached && sameFile(st, m_cachedStat)) {
        ::close(fd);
        file = m_cached;
        return RegStatus::Ok;
    }
    QByteArray bytes;
    if (!readAll(fd, st.st_size, bytes)) {
        ::close(fd);
        return RegStatus::Failed;
    }
    auto parsed = std::make_shared<RegistryFile>();
    if (parsed->parse(bytes)) {
        forget();
        m_cached = parsed;
        m_cachedStat = st;
        m_cachedFd = fd;
        file = std::move(parsed);
        return RegStatus::Ok;
    }
    ::close(fd);

    // Writers replace the file atomically, so this is not a half-written
    // file; look again under the lock before setting it aside.
    const int lockFd = lock();
    if (lockFd < 0)
        return RegStatus::Failed;
    RegistryFile current;
    const Loaded loaded = loadLocked(current, bytes);
    ::close(lockFd);
    if (loaded == Loaded::Failed)
        return RegStatus::Failed;
    file = std::make_shared<RegistryFile>(std::move(current));
    return RegStatus::Ok;
}

// The change runs with the lock held and must not call update() for the same file: the second lock
// would wait for the first without end. If it returns anything but Ok, nothing is written. The
// cache is left as it is; the next load() sees that the file was replaced.
RegStatus FileRegistryStore::update(const Change &change)
{
    const QString folder = QFileInfo(m_filePath).absolutePath();
    // The folder must exist before lock() is called, since the lock file lies in it.
    if (!safefile::makePrivateFolder(folder) || !safeToUse())
        return RegStatus::Failed;
    const int fd = lock();
    if (fd < 0)
        return RegStatus::Failed;

    RegistryFile file;
    QByteArray bytes;
    // Reads from disk and not from the cache, so that what another process wrote last is kept.
    const Loaded loaded = loadLocked(file, bytes);
    if (loaded == Loaded::Failed) {
        ::close(fd);
        return RegStatus::Failed;
    }
    // A change that changes nothing does not rewrite (or create) the file.
    RegStatus status = change(file);
    if (status == RegStatus::Ok && file.changed() && !safefile::writeAtomically(m_filePath, file.serialize(), 0600))
        status = RegStatus::Failed;
    ::close(fd);
    return status;
}

} // namespace vantor
