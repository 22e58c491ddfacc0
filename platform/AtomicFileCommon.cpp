// SPDX-License-Identifier: GPL-3.0-or-later
// The reads and writes that each system's FileInPieces and piece-wise
// atomic replacement carry.
#include "platform/AtomicFile.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

namespace {

// Reads the file front to back through one buffer, handing each piece to
// onPiece; sizeHint (if given) hears the size the file had when it was
// opened.
FileReadResult readPieces(const std::string &path, const FilePieceReader &onPiece,
                          const std::function<void(std::size_t)> &sizeHint)
{
    FileInPieces file(path);
    if (!file.result().ok())
        return file.result();
    if (sizeHint && file.sizeHint() > 0)
        sizeHint(file.sizeHint());
    std::vector<char> buffer(kReadPiece);
    while (const std::size_t n = file.read(buffer.data(), buffer.size()))
        onPiece(std::string_view(buffer.data(), n));
    return file.result();
}

} // namespace

FileReadResult readFileBytes(const std::string &path)
{
    std::string bytes;
    FileReadResult result = readPieces(
        path, [&bytes](std::string_view piece) { bytes.append(piece); },
        [&bytes](std::size_t size) { bytes.reserve(size); });
    if (result.ok())
        result.bytes = std::move(bytes);
    return result;
}

FileReadResult readFileInPieces(const std::string &path, const FilePieceReader &onPiece)
{
    return readPieces(path, onPiece, nullptr);
}

AtomicWriteResult writeFileAtomically(const std::string &path, std::string_view bytes,
                                      const AtomicWriteOptions &options)
{
    return writeFileAtomically(path, [bytes](const FilePieceWriter &write) { return write(bytes); }, options);
}

} // namespace vantor
