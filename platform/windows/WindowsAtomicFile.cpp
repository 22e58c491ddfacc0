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
#include <algorithm>
#include <functional>
#include <random>
#include <vector>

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

FileInPieces::FileInPieces(const std::string &path)
{
    HANDLE file = CreateFileW(widePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        m_result.outcome = missing(error) ? FileReadOutcome::Missing : FileReadOutcome::CannotOpen;
        m_result.error = static_cast<int>(error);
        return;
    }
    LARGE_INTEGER size{};
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileSizeEx(file, &size)) {
        CloseHandle(file);
        m_result.outcome = FileReadOutcome::CannotOpen;
        return;
    }
    m_sizeHint = size.QuadPart > 0 ? static_cast<std::size_t>(size.QuadPart) : 0;
    m_fd = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_BINARY | _O_RDONLY);
    if (m_fd < 0) {
        CloseHandle(file);
        m_result.outcome = FileReadOutcome::CannotOpen;
    }
}

FileInPieces::~FileInPieces()
{
    if (m_fd >= 0)
        ::_close(m_fd);
}

std::size_t FileInPieces::read(char *out, std::size_t size)
{
    while (m_fd >= 0) {
        const int n = ::_read(m_fd, out, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30)));
        if (n > 0)
            return static_cast<std::size_t>(n);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            m_result.error = errno;
            m_result.outcome = FileReadOutcome::CannotRead;
        }
        ::_close(m_fd);
        m_fd = -1;
    }
    return 0;
}

AtomicWriteResult writeFileAtomically(const std::string &path, const FileProducer &produce,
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
    const FileWriteStep step = options.write ? options.write : [](int f, const char *data, std::size_t size) {
        return static_cast<long>(::_write(f, data, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30))));
    };
    int writeError = 0;
    const FilePieceWriter write = [&](std::string_view piece) {
        if (writeError != 0)
            return false;
        std::size_t done = 0;
        while (done < piece.size()) {
            const long n = step(fd, piece.data() + done, piece.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                writeError = errno != 0 ? errno : EIO;
                return false;
            }
            done += static_cast<std::size_t>(n);
        }
        return true;
    };
    const auto fail = [&](int error) {
        ::_close(fd);
        DeleteFileW(temp.c_str());
        result.error = error;
        return result;
    };
    bool produced = false;
    try {
        produced = produce(write);
    } catch (...) {
        fail(0);
        throw;
    }
    if (writeError != 0)
        return fail(writeError);
    if (!produced)
        return fail(EOVERFLOW);
    bool ok = ::_commit(fd) == 0;
    ok = ::_close(fd) == 0 && ok;
    ok = ok && MoveFileExW(temp.c_str(), target.toStdWString().c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!ok) {
        result.error = static_cast<int>(GetLastError());
        DeleteFileW(temp.c_str());
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace vantor
