// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/NodeFinder.h"

#include "core/NodeText.h"
#include "core/TrayMenuModel.h"

#include <array>
#include <cstring>
#include <limits>
#include <unordered_map>

namespace vantor {

namespace {

// What each Windows-1252 byte folds to: a letter or digit in lower case
// without its accent (two letters for the ligatures and ß), or nothing for
// every other character, which then separates words.
struct FoldTable {
    std::array<std::string_view, 256> to{};

    constexpr FoldTable()
    {
        constexpr std::string_view ascii = "0123456789abcdefghijklmnopqrstuvwxyz";
        for (char c : ascii) {
            to[static_cast<unsigned char>(c)] = ascii.substr(ascii.find(c), 1);
            if (c >= 'a' && c <= 'z')
                to[static_cast<unsigned char>(c - 'a' + 'A')] = ascii.substr(ascii.find(c), 1);
        }
        // 0x80..0x9F: Š Œ Ž š œ ž Ÿ ƒ.
        set(0x83, "f");
        set(0x8A, "s");
        set(0x8C, "oe");
        set(0x8E, "z");
        set(0x9A, "s");
        set(0x9C, "oe");
        set(0x9E, "z");
        set(0x9F, "y");
        // 0xC0..0xFF, upper case then lower case; × and ÷ are not letters.
        for (int base : {0xC0, 0xE0}) {
            for (int i = 0; i < 6; ++i)
                set(base + i, "a");
            set(base + 0x06, "ae");
            set(base + 0x07, "c");
            for (int i = 0x08; i < 0x0C; ++i)
                set(base + i, "e");
            for (int i = 0x0C; i < 0x10; ++i)
                set(base + i, "i");
            set(base + 0x10, "d");
            set(base + 0x11, "n");
            for (int i = 0x12; i < 0x17; ++i)
                set(base + i, "o");
            set(base + 0x18, "o");
            for (int i = 0x19; i < 0x1D; ++i)
                set(base + i, "u");
            set(base + 0x1D, "y");
            set(base + 0x1E, "th");
        }
        set(0xDF, "ss");
        set(0xFF, "y");
    }
    constexpr void set(int byte, std::string_view folded) { to[static_cast<std::size_t>(byte)] = folded; }
};

constexpr FoldTable kFold;

// Appends the folded text to out; returns whether anything was appended.
void appendFolded(std::string &out, std::string_view text)
{
    const std::size_t start = out.size();
    bool gap = false;
    for (char c : text) {
        const std::string_view f = kFold.to[static_cast<unsigned char>(c)];
        if (f.empty()) {
            gap = true;
            continue;
        }
        if (gap && out.size() > start)
            out += ' ';
        gap = false;
        out += f;
    }
}

// Whether word is the start of a word of name (both folded).
bool startsAWord(std::string_view name, std::string_view word)
{
    std::size_t at = 0;
    for (;;) {
        if (name.size() - at >= word.size() && std::memcmp(name.data() + at, word.data(), word.size()) == 0)
            return true;
        const std::size_t blank = name.find(' ', at);
        if (blank == std::string_view::npos)
            return false;
        at = blank + 1;
    }
}

} // namespace

std::string foldForFind(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    appendFolded(out, text);
    return out;
}

NodeFinder::NodeFinder(const NodeList &data, std::vector<int> candidates)
    : m_candidates(std::move(candidates))
{
    const std::size_t n = data.size();
    m_parent.resize(n, -1);
    m_begin.reserve(n + 1);
    m_mask.resize(n, 0);
    // The parent is the nearest earlier node one level up: the last one seen
    // on that level.
    std::unordered_map<std::int32_t, int> lastOnLevel;
    for (std::size_t i = 0; i < n; ++i) {
        const NodeRecord &node = data[i];
        const auto up = lastOnLevel.find(node.level - 1);
        m_parent[i] = up == lastOnLevel.end() ? -1 : up->second;
        lastOnLevel[node.level] = static_cast<int>(i);
        m_begin.push_back(static_cast<std::uint32_t>(m_text.size()));
        appendFolded(m_text, node.name);
    }
    m_begin.push_back(static_cast<std::uint32_t>(m_text.size()));
}

std::string_view NodeFinder::folded(int node) const
{
    const auto i = static_cast<std::size_t>(node);
    return std::string_view(m_text).substr(m_begin[i], m_begin[i + 1] - m_begin[i]);
}

NodeFinder::Result NodeFinder::find(std::string_view text, std::size_t limit) const
{
    Result result;
    const std::string query = foldForFind(text);
    std::vector<std::string_view> words;
    for (std::size_t at = 0; at < query.size() && words.size() < kMaxWords;) {
        const std::size_t blank = query.find(' ', at);
        const std::size_t end = blank == std::string::npos ? query.size() : blank;
        words.push_back(std::string_view(query).substr(at, end - at));
        at = end + 1;
    }
    if (words.empty()) {
        result.total = m_candidates.size();
        for (std::size_t i = 0; i < m_candidates.size() && i < limit; ++i)
            result.hits.push_back({m_candidates[i], FindRank::Path});
        return result;
    }
    const std::uint32_t all = words.size() == 32 ? 0xFFFFFFFFu : (1u << words.size()) - 1;

    // The words each name matches itself, then with its ancestors': parents
    // come before their children, so one pass in array order does it.
    const std::size_t n = m_parent.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::string_view name = folded(static_cast<int>(i));
        std::uint32_t own = 0;
        for (std::size_t w = 0; w < words.size(); ++w) {
            if (startsAWord(name, words[w]))
                own |= 1u << w;
        }
        m_mask[i] = own;
    }

    // Hits by rank, each list in candidate order.
    std::array<std::vector<int>, 4> byRank;
    for (int c : m_candidates) {
        const std::uint32_t own = m_mask[static_cast<std::size_t>(c)];
        FindRank rank = FindRank::NameWords;
        if (own != all) {
            std::uint32_t mask = own;
            for (int p = m_parent[static_cast<std::size_t>(c)]; p >= 0 && mask != all;
                 p = m_parent[static_cast<std::size_t>(p)])
                mask |= m_mask[static_cast<std::size_t>(p)];
            if (mask != all)
                continue;
            rank = FindRank::Path;
        } else {
            const std::string_view name = folded(c);
            if (name == query)
                rank = FindRank::ExactName;
            else if (name.substr(0, query.size()) == query)
                rank = FindRank::NamePrefix;
        }
        ++result.total;
        auto &list = byRank[static_cast<std::size_t>(rank)];
        // Only the first `limit` of all ranks together can be shown.
        if (list.size() < limit)
            list.push_back(c);
    }
    for (std::size_t r = 0; r < byRank.size(); ++r) {
        for (int c : byRank[r]) {
            if (result.hits.size() == limit)
                return result;
            result.hits.push_back({c, static_cast<FindRank>(r)});
        }
    }
    return result;
}

std::vector<int> runnableNodes(const TrayMenuModel &menu)
{
    std::vector<int> nodes;
    for (std::size_t i = 0; i < menu.size(); ++i) {
        const TrayMenuEntry &e = menu.entry(static_cast<int>(i));
        if (e.kind != TrayMenuEntry::Separator && e.clickable)
            nodes.push_back(e.node);
    }
    return nodes;
}

std::optional<std::string> canonicalNodePath(std::string_view input)
{
    if (input.empty() || (input[0] != '\\' && input[0] != '/'))
        return std::nullopt;
    const char separator = input[0];
    std::string path;
    std::size_t start = 1;
    for (;;) {
        const std::size_t end = input.find(separator, start);
        const std::string_view name = input.substr(start, end == std::string_view::npos ? end : end - start);
        path += '\\';
        path += escapeName(unescapeName(name));
        if (end == std::string_view::npos)
            return path;
        start = end + 1;
    }
}

std::vector<int> findNodesByPaths(const NodeList &data, const std::vector<std::string> &paths)
{
    // Every path's prefixes up to a "\": only nodes whose parent's path is
    // one of them can lie on a wanted path, so only their paths are built.
    if (paths.empty())
        return {};
    std::unordered_map<std::string, int> prefixes; // path -> first node with it, -1 while none
    for (const std::string &path : paths) {
        for (std::size_t at = path.find('\\', 1); at != std::string::npos; at = path.find('\\', at + 1))
            prefixes.emplace(path.substr(0, at), -1);
        prefixes.emplace(path, -1);
    }
    const std::size_t n = data.size();
    std::vector<const std::string *> pathOf(n, nullptr); // set for nodes on a wanted path
    // The last node seen on each level: levels of a sound tree are small
    // and go up one at a time, so an array serves; others go to a map.
    std::vector<int> lastOnSmallLevel;
    std::unordered_map<std::int32_t, int> lastOnLevel;
    constexpr std::int32_t kSmallLevels = 1024;
    const auto lastOn = [&](std::int32_t level) {
        if (level >= 0 && level < kSmallLevels)
            return static_cast<std::size_t>(level) < lastOnSmallLevel.size()
                ? lastOnSmallLevel[static_cast<std::size_t>(level)]
                : -1;
        const auto found = lastOnLevel.find(level);
        return found == lastOnLevel.end() ? -1 : found->second;
    };
    const auto setLastOn = [&](std::int32_t level, int node) {
        if (level >= 0 && level < kSmallLevels) {
            if (static_cast<std::size_t>(level) >= lastOnSmallLevel.size())
                lastOnSmallLevel.resize(static_cast<std::size_t>(level) + 1, -1);
            lastOnSmallLevel[static_cast<std::size_t>(level)] = node;
        } else {
            lastOnLevel[level] = node;
        }
    };
    std::string path;
    for (std::size_t i = 0; i < n; ++i) {
        const NodeRecord &node = data[i];
        // level - 1 of the lowest level would overflow; no node is its parent.
        const int parent = node.level == std::numeric_limits<std::int32_t>::min() ? -1 : lastOn(node.level - 1);
        setLastOn(node.level, static_cast<int>(i));
        if (parent >= 0 && !pathOf[static_cast<std::size_t>(parent)])
            continue;
        if (parent >= 0)
            path = *pathOf[static_cast<std::size_t>(parent)];
        else
            path.clear();
        path += '\\';
        appendEscapedName(path, node.name);
        const auto found = prefixes.find(path);
        if (found == prefixes.end())
            continue;
        if (found->second < 0)
            found->second = static_cast<int>(i);
        pathOf[i] = &found->first;
    }
    std::vector<int> nodes;
    nodes.reserve(paths.size());
    for (const std::string &p : paths)
        nodes.push_back(prefixes.at(p));
    return nodes;
}

int findNodeByPath(const NodeList &data, std::string_view path)
{
    if (path.empty() || path[0] != '\\')
        return -1;
    return findNodesByPaths(data, {std::string(path)}).front();
}

int findRunnableNode(const NodeList &data, std::string_view path)
{
    const int index = findNodeByPath(data, path);
    if (index < 0)
        return -1;
    const NodeRecord &node = data[static_cast<std::size_t>(index)];
    int image = -1;
    bool clickable = false;
    TrayMenuModel::appearance(node, false, image, clickable);
    return clickable && !isSeparatorName(node.name) ? index : -1;
}

std::vector<std::string> pathLines(std::string_view stored)
{
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < stored.size()) {
        std::size_t end = stored.find('\n', at);
        const bool ended = end != std::string_view::npos;
        if (!ended)
            end = stored.size();
        std::string_view line = stored.substr(at, end - at);
        // The CR of a CR LF; the last line, which nothing ends, keeps its own.
        if (ended && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!line.empty())
            lines.emplace_back(line);
        at = end + 1;
    }
    return lines;
}

std::string joinPathLines(const std::vector<std::string> &lines)
{
    std::string out;
    for (const std::string &line : lines) {
        if (!out.empty())
            out += "\r\n";
        out += line;
    }
    return out;
}

std::string withRecentPath(std::string_view stored, const std::string &path, std::size_t keep)
{
    std::vector<std::string> lines = pathLines(stored);
    std::erase(lines, path);
    lines.insert(lines.begin(), path);
    if (lines.size() > keep)
        lines.resize(keep);
    return joinPathLines(lines);
}

std::string withFavouritePath(std::string_view stored, const std::string &path, bool favourite)
{
    std::vector<std::string> lines = pathLines(stored);
    std::erase(lines, path);
    if (favourite)
        lines.push_back(path);
    return joinPathLines(lines);
}

} // namespace vantor
