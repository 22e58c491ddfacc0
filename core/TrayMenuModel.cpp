// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TrayMenuModel.h"

#include "core/Ascii.h"
#include "core/TreeFile.h"

#include <algorithm>
#include <string_view>

namespace vantor {
void TrayMenuModel::appearance(const NodeRecord &node, bool hideIcons, int &image, bool &clickable)
{
    appearance(node, findMacroMarkers(node.macro), hideIcons, image, clickable);
}

void TrayMenuModel::appearance(const NodeRecord &node, std::uint8_t markers, bool hideIcons, int &image,
                               bool &clickable)
{
    const bool scheduled = (!node.schedule.empty() && node.schedule.front() == '=')
        || (node.flags & NodeFlag::Schedule);
    if ((markers & SnippetMarker) || (node.flags & NodeFlag::Snippet)) {
        image = MenuSnippetImage;
        clickable = false;
    } else if ((markers & OrphanMarker) || (node.flags & NodeFlag::Orphan)) {
        image = scheduled ? MenuScheduledOrphanImage : MenuOrphanImage;
        clickable = true;
    } else if (!isBlankText(node.macro)) {
        image = scheduled ? MenuScheduledMacroImage : MenuMacroImage;
        clickable = true;
    } else {
        image = -1;
        clickable = false;
    }
    if (hideIcons)
        image = -1;
}

TrayMenuModel TrayMenuModel::Build(const NodeList &data, bool hideIcons, bool teraTermExists,
                                   const std::vector<std::uint8_t> *markers)
{
    if (markers && markers->size() != data.size())
        markers = nullptr;
    TrayMenuModel model;
    // The parent of each entry as the walk places it (-1: the top level);
    // the children lists are made from it in one pass at the end.
    std::vector<int> &parentOf = model.m_parent;
    parentOf.reserve(data.size());
    model.m_position.reserve(data.size());
    model.m_entries.reserve(data.size());
    const int n = static_cast<int>(data.size());
    auto level = [&data](int i) { return data[static_cast<std::size_t>(i)].level; };

    // The walk keeps a cursor over the array. Each frame fills one menu with
    // the nodes of its expected level; after a submenu has been filled the
    // cursor stands on the last node placed, then moves on. An explicit
    // stack instead of recursion: hand-made files may nest very deeply.
    struct Frame {
        int menu;        // -1 top level, else the submenu's entry index
        std::int32_t expected;
        int placed = 0;  // entries placed in this menu so far
    };
    std::vector<Frame> stack{{-1, 1}};
    int cursor = 0;
    int lastPlaced = -1;

    while (!stack.empty()) {
        Frame &f = stack.back();
        if (cursor >= n || level(cursor) != f.expected) {
            // This menu is complete: back to the parent, cursor on the last
            // placed node, which the parent then moves past.
            stack.pop_back();
            if (!stack.empty()) {
                cursor = lastPlaced + 1;
            }
            continue;
        }
        const NodeRecord &node = data[static_cast<std::size_t>(cursor)];
        TrayMenuEntry e;
        e.node = cursor;
        const bool hasChildren = cursor + 1 < n && level(cursor + 1) > node.level;
        const bool separator = isSeparatorName(node.name);
        if (separator) {
            e.kind = TrayMenuEntry::Separator;
            e.enabled = false;
        } else {
            const std::uint8_t found = markers ? (*markers)[static_cast<std::size_t>(cursor)]
                                               : findMacroMarkers(node.macro);
            appearance(node, found, hideIcons, e.image, e.clickable);
            if (hasChildren) {
                e.kind = TrayMenuEntry::Submenu;
                e.enabled = true;
            } else {
                e.kind = TrayMenuEntry::Plain;
                e.enabled = e.clickable && teraTermExists;
            }
        }
        const int index = static_cast<int>(model.m_entries.size());
        model.m_entries.push_back(e);
        parentOf.push_back(f.menu);
        model.m_position.push_back(f.placed++);
        lastPlaced = cursor;

        if (e.kind == TrayMenuEntry::Submenu) {
            ++cursor;
            stack.push_back({index, f.expected + 1});
            continue;
        }
        // After a separator or a plain item this menu ends when the next
        // node's level differs from this one's.
        if (cursor + 1 < n && level(cursor + 1) != node.level) {
            stack.pop_back();
            if (!stack.empty())
                cursor = lastPlaced + 1;
            continue;
        }
        ++cursor;
    }

    // Entries were placed in menu order, so counting them per parent and
    // laying them out in that order keeps each menu's order.
    const std::size_t menus = model.m_entries.size() + 1;
    model.m_childStart.assign(menus + 1, 0);
    for (int parent : parentOf)
        ++model.m_childStart[static_cast<std::size_t>(parent + 2)];
    for (std::size_t m = 1; m <= menus; ++m)
        model.m_childStart[m] += model.m_childStart[m - 1];
    // Each entry at its menu's position: the start of menu p plus its place.
    model.m_childList.resize(parentOf.size());
    for (std::size_t i = 0; i < parentOf.size(); ++i)
        model.m_childList[static_cast<std::size_t>(model.m_childStart[static_cast<std::size_t>(parentOf[i] + 1)]
                                                   + model.m_position[i])] = static_cast<int>(i);
    return model;
}

int TrayMenuModel::entryOfNode(int node) const
{
    const auto at = std::lower_bound(m_entries.begin(), m_entries.end(), node,
                                     [](const TrayMenuEntry &e, int n) { return e.node < n; });
    return at != m_entries.end() && at->node == node ? static_cast<int>(at - m_entries.begin()) : -1;
}

std::span<const int> TrayMenuModel::children(int parent) const
{
    const auto slot = static_cast<std::size_t>(parent + 1);
    if (parent < -1 || slot + 1 >= m_childStart.size())
        return {};
    const auto begin = static_cast<std::size_t>(m_childStart[slot]);
    const auto end = static_cast<std::size_t>(m_childStart[slot + 1]);
    return std::span<const int>(m_childList).subspan(begin, end - begin);
}

} // namespace vantor
