// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the tray menu's levels: any sequence of node levels
// and flags (a tree file's node array need not be a proper tree).
//
//   build-fuzz/fuzz/fuzz_traymenumodel -max_total_time=600 NEW_DIR fuzz/corpus/traymenumodel
#include "core/TrayMenuModel.h"
#include "fuzz/FuzzSupport.h"

using namespace vantor;
using vantor::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Three bytes a node: level, flags, whether it has a macro.
    NodeList nodes;
    for (std::size_t i = 0; i + 2 < size; i += 3) {
        NodeRecord node;
        node.level = static_cast<signed char>(data[i]);
        node.flags = data[i + 1];
        node.name = "n";
        if (data[i + 2] & 1)
            node.macro = "m";
        if (data[i + 2] & 2)
            node.schedule = "* * * * *";
        nodes.push_back(node);
    }
    for (const bool hide : {false, true}) {
        const TrayMenuModel model = TrayMenuModel::Build(nodes, hide, true);
        // Every entry names a node and is listed exactly once.
        std::vector<int> seen(model.size(), 0);
        std::vector<int> pending{-1};
        while (!pending.empty()) {
            const int parent = pending.back();
            pending.pop_back();
            for (int child : model.children(parent)) {
                require(child >= 0 && static_cast<std::size_t>(child) < model.size());
                require(++seen[static_cast<std::size_t>(child)] == 1);
                const TrayMenuEntry &entry = model.entry(child);
                require(entry.node >= 0 && static_cast<std::size_t>(entry.node) < nodes.size());
                if (entry.kind == TrayMenuEntry::Submenu)
                    pending.push_back(child);
                else
                    require(model.children(child).empty());
            }
        }
        for (int s : seen)
            require(s == 1);
    }
    return 0;
}
