// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/NodeRecord.h"

#include <cstdint>
#include <span>
#include <vector>

namespace vantor {

// The tree part of the tray launcher's popup menu, worked out from the loaded
// node array. Building it is one linear walk; the window layer creates the
// actual menu items of a submenu only when that submenu opens, so a very
// large tree still gives a menu at once.
struct TrayMenuEntry {
    enum Kind : std::uint8_t { Separator, Plain, Submenu };
    // The integers first: 12 bytes an entry, not 16 (a million-node tree
    // has a million entries).
    int node = -1;       // index into the node array (the "M_" number)
    int image = -1;      // menu picture: 17..21, or -1 for none
    Kind kind = Plain;
    bool clickable = false;
    bool enabled = true; // a plain item that cannot run is shown disabled
};

// Menu pictures of tree items.
enum TrayMenuImage : int {
    MenuSnippetImage = 17,
    MenuMacroImage = 18,
    MenuScheduledMacroImage = 19,
    MenuOrphanImage = 20,
    MenuScheduledOrphanImage = 21,
};

class TrayMenuModel
{
public:
    // hideIcons: no picture on any tree item; teraTermExists: whether the
    // configured Tera Term executable exists (plain items need it).
    // markers: findMacroMarkers of each node's macro, as loadNodeArray found
    // them; without them (or when they do not match data) each macro is
    // scanned here.
    static TrayMenuModel Build(const NodeList &data, bool hideIcons, bool teraTermExists,
                               const std::vector<std::uint8_t> *markers = nullptr);

    // Entries directly in the menu (parent -1) or in submenu `parent`, in
    // menu order; valid while the model lives.
    std::span<const int> children(int parent) const;
    const TrayMenuEntry &entry(int i) const { return m_entries[static_cast<std::size_t>(i)]; }
    std::size_t size() const { return m_entries.size(); }
    // The menu entry i sits in (-1: the top level), and its place among that
    // menu's entries.
    int parentOf(int i) const { return m_parent[static_cast<std::size_t>(i)]; }
    int positionOf(int i) const { return m_position[static_cast<std::size_t>(i)]; }
    // The entry of a node, -1 when the node is not in the menu (a node
    // whose level does not fit where it stands).
    int entryOfNode(int node) const;

    // Appearance of one node, as the menu shows it.
    static void appearance(const NodeRecord &node, bool hideIcons, int &image, bool &clickable);
    // The same with the macro's markers (bits of MacroMarker) already known.
    static void appearance(const NodeRecord &node, std::uint8_t markers, bool hideIcons, int &image,
                           bool &clickable);

private:
    // In node order: the walk places nodes as it passes them.
    std::vector<TrayMenuEntry> m_entries;
    std::vector<int> m_parent;
    std::vector<int> m_position;
    // The children of every menu in one array: those of the top level, then
    // those of entry 0, 1, ...; menu p's start at m_childStart[p + 1].
    std::vector<int> m_childList;
    std::vector<int> m_childStart;
};

} // namespace vantor
