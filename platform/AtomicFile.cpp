// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AtomicFile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>

#include <dirent.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vantor {
namespace {

std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string baseOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a save really replaces: the target of a symbolic link, so that the
// link itself stays.
std::string resolveTarget(const std::string &path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return path;
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved))
        return resolved;
    return path;
}

constexpr char kTempChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kTempRandomLength = 8;
constexpr std::string_view kTempSuffix = ".tmp";

// Whether `name` is one of our temporary names for target base name `base`:
// "." + base + "." + eight letters or digits + ".tmp".
bool isTemporaryName(std::string_view name, std::string_view base)
{
    const std::size_t prefix = base.size() + 2;
    if (name.size() != prefix + kTempRandomLength + kTempSuffix.size() || name[0] != '.'
        || name.substr(1, base.size()) != base || name[base.size() + 1] != '.'
        || name.substr(prefix + kTempRandomLength) != kTempSuffix)
        return false;
    for (char c : name.substr(prefix, kTempRandomLength)) {
        if (!std::strchr(kTempChars, c) || c == '\0')
            return false;
    }
    return true;
}

bool before(const struct timespec &a, const struct timespec &b)
{
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// A save killed midway (power cut, kill -9) leaves its temporary file, which
// holds everything the file held, passwords included. Each save removes
// those of earlier saves of the same file: our names for this target,
// regular files owned by us, last changed before this save began. A save
// still running in another process keeps changing its file, and files of
// other users or other names are never touched.
void removeStaleTemporaries(const std::string &target, const struct timespec &saveStart)
{
    const std::string folder = folderOf(target);
    const std::string base = baseOf(target);
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        return;
    DIR *dir = ::fdopendir(dirFd);
    if (!dir) {
        ::close(dirFd);
        return;
    }
    const uid_t me = ::geteuid();
    while (const struct dirent *entry = ::readdir(dir)) {
        if (!isTemporaryName(entry->d_name, base))
            continue;
        struct stat st {};
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)
            || st.st_uid != me || !before(st.st_mtim, saveStart))
            continue;
        ::unlinkat(dirFd, entry->d_name, 0);
    }
    ::closedir(dir);
}

// The process's file creation mask, read without changing it where the
// system tells it.
mode_t currentUmask()
{
    if (FILE *status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned value = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, status))
            found = std::sscanf(line, "Umask: %o", &value) == 1;
        std::fclose(status);
        if (found)
            return static_cast<mode_t>(value);
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// A new, exclusively created file beside target, readable by its owner alone
// while it is written. Returns the descriptor, or -1 with errno set.
int createTemporary(const std::string &target, std::string &tempPath)
{
    const std::string stem = folderOf(target) + "/." + baseOf(target) + ".";
    std::random_device rng;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = stem;
        for (std::size_t i = 0; i < kTempRandomLength; ++i)
            name += kTempChars[rng() % (sizeof kTempChars - 1)];
        name += kTempSuffix;
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0) {
            tempPath = std::move(name);
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

bool writeAll(int fd, std::string_view bytes, const FileWriteStep &step)
{
    const char *p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const long n = step ? step(fd, p, left) : static_cast<long>(::write(fd, p, left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            // A device that takes nothing and reports no error would loop
            // forever: count it as full.
            errno = ENOSPC;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

void syncFolder(const std::string &folder)
{
    // The rename is only durable once the folder is on disk. A failure here
    // changes nothing for the caller: the new file is already in place.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

FileInPieces::FileInPieces(const std::string &path)
{
    // O_NONBLOCK: opening a FIFO must not hang the program.
    m_fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (m_fd < 0) {
        m_result.error = errno;
        m_result.outcome = (errno == ENOENT || errno == ENOTDIR) ? FileReadOutcome::Missing
                                                                  : FileReadOutcome::CannotOpen;
        return;
    }
    struct stat st {};
    const bool statOk = ::fstat(m_fd, &st) == 0;
    if (!statOk || !S_ISREG(st.st_mode)) {
        m_result.error = !statOk ? errno : (S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
        m_result.outcome = FileReadOutcome::CannotOpen;
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    // The size is a hint only: the file may change while it is read.
    m_sizeHint = st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
}

FileInPieces::~FileInPieces()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

std::size_t FileInPieces::read(char *out, std::size_t size)
{
    while (m_fd >= 0) {
        const ssize_t n = ::read(m_fd, out, size);
        if (n > 0)
            return static_cast<std::size_t>(n);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            m_result.error = errno;
            m_result.outcome = FileReadOutcome::CannotRead;
        }
        ::close(m_fd);
        m_fd = -1;
    }
    return 0;
}

AtomicWriteResult writeFileAtomically(const std::string &path, const FileProducer &produce,
                                      const AtomicWriteOptions &options)
{
    AtomicWriteResult result;
    const std::string target = resolveTarget(path);

    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) {
        result.error = S_ISDIR(old.st_mode) ? EISDIR : EINVAL;
        return result;
    }
    // An existing file keeps its mode; a new one gets the asked mode less the
    // umask, as open() would give it. It is set only just before the rename.
    const mode_t mode = exists ? static_cast<mode_t>(old.st_mode & 07777)
                               : static_cast<mode_t>(options.newFileMode & 07777 & ~currentUmask());

    struct timespec saveStart {};
    ::clock_gettime(CLOCK_REALTIME, &saveStart);
    removeStaleTemporaries(target, saveStart);

    std::string tempPath;
    const int fd = createTemporary(target, tempPath);
    if (fd < 0) {
        result.error = errno;
        return result;
    }
    auto fail = [&](int error, bool open) {
        if (open)
            ::close(fd);
        ::unlink(tempPath.c_str());
        result.error = error;
        return result;
    };
    int writeError = 0;
    const FilePieceWriter write = [&](std::string_view piece) {
        if (writeError != 0)
            return false;
        if (!writeAll(fd, piece, options.write)) {
            writeError = errno != 0 ? errno : EIO;
            return false;
        }
        return true;
    };
    bool produced = false;
    try {
        produced = produce(write);
    } catch (...) {
        // Running out of memory while producing: no half-written file is left.
        fail(0, true);
        throw;
    }
    if (writeError != 0)
        return fail(writeError, true);
    if (!produced)
        return fail(EOVERFLOW, true);
    if (::fchmod(fd, mode) != 0)
        return fail(errno, true);
    if (::fsync(fd) != 0)
        return fail(errno, true);
    if (::close(fd) != 0)
        return fail(errno, false);
    if (::rename(tempPath.c_str(), target.c_str()) != 0)
        return fail(errno, false);
    syncFolder(folderOf(target));
    result.ok = true;
    return result;
}

} // namespace vantor
