// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SafeFile.h"

#include "core/Translate.h"
#include "platform/AtomicFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantor::safefile {

namespace {

// Finds the user's folders, judges and creates them, and reads, replaces or sets aside files in
// them. Qt paths are turned into the file system's bytes before they reach a system call. Creating
// a folder and judging it are separate steps: makePrivateFolder() accepts a folder that already
// exists whatever its owner and mode, so a caller that keeps secrets there also needs
// unsafeFolderMessage(). moveAside() combines a rename that never replaces with a sync of the
// folder.
QString xdgFolder(const char *variable, const QString &fallbackBelowHome)
{
    const QString value = QFile::decodeName(qgetenv(variable));
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::homePath() + QLatin1Char('/') + fallbackBelowHome;
}

bool isDirectory(const QByteArray &path)
{
    // stat() follows links, so a link to a folder counts as a folder.
    struct stat st {};
    return stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool makeFolder(QByteArray path)
{
    // Without this, "/a/b/" would have "/a/b" as its parent and the last mkdir() would meet a
    // folder already made. The size test keeps "/" itself.
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    if (path.isEmpty())
        return false;
    if (isDirectory(path))
        return true;
    const qsizetype slash = path.lastIndexOf('/');
    // Parents come first: for "/a/b/c" with only "/a" present, the recursion ends at "/a", then
    // makes "/a/b", then "/a/b/c". A slash at position 0 means that the parent is the root, which
    // needs no making.
    if (slash > 0 && !makeFolder(path.left(slash)))
        return false;
    if (mkdir(path.constData(), 0700) == 0)
        return true;
    // Another process may have made it in the meantime.
    return errno == EEXIST && isDirectory(path);
}

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    if (slash == 0)
        return QByteArrayLiteral("/");
    return path.left(slash);
}

void syncFolder(const QByteArray &folder)
{
    // A rename is recorded in the folder, not in the file, so the folder itself is synced to make
    // the new name last through a power failure. This is best effort: the rename already stands,
    // so errors are not reported.
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// rename() without replacing an existing target; link + unlink where the file
// system has no RENAME_NOREPLACE.
bool renameNoReplace(const QByteArray &from, const QByteArray &to, bool &targetExists)
{
    // Tells the caller whether a failure is worth another try under a different name.
    targetExists = false;
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST) {
        targetExists = true;
        return false;
    }
    // These three errors say that the flag is not supported here; any other error is a real
    // failure that link() would not cure.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;
    // link() fails with EEXIST instead of replacing, which keeps the promise that an existing
    // target is left alone.
    if (::link(from.constData(), to.constData()) != 0) {
        targetExists = errno == EEXIST;
        return false;
    }
    ::unlink(from.constData());
    return true;
}

} // namespace

QString unsafeFolderMessage(const QString &folder)
{
    QString path = QDir::cleanPath(folder);
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return QString();
    QString quoted = path;
    // Makes the path fit for pasting into a shell: within single quotes only the quote itself is
    // special, so it's becomes 'it'\''s'.
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    quoted = QLatin1Char('\'') + quoted + QLatin1Char('\'');
    // Tested before the mode, because only the owner or root can follow the chmod advice given
    // further down.
    if (st.st_uid != ::geteuid()) {
        return QString::fromStdString(translate("SafeFile", "The folder %1 belongs to another user, who could change the "
                                                       "macros, settings and passwords kept in it. Vantor does not use it."))
                   .arg(path)
            + QStringLiteral("\r\r")
            + QString::fromStdString(translate("SafeFile", "Remove or rename it, or make it yours (as root: chown %1 %2)."))
                  .arg(QString::number(::geteuid()), quoted);
    }
    // Only write permission matters here: 0755 passes, 0775 is refused for its group bit.
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        return QString::fromStdString(translate("SafeFile", "The folder %1 can be changed by other users, who could change "
                                                       "the macros, settings and passwords kept in it. Vantor does not use it."))
                   .arg(path)
            + QStringLiteral("\r\r") + QString::fromStdString(translate("SafeFile", "Make it private: chmod 700 %1")).arg(quoted);
    }
    return QString();
}

bool tightenFile(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    // lstat() does not follow links, so a link fails the regular file test and its target keeps
    // its mode. A file that is already private also returns false, as nothing was changed.
    if (::lstat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()
        || (st.st_mode & 077) == 0)
        return false;
    // 0644 becomes 0600: the owner's bits stay, those of group and others go.
    return ::chmod(name.constData(), st.st_mode & 07700) == 0;
}

QString configHome()
{
    return xdgFolder("XDG_CONFIG_HOME", QStringLiteral(".config"));
}

QString dataHome()
{
    return xdgFolder("XDG_DATA_HOME", QStringLiteral(".local/share"));
}

bool makePrivateFolder(const QString &folder)
{
    return makeFolder(QFile::encodeName(folder));
}

FileReadResult readFile(const QString &path)
{
    return readFileBytes(QFile::encodeName(path).toStdString());
}

bool writeAtomically(const QString &path, const QByteArray &bytes, mode_t mode)
{
    AtomicWriteOptions options;
    options.newFileMode = mode;
    // The view carries an explicit length, so NUL bytes in the content are written like any
    // others.
    return writeFileAtomically(QFile::encodeName(path).toStdString(),
                               std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), options)
        .ok;
}

QString moveAside(const QString &path, const QString &tag)
{
    const QByteArray from = QFile::encodeName(path);
    // The stamp is taken once and counts whole seconds, so a second move within the same second
    // meets a taken name; the loop then tries the base name with -2, -3 and so on up to -999. The
    // new name stays in the same folder, as a rename cannot cross file systems.
    const QString base = path + QLatin1Char('.') + tag + QLatin1Char('-')
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 1; n < 1000; ++n) {
        const QString name = n == 1 ? base : base + QLatin1Char('-') + QString::number(n);
        bool taken = false;
        if (renameNoReplace(from, QFile::encodeName(name), taken)) {
            syncFolder(folderOf(from));
            return name;
        }
        // Any failure other than a taken name would recur with every counter, so the loop ends at
        // once.
        if (!taken)
            return QString();
    }
    return QString();
}

} // namespace vantor::safefile
