// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/QuickConnect.h"

#include "core/Ascii.h"
#include "core/NodeFinder.h"
#include "core/TrayMenuModel.h"

#include <algorithm>

namespace vantor {

// Supports running a typed host through a folder's macro: one function checks the text, one lists
// the folders that qualify, and one builds the short node chain to run. The functions share no
// state and work on copies or indexes, leaving the node list unchanged.
bool isQuickConnectHost(std::string_view text)
{
    if (text.empty() || text.size() > 253)
        return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-'
            || c == '_' || c == ':' || c == '[' || c == ']';
    });
}

std::vector<int> quickConnectFolders(const NodeList &data, const std::string &lastChosenPath)
{
    // -1 never equals an index, so without a remembered path the result is plain tree order.
    const int last = lastChosenPath.empty() ? -1 : findNodeByPath(data, lastChosenPath);
    std::vector<int> folders;
    const int n = static_cast<int>(data.size());
    for (int i = 0; i < n; ++i) {
        const NodeRecord &node = data[static_cast<std::size_t>(i)];
        // In the flat list a node's first child follows it directly, one level or more deeper.
        const bool hasChildren = i + 1 < n && data[static_cast<std::size_t>(i) + 1].level > node.level;
        if (!hasChildren || isSeparatorName(node.name) || !containsNoCase(node.macro, "$connection$"))
            continue;
        int image = -1;
        bool clickable = false;
        TrayMenuModel::appearance(node, false, image, clickable);
        if (!clickable)
            continue;
        // With matches at 2, 5 and 9 and 5 chosen last, the result is 5, 2, 9.
        if (i == last)
            folders.insert(folders.begin(), i);
        else
            folders.push_back(i);
    }
    return folders;
}

NodeList quickConnectNodes(const NodeList &data, int folder, const std::string &host)
{
    NodeList chain;
    // Collects from the folder upwards, hence the reverse below. folder must be a valid index, as
    // chain.back() needs an entry.
    for (int i = folder; i >= 0; i = flatParent(data, i))
        chain.push_back(data[static_cast<std::size_t>(i)]);
    std::reverse(chain.begin(), chain.end());
    // Copied before the folder's macro is cleared, so the macro runs once, from the new last node.
    NodeRecord node = chain.back();
    node.name = host;
    node.popup.clear();
    node.schedule.clear();
    setFlag(node.flags, NodeFlag::Schedule, false);
    node.level = chain.back().level + 1;
    chain.back().macro.clear();
    chain.push_back(std::move(node));
    return chain;
}

} // namespace vantor
