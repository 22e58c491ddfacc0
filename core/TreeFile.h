// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/NodeRecord.h"
#include "core/NodeTree.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The tree file (".VXF"): "VXF21", a 32-bit little-endian record count, then
// the records back to back. A record is Level, ImageIndex (int32 each),
// Flags (one byte) and six texts, each a 32-bit length and that many bytes:
// Name (escaped), Macro and Popup (field-encoded), Schedule, Updated, Colors.
//
// Everything here works on the bytes of the whole file; opening, reading and
// replacing files is the caller's business (platform/AtomicFile.h).

namespace vantor {

inline constexpr std::string_view kTreeFileSignature = "VXF21";

// Why a read stopped. Every status but Ok comes with the offset of the item
// that could not be read.
enum class TreeReadStatus {
    Ok,              // every counted record was read
    BadSignature,    // fewer than 5 bytes, or not "VXF21"
    CountCut,        // the file ends inside the record count
    NegativeCount,   // the record count is below zero
    FieldCut,        // the file ends inside Level, ImageIndex, Flags or a text length
    NegativeLength,  // a text length is below zero
    TextCut,         // a text length is larger than what is left of the file
};

// Short stable name of a status ("ok", "bad-signature", ...), for tools.
const char *treeReadStatusName(TreeReadStatus status);

struct TreeReadResult {
    TreeReadStatus status = TreeReadStatus::Ok;
    // Ok: bytes consumed (the end of the last record); otherwise the offset
    // of the signature, count, field or text length that could not be read.
    std::size_t offset = 0;
    // The stored record count; 0 when it could not be read.
    std::int32_t count = 0;
    // Records read completely (dropped ones included).
    std::int32_t records = 0;

    bool ok() const { return status == TreeReadStatus::Ok; }
};

// One record as stored, viewing into the file's bytes.
struct TreeRecordView {
    std::int32_t level = 0;
    std::int32_t imageIndex = 0;
    std::uint8_t flags = 0;
    std::string_view name;
    std::string_view macro;
    std::string_view popup;
    std::string_view schedule;
    std::string_view updated;
    std::string_view colors;
};

// The one bounds-checked reader under every reading policy. Counts and
// lengths from the file are checked against what is left before anything is
// taken, so a damaged file costs no more than its own size.
class TreeFileReader
{
public:
    explicit TreeFileReader(std::string_view file) : m_file(file) {}

    // Signature and count. Ok, BadSignature, CountCut or NegativeCount.
    TreeReadStatus readHeader();
    std::int32_t count() const { return m_count; }

    // The next record. On failure offset() is where the bad item starts and
    // the record is left partly filled.
    TreeReadStatus readRecord(TreeRecordView &record)
    {
        return readRecord(record, [](int, std::string_view) {});
    }

    // The same, handing each text to onText(i, text) as soon as it is read
    // (i from 0 for Name to 5 for Colors). A caller that copies the texts
    // this way walks the file once from front to back, instead of jumping
    // over a macro to read the next length and then coming back for it.
    template <class OnText>
    TreeReadStatus readRecord(TreeRecordView &record, OnText &&onText)
    {
        if (!readInt(record.level) || !readInt(record.imageIndex))
            return TreeReadStatus::FieldCut;
        if (m_pos >= m_file.size())
            return TreeReadStatus::FieldCut;
        record.flags = static_cast<std::uint8_t>(m_file[m_pos++]);
        std::string_view *const texts[] = {&record.name, &record.macro, &record.popup,
                                           &record.schedule, &record.updated, &record.colors};
        for (int i = 0; i < 6; ++i) {
            const TreeReadStatus s = readText(*texts[i]);
            if (s != TreeReadStatus::Ok)
                return s;
            onText(i, *texts[i]);
        }
        return TreeReadStatus::Ok;
    }

    std::size_t offset() const { return m_pos; }
    std::size_t remaining() const { return m_file.size() - m_pos; }
    std::size_t size() const { return m_file.size(); }

    // The smallest record: three numbers, the flags byte and six empty texts.
    static constexpr std::size_t kMinRecordSize = 4 + 4 + 1 + 6 * 4;

private:
    bool readInt(std::int32_t &value)
    {
        if (m_file.size() - m_pos < 4)
            return false;
        const auto *u = reinterpret_cast<const unsigned char *>(m_file.data() + m_pos);
        value = static_cast<std::int32_t>(std::uint32_t(u[0]) | (std::uint32_t(u[1]) << 8)
                                          | (std::uint32_t(u[2]) << 16) | (std::uint32_t(u[3]) << 24));
        m_pos += 4;
        return true;
    }

    TreeReadStatus readText(std::string_view &text)
    {
        std::int32_t length = 0;
        if (!readInt(length))
            return TreeReadStatus::FieldCut;
        if (length < 0) {
            m_pos -= 4;
            return TreeReadStatus::NegativeLength;
        }
        if (static_cast<std::size_t>(length) > m_file.size() - m_pos) {
            m_pos -= 4;
            return TreeReadStatus::TextCut;
        }
        text = m_file.substr(m_pos, static_cast<std::size_t>(length));
        m_pos += static_cast<std::size_t>(length);
        return TreeReadStatus::Ok;
    }

    std::string_view m_file;
    std::size_t m_pos = 0;
    std::int32_t m_count = 0;
};

// Reads the header and every record, calling onRecord(r, record) for record
// r = 0 .. count-1 as it is read; returns where and why it stopped.
TreeReadResult readTreeRecords(std::string_view file,
                               const std::function<void(std::int32_t, const TreeRecordView &)> &onRecord);

// readTreeRecords(file, nullptr) for a file that arrives in pieces: feed()
// each piece in order, then finish() gives the same result as the whole-file
// read would (status, offset, count, records). Nothing of a piece is kept, so
// checking a file of any size needs only the reader's buffer.
class TreeFileStreamCheck
{
public:
    void feed(std::string_view piece);
    TreeReadResult finish() const;
    // Bytes fed so far.
    std::uint64_t size() const { return m_pos; }

private:
    enum class Phase : std::uint8_t { Signature, Count, Level, Image, Flags, Length, Text, Done, Failed };
    void fail(TreeReadStatus status, std::uint64_t offset);
    void nextRecord();

    Phase m_phase = Phase::Signature;
    int m_text = 0;              // Length and Text: which of the six texts
    std::uint32_t m_value = 0;   // the number being gathered, little-endian
    int m_have = 0;              // its bytes so far (signature bytes in Signature)
    std::uint64_t m_pos = 0;     // offset of the next byte fed
    std::uint64_t m_item = 0;    // offset where the item being read starts
    std::uint64_t m_left = 0;    // Text: bytes of the text still to come
    TreeReadResult m_result;     // status and offset once Done or Failed
};

// A file that arrives in pieces: source(out, size) stores up to size next
// bytes of the file at out and returns how many, 0 at the end. Readers over a
// source hold only a piece (kTreePiece bytes) or a record at a time, and
// report the statuses and offsets that reading the whole file gives.
inline constexpr std::size_t kTreePiece = 1 << 20;
using TreePieceSource = std::function<std::size_t(char *out, std::size_t size)>;

// --- The configuration utility -------------------------------------------

struct TreeLoadOptions {
    // Import adds to the open tree and leaves the current file as it is.
    bool import = false;
    // The stored SelectedNodeIndex: the new node with this absolute index
    // (top node 0, then pre-order) becomes the one to focus.
    int selectedNodeIndex = 0;
    // Called before each record with (r, count), r from 1; lets the start-up
    // splash show progress and keep the window alive.
    std::function<void(std::int32_t, std::int32_t)> progress;
};

struct TreeLoadResult {
    TreeReadResult read;
    // The node whose absolute index matched selectedNodeIndex, if any.
    TreeNode *focus = nullptr;
    // Nodes added to the tree (records with an empty name are dropped).
    int added = 0;
    // Whether the file becomes the current file: not on import, and not
    // when the signature was wrong (then nothing was read); a partial read
    // still makes it current.
    bool becomesCurrent = false;
};

// Adds the file's nodes under the top node of tree, after what is already
// there (the caller empties the tree before an open). Each record gets
// UpgradeLegacyOptions, a record with an empty stored name is dropped, names
// are unescaped, Macro and Popup stay encoded, ImageIndex is not taken and
// separators lose their schedule. Placement follows the stored Level as the
// tree file rules say; the node's Level is then its depth in the tree. Nodes
// read before a failure stay in the tree. The tree's listeners hear one reset
// for an open, and one insert of the new first-level rows for an import.
TreeLoadResult loadTreeFile(std::string_view file, NodeTree &tree, const TreeLoadOptions &options = {});
// The same over a file that arrives in pieces.
TreeLoadResult loadTreeFile(const TreePieceSource &source, NodeTree &tree, const TreeLoadOptions &options = {});

// --- The tray launcher ------------------------------------------------------

// Replaces data with the file's visible records: a record flagged NodeFlag::Hide or
// whose decoded macro holds "$HIDE$" (any letter case) is dropped with every
// deeper record after it. Names are unescaped, Macro and Popup decoded and
// ImageIndex set to the record's position r in the file. On any failure data
// is left empty.
TreeReadResult loadNodeArray(std::string_view file, NodeList &data);
// The same, filling markers with findMacroMarkers of each kept record's
// decoded macro (markers[i] for data[i]), found while it is decoded; left
// empty on any failure.
TreeReadResult loadNodeArray(std::string_view file, NodeList &data, std::vector<std::uint8_t> *markers);

// The same over a file that arrives in pieces; sizeHint (the file's size, if
// known) only sizes data ahead.
TreeReadResult loadNodeArray(const TreePieceSource &source, std::size_t sizeHint, NodeList &data,
                             std::vector<std::uint8_t> *markers = nullptr);

// Old markers a decoded macro may hold, "$HIDE$", "$SNIPPET$" and "$ORPHAN$"
// in any letter case: bits of MacroMarker.
enum MacroMarker : std::uint8_t { HideMarker = 1, SnippetMarker = 2, OrphanMarker = 4 };
std::uint8_t findMacroMarkers(std::string_view decodedMacro);

// --- The wizard -------------------------------------------------------------

// Replaces data with every record as stored (names escaped, texts encoded,
// ImageIndex as read). On any failure data is left empty.
TreeReadResult readNodeArray(std::string_view file, NodeList &data);

enum class WizardReadOutcome { Read, InvalidFormat, ReadError };
// Wrong signature or an unreadable count is an invalid format; a record that
// cannot be read completely is a read error.
WizardReadOutcome wizardOutcome(TreeReadStatus status);

// --- Writers ----------------------------------------------------------------
// Each replaces out with the whole file. They return false, leaving out
// empty, only when a text or the count does not fit the 32-bit lengths.

// Every node below the top node in pre-order, names escaped.
bool writeTreeFile(const NodeTree &tree, std::string &out);
// The same bytes handed to sink in pieces of about a megabyte, in order, from
// one reused buffer, so that saving a large tree never holds the whole file.
// Returns false when the tree does not fit the format (then sink is never
// called) or as soon as sink returns false.
using TreeFileSink = std::function<bool(std::string_view piece)>;
bool writeTreeFile(const NodeTree &tree, const TreeFileSink &sink);
// Only the nodes for which isSelected is true, in pre-order, each with its
// own Level (export of selected connections).
bool writeSelectedNodes(const NodeTree &tree, const std::function<bool(const TreeNode *)> &isSelected,
                        std::string &out);
// Every record in array order, exactly as held (the wizard keeps names
// escaped and texts encoded).
bool writeNodeArray(const NodeList &data, std::string &out);

// --- Messages ---------------------------------------------------------------
// The texts the programs show about a tree file; name is the file's display
// name as the caller determined it. CR ("\r") is the line break of messages.

enum class TreeFileMessageKind { Error, Warning, Balloon };

struct TreeFileMessage {
    TreeFileMessageKind kind = TreeFileMessageKind::Error;
    std::string text;
};

// Configuration utility.
TreeFileMessage configuratorWriteFailedMessage(const std::string &name);
TreeFileMessage configuratorFileMissingMessage(const std::string &name);
TreeFileMessage configuratorCannotOpenMessage(const std::string &name);
// For a failed LoadTreeFile: the wrong-signature warning, or the
// inconsistent-data error for everything after the signature.
TreeFileMessage configuratorReadFailedMessage(TreeReadStatus status, const std::string &name);

// Tray launcher.
TreeFileMessage trayFileMissingMessage(const std::string &name);
TreeFileMessage trayCannotOpenMessage(const std::string &name);
// For a failed LoadNodeArray: wrong signature, unreadable count (a negative
// count counts as unreadable) or the balloon for records cut short.
TreeFileMessage trayReadFailedMessage(TreeReadStatus status, const std::string &name);
// The balloon after a load that was announced.
TreeFileMessage trayLoadedMessage(const std::string &name);

} // namespace vantor
