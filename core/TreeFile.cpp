// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TreeFile.h"

#include "core/Translate.h"

#include "core/NodeNames.h"
#include "core/NodeText.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace vantor {
namespace {

// Turns the bytes of a tree file into nodes and back. The loading paths share one bounds-checked
// reader, header first and then record by record, and differ in what they do with the texts: a raw
// walk, nodes in a tree, a filtered and decoded array, or an array as stored. The writers measure
// their records first, refuse what cannot fit, and then emit the bytes through a staging buffer in
// the field order the reader expects. The last part turns outcomes into messages for the user.
constexpr std::size_t kHeaderSize = 5 + 4;
constexpr auto kMaxLength = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());

// Builds the file in a string. Numbers and short texts are gathered in a
// small buffer and appended together; long texts (macros, mostly) go to the
// string directly. A record then costs two or three appends instead of a
// dozen.
class FileBuilder
{
public:
    explicit FileBuilder(std::string &out) : m_out(out) {}
    FileBuilder(const FileBuilder &) = delete;
    FileBuilder &operator=(const FileBuilder &) = delete;
    // What is still staged reaches the string here, so the output is complete only after the
    // builder has gone out of scope.
    ~FileBuilder() { flush(); }

    void int32(std::int32_t value)
    {
        if (kStage - m_used < 4)
            flush();
        // The unsigned copy gives negative values a defined bit pattern to shift, and storing the
        // low byte first makes the output little-endian whatever the machine.
        const auto v = static_cast<std::uint32_t>(value);
        char *p = m_stage + m_used;
        p[0] = static_cast<char>(v & 0xFF);
        p[1] = static_cast<char>((v >> 8) & 0xFF);
        p[2] = static_cast<char>((v >> 16) & 0xFF);
        p[3] = static_cast<char>((v >> 24) & 0xFF);
        m_used += 4;
    }

    void byte(std::uint8_t value)
    {
        if (m_used == kStage)
            flush();
        m_stage[m_used++] = static_cast<char>(value);
    }

    void bytes(std::string_view text)
    {
        // Staged bytes come before this text in the file, so they must be flushed before the
        // direct append.
        if (text.size() > kDirect) {
            flush();
            m_out.append(text);
            return;
        }
        // A text of at most 256 bytes fits after a flush; this holds as long as kDirect does not
        // exceed kStage.
        if (kStage - m_used < text.size())
            flush();
        std::memcpy(m_stage + m_used, text.data(), text.size());
        m_used += text.size();
    }

    void text(std::string_view text)
    {
        int32(static_cast<std::int32_t>(text.size()));
        bytes(text);
    }

    void flush()
    {
        m_out.append(m_stage, m_used);
        m_used = 0;
    }

private:
    static constexpr std::size_t kStage = 2048;
    static constexpr std::size_t kDirect = 256;
    std::string &m_out;
    std::size_t m_used = 0;
    char m_stage[kStage];
};

// Each escaped character grows from one byte to three, so it adds two: the 3-byte name a'b comes
// to 5.
inline std::size_t escapedSize(std::string_view name)
{
    std::size_t n = name.size();
    for (char c : name) {
        if (c == '\\' || c == '\'' || c == '"')
            n += 2;
    }
    return n;
}

// The escaped name with its length, without a temporary string.
void writeEscapedName(FileBuilder &out, std::string_view name)
{
    // The length precedes the text, so escapedSize has to count exactly the characters the switch
    // below replaces; a mismatch would shift every later field for the reader.
    out.int32(static_cast<std::int32_t>(escapedSize(name)));
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char *code = nullptr;
        switch (name[i]) {
        case '\\': code = "%5C"; break;
        case '\'': code = "%27"; break;
        case '"': code = "%22"; break;
        default: continue;
        }
        // The untouched run before the character goes out in one piece. For a'b this writes a,
        // then %27, and start moves to 2, leaving b for the call after the loop.
        out.bytes(name.substr(start, i - start));
        out.bytes(std::string_view(code, 3));
        start = i + 1;
    }
    out.bytes(name.substr(start));
}

void writeHeader(FileBuilder &out, std::size_t count)
{
    out.bytes(kTreeFileSignature);
    out.int32(static_cast<std::int32_t>(count));
}

// These fields, then the name, then writeTexts: that is the order in which readRecord takes them,
// so the three calls cannot be swapped.
void writeFixed(FileBuilder &out, const NodeRecord &d)
{
    out.int32(d.level);
    out.int32(d.imageIndex);
    out.byte(d.flags);
}

void writeTexts(FileBuilder &out, const NodeRecord &d)
{
    out.text(d.macro);
    out.text(d.popup);
    out.text(d.schedule);
    out.text(d.updated);
    out.text(d.colors);
}

// Size of a record, or 0 when one of its texts is too long for the format.
std::size_t recordSize(const NodeRecord &d, std::size_t nameSize)
{
    const std::size_t texts[] = {nameSize, d.macro.size(), d.popup.size(),
                                 d.schedule.size(), d.updated.size(), d.colors.size()};
    // 33 bytes are fixed, so a record that fits never measures 0 and 0 is free to mean failure. A
    // name of 3 and a macro of 10 bytes, with the rest empty, give 46.
    std::size_t n = TreeFileReader::kMinRecordSize;
    for (std::size_t t : texts) {
        if (t > kMaxLength)
            return 0;
        n += t;
    }
    return n;
}

// The old markers of decoded macros: "$HIDE$", "$SNIPPET$" and "$ORPHAN$",
// any letter case. TTL uses "$" a lot, so candidates are first narrowed to a
// "$" with a marker's first letter after it and a "$" where that marker ends.
inline bool markerAt(const char *p, const char *end, std::string_view word)
{
    // word is the lower-case letters between the two "$".
    if (static_cast<std::size_t>(end - p) < word.size() + 2 || p[0] != '$' || p[word.size() + 1] != '$')
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if ((p[1 + i] | 0x20) != word[i])
            return false;
    }
    return true;
}

inline std::uint8_t markersAt(const char *p, const char *end)
{
    switch (p[1] | 0x20) {
    case 'h': return markerAt(p, end, "hide") ? HideMarker : 0;
    case 's': return markerAt(p, end, "snippet") ? SnippetMarker : 0;
    case 'o': return markerAt(p, end, "orphan") ? OrphanMarker : 0;
    default: return 0;
    }
}

} // namespace

std::uint8_t findMacroMarkers(std::string_view decodedMacro)
{
    constexpr std::uint8_t all = HideMarker | SnippetMarker | OrphanMarker;
    std::uint8_t found = 0;
    const char *p = decodedMacro.data();
    const char *const end = p + decodedMacro.size();
#if defined(__SSE2__)
    const __m128i dollar = _mm_set1_epi8('$');
    const __m128i lower = _mm_set1_epi8(0x20);
    const __m128i h = _mm_set1_epi8('h');
    const __m128i s = _mm_set1_epi8('s');
    const __m128i o = _mm_set1_epi8('o');
    // The places of a block read up to 8 bytes past it (the "$" after SNIPPET).
    while (end - p >= 16 + 8) {
        const auto at = [p](int offset) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + offset)); };
        const __m128i first = at(1);
        const __m128i letter = _mm_or_si128(first, lower);
        const __m128i ends = _mm_or_si128(
            _mm_and_si128(_mm_cmpeq_epi8(letter, h), _mm_cmpeq_epi8(at(5), dollar)),
            _mm_or_si128(_mm_and_si128(_mm_cmpeq_epi8(letter, s), _mm_cmpeq_epi8(at(8), dollar)),
                         _mm_and_si128(_mm_cmpeq_epi8(letter, o), _mm_cmpeq_epi8(at(7), dollar))));
        const __m128i hit = _mm_and_si128(_mm_cmpeq_epi8(at(0), dollar), ends);
        auto mask = static_cast<unsigned>(_mm_movemask_epi8(hit));
        while (mask) {
            found |= markersAt(p + __builtin_ctz(mask), end);
            if (found == all)
                return found;
            mask &= mask - 1;
        }
        p += 16;
    }
#endif
    for (; end - p >= 6; ++p) {
        if (*p == '$')
            found |= markersAt(p, end);
    }
    return found;
}

namespace {

// Text i of a record (0 Name .. 5 Colors) into its field, as stored.
inline void copyText(NodeRecord &d, int i, std::string_view text)
{
    // The order has to match the texts array in readRecord, since the index passed to onText picks
    // the field. The index is not range-checked.
    std::string *const fields[] = {&d.name, &d.macro, &d.popup, &d.schedule, &d.updated, &d.colors};
    *fields[i] = std::string(text);
}

std::size_t reserveFor(const TreeFileReader &reader)
{
    // Never trust the count: at most as many records as the rest could hold.
    const auto count = static_cast<std::size_t>(std::max<std::int32_t>(reader.count(), 0));
    // With 100 bytes left at most 3 records of 33 bytes can follow, so even a stored count of a
    // million reserves room for 3.
    return std::min(count, reader.remaining() / TreeFileReader::kMinRecordSize);
}

} // namespace

const char *treeReadStatusName(TreeReadStatus status)
{
    switch (status) {
    case TreeReadStatus::Ok: return "ok";
    case TreeReadStatus::BadSignature: return "bad-signature";
    case TreeReadStatus::CountCut: return "count-cut";
    case TreeReadStatus::NegativeCount: return "negative-count";
    case TreeReadStatus::FieldCut: return "field-cut";
    case TreeReadStatus::NegativeLength: return "negative-length";
    case TreeReadStatus::TextCut: return "text-cut";
    }
    return "unknown";
}

// --- Reader -----------------------------------------------------------------

TreeReadStatus TreeFileReader::readHeader()
{
    // Both members are reset first, so a failed header leaves count() at 0 and a loop over the
    // records runs zero times.
    m_pos = 0;
    m_count = 0;
    if (m_file.size() < kTreeFileSignature.size() || m_file.substr(0, kTreeFileSignature.size()) != kTreeFileSignature)
        return TreeReadStatus::BadSignature;
    m_pos = kTreeFileSignature.size();
    std::int32_t count = 0;
    // A failed readInt does not move the position, so offset() stays at 5, where the count begins.
    if (!readInt(count))
        return TreeReadStatus::CountCut;
    if (count < 0) {
        m_pos -= 4;
        return TreeReadStatus::NegativeCount;
    }
    m_count = count;
    return TreeReadStatus::Ok;
}

TreeReadResult readTreeRecords(std::string_view file,
                               const std::function<void(std::int32_t, const TreeRecordView &)> &onRecord)
{
    TreeFileReader reader(file);
    TreeReadResult result;
    result.status = reader.readHeader();
    result.count = reader.count();
    if (result.ok()) {
        // The same view is filled again for each record and points into file, so a callback that
        // keeps a text has to copy it. A record that fails is not handed over.
        TreeRecordView record;
        for (std::int32_t r = 0; r < reader.count(); ++r) {
            result.status = reader.readRecord(record);
            if (!result.ok())
                break;
            ++result.records;
            if (onRecord)
                onRecord(r, record);
        }
    }
    result.offset = reader.offset();
    return result;
}

// --- Checking a file in pieces ----------------------------------------------

void TreeFileStreamCheck::fail(TreeReadStatus status, std::uint64_t offset)
{
    m_phase = Phase::Failed;
    m_result.status = status;
    m_result.offset = static_cast<std::size_t>(offset);
}

void TreeFileStreamCheck::nextRecord()
{
    ++m_result.records;
    if (m_result.records == m_result.count) {
        m_phase = Phase::Done;
        m_result.offset = static_cast<std::size_t>(m_pos);
    } else {
        m_phase = Phase::Level;
        m_item = m_pos;
    }
}

void TreeFileStreamCheck::feed(std::string_view piece)
{
    const char *p = piece.data();
    const char *const end = p + piece.size();
    while (p < end) {
        // Whole records inside the piece are read as the whole-file reader
        // reads them; only a record that the piece cuts (or one with a bad
        // length, whose offset the steps below work out) goes byte by byte.
        if (m_phase == Phase::Level && m_have == 0) {
            TreeFileReader reader(std::string_view(p, static_cast<std::size_t>(end - p)));
            TreeRecordView record;
            std::size_t taken = 0;
            while (m_phase == Phase::Level && reader.readRecord(record) == TreeReadStatus::Ok) {
                m_pos += reader.offset() - taken;
                taken = reader.offset();
                nextRecord();
            }
            p += taken;
            if (p == end || m_phase != Phase::Level)
                continue;
        }
        switch (m_phase) {
        case Phase::Done:
        case Phase::Failed:
            m_pos += static_cast<std::uint64_t>(end - p);
            return;
        case Phase::Text: {
            const auto n = std::min<std::uint64_t>(m_left, static_cast<std::uint64_t>(end - p));
            p += n;
            m_pos += n;
            m_left -= n;
            if (m_left == 0) {
                if (m_text == 5) {
                    nextRecord();
                } else {
                    ++m_text;
                    m_phase = Phase::Length;
                    m_item = m_pos;
                }
            }
            continue;
        }
        case Phase::Signature:
            if (*p != kTreeFileSignature[static_cast<std::size_t>(m_have)]) {
                fail(TreeReadStatus::BadSignature, 0);
                continue;
            }
            ++p;
            ++m_pos;
            if (++m_have == static_cast<int>(kTreeFileSignature.size())) {
                m_have = 0;
                m_phase = Phase::Count;
                m_item = m_pos;
            }
            continue;
        case Phase::Flags:
            ++p;
            ++m_pos;
            m_text = 0;
            m_phase = Phase::Length;
            m_item = m_pos;
            continue;
        case Phase::Count:
        case Phase::Level:
        case Phase::Image:
        case Phase::Length: break;
        }
        // A 32-bit number, byte by byte (it may be split between pieces).
        m_value |= std::uint32_t(static_cast<unsigned char>(*p)) << (8 * m_have);
        ++p;
        ++m_pos;
        if (++m_have < 4)
            continue;
        const auto value = static_cast<std::int32_t>(m_value);
        m_value = 0;
        m_have = 0;
        switch (m_phase) {
        case Phase::Count:
            if (value < 0) {
                fail(TreeReadStatus::NegativeCount, m_item);
                break;
            }
            m_result.count = value;
            if (value == 0) {
                m_phase = Phase::Done;
                m_result.offset = static_cast<std::size_t>(m_pos);
            } else {
                m_phase = Phase::Level;
                m_item = m_pos;
            }
            break;
        case Phase::Level:
            m_phase = Phase::Image;
            m_item = m_pos;
            break;
        case Phase::Image:
            m_phase = Phase::Flags;
            m_item = m_pos;
            break;
        default: // Length
            if (value < 0) {
                fail(TreeReadStatus::NegativeLength, m_item);
            } else if (value > 0) {
                m_left = static_cast<std::uint64_t>(value);
                m_phase = Phase::Text;
            } else if (m_text == 5) {
                nextRecord();
            } else {
                ++m_text;
                m_item = m_pos;
            }
            break;
        }
    }
}

TreeReadResult TreeFileStreamCheck::finish() const
{
    TreeReadResult r = m_result;
    switch (m_phase) {
    case Phase::Done:
    case Phase::Failed: return r;
    case Phase::Signature: r.status = TreeReadStatus::BadSignature; break;
    case Phase::Count: r.status = TreeReadStatus::CountCut; break;
    case Phase::Level:
    case Phase::Image:
    case Phase::Flags:
    case Phase::Length: r.status = TreeReadStatus::FieldCut; break;
    case Phase::Text: r.status = TreeReadStatus::TextCut; break;
    }
    r.offset = static_cast<std::size_t>(m_item);
    return r;
}

namespace {

// How many bytes from the start of text decide the record there: the whole
// record, or up to the first length that is negative (the reader's failure
// then needs nothing more). More than text.size() when the record goes on.
std::size_t bytesToDecide(std::string_view text)
{
    std::size_t pos = 4 + 4 + 1;
    for (int i = 0; i < 6; ++i) {
        if (text.size() < pos + 4)
            return pos + 4;
        const auto *u = reinterpret_cast<const unsigned char *>(text.data() + pos);
        const auto length = static_cast<std::int32_t>(std::uint32_t(u[0]) | (std::uint32_t(u[1]) << 8)
                                                      | (std::uint32_t(u[2]) << 16) | (std::uint32_t(u[3]) << 24));
        pos += 4;
        if (length < 0)
            return pos;
        pos += static_cast<std::size_t>(length);
    }
    return pos;
}

// Bytes of a file that arrive from a source, kept from the first byte not yet
// taken: a record is read once all of it is here. The buffer is reused; it
// grows only for a record larger than a piece.
class PieceBuffer
{
public:
    explicit PieceBuffer(const TreePieceSource &source) : m_source(source) {}

    std::string_view view() const { return std::string_view(m_bytes.data() + m_start, m_held - m_start); }
    // Offset in the file of view()'s first byte.
    std::size_t offset() const { return m_base + m_start; }
    void take(std::size_t n) { m_start += n; }

    // Reads until view() holds n bytes or the source has ended.
    void need(std::size_t n)
    {
        while (m_held - m_start < n && !m_ended) {
            if (m_start > 0) {
                // What is left of the last piece moves to the front.
                std::memmove(m_bytes.data(), m_bytes.data() + m_start, m_held - m_start);
                m_held -= m_start;
                m_base += m_start;
                m_start = 0;
            }
            if (m_bytes.size() < std::max(n, kTreePiece))
                m_bytes.resize(std::max(n, kTreePiece));
            const std::size_t room = m_bytes.size() - m_held;
            const std::size_t got = m_source(m_bytes.data() + m_held, room);
            m_held += std::min(got, room);
            m_ended = got == 0;
        }
    }

    // Reads until view() holds the next record whole, or up to its first bad
    // length, or up to the end of the file.
    void needRecord()
    {
        for (std::size_t n = TreeFileReader::kMinRecordSize;;) {
            need(n);
            const std::string_view held = view();
            if (held.size() < n)
                return; // the file ends inside the record: the reader says where
            const std::size_t decided = bytesToDecide(held);
            if (decided <= held.size())
                return;
            n = decided;
        }
    }

private:
    const TreePieceSource &m_source;
    std::vector<char> m_bytes;
    std::size_t m_held = 0;  // bytes of m_bytes that came from the source
    std::size_t m_start = 0; // the first of them not yet taken
    std::size_t m_base = 0;  // offset in the file of m_bytes[0]
    bool m_ended = false;
};

// The records of a file that arrives in pieces, read as TreeFileReader reads
// those of a whole file (the same statuses and offsets); a record's texts are
// valid until the next record is read.
class PieceRecords
{
public:
    explicit PieceRecords(const TreePieceSource &source) : m_bytes(source) {}

    TreeReadStatus readHeader()
    {
        m_bytes.need(kHeaderSize);
        TreeFileReader header(m_bytes.view());
        const TreeReadStatus status = header.readHeader();
        m_count = header.count();
        m_offset = header.offset();
        if (status == TreeReadStatus::Ok)
            m_bytes.take(header.offset());
        return status;
    }
    std::int32_t count() const { return m_count; }
    std::size_t offset() const { return m_offset; }

    template <class OnText>
    TreeReadStatus readRecord(TreeRecordView &record, OnText &&onText)
    {
        m_bytes.needRecord();
        TreeFileReader reader(m_bytes.view());
        const TreeReadStatus status = reader.readRecord(record, std::forward<OnText>(onText));
        m_offset = m_bytes.offset() + reader.offset();
        if (status == TreeReadStatus::Ok)
            m_bytes.take(reader.offset());
        return status;
    }

private:
    PieceBuffer m_bytes;
    std::int32_t m_count = 0;
    std::size_t m_offset = 0;
};

} // namespace

// --- Configuration utility ----------------------------------------------------

namespace {

// The configuration utility's reading (see loadTreeFile) over either kind of
// records: TreeFileReader over the whole file, or PieceRecords.
template <class Records>
TreeLoadResult loadTreeRecords(Records &reader, NodeTree &tree, const TreeLoadOptions &options)
{
    TreeLoadResult result;
    TreeReadResult &read = result.read;
    read.status = reader.readHeader();
    read.count = reader.count();
    if (read.status == TreeReadStatus::BadSignature) {
        read.offset = reader.offset();
        return result;
    }
    result.becomesCurrent = !options.import;
    if (!read.ok()) {
        read.offset = reader.offset();
        return result;
    }

    // New nodes always land at the end of the pre-order, so their absolute
    // index is the number of nodes before them plus one.
    const auto existing = static_cast<std::int64_t>(tree.size());
    // Open builds the tree without a notice per node and announces one reset.
    // Import builds the new nodes apart and adds them as one range of rows
    // under the top node, so that a view keeps what it shows of the rest.
    NodeTree staging;
    NodeTree &target = options.import ? staging : tree;
    std::optional<NodeTree::BulkReset> bulk;
    if (!options.import)
        bulk.emplace(tree);
    TreeNode *parent = target.top();
    TreeNode *previous = nullptr;
    std::int64_t currentLevel = 1;
    TreeRecordView view;
    for (std::int32_t r = 1; r <= reader.count(); ++r) {
        if (options.progress)
            options.progress(r, reader.count());
        NodeRecord data;
        read.status = reader.readRecord(view, [&](int i, std::string_view text) {
            if (i == 0)
                data.name = unescapeName(text);
            else
                copyText(data, i, text);
        });
        if (!read.ok())
            break;
        ++read.records;
        data.flags = view.flags;
        upgradeLegacyOptions(data);
        if (data.name.empty())
            continue;

        const std::int64_t level = view.level;
        if (level != currentLevel) {
            if (level == 1 || !previous) {
                parent = target.top();
            } else if (level < currentLevel) {
                TreeNode *node = previous;
                for (std::int64_t steps = currentLevel - level + 1; steps > 0 && !node->isTop(); --steps)
                    node = node->parent();
                parent = node;
            } else {
                parent = previous;
            }
            currentLevel = level;
        }

        if (isSeparatorName(data.name))
            data.schedule.clear();
        TreeNode *node = target.addChild(parent, std::move(data));
        ++result.added;
        if (existing + result.added == options.selectedNodeIndex)
            result.focus = node;
        previous = node;
    }
    if (options.import && !staging.empty()) {
        std::vector<std::unique_ptr<TreeNode>> added;
        added.reserve(staging.top()->childCount());
        while (!staging.empty())
            added.push_back(staging.take(staging.top()->child(staging.top()->childCount() - 1)));
        std::reverse(added.begin(), added.end());
        tree.insert(tree.top(), std::move(added));
    }
    read.offset = reader.offset();
    return result;
}

} // namespace

TreeLoadResult loadTreeFile(std::string_view file, NodeTree &tree, const TreeLoadOptions &options)
{
    TreeFileReader reader(file);
    return loadTreeRecords(reader, tree, options);
}

TreeLoadResult loadTreeFile(const TreePieceSource &source, NodeTree &tree, const TreeLoadOptions &options)
{
    PieceRecords reader(source);
    return loadTreeRecords(reader, tree, options);
}

// --- The array readers --------------------------------------------------------

namespace {

// What both array readers share: data is emptied, readOne(reader, r) reads
// record r and returns its status, and on any failure data is left empty.
template <class ReadOne>
TreeReadResult readIntoArray(std::string_view file, NodeList &data, ReadOne readOne)
{
    data.clear();
    TreeFileReader reader(file);
    TreeReadResult result;
    result.status = reader.readHeader();
    result.count = reader.count();
    if (result.ok()) {
        data.reserve(reserveFor(reader));
        for (std::int32_t r = 0; r < reader.count(); ++r) {
            result.status = readOne(reader, r);
            if (!result.ok())
                break;
            ++result.records;
        }
    }
    // A failure leaves no half-loaded list, but records and offset still tell how far the read
    // got.
    if (!result.ok())
        data.clear();
    result.offset = reader.offset();
    return result;
}

// readIntoArray over a file that arrives in pieces: each record is handed to
// readOne as a reader over bytes that hold it whole (or up to its fault, or
// up to the end of the file), so every status and offset is the one that
// reading the whole file gives.
template <class ReadOne>
TreeReadResult readIntoArrayFromPieces(const TreePieceSource &source, std::size_t sizeHint, NodeList &data,
                                       ReadOne readOne)
{
    data.clear();
    PieceBuffer bytes(source);
    bytes.need(kHeaderSize);
    TreeFileReader header(bytes.view());
    TreeReadResult result;
    result.status = header.readHeader();
    result.count = header.count();
    if (result.ok()) {
        bytes.take(header.offset());
        const auto count = static_cast<std::size_t>(std::max<std::int32_t>(header.count(), 0));
        data.reserve(std::min(count, sizeHint / TreeFileReader::kMinRecordSize));
        for (std::int32_t r = 0; r < header.count(); ++r) {
            bytes.needRecord();
            TreeFileReader reader(bytes.view());
            result.status = readOne(reader, r);
            if (!result.ok()) {
                result.offset = bytes.offset() + reader.offset();
                break;
            }
            bytes.take(reader.offset());
            ++result.records;
        }
        if (result.ok())
            result.offset = bytes.offset();
    } else {
        result.offset = header.offset();
    }
    if (!result.ok())
        data.clear();
    return result;
}

} // namespace

// --- Tray launcher ------------------------------------------------------------

TreeReadResult loadNodeArray(std::string_view file, NodeList &data)
{
    return loadNodeArray(file, data, nullptr);
}

namespace {

// The tray launcher's reading of one record after another (see loadNodeArray),
// over the whole file or over pieces.
class TrayRecordReader
{
public:
    TrayRecordReader(NodeList &data, std::vector<std::uint8_t> *markers) : m_data(data), m_markers(markers)
    {
        if (m_markers)
            m_markers->clear();
    }

    TreeReadStatus operator()(TreeFileReader &reader, std::int32_t r)
    {
        // Texts are taken as they are read. A record inside a hidden subtree
        // is dropped whatever it holds, so it is not decoded at all; a record
        // that hides itself stops being copied as soon as its macro shows it.
        NodeRecord *d = nullptr;
        const TreeReadStatus status = reader.readRecord(m_view, [&](int i, std::string_view text) {
            if (i == 0) {
                if (m_hidden && m_view.level <= m_hiddenLevel)
                    m_hidden = false;
                if (m_hidden)
                    return;
                d = &m_data.emplace_back();
                d->name = unescapeName(text);
                return;
            }
            if (!d)
                return;
            switch (i) {
            case 1: {
                m_scratch.clear();
                decodeFieldInto(text, m_scratch);
                const std::uint8_t found = findMacroMarkers(m_scratch);
                if ((m_view.flags & NodeFlag::Hide) || (found & HideMarker)) {
                    m_hidden = true;
                    m_hiddenLevel = m_view.level;
                    m_data.pop_back();
                    d = nullptr;
                    return;
                }
                d->macro.assign(m_scratch);
                if (m_markers)
                    m_markers->push_back(found);
                break;
            }
            case 2:
                m_scratch.clear();
                decodeFieldInto(text, m_scratch);
                d->popup.assign(m_scratch);
                break;
            default: copyText(*d, i, text); break;
            }
        });
        if (status == TreeReadStatus::Ok && d) {
            d->level = m_view.level;
            d->imageIndex = r;
            d->flags = m_view.flags;
        }
        return status;
    }

    TreeReadResult finish(TreeReadResult result)
    {
        if (m_markers && !result.ok())
            m_markers->clear();
        return result;
    }

private:
    NodeList &m_data;
    std::vector<std::uint8_t> *m_markers;
    bool m_hidden = false;
    std::int32_t m_hiddenLevel = 0;
    TreeRecordView m_view;
    std::string m_scratch;
};

} // namespace

TreeReadResult loadNodeArray(std::string_view file, NodeList &data, std::vector<std::uint8_t> *markers)
{
    TrayRecordReader readOne(data, markers);
    return readOne.finish(readIntoArray(file, data, std::ref(readOne)));
}

TreeReadResult loadNodeArray(const TreePieceSource &source, std::size_t sizeHint, NodeList &data,
                             std::vector<std::uint8_t> *markers)
{
    TrayRecordReader readOne(data, markers);
    return readOne.finish(readIntoArrayFromPieces(source, sizeHint, data, std::ref(readOne)));
}

// --- Wizard -------------------------------------------------------------------

TreeReadResult readNodeArray(std::string_view file, NodeList &data)
{
    TreeRecordView view;
    return readIntoArray(file, data, [&](TreeFileReader &reader, std::int32_t) {
        // The record joins data before it is read; if the read fails, readIntoArray clears the
        // list, so a partly filled one does not remain.
        NodeRecord &d = data.emplace_back();
        const TreeReadStatus status =
            reader.readRecord(view, [&](int i, std::string_view text) { copyText(d, i, text); });
        d.level = view.level;
        d.imageIndex = view.imageIndex;
        d.flags = view.flags;
        return status;
    });
}

WizardReadOutcome wizardOutcome(TreeReadStatus status)
{
    switch (status) {
    case TreeReadStatus::Ok: return WizardReadOutcome::Read;
    case TreeReadStatus::BadSignature:
    case TreeReadStatus::CountCut:
    case TreeReadStatus::NegativeCount: return WizardReadOutcome::InvalidFormat;
    case TreeReadStatus::FieldCut:
    case TreeReadStatus::NegativeLength:
    case TreeReadStatus::TextCut: break;
    }
    return WizardReadOutcome::ReadError;
}

// --- Writers ------------------------------------------------------------------

namespace {

// Piece size of a streamed file: the reused buffer is filled to about this
// size and handed to the sink. Small enough to stay in the cache, large
// enough that a write costs little per byte.
constexpr std::size_t kStreamPiece = 1 << 20;

// Writes the nodes to out; with a sink, out is the reused buffer of pieces
// that go to the sink as they fill (out is left empty).
bool writeTreeNodes(const NodeTree &tree, const std::function<bool(const TreeNode *)> &isSelected,
                    std::string &out, const TreeFileSink *sink = nullptr)
{
    out.clear();
    // One walk over the tree collects the nodes and an upper bound of the
    // size (a name grows at most threefold when escaped), so that the file is
    // built in one allocation and the second pass runs over an array whose
    // next nodes can be fetched ahead.
    std::vector<const NodeRecord *> nodes;
    std::size_t total = kHeaderSize;
    bool fits = true;
    tree.forEach([&](const TreeNode *node) {
        if (isSelected && !isSelected(node))
            return true;
        const NodeRecord &d = node->record();
        const std::size_t nameSize = d.name.size() <= kMaxLength / 3 ? d.name.size() * 3 : escapedSize(d.name);
        const std::size_t size = recordSize(d, nameSize);
        if (size == 0) {
            fits = false;
            return false;
        }
        nodes.push_back(&d);
        total += size;
        return true;
    });
    if (!fits || nodes.size() > kMaxLength)
        return false;
    out.reserve(sink ? std::min(total, 2 * kStreamPiece) : total);
    FileBuilder file(out);
    writeHeader(file, nodes.size());
    constexpr std::size_t kAhead = 8;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (i + 2 * kAhead < nodes.size()) {
            const char *later = reinterpret_cast<const char *>(nodes[i + 2 * kAhead]);
            for (std::size_t line = 0; line < sizeof(NodeRecord); line += 64)
                __builtin_prefetch(later + line);
        }
        if (i + kAhead < nodes.size()) {
            const NodeRecord &next = *nodes[i + kAhead];
            for (const std::string *text : {&next.name, &next.macro, &next.popup, &next.updated, &next.colors})
                __builtin_prefetch(text->data());
        }
        const NodeRecord &d = *nodes[i];
        writeFixed(file, d);
        writeEscapedName(file, d.name);
        writeTexts(file, d);
        if (sink && out.size() >= kStreamPiece) {
            file.flush();
            if (!(*sink)(out))
                return false;
            out.clear();
        }
    }
    if (sink) {
        file.flush();
        const bool written = (*sink)(out);
        out.clear();
        return written;
    }
    return true;
}

} // namespace

bool writeTreeFile(const NodeTree &tree, std::string &out)
{
    return writeTreeNodes(tree, nullptr, out);
}

bool writeTreeFile(const NodeTree &tree, const TreeFileSink &sink)
{
    std::string piece;
    return writeTreeNodes(tree, nullptr, piece, &sink);
}

bool writeSelectedNodes(const NodeTree &tree, const std::function<bool(const TreeNode *)> &isSelected,
                        std::string &out)
{
    // writeTreeNodes takes an empty function to mean every node, so that case is caught here;
    // otherwise an export without a selection would write the whole tree.
    if (!isSelected) {
        // No selection at all: an empty export.
        out.clear();
        FileBuilder file(out);
        writeHeader(file, 0);
        return true;
    }
    return writeTreeNodes(tree, isSelected, out);
}

bool writeNodeArray(const NodeList &data, std::string &out)
{
    out.clear();
    if (data.size() > kMaxLength)
        return false;
    std::size_t total = kHeaderSize;
    for (const NodeRecord &d : data) {
        // Names go out as held, so their plain size counts and the total is exact, not an upper
        // bound.
        const std::size_t size = recordSize(d, d.name.size());
        if (size == 0)
            return false;
        total += size;
    }
    out.reserve(total);
    FileBuilder file(out);
    writeHeader(file, data.size());
    for (const NodeRecord &d : data) {
        writeFixed(file, d);
        file.text(d.name);
        writeTexts(file, d);
    }
    return true;
}

// --- Messages -----------------------------------------------------------------

TreeFileMessage configuratorWriteFailedMessage(const std::string &name)
{
    return {TreeFileMessageKind::Error, formatText(translate("TreeFile", "Error writing file %1."), {name})};
}

TreeFileMessage configuratorFileMissingMessage(const std::string &name)
{
    return {TreeFileMessageKind::Error, formatText(translate("TreeFile", "The file '%1' does not exist."), {name})};
}

TreeFileMessage configuratorCannotOpenMessage(const std::string &name)
{
    return {TreeFileMessageKind::Error, formatText(translate("TreeFile", "Cannot read the file %1"), {name})};
}

namespace {
TreeFileMessage invalidFormatMessage(const std::string &name)
{
    return {TreeFileMessageKind::Warning, formatText(translate("TreeFile", "Cannot open file %1."), {name}) + '\r'
                                                  + translate("TreeFile", "The file has invalid format.")};
}
} // namespace

TreeFileMessage configuratorReadFailedMessage(TreeReadStatus status, const std::string &name)
{
    if (status == TreeReadStatus::BadSignature)
        return invalidFormatMessage(name);
    return {TreeFileMessageKind::Error, translate("TreeFile", "Error reading the file. It contains inconsistent data.")};
}

TreeFileMessage trayFileMissingMessage(const std::string &name)
{
    return {TreeFileMessageKind::Warning, formatText(translate("TreeFile", "File %1 not found."), {name})};
}

TreeFileMessage trayCannotOpenMessage(const std::string &name)
{
    return {TreeFileMessageKind::Warning, formatText(translate("TreeFile", "Cannot open the file %1."), {name})};
}

TreeFileMessage trayReadFailedMessage(TreeReadStatus status, const std::string &name)
{
    switch (status) {
    case TreeReadStatus::BadSignature: return invalidFormatMessage(name);
    case TreeReadStatus::CountCut:
    case TreeReadStatus::NegativeCount:
        return {TreeFileMessageKind::Warning, formatText(translate("TreeFile", "Cannot read the file %1."), {name}) + '\r'};
    default: break;
    }
    return {TreeFileMessageKind::Balloon, formatText(translate("TreeFile", "Error reading file %1"), {name})};
}

TreeFileMessage trayLoadedMessage(const std::string &name)
{
    return {TreeFileMessageKind::Balloon, formatText(translate("TreeFile", "Successfully loaded file %1"), {name})};
}

} // namespace vantor
