// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace vantor {

// Whole-file reads and atomic whole-file replacement. A reader never sees a
// half-written file and a failed save leaves the old file as it was.

// What reading a whole file gave: the one result type of every file read in
// the platform layer (readFileBytes here, safefile::readFile for Qt paths).
enum class FileReadOutcome {
    Ok,
    Missing,     // no such file (or a folder on the way is missing)
    CannotOpen,  // exists but cannot be opened, or is not a regular file
    CannotRead,  // opened, but reading failed
};

struct FileReadResult {
    FileReadOutcome outcome = FileReadOutcome::Ok;
    std::string bytes;
    int error = 0; // errno of the failed step

    bool ok() const { return outcome == FileReadOutcome::Ok; }
};

FileReadResult readFileBytes(const std::string &path);

// The same without holding the file: its bytes go to onPiece in order, piece
// by piece from one reused buffer of kReadPiece bytes; the result's bytes
// stay empty. A failed read may come after some pieces.
inline constexpr std::size_t kReadPiece = 128 * 1024;
using FilePieceReader = std::function<void(std::string_view piece)>;
FileReadResult readFileInPieces(const std::string &path, const FilePieceReader &onPiece);

// A file that its reader pulls in pieces: opened with readFileBytes's checks;
// read() stores up to size next bytes at out and returns how many (EINTR is
// retried), 0 at the end and after a failure, which result() then tells.
class FileInPieces
{
public:
    explicit FileInPieces(const std::string &path);
    ~FileInPieces();
    FileInPieces(const FileInPieces &) = delete;
    FileInPieces &operator=(const FileInPieces &) = delete;

    std::size_t read(char *out, std::size_t size);
    // The size when it was opened (0 if empty or not opened).
    std::size_t sizeHint() const { return m_sizeHint; }
    // The outcome so far; bytes stay empty.
    const FileReadResult &result() const { return m_result; }

private:
    int m_fd = -1;
    std::size_t m_sizeHint = 0;
    FileReadResult m_result;
};

// One write of the save: like ::write(2), it may store fewer bytes than asked
// and returns -1 with errno set on failure. Tests put a failing one in.
using FileWriteStep = std::function<long(int fd, const char *data, std::size_t size)>;

struct AtomicWriteOptions {
    // Mode of a new file (the umask applies); an existing file keeps its own.
    unsigned newFileMode = 0644;
    // Default: ::write.
    FileWriteStep write;
};

struct AtomicWriteResult {
    bool ok = false;
    int error = 0; // errno of the failed step
};

// Writes bytes to a new temporary file in the target's folder
// (".NAME.XXXXXXXX.tmp", mode 0600 while it is written), gives it its final
// mode, flushes it to disk and only then renames it over path (a symbolic
// link is followed, so the file it points to is replaced). On any failure the
// temporary file is removed and the old file is untouched. Temporary files of
// earlier saves of the same file that a crash left behind (ours, older than
// this save) are removed first.
AtomicWriteResult writeFileAtomically(const std::string &path, std::string_view bytes,
                                      const AtomicWriteOptions &options = {});

// The same for a file produced in pieces: produce(write) calls write(piece)
// for each piece in order and returns false when it cannot produce the whole
// file (then the save fails with EOVERFLOW unless a write failed first); write
// returns false once writing failed. Only one piece is held at a time.
using FilePieceWriter = std::function<bool(std::string_view piece)>;
using FileProducer = std::function<bool(const FilePieceWriter &write)>;
AtomicWriteResult writeFileAtomically(const std::string &path, const FileProducer &produce,
                                      const AtomicWriteOptions &options = {});

} // namespace vantor
