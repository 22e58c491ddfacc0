// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/NodeRecord.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

class TrayMenuModel;

// Finding a connection as one types: every typed word must be the start of a
// word of the node's name or of one of its ancestors' names. Letter case and
// accents do not count: texts are folded first (foldForFind).

// The Windows-1252 text folded for finding: letters in lower case without
// accents ("Ä" is "a", "ß" is "ss", "Œ" is "oe"), every run of characters
// other than letters and digits one blank, no blank at either end. Words are
// what lies between the blanks.
std::string foldForFind(std::string_view text);

// How well a node matched; the better first.
enum class FindRank : std::uint8_t {
    ExactName,  // the folded name is the folded text
    NamePrefix, // the folded name starts with the folded text
    NameWords,  // every word is the start of a word of the name
    Path,       // some words start words of ancestors' names only
};

struct FindHit {
    int node = -1; // index into the node array
    FindRank rank = FindRank::Path;
};

// The words of a loaded tree, folded once; find() then looks at every
// candidate in a few linear passes without allocating.
class NodeFinder
{
public:
    NodeFinder() = default;
    // candidates: the nodes that may be found, in the order ties are listed
    // (tree order). Every node of data takes part as an ancestor.
    NodeFinder(const NodeList &data, std::vector<int> candidates);

    struct Result {
        std::vector<FindHit> hits; // at most `limit`, best first, ties in candidate order
        std::size_t total = 0;     // all matching candidates
    };
    // An empty text (or one of blanks and punctuation only) finds every
    // candidate, ranked Path. Words beyond the 32nd are ignored.
    Result find(std::string_view text, std::size_t limit) const;

    std::size_t candidateCount() const { return m_candidates.size(); }
    static constexpr std::size_t kMaxWords = 32;

private:
    std::string_view folded(int node) const;

    std::vector<int> m_candidates;
    std::vector<int> m_parent;          // flatParent of each node
    std::string m_text;                 // folded names, one after another
    std::vector<std::uint32_t> m_begin; // node i's folded name: [m_begin[i], m_begin[i + 1])
    // Per find: the words each node's own name matched, then also its
    // ancestors' (bit k = typed word k).
    mutable std::vector<std::uint32_t> m_mask;
};

// The nodes the tray menu lets one run (clickable, not separators), in menu
// order: the candidates of the find window.
std::vector<int> runnableNodes(const TrayMenuModel &menu);

// A node path as typed in a shell: it starts with "\" or "/", which then
// separates the names; each name is unescaped and escaped again, so "It's"
// and "It%27s" both name the node It's. std::nullopt when the text starts
// otherwise.
std::optional<std::string> canonicalNodePath(std::string_view input);
// The first node of the array with that canonical path; -1 when none has it.
// One pass over the array.
int findNodeByPath(const NodeList &data, std::string_view path);
// The node at that path when the tray menu lets one run it (not a separator,
// a snippet or a node without macro); -1 otherwise.
int findRunnableNode(const NodeList &data, std::string_view path);
// The same for several paths in one pass: one node index (or -1) per path.
std::vector<int> findNodesByPaths(const NodeList &data, const std::vector<std::string> &paths);

// Lists of node paths as the settings keep them ("RecentNodes",
// "FavouriteNodes"): one path a line, CR LF between lines. Empty lines are
// dropped; a lone LF also ends a line; a CR at the very end stays (it is
// part of the last path, so that every list reads back as written).
std::vector<std::string> pathLines(std::string_view stored);
std::string joinPathLines(const std::vector<std::string> &lines);
// The list with path first and no other copy of it, at most keep paths.
std::string withRecentPath(std::string_view stored, const std::string &path, std::size_t keep);
// The list with path added at the end (favourite) or removed.
std::string withFavouritePath(std::string_view stored, const std::string &path, bool favourite);

} // namespace vantor
