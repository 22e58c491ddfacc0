// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TrayMenuModel.h"

#include "core/Ascii.h"
#include "core/TreeFile.h"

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
    model.m_children.emplace_back();
    const int n = static_cast<int>(data.size());
    auto level = [&data](int i) { return data[static_cast<std::size_t>(i)].level; };

    // The walk keeps a cursor over the array. Each frame fills one menu with
    // the nodes of its expected level; after a submenu has been filled the
    // cursor stands on the last node placed, then moves on. An explicit
    // stack instead of recursion: hand-made files may nest very deeply.
    struct Frame {
        int menu;        // -1 top level, else the submenu's entry index
        std::int32_t expected;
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
        model.m_children[static_cast<std::size_t>(f.menu + 1)].push_back(index);
        model.m_children.emplace_back();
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
    return model;
}

const std::vector<int> &TrayMenuModel::children(int parent) const
{
    static const std::vector<int> none;
    const auto slot = static_cast<std::size_t>(parent + 1);
    if (parent < -1 || slot >= m_children.size())
        return none;
    return m_children[slot];
}

} // namespace vantor
