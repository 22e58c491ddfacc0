// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/LinuxProcessFinder.h"

#include <QByteArray>
#include <QFile>
#include <QHash>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vantor {

namespace {

// The part after the last "/" or "\" (Wine shows Windows paths).
QByteArray baseName(const QByteArray &path)
{
    qsizetype cut = std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
    return path.mid(cut + 1);
}

// Resolves the folder's "exe" link. The target can't be read for a process this user may not
// inspect, and an empty name then tells the scan to skip this source.
QByteArray executableName(const QByteArray &processFolder)
{
    char buffer[4096];
    ssize_t n = readlink((processFolder + "/exe").constData(), buffer, sizeof buffer);
    // readlink neither adds a NUL nor reports a cut target, so a result that fills the whole
    // buffer may be incomplete and is treated like an unreadable link.
    if (n <= 0 || n == static_cast<ssize_t>(sizeof buffer))
        return QByteArray();
    return LinuxProcessFinder::executableLinkName(QByteArray(buffer, static_cast<qsizetype>(n)));
}

QByteArray firstArgumentName(const QByteArray &processFolder)
{
    int fd = open((processFolder + "/cmdline").constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return QByteArray();
    char buffer[4096];
    // One read is enough because only the first argument is used. A process without a command
    // line, such as a kernel thread, gives 0 bytes and so an empty name.
    ssize_t n = read(fd, buffer, sizeof buffer);
    close(fd);
    if (n <= 0)
        return QByteArray();
    return LinuxProcessFinder::commandLineName(QByteArray(buffer, static_cast<qsizetype>(n)));
}

// Failed lookups are cached too, as an empty name, so a uid without an account costs one database
// query per scan however many processes it owns.
QString accountName(uid_t uid, QHash<uid_t, QString> &cache)
{
    auto it = cache.constFind(uid);
    if (it != cache.constEnd())
        return *it;
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when the system states no limit; 16384 bytes are used then.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry {};
    passwd *found = nullptr;
    QString name;
    if (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name)
        name = QString::fromLocal8Bit(found->pw_name);
    cache.insert(uid, name);
    return name;
}

// Accepts digits only, so "1234" passes while "self", "sys" and ".." are passed over.
bool isProcessId(const char *name)
{
    if (!*name)
        return false;
    for (; *name; ++name) {
        if (*name < '0' || *name > '9')
            return false;
    }
    return true;
}

} // namespace

QByteArray LinuxProcessFinder::executableLinkName(QByteArray target)
{
    // Only a suffix at the very end is dropped: "/usr/bin/app (deleted)" gives "app".
    static const QByteArray deleted(" (deleted)");
    if (target.endsWith(deleted))
        target.chop(deleted.size());
    return baseName(target);
}

QByteArray LinuxProcessFinder::commandLineName(QByteArray commandLine)
{
    // Later arguments must go before the base name is taken, or a slash in one of them would win:
    // "C:\Apps\a.exe", NUL, "/tmp/x" gives "a.exe". Without a NUL the whole text counts as the
    // first argument.
    const qsizetype end = commandLine.indexOf('\0');
    if (end >= 0)
        commandLine.truncate(end);
    return baseName(commandLine);
}

LinuxProcessFinder::LinuxProcessFinder(QString procRoot) : m_procRoot(std::move(procRoot)) {}

// Walks the process folder once and stops at the first match. A folder that can't be opened counts
// as "not running". The loop has no return inside, so closedir is reached on every way out of it.
bool LinuxProcessFinder::isProcessRunning(const QString &exeName, const QString &userName,
                                          NameMatch nameMatch, OwnerMatch ownerMatch) const
{
    const QByteArray root = QFile::encodeName(m_procRoot);
    DIR *dir = opendir(root.constData());
    if (!dir)
        return false;
    QHash<uid_t, QString> owners;
    bool found = false;
    while (!found) {
        const dirent *entry = readdir(dir);
        if (!entry)
            break;
        if (!isProcessId(entry->d_name))
            continue;
        const QByteArray folder = root + '/' + entry->d_name;
        struct stat st {};
        if (stat(folder.constData(), &st) != 0)
            continue; // ended meanwhile
        // Both names are read up front, but the executable's is tried first. Either one matching
        // is enough, and the owner is checked together with it.
        const QByteArray names[] = {executableName(folder), firstArgumentName(folder)};
        for (const QByteArray &name : names) {
            if (name.isEmpty())
                continue;
            const QString owner = accountName(st.st_uid, owners);
            if (processMatches(QFile::decodeName(name), owner, exeName, userName, nameMatch, ownerMatch)) {
                found = true;
                break;
            }
        }
    }
    closedir(dir);
    return found;
}

} // namespace vantor
