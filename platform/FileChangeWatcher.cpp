// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileChangeWatcher.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

namespace vantor {

namespace {

// A fast 64-bit hash of a byte stream, in the manner of xxHash64: four
// lanes over 32-byte stripes, then a final mix. It tells whether a file's
// bytes changed, several gigabytes a second; it is no defence against
// someone who crafts a collision, which no other program here has reason to.
class StreamHash
{
public:
    void add(const char *data, std::size_t size)
    {
        m_total += size;
        if (m_tailSize > 0) {
            const std::size_t take = std::min(size, sizeof m_tail - m_tailSize);
            std::memcpy(m_tail + m_tailSize, data, take);
            m_tailSize += take;
            data += take;
            size -= take;
            if (m_tailSize < sizeof m_tail)
                return;
            stripe(m_tail);
            m_tailSize = 0;
        }
        // The lanes in locals: stored in the object after every stripe, the
        // compiler must assume they may change the bytes being read (char
        // aliases everything) and cannot keep them in registers.
        if (size >= sizeof m_tail) {
            std::uint64_t v0 = m_lanes[0], v1 = m_lanes[1], v2 = m_lanes[2], v3 = m_lanes[3];
            const auto *p = reinterpret_cast<const unsigned char *>(data);
            for (; size >= sizeof m_tail; p += sizeof m_tail, size -= sizeof m_tail) {
                v0 = round(v0, load(p));
                v1 = round(v1, load(p + 8));
                v2 = round(v2, load(p + 16));
                v3 = round(v3, load(p + 24));
            }
            m_lanes[0] = v0;
            m_lanes[1] = v1;
            m_lanes[2] = v2;
            m_lanes[3] = v3;
            data = reinterpret_cast<const char *>(p);
        }
        std::memcpy(m_tail, data, size);
        m_tailSize = size;
    }

    QByteArray result() const
    {
        std::uint64_t h = m_total >= sizeof m_tail
                              ? rotl(m_lanes[0], 1) + rotl(m_lanes[1], 7) + rotl(m_lanes[2], 12) + rotl(m_lanes[3], 18)
                              : kSeed + kPrime5;
        for (const std::uint64_t lane : m_lanes)
            h = (h ^ round(0, lane)) * kPrime1 + kPrime4;
        h += m_total;
        std::size_t i = 0;
        for (; i + 8 <= m_tailSize; i += 8)
            h = rotl(h ^ round(0, load(m_tail + i)), 27) * kPrime1 + kPrime4;
        for (; i < m_tailSize; ++i)
            h = rotl(h ^ (m_tail[i] * kPrime5), 11) * kPrime1;
        h ^= h >> 33;
        h *= kPrime2;
        h ^= h >> 29;
        h *= kPrime3;
        h ^= h >> 32;
        QByteArray out(8, Qt::Uninitialized);
        for (int k = 0; k < 8; ++k)
            out[k] = static_cast<char>((h >> (8 * k)) & 0xFF);
        return out;
    }

private:
    static constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ULL;
    static constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4FULL;
    static constexpr std::uint64_t kPrime3 = 0x165667B19E3779F9ULL;
    static constexpr std::uint64_t kPrime4 = 0x85EBCA77C2B2AE63ULL;
    static constexpr std::uint64_t kPrime5 = 0x27D4EB2F165667C5ULL;
    static constexpr std::uint64_t kSeed = 0x5641454E544F52ULL; // any fixed value

    static std::uint64_t rotl(std::uint64_t x, int r) { return (x << r) | (x >> (64 - r)); }
    static std::uint64_t round(std::uint64_t acc, std::uint64_t input)
    {
        return rotl(acc + input * kPrime2, 31) * kPrime1;
    }
    // Eight bytes as a little-endian number.
    static std::uint64_t load(const unsigned char *p)
    {
        std::uint64_t v = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&v, p, sizeof v);
        } else {
            for (int k = 7; k >= 0; --k)
                v = (v << 8) | p[k];
        }
        return v;
    }
    void stripe(const unsigned char *p)
    {
        for (int lane = 0; lane < 4; ++lane)
            m_lanes[lane] = round(m_lanes[lane], load(p + 8 * lane));
    }

    std::uint64_t m_lanes[4] = {kSeed + kPrime1 + kPrime2, kSeed + kPrime2, kSeed, kSeed - kPrime1};
    unsigned char m_tail[32] = {};
    std::size_t m_tailSize = 0;
    std::uint64_t m_total = 0;
};

} // namespace

struct FileIdentityHash::Private {
    StreamHash hash;
    qint64 size = 0;
};

FileIdentityHash::FileIdentityHash() : d(std::make_unique<Private>()) {}
FileIdentityHash::~FileIdentityHash() = default;

void FileIdentityHash::add(std::string_view piece)
{
    d->hash.add(piece.data(), piece.size());
    d->size += static_cast<qint64>(piece.size());
}

FileIdentity FileIdentityHash::finish(const QString &path)
{
    FileIdentity identity;
    identity.known = true;
    const QFileInfo info(path);
    identity.exists = info.exists();
    identity.size = d->size;
    identity.modified = info.lastModified().toMSecsSinceEpoch();
    identity.hash = d->hash.result();
    return identity;
}

FileIdentity FileIdentity::of(const QString &path, std::string_view bytes)
{
    FileIdentityHash hash;
    hash.add(bytes);
    return hash.finish(path);
}

bool changedOnDisk(const QString &path, FileIdentity &identity)
{
    if (!identity.known)
        return false;
    const QFileInfo info(path);
    // A file that is gone holds nothing to lose: saving brings it back.
    if (!info.exists())
        return false;
    if (!identity.exists)
        return true;
    if (info.size() == identity.size && info.lastModified().toMSecsSinceEpoch() == identity.modified)
        return false;
    if (info.size() != identity.size)
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    StreamHash hash;
    std::vector<char> buffer(1u << 20);
    for (;;) {
        const qint64 n = file.read(buffer.data(), static_cast<qint64>(buffer.size()));
        if (n < 0)
            return true;
        if (n == 0)
            break;
        hash.add(buffer.data(), static_cast<std::size_t>(n));
    }
    if (hash.result() != identity.hash)
        return true;
    identity.modified = info.lastModified().toMSecsSinceEpoch();
    return false;
}

FileChangeWatcher::FileChangeWatcher(QObject *parent) : QObject(parent)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(300);
    // A file replaced by a rename is no longer the one watched: watch the
    // folder too, and the path again whenever something happened.
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, [this] { m_settle.start(); });
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        if (!m_watcher.files().contains(m_path) && QFileInfo::exists(m_path))
            m_settle.start();
    });
    connect(&m_settle, &QTimer::timeout, this, [this] {
        rearm();
        if (!m_path.isEmpty())
            emit changed(m_path);
    });
}

void FileChangeWatcher::watch(const QString &path)
{
    const QString absolute = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    if (absolute == m_path)
        return;
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    m_settle.stop();
    m_path = absolute;
    rearm();
}

void FileChangeWatcher::rearm()
{
    if (m_path.isEmpty())
        return;
    // Always a fresh watch: after a rename over the path the old one follows
    // the replaced file, not the path.
    if (m_watcher.files().contains(m_path))
        m_watcher.removePath(m_path);
    if (QFileInfo::exists(m_path))
        m_watcher.addPath(m_path);
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!m_watcher.directories().contains(folder))
        m_watcher.addPath(folder);
}

} // namespace vantor
