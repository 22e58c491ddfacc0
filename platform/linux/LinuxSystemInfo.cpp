// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/LinuxSystemInfo.h"

#include <QByteArray>
#include <QFile>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace vantor {

namespace {

// Answers questions about the user, the machine and the program from system calls, the environment
// and the user database. Failures come back as an empty string or 0, except that the user name
// falls back to the numeric uid. Folders that are returned end in a slash, which this helper adds
// where it is absent, leaving an empty path empty so that it can't turn into the root folder. The
// user database lookup serves both the user name and the home folder when HOME is of no use.
QString withSlash(QString folder)
{
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// The user database entry of the effective user; false when there is none.
bool lookupSelf(std::string &name, std::string &home)
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry {};
    passwd *found = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return false;
    // The entry's strings point into the local buffer, so they are copied out before it goes away;
    // null fields become empty strings.
    name = found->pw_name ? found->pw_name : "";
    home = found->pw_dir ? found->pw_dir : "";
    return true;
}

} // namespace

QString LinuxSystemInfo::userName() const
{
    std::string name, home;
    if (lookupSelf(name, home) && !name.empty())
        return QString::fromLocal8Bit(name.c_str());
    // A uid without an account (containers) still needs a stable prefix.
    return QString::number(geteuid());
}

QString LinuxSystemInfo::computerName() const
{
    // The zeroed array and the length reduced by one keep the name terminated even if gethostname
    // cuts it.
    char name[HOST_NAME_MAX + 1] = {};
    if (gethostname(name, sizeof name - 1) != 0)
        return QString();
    return QString::fromLocal8Bit(name);
}

QString LinuxSystemInfo::programPath() const
{
    std::vector<char> buffer(PATH_MAX + 1);
    ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0)
        return QString();
    // readlink writes no terminating NUL, so the length it returns sets the end of the path.
    QByteArray path(buffer.data(), static_cast<qsizetype>(n));
    // After an upgrade replaced the running file the link names the old one.
    static const QByteArray deleted(" (deleted)");
    if (path.endsWith(deleted))
        path.chop(deleted.size());
    return QFile::decodeName(path);
}

QString LinuxSystemInfo::programFolder() const
{
    QString path = programPath();
    qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QString();
    // The slash is kept: "/opt/app/tool" gives "/opt/app/".
    return path.left(slash + 1);
}

std::uint64_t LinuxSystemInfo::uptimeMs() const
{
    // CLOCK_BOOTTIME also counts the time spent suspended, which CLOCK_MONOTONIC leaves out.
    timespec now {};
    if (clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return 0;
    // Seconds are widened before the multiplication; 12 s and 345678901 ns give 12345 ms.
    return static_cast<std::uint64_t>(now.tv_sec) * 1000u
        + static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
}

QString LinuxSystemInfo::localDataFolder() const
{
    // Relative values are invalid by the XDG convention and are ignored.
    const char *dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/')
        return withSlash(QFile::decodeName(dataHome));
    QByteArray home = qgetenv("HOME");
    // An empty or relative HOME is passed over like an unset one, and the database entry must be
    // absolute as well.
    if (home.isEmpty() || home[0] != '/') {
        std::string name, dir;
        if (!lookupSelf(name, dir) || dir.empty() || dir[0] != '/')
            return QString();
        home = QByteArray(dir.c_str());
    }
    return withSlash(QFile::decodeName(home)) + QStringLiteral(".local/share/");
}

QString LinuxSystemInfo::windowsFolder() const
{
    return QStringLiteral("/etc/");
}

} // namespace vantor
