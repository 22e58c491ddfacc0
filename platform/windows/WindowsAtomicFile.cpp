// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file reads and atomic replacement with the Windows file functions.
// Paths are UTF-8. The new file replaces the old one with MoveFileExW, which
// the system does as one rename; file modes do not apply on Windows.
#include "platform/AtomicFile.h"

#include <QDir>
#include <QString>

#include <windows.h>

#include <io.h>

#include <cerrno>
#include <fcntl.h>
#include <random>

namespace vantor {

namespace {

std::wstring widePath(const std::string &path)
{
    return QDir::toNativeSeparators(QString::fromStdString(path)).toStdWString();
}

bool missing(DWORD error)
{
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

} // namespace

FileReadResult readFileBytes(const std::string &path)
{
    FileReadResult result;
    HANDLE file = CreateFileW(widePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        result.outcome = missing(error) ? FileReadOutcome::Missing : FileReadOutcome::CannotOpen;
        result.error = static_cast<int>(error);
        return result;
    }
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        result.outcome = FileReadOutcome::CannotOpen;
        return result;
    }
    char buffer[65536];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file, buffer, sizeof buffer, &got, nullptr)) {
            result.outcome = FileReadOutcome::CannotRead;
            result.error = static_cast<int>(GetLastError());
            result.bytes.clear();
            break;
        }
        if (got == 0)
            break;
        result.bytes.append(buffer, got);
    }
    CloseHandle(file);
    return result;
}

AtomicWriteResult writeFileAtomically(const std::string &path, std::string_view bytes,
                                      const AtomicWriteOptions &options)
{
    AtomicWriteResult result;
    const QString target = QDir::toNativeSeparators(QString::fromStdString(path));
    const qsizetype slash = target.lastIndexOf(QLatin1Char('\\'));
    const QString folder = slash >= 0 ? target.left(slash + 1) : QString();
    const QString name = target.mid(slash + 1);
    std::random_device random;
    HANDLE file = INVALID_HANDLE_VALUE;
    std::wstring temp;
    for (int attempt = 0; attempt < 16 && file == INVALID_HANDLE_VALUE; ++attempt) {
        temp = (folder + QLatin1Char('.') + name + QLatin1Char('.')
                + QString::number(random(), 16).rightJustified(8, QLatin1Char('0')) + QStringLiteral(".tmp"))
                   .toStdWString();
        file = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) {
            result.error = static_cast<int>(GetLastError());
            return result;
        }
    }
    if (file == INVALID_HANDLE_VALUE)
        return result;
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_BINARY);
    if (fd < 0) {
        CloseHandle(file);
        DeleteFileW(temp.c_str());
        return result;
    }
    const FileWriteStep write = options.write ? options.write : [](int f, const char *data, std::size_t size) {
        return static_cast<long>(::_write(f, data, static_cast<unsigned>(size)));
    };
    bool ok = true;
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
        const long n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            result.error = errno;
            ok = false;
        } else {
            done += static_cast<std::size_t>(n);
        }
    }
    ok = ok && ::_commit(fd) == 0;
    ok = ::_close(fd) == 0 && ok;
    ok = ok && MoveFileExW(temp.c_str(), target.toStdWString().c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!ok) {
        if (result.error == 0)
            result.error = static_cast<int>(GetLastError());
        DeleteFileW(temp.c_str());
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace vantor
