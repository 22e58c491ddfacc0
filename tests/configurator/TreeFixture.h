// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "configurator/TreeEditor.h"
#include "core/NodeTree.h"
#include "core/TreeFile.h"
#include "gui/NodeTreeModel.h"
#include "tests/support/ScriptedDialogService.h"

#include <QSignalSpy>
#include <QUndoStack>

#include <string>
#include <vector>

namespace vantor::testsupport {

// The pages' pending edit as the tests set it.
class FakeEditGuard : public PendingEditGuard
{
public:
    bool hasPendingEdit() const override { return pending; }
    void applyPendingEdit() override
    {
        ++applied;
        pending = false;
    }
    void discardPendingEdit() override
    {
        ++discarded;
        pending = false;
    }

    bool pending = false;
    int applied = 0;
    int discarded = 0;
};

inline constexpr const char *kTestDefaultColors = "1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24";

// A tree, its model, an undo stack, scripted dialogs and the editor over
// them. build() takes one line per node, indented by one space per level
// below the first: {"A", " A1", " A2", "B"}.
struct TreeFixture {
    TreeFixture()
    {
        editor.setPendingEditGuard(&guard);
        editor.setDefaultColorsProvider([] { return std::string(kTestDefaultColors); });
    }

    void build(const std::vector<std::string> &lines)
    {
        std::vector<TreeNode *> chain{tree.top()};
        for (const std::string &line : lines) {
            std::size_t depth = 0;
            while (depth < line.size() && line[depth] == ' ')
                ++depth;
            chain.resize(depth + 1);
            NodeRecord r;
            r.name = line.substr(depth);
            chain.push_back(tree.addChild(chain[depth], r));
        }
        editor.treeLoaded(nullptr);
    }

    // The node named by a path of names below the top node: "A/A1".
    TreeNode *node(const std::string &path)
    {
        TreeNode *n = tree.top();
        std::size_t start = 0;
        while (start <= path.size()) {
            const std::size_t end = std::min(path.find('/', start), path.size());
            const std::string name = path.substr(start, end - start);
            TreeNode *found = nullptr;
            for (const auto &c : n->children())
                if (c->name() == name) {
                    found = c.get();
                    break;
                }
            if (!found)
                return nullptr;
            n = found;
            start = end + 1;
        }
        return n;
    }

    // The tree as text: "A(A1,A2),B".
    static std::string shape(const TreeNode *parent)
    {
        std::string out;
        for (std::size_t i = 0; i < parent->childCount(); ++i) {
            if (i)
                out += ",";
            out += parent->child(i)->name();
            if (parent->child(i)->hasChildren())
                out += "(" + shape(parent->child(i)) + ")";
        }
        return out;
    }
    std::string shape() const { return shape(tree.top()); }

    std::string fileBytes() const
    {
        std::string out;
        writeTreeFile(tree, out);
        return out;
    }

    NodeTree tree;
    NodeTreeModel model{&tree, QStringLiteral("host")};
    QUndoStack undo;
    ScriptedDialogService dialogs;
    FakeEditGuard guard;
    TreeEditor editor{model, undo, dialogs};
};

} // namespace vantor::testsupport
