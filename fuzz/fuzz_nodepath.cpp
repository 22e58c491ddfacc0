// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for node paths: how NodePath writes them for the flat and
// the tree form, how vxf reads a NODEPATH argument and finds the node, and
// vxf's --at minute. Input: a NODEPATH NUL an --at text NUL, then nodes,
// each a level byte and a stored name, separated by NUL; the names are
// unescaped as the tray launcher's reading does.
// Reading a NODEPATH twice changes nothing more; both forms give a node the
// same path, "\" and one escaped name per level; the path written for a node
// finds a node with that path again; an accepted minute is a real one and is
// written back in the same form.
//
//   build-fuzz/fuzz/fuzz_nodepath -max_total_time=600 NEW_DIR fuzz/corpus/nodepath
#include "core/NodePath.h"
#include "core/NodeText.h"
#include "core/NodeTree.h"
#include "fuzz/FuzzSupport.h"
#include "tools/vxf/MacroCommands.h"

#include <QDate>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace vantor;
using vantor::fuzz::require;

namespace {

void checkMinute(const std::string &text)
{
    const std::optional<LocalTime> at = vxf::parseMinute(text);
    if (!at)
        return;
    const QDate date(at->year, at->month, at->day);
    require(date.isValid() && date.dayOfWeek() == at->dayOfWeek);
    require(at->hour >= 0 && at->hour <= 23 && at->minute >= 0 && at->minute <= 59 && at->second == 0);
    char written[64];
    std::snprintf(written, sizeof written, "%04d-%02d-%02d %02d:%02d", at->year, at->month, at->day, at->hour,
                  at->minute);
    require(text == written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Pieces pieces(data, size);
    const std::string argument(pieces.next());
    checkMinute(std::string(pieces.next()));

    // A NODEPATH argument.
    if (const std::optional<std::string> path = vxf::canonicalPath(argument))
        require(vxf::canonicalPath(*path) == path);

    // Nodes whose levels go down at most one at a time, in both forms.
    NodeList list;
    NodeTree tree;
    std::vector<TreeNode *> open{tree.top()};
    while (!pieces.empty() && list.size() < 64) {
        const std::string_view piece = pieces.next();
        NodeRecord record;
        const int wanted = piece.empty() ? 1 : 1 + static_cast<unsigned char>(piece.front()) % 6;
        record.level = std::min<int>(wanted, static_cast<int>(open.size()));
        // Names as the tray launcher's reading (vxf's too) gives them: unescaped.
        record.name = unescapeName(piece.empty() ? piece : piece.substr(1));
        open.resize(static_cast<std::size_t>(record.level));
        open.push_back(tree.addChild(open.back(), record));
        list.push_back(record);
    }
    // The tree's nodes in pre-order, the order of the flat form.
    std::vector<const TreeNode *> nodes;
    std::vector<const TreeNode *> pending{tree.top()};
    while (!pending.empty()) {
        const TreeNode *n = pending.back();
        pending.pop_back();
        if (n != tree.top())
            nodes.push_back(n);
        for (std::size_t k = n->childCount(); k-- > 0;)
            pending.push_back(n->child(k));
    }
    require(nodes.size() == list.size());

    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string path = nodePath(list, static_cast<int>(i));
        require(path == nodePath(nodes[i]));
        std::size_t separators = 0;
        for (char c : path)
            separators += c == '\\';
        require(path.front() == '\\' && separators == static_cast<std::size_t>(list[i].level));
        // The path vxf prints for a node (due) finds a node of that path (macro).
        const std::optional<std::string> canonical = vxf::canonicalPath(path);
        require(canonical.has_value());
        const int found = vxf::findNode(list, *canonical);
        require(found >= 0 && found <= static_cast<int>(i));
        require(vxf::canonicalPath(nodePath(list, found)) == canonical);
    }
    return 0;
}
