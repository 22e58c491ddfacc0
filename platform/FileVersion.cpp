// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileVersion.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vantor {

namespace {

// Random access to the bytes of a file, each read checked against its size,
// so that the parsers below can follow offsets without reading whole files.
class ByteSource
{
public:
    virtual ~ByteSource() = default;
    virtual std::uint64_t size() const = 0;
    // Fills `out` with `length` bytes at `offset`; false when they are not
    // all there.
    virtual bool read(std::uint64_t offset, void *out, std::size_t length) const = 0;

    bool has(std::uint64_t offset, std::uint64_t length) const
    {
        // Offsets come from the file and can be huge, so offset + length might wrap. Comparing
        // offset first keeps the subtraction from going below zero.
        return offset <= size() && length <= size() - offset;
    }

    // Little- or big-endian integers.
    std::optional<std::uint64_t> number(std::uint64_t offset, std::size_t width, bool bigEndian) const
    {
        std::uint8_t bytes[8];
        if (width > sizeof bytes || !read(offset, bytes, width))
            return std::nullopt;
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            // The most significant byte is taken first in either order. The bytes 4D 5A read as
            // little-endian use index 1, then 0, and give 0x5A4D.
            std::size_t index = bigEndian ? i : width - 1 - i;
            value = (value << 8) | bytes[index];
        }
        return value;
    }
    std::optional<std::uint32_t> le16(std::uint64_t offset) const
    {
        auto value = number(offset, 2, false);
        return value ? std::optional<std::uint32_t>(static_cast<std::uint32_t>(*value)) : std::nullopt;
    }
    std::optional<std::uint32_t> le32(std::uint64_t offset) const
    {
        auto value = number(offset, 4, false);
        return value ? std::optional<std::uint32_t>(static_cast<std::uint32_t>(*value)) : std::nullopt;
    }
};

// Borrows the caller's bytes without copying them, so they must stay valid as long as the source
// is used.
class MemorySource : public ByteSource
{
public:
    // A null pointer counts as an empty source whatever size says, so has() refuses every read of
    // one byte or more.
    MemorySource(const std::uint8_t *data, std::size_t size) : m_data(data), m_size(data ? size : 0) {}
    std::uint64_t size() const override { return m_size; }
    bool read(std::uint64_t offset, void *out, std::size_t length) const override
    {
        if (!has(offset, length))
            return false;
        // A zero-length read of an empty source passes has() with a null m_data, which must not
        // reach memcpy.
        if (length)
            std::memcpy(out, m_data + offset, length);
        return true;
    }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
};

// Owns the descriptor from construction to destruction. Reads use pread, which leaves the file
// position alone, so read() can be const and callers may jump about freely.
class FileSource : public ByteSource
{
public:
    explicit FileSource(const QString &path)
    {
        m_fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        struct stat st {};
        // A file that cannot be opened or is not a regular file keeps size 0. The parsers then
        // find no header, and no separate error path is needed.
        if (m_fd >= 0 && fstat(m_fd, &st) == 0 && S_ISREG(st.st_mode))
            m_size = static_cast<std::uint64_t>(st.st_size);
    }
    ~FileSource() override
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    // A copy would close the same descriptor a second time.
    FileSource(const FileSource &) = delete;
    FileSource &operator=(const FileSource &) = delete;

    std::uint64_t size() const override { return m_size; }
    bool read(std::uint64_t offset, void *out, std::size_t length) const override
    {
        if (m_fd < 0 || !has(offset, length))
            return false;
        auto *bytes = static_cast<std::uint8_t *>(out);
        // pread may deliver fewer bytes than asked, so the loop goes on until the whole range is
        // filled.
        while (length > 0) {
            ssize_t n = pread(m_fd, bytes, length, static_cast<off_t>(offset));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false; // the file shrank meanwhile
            bytes += n;
            offset += static_cast<std::uint64_t>(n);
            length -= static_cast<std::size_t>(n);
        }
        return true;
    }

private:
    int m_fd = -1;
    std::uint64_t m_size = 0;
};

// Splits two 32-bit words into four 16-bit parts, the upper half of each first: 0x00020005 and
// 0x0001000A give 2, 5, 1, 10.
FileVersion fromWords(std::uint32_t high, std::uint32_t low)
{
    return FileVersion{static_cast<std::uint16_t>(high >> 16), static_cast<std::uint16_t>(high & 0xFFFF),
                       static_cast<std::uint16_t>(low >> 16), static_cast<std::uint16_t>(low & 0xFFFF)};
}

// --- Windows executables: the fixed part of the version resource ---------

class PeReader
{
public:
    explicit PeReader(const ByteSource &source) : m_source(source) {}

    // readHeaders must come first, since it sets the resource address and the section list that
    // each later lookup needs. Any failed step ends the search with an empty result, which lets
    // versionOf try the other format.
    std::optional<FileVersion> version()
    {
        if (!readHeaders())
            return std::nullopt;
        // Resource tree: type RT_VERSION, then the resource (ID 1 when there
        // is one), then the first language.
        constexpr std::uint32_t kVersionType = 16;
        auto typeEntry = findEntry(0, kVersionType, false);
        if (!typeEntry || !typeEntry->isDirectory)
            return std::nullopt;
        auto nameEntry = findEntry(typeEntry->offset, 1, true);
        if (!nameEntry || !nameEntry->isDirectory)
            return std::nullopt;
        // The third level must lead to a leaf: its offset names a data entry, not another
        // directory.
        auto languageEntry = findEntry(nameEntry->offset, std::nullopt, true);
        if (!languageEntry || languageEntry->isDirectory)
            return std::nullopt;
        return versionInfo(languageEntry->offset);
    }

private:
    struct Entry {
        std::uint32_t offset; // from the start of the resource directory
        bool isDirectory;
    };
    // What fileOffset needs to turn an address in the loaded image into a position in the file.
    // The bound is the size of the data stored in the file, not the size in memory.
    struct Section {
        std::uint32_t address;
        std::uint32_t rawSize;
        std::uint32_t rawOffset;
    };

    bool readHeaders()
    {
        // An empty optional is unequal to any number, so a file too short for the field fails the
        // same test.
        if (m_source.le16(0) != 0x5A4Du) // "MZ"
            return false;
        auto peOffset = m_source.le32(0x3C);
        if (!peOffset || m_source.le32(*peOffset) != 0x00004550u) // "PE\0\0"
            return false;
        // Skips the four signature bytes. The sum is made in 64 bits because peOffset may be close
        // to the 32-bit limit.
        const std::uint64_t coff = std::uint64_t(*peOffset) + 4;
        auto sections = m_source.le16(coff + 2);
        auto optionalSize = m_source.le16(coff + 16);
        if (!sections || !optionalSize)
            return false;
        // The COFF header is 20 bytes long, and the optional header follows it directly.
        const std::uint64_t optional = coff + 20;
        auto magic = m_source.le16(optional);
        std::uint64_t countOffset = 0;
        if (magic == 0x10Bu)
            countOffset = 92; // PE32
        else if (magic == 0x20Bu)
            countOffset = 108; // PE32+
        else
            return false;
        constexpr std::uint32_t kResourceIndex = 2;
        // The data directories start after the 4-byte count and take 8 bytes each. The resource
        // entry is therefore at 92 + 4 + 16 = 112 for PE32 and at 108 + 4 + 16 = 128 for PE32+.
        const std::uint64_t directory = countOffset + 4 + kResourceIndex * 8;
        auto count = m_source.le32(optional + countOffset);
        // The entry must both be counted and lie inside the optional header, which takes at least
        // 120 bytes for PE32 or 136 for PE32+.
        if (!count || *count <= kResourceIndex || *optionalSize < directory + 8)
            return false;
        auto rva = m_source.le32(optional + directory);
        // A zero address means that the program has no resources.
        if (!rva || *rva == 0)
            return false;
        m_resourceRva = *rva;
        // The section table starts where the declared size of the optional header ends, so that
        // size is used and not a fixed one.
        const std::uint64_t table = optional + *optionalSize;
        // The whole table is checked before memory is reserved, so a false section count cannot
        // cause a large allocation for a short file.
        if (!m_source.has(table, std::uint64_t(*sections) * 40))
            return false;
        m_sections.reserve(*sections);
        for (std::uint32_t i = 0; i < *sections; ++i) {
            const std::uint64_t header = table + std::uint64_t(i) * 40;
            auto address = m_source.le32(header + 12);
            auto rawSize = m_source.le32(header + 16);
            auto rawOffset = m_source.le32(header + 20);
            if (!address || !rawSize || !rawOffset)
                return false;
            m_sections.push_back({*address, *rawSize, *rawOffset});
        }
        return true;
    }

    // File offset of `length` bytes at `rva`, when they lie in one section's
    // data in the file.
    std::optional<std::uint64_t> fileOffset(std::uint64_t rva, std::uint64_t length) const
    {
        for (const Section &section : m_sections) {
            // The first test guards the subtraction in the second, which would wrap for an address
            // below the section.
            if (rva < section.address || rva - section.address >= section.rawSize)
                continue;
            const std::uint64_t inside = rva - section.address;
            // The section that holds the start decides: a range running past its data fails and is
            // not continued in the next section.
            if (length > section.rawSize - inside)
                return std::nullopt;
            // For a section at address 0x3000 with its data at 0x1200 in the file, rva 0x3010 lies
            // 0x10 inside and gives 0x1210.
            const std::uint64_t offset = std::uint64_t(section.rawOffset) + inside;
            if (!m_source.has(offset, length))
                return std::nullopt;
            return offset;
        }
        return std::nullopt;
    }

    // Entry of the directory at `directory` with the numeric ID `id` (any
    // entry when `id` is empty); with `fallbackToFirst` the first entry
    // when no entry has that ID.
    std::optional<Entry> findEntry(std::uint32_t directory, std::optional<std::uint32_t> id, bool fallbackToFirst) const
    {
        // Directory offsets count from the start of the resource directory, so its address is
        // added before the lookup.
        const std::uint64_t rva = std::uint64_t(m_resourceRva) + directory;
        auto header = fileOffset(rva, 16);
        if (!header)
            return std::nullopt;
        // The 16-byte directory header ends with two counts, of the entries with string names and
        // of those with numeric IDs. The entries follow in that order, 8 bytes each.
        auto named = m_source.le16(*header + 12);
        auto numbered = m_source.le16(*header + 14);
        if (!named || !numbered)
            return std::nullopt;
        const std::uint32_t total = *named + *numbered;
        // Checks the whole entry array at once. Both counts are 16-bit values, so total is at most
        // 131070 and cannot overflow.
        auto entries = fileOffset(rva + 16, std::uint64_t(total) * 8);
        if (!entries)
            return std::nullopt;
        std::optional<Entry> first;
        for (std::uint32_t i = 0; i < total; ++i) {
            const std::uint64_t at = *entries + std::uint64_t(i) * 8;
            auto name = m_source.le32(at);
            auto target = m_source.le32(at + 4);
            if (!name || !target)
                return std::nullopt;
            // The top bit of the target tells a subdirectory from a data entry; the other 31 bits
            // are the offset. 0x80000018 is a subdirectory at 0x18.
            Entry entry{*target & 0x7FFFFFFFu, (*target & 0x80000000u) != 0};
            if (!first)
                first = entry;
            // With the top bit set, the field points to a string name, so it must not be compared
            // with an ID.
            const bool isId = (*name & 0x80000000u) == 0;
            if (!id || (isId && *name == *id))
                return entry;
        }
        return fallbackToFirst ? first : std::nullopt;
    }

    // VS_VERSIONINFO: a header, the key "VS_VERSION_INFO" in UTF-16, padding
    // to 32 bits, then VS_FIXEDFILEINFO.
    std::optional<FileVersion> versionInfo(std::uint32_t dataEntry) const
    {
        // The offset found in the tree leads to a 16-byte data entry that starts with the address
        // and size of the version data.
        auto entry = fileOffset(std::uint64_t(m_resourceRva) + dataEntry, 16);
        if (!entry)
            return std::nullopt;
        auto rva = m_source.le32(*entry);
        auto size = m_source.le32(*entry + 4);
        // 6 header bytes and 16 UTF-16 units of 2 bytes make 38, padded to 40.
        constexpr std::uint64_t kFixedOffset = 40;
        constexpr std::uint64_t kFixedSize = 52;
        if (!rva || !size || *size < kFixedOffset + kFixedSize)
            return std::nullopt;
        // This address counts from the image base, unlike the directory offsets, so m_resourceRva
        // is not added.
        auto data = fileOffset(*rva, kFixedOffset + kFixedSize);
        if (!data)
            return std::nullopt;
        auto valueLength = m_source.le16(*data + 2);
        if (!valueLength || *valueLength < kFixedSize)
            return std::nullopt;
        static const char key[] = "VS_VERSION_INFO";
        for (std::size_t i = 0; i < sizeof key; ++i) { // with the terminating zero
            if (m_source.le16(*data + 6 + i * 2) != static_cast<std::uint32_t>(key[i]))
                return std::nullopt;
        }
        const std::uint64_t fixed = *data + kFixedOffset;
        // The signature that opens VS_FIXEDFILEINFO; it confirms that the fixed offset of 40 hit
        // the right place.
        if (m_source.le32(fixed) != 0xFEEF04BDu)
            return std::nullopt;
        // The file version is stored as two words, the more significant one first.
        auto high = m_source.le32(fixed + 8);
        auto low = m_source.le32(fixed + 12);
        if (!high || !low)
            return std::nullopt;
        return fromWords(*high, *low);
    }

    // Only a reference is held, so the source must outlive the reader.
    const ByteSource &m_source;
    std::uint32_t m_resourceRva = 0;
    std::vector<Section> m_sections;
};

// --- Our ELF programs: the version note ------------------------------------

class ElfReader
{
public:
    explicit ElfReader(const ByteSource &source) : m_source(source) {}

    // Identifies the file, then looks for the note in two passes and returns the first usable one.
    // A damaged or unrelated note block only ends its own scan, and the next one is still tried.
    std::optional<FileVersion> version()
    {
        std::uint8_t ident[6];
        if (!m_source.read(0, ident, sizeof ident) || std::memcmp(ident, "\x7F" "ELF", 4) != 0)
            return std::nullopt;
        if ((ident[4] != 1 && ident[4] != 2) || (ident[5] != 1 && ident[5] != 2))
            return std::nullopt;
        // Both flags must be set before number() or word() is called, since they decide the byte
        // order and the field width of everything after the ident bytes.
        m_wide = ident[4] == 2;
        m_bigEndian = ident[5] == 2;

        // Notes of the loaded image first; the section table is the fallback
        // for files whose program headers do not list the note.
        constexpr std::uint32_t kNoteSegment = 4;
        constexpr std::uint32_t kNoteSection = 7;
        // The first offset of each pair belongs to the 64-bit header layout, the second to the
        // 32-bit one.
        auto phOffset = word(m_wide ? 32 : 28);
        auto phSize = number(m_wide ? 54 : 42, 2);
        auto phCount = number(m_wide ? 56 : 44, 2);
        // Entries may be larger than the known layout but not smaller, so the loop steps by the
        // stored size. Size and count are 16-bit values, so their product cannot overflow 64 bits.
        if (phOffset && phSize && phCount && *phSize >= (m_wide ? 56u : 32u)
            && m_source.has(*phOffset, *phCount * *phSize)) {
            for (std::uint64_t i = 0; i < *phCount; ++i) {
                const std::uint64_t header = *phOffset + i * *phSize;
                if (number(header, 4) != kNoteSegment)
                    continue;
                auto offset = word(header + (m_wide ? 8 : 4));
                auto size = word(header + (m_wide ? 32 : 16));
                auto align = word(header + (m_wide ? 48 : 28));
                if (offset && size && align) {
                    if (auto found = scanNotes(*offset, *size, *align))
                        return found;
                }
            }
        }
        auto shOffset = word(m_wide ? 40 : 32);
        auto shSize = number(m_wide ? 58 : 46, 2);
        auto shCount = number(m_wide ? 60 : 48, 2);
        // The same checks as for the program headers, with the section entry sizes of 64 and 40
        // bytes. Here the type is the second field, at header + 4.
        if (shOffset && shSize && shCount && *shSize >= (m_wide ? 64u : 40u)
            && m_source.has(*shOffset, *shCount * *shSize)) {
            for (std::uint64_t i = 0; i < *shCount; ++i) {
                const std::uint64_t header = *shOffset + i * *shSize;
                if (number(header + 4, 4) != kNoteSection)
                    continue;
                auto offset = word(header + (m_wide ? 24 : 16));
                auto size = word(header + (m_wide ? 32 : 20));
                auto align = word(header + (m_wide ? 48 : 32));
                if (offset && size && align) {
                    if (auto found = scanNotes(*offset, *size, *align))
                        return found;
                }
            }
        }
        return std::nullopt;
    }

private:
    std::optional<std::uint64_t> number(std::uint64_t offset, std::size_t width) const
    {
        return m_source.number(offset, width, m_bigEndian);
    }
    // An address-sized field.
    std::optional<std::uint64_t> word(std::uint64_t offset) const { return number(offset, m_wide ? 8 : 4); }

    // Walks the notes in one block: a 12-byte header with three numbers, the padded name, then the
    // padded descriptor. Positions count from the start of the block, and a note that would run
    // past its end stops the scan.
    std::optional<FileVersion> scanNotes(std::uint64_t offset, std::uint64_t size, std::uint64_t align) const
    {
        if (!m_source.has(offset, size))
            return std::nullopt;
        // Only an alignment of 8 pads to 8 bytes; any other value, 0 and 1 included, means 4.
        const std::uint64_t step = align == 8 ? 8 : 4;
        // Rounds up to a multiple of step: with step 4, 5 becomes 8 and 16 stays 16.
        auto padded = [step](std::uint64_t n) { return (n + step - 1) / step * step; };
        // The name length stored in a note counts the terminating zero, so it is added here too.
        const std::size_t nameSize = std::strlen(kVersionNoteName) + 1;
        std::uint64_t position = 0;
        // The break at the end of the loop keeps position from exceeding size, so this subtraction
        // cannot wrap. Each round moves on by at least 12 bytes, so the loop ends.
        while (size - position >= 12) {
            auto nameLength = number(offset + position, 4);
            auto descLength = number(offset + position + 4, 4);
            auto type = number(offset + position + 8, 4);
            if (!nameLength || !descLength || !type)
                return std::nullopt;
            const std::uint64_t name = position + 12;
            const std::uint64_t desc = name + padded(*nameLength);
            // Both lengths are 32-bit values held in 64 bits, so the sums cannot wrap. desc is
            // compared first to keep size - desc valid.
            if (desc > size || *descLength > size - desc)
                return std::nullopt;
            if (*nameLength == nameSize && *type == kVersionNoteType && *descLength == 16) {
                // kVersionNoteName with its zero must fit in these 16 bytes, since nameSize bytes
                // are read into them.
                char owner[16] = {};
                if (m_source.read(offset + name, owner, nameSize) && std::memcmp(owner, kVersionNoteName, nameSize) == 0)
                    return versionIn(offset + desc);
            }
            // The padding of the last descriptor may reach past the end of the block, which is the
            // normal way to leave the loop early.
            position = desc + padded(*descLength);
            if (position > size)
                break;
        }
        return std::nullopt;
    }

    // Reads four 32-bit numbers in the file's byte order. One above 0xFFFF rejects the note,
    // because it would spill into its neighbour when packed: 3, 1, 0, 7 become 0x00030001 and
    // 0x00000007.
    std::optional<FileVersion> versionIn(std::uint64_t offset) const
    {
        std::uint64_t parts[4];
        for (int i = 0; i < 4; ++i) {
            auto part = number(offset + std::uint64_t(i) * 4, 4);
            if (!part || *part > 0xFFFF)
                return std::nullopt;
            parts[i] = *part;
        }
        return fromWords(static_cast<std::uint32_t>(parts[0] << 16 | parts[1]),
                         static_cast<std::uint32_t>(parts[2] << 16 | parts[3]));
    }

    const ByteSource &m_source;
    bool m_wide = false;
    bool m_bigEndian = false;
};

// Tries both formats on the same source. Their first bytes differ, so at most one reader gets past
// its opening check; when neither finds a version, the result is a default FileVersion, not an
// error.
FileVersion versionOf(const ByteSource &source)
{
    if (auto version = PeReader(source).version())
        return *version;
    if (auto version = ElfReader(source).version())
        return *version;
    return FileVersion{};
}

} // namespace

FileVersion readFileVersion(const QString &path)
{
    if (path.isEmpty())
        return FileVersion{};
    // The temporary source lives until versionOf returns, and the result is a value that no longer
    // refers to it, so the file is closed by the end of this statement.
    return versionOf(FileSource(path));
}

// Runs the same parsers on bytes in memory, which are only used during the call.
FileVersion fileVersionFromBytes(const std::uint8_t *data, std::size_t size)
{
    return versionOf(MemorySource(data, size));
}

} // namespace vantor
