// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the tree file reader and its three reading policies.
//
//   build-fuzz/fuzz/fuzz_treefile -max_total_time=300 NEW_DIR fuzz/corpus/treefile
//
// Besides crashes and sanitizer reports it traps on broken promises: all
// policies agree on status and offset, failed flat loads leave nothing, a raw
// read written back gives the same bytes, the tray launcher's fast decoding
// matches DecodeField, loaded trees keep Level = depth, a check in pieces
// stops where the whole-file read does.
#include "core/NodeText.h"
#include "core/NodeTree.h"
#include "tests/support/ReferenceDecode.h"
#include "core/TreeFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

using namespace vantor;

namespace {


inline void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

bool sameStop(const TreeReadResult &a, const TreeReadResult &b)
{
    return a.status == b.status && a.offset == b.offset && a.count == b.count && a.records == b.records;
}

bool levelsAreDepths(const NodeTree &tree)
{
    bool ok = true;
    tree.forEach([&ok](const TreeNode *n) {
        ok = n->record().level == n->parent()->record().level + 1;
        return ok;
    });
    return ok;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view file(reinterpret_cast<const char *>(data), size);

    // The reader: every view lies inside the file.
    const TreeReadResult raw = readTreeRecords(file, [file](std::int32_t, const TreeRecordView &v) {
        for (std::string_view t : {v.name, v.macro, v.popup, v.schedule, v.updated, v.colors})
            require(t.empty() || (t.data() >= file.data() && t.data() + t.size() <= file.data() + file.size()));
    });
    require(raw.offset <= size);
    require(raw.records >= 0 && raw.records <= raw.count);

    // vxf check's reading in pieces stops where the whole-file read stops,
    // wherever the pieces are cut.
    for (std::size_t piece : {std::size_t(1), std::size_t(7), size % 64 + 1, size + 1}) {
        TreeFileStreamCheck check;
        for (std::size_t at = 0; at < size; at += piece)
            check.feed(file.substr(at, piece));
        require(sameStop(check.finish(), raw) && check.size() == size);
    }

    // The wizard: raw records; written back they give the bytes read.
    NodeList wizard;
    const TreeReadResult wr = readNodeArray(file, wizard);
    require(sameStop(wr, raw));
    if (wr.ok()) {
        require(wizard.size() == static_cast<std::size_t>(wr.records));
        std::string out;
        require(writeNodeArray(wizard, out));
        require(out == file.substr(0, wr.offset));
    } else {
        require(wizard.empty());
    }

    // The tray launcher: visible records, positions rising.
    NodeList tray;
    const TreeReadResult tr = loadNodeArray(file, tray);
    require(sameStop(tr, raw));
    // Read in pieces, as the launcher reads the file: the same stop, nodes
    // and markers.
    {
        std::vector<std::uint8_t> markers;
        std::vector<std::uint8_t> pieceMarkers;
        NodeList whole;
        loadNodeArray(file, whole, &markers);
        std::size_t at = 0;
        const std::size_t piece = size % 13 + 1;
        NodeList pieces;
        const TreeReadResult pr = loadNodeArray(
            [&](char *out, std::size_t room) {
                const std::size_t n = std::min({room, piece, size - at});
                std::memcpy(out, file.data() + at, n);
                at += n;
                return n;
            },
            size, pieces, &pieceMarkers);
        require(sameStop(pr, raw) && pieces == whole && pieceMarkers == markers);
    }
    if (tr.ok()) {
        require(tray.size() <= static_cast<std::size_t>(tr.records));
        std::int32_t last = -1;
        for (const NodeRecord &d : tray) {
            require(d.imageIndex > last && d.imageIndex < tr.count);
            require(!(d.flags & flagBit(NodeFlag::Hide)));
            last = d.imageIndex;
            // The same record as stored, decoded by the reference functions.
            const NodeRecord &stored = wizard[static_cast<std::size_t>(d.imageIndex)];
            require(d.level == stored.level && d.flags == stored.flags);
            require(d.name == unescapeName(stored.name));
            require(d.macro == referenceDecode(stored.macro));
            require(d.popup == referenceDecode(stored.popup));
            require(d.schedule == stored.schedule && d.updated == stored.updated && d.colors == stored.colors);
        }
    } else {
        require(tray.empty());
    }

    // The configuration utility: partial reads stay, levels follow depth,
    // and what it saves reads back to as many nodes.
    NodeTree tree;
    TreeLoadOptions options;
    options.selectedNodeIndex = static_cast<int>(size % 5);
    const TreeLoadResult lr = loadTreeFile(file, tree, options);
    require(sameStop(lr.read, raw));
    require(tree.size() == static_cast<std::size_t>(lr.added));
    require(lr.added <= lr.read.records);
    require(levelsAreDepths(tree));
    if (lr.focus)
        require(tree.absoluteIndex(lr.focus) == options.selectedNodeIndex);
    std::string saved;
    require(writeTreeFile(tree, saved));
    NodeTree again;
    const TreeLoadResult lr2 = loadTreeFile(saved, again);
    require(lr2.read.ok() && lr2.read.offset == saved.size());
    require(again.size() == tree.size());
    return 0;
}
