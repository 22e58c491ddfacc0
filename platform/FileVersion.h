// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

namespace vantor {

// The four numbers of a program file's version: 0.0.0.0 when the file is
// missing or carries no version.
struct FileVersion {
    std::uint16_t major = 0;
    std::uint16_t minor = 0;
    std::uint16_t release = 0;
    std::uint16_t build = 0;

    bool operator==(const FileVersion &) const = default;
};

// Owner name and type of the ELF note in which our own programs carry their
// version: four 32-bit words major, minor, release, build in the file's byte
// order. cmake/VersionNote.cmake writes it.
inline constexpr const char *kVersionNoteName = "Vantor";
inline constexpr std::uint32_t kVersionNoteType = 1;

// The version of a program file of either kind: a Windows executable's
// fixed file information (its version resource), or the version note of one
// of our ELF programs. Sizes and offsets in the file are never trusted: a
// damaged or hostile file reads as 0.0.0.0.
FileVersion readFileVersion(const QString &path);
// The same over bytes already in memory.
FileVersion fileVersionFromBytes(const std::uint8_t *data, std::size_t size);

// Reads program versions; a seam for tests of what shows them.
class FileVersionReader
{
public:
    virtual ~FileVersionReader() = default;
    virtual FileVersion read(const QString &path) const = 0;
};

} // namespace vantor
