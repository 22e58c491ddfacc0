// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/NodeNames.h"
#include "core/Translate.h"

#include "core/Ascii.h"
#include "core/NodeText.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <deque>
#include <string_view>
#include <unordered_map>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace vantor {

namespace {

// The first free "Unnamed connection #n" for the names joined in joined.
// Candidate n occurs in joined exactly when its digits begin the run of
// digits after some occurrence of the prefix, so one pass over those runs
// gives the answer that testing candidate after candidate would give, without
// searching the whole text again for each one.
std::string firstFreeNewName(std::string_view joined)
{
    const std::string_view prefix = kNewNodeNamePrefix;
    std::vector<std::string_view> runs;
    for (std::size_t pos = joined.find(prefix); pos != std::string_view::npos; pos = joined.find(prefix, pos + 1)) {
        const std::size_t start = pos + prefix.size();
        std::size_t end = start;
        while (end < joined.size() && joined[end] >= '0' && joined[end] <= '9')
            ++end;
        // Digits of a candidate never start with 0.
        if (end > start && joined[start] != '0')
            runs.push_back(joined.substr(start, end - start));
    }
    // Each run takes at most one number per prefix length, so the answer is
    // at most (all those numbers) + 1 and larger numbers need no mark.
    std::size_t marks = 0;
    for (auto run : runs)
        marks += std::min<std::size_t>(run.size(), 19);
    std::vector<bool> taken(marks + 2, false);
    for (auto run : runs) {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < run.size() && i < 19; ++i) {
            value = value * 10 + static_cast<std::uint64_t>(run[i] - '0');
            if (value > marks + 1)
                break;
            taken[static_cast<std::size_t>(value)] = true;
        }
    }
    std::size_t n = 1;
    while (taken[n])
        ++n;
    return std::string(prefix) + std::to_string(n);
}

std::string copyCandidate(const std::string &name, int n)
{
    if (n == 0)
        return name;
    if (n == 1)
        return "Copy of " + name;
    return "Copy (" + std::to_string(n) + ") of " + name;
}

// Sibling names with how many siblings carry each, for the copy-name rule
// over a whole group of children.
using NameCounts = std::unordered_map<std::string, int>;

bool isTaken(const NameCounts &counts, const std::string &name)
{
    const auto it = counts.find(name);
    return it != counts.end() && it->second > 0;
}

// Whether the encoded text holds an old marker, "%24SNIPPET%24" or
// "%24LOGIT%24" in any letter case ("%24" is an encoded "$"). Loading a large
// tree runs this over every macro, and encoded TTL has a "%" every few
// bytes, so it looks at 16 or 32 places at once instead of stopping at each.
bool markerWordAt(const char *p, const char *end, std::string_view word)
{
    if (static_cast<std::size_t>(end - p) < word.size() + 6)
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if ((p[3 + i] & ~0x20) != word[i])
            return false;
    }
    const char *tail = p + 3 + word.size();
    return tail[0] == '%' && tail[1] == '2' && tail[2] == '4';
}

// p[0] is "%" and p[2] is "4".
inline bool legacyMarkerAt(const char *p, const char *end)
{
    return p[1] == '2' && (markerWordAt(p, end, "SNIPPET") || markerWordAt(p, end, "LOGIT"));
}

bool holdsLegacyMarkerScalar(const char *p, const char *end)
{
    for (; end - p >= 4; ++p) {
        if (p[0] == '%' && p[2] == '4' && legacyMarkerAt(p, end))
            return true;
    }
    return false;
}

// Candidates for a marker: "%" at 0, "4" at 2, and the letters of either
// word at 4 and 6 ("N"/"P" of SNIPPET, "O"/"I" of LOGIT, any case). Encoded
// TTL has "%24" all over (every "$" of a variable), so the two letters keep
// almost every false candidate out of the exact check and its branch.
//
// A text is scanned in blocks of 16, 32 or 64 places; the places a block reads
// reach 6 bytes past it. The last block is laid over the end of the text
// (it may repeat places already seen), so no byte-wise tail is left: the 6
// places after it cannot start a marker of 11 bytes.
template <class Candidates>
__attribute__((always_inline)) inline bool scanBlocks(const char *p, const char *end, std::ptrdiff_t width, Candidates candidates)
{
    const std::ptrdiff_t reach = width + 6;
    if (end - p < reach)
        return holdsLegacyMarkerScalar(p, end);
    for (;;) {
        if (end - p < reach)
            p = end - reach;
        auto mask = candidates(p);
        while (mask) {
            if (legacyMarkerAt(p + std::countr_zero(mask), end))
                return true;
            mask &= mask - 1;
        }
        if (p == end - reach)
            return false;
        p += width;
    }
}

#if defined(__x86_64__)
__attribute__((target("avx2"))) inline __m256i load32(const char *at)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i *>(at));
}

__attribute__((target("avx2"))) inline unsigned candidates32(const char *p)
{
    const __m256i lower = _mm256_set1_epi8(0x20);
    const __m256i c4 = _mm256_or_si256(load32(p + 4), lower);
    const __m256i c6 = _mm256_or_si256(load32(p + 6), lower);
    const __m256i hit = _mm256_and_si256(
        _mm256_and_si256(_mm256_cmpeq_epi8(load32(p), _mm256_set1_epi8('%')),
                         _mm256_cmpeq_epi8(load32(p + 2), _mm256_set1_epi8('4'))),
        _mm256_and_si256(
            _mm256_or_si256(_mm256_cmpeq_epi8(c4, _mm256_set1_epi8('n')), _mm256_cmpeq_epi8(c4, _mm256_set1_epi8('o'))),
            _mm256_or_si256(_mm256_cmpeq_epi8(c6, _mm256_set1_epi8('p')), _mm256_cmpeq_epi8(c6, _mm256_set1_epi8('i')))));
    return static_cast<unsigned>(_mm256_movemask_epi8(hit));
}

__attribute__((target("avx2"))) bool holdsLegacyMarkerAvx2(const char *p, const char *end)
{
    const bool found = scanBlocks(p, end, 32, [](const char *at) __attribute__((target("avx2"))) { return candidates32(at); });
    // Clear the upper halves of the vector registers before going back to
    // code without AVX. GCC leaves them dirty when it turns a call at the end
    // into a jump, and dirty they slow every later SSE instruction of the
    // process (the tray decoder ran three times slower).
    _mm256_zeroupper();
    return found;
}

__attribute__((target("avx512bw"))) inline __m512i load64(const char *at)
{
    return _mm512_loadu_si512(at);
}

__attribute__((target("avx512bw"))) inline std::uint64_t candidates64(const char *p)
{
    const __m512i lower = _mm512_set1_epi8(0x20);
    const __m512i c4 = _mm512_or_si512(load64(p + 4), lower);
    const __m512i c6 = _mm512_or_si512(load64(p + 6), lower);
    const __mmask64 lead = _mm512_cmpeq_epi8_mask(load64(p), _mm512_set1_epi8('%'))
                           & _mm512_cmpeq_epi8_mask(load64(p + 2), _mm512_set1_epi8('4'));
    const __mmask64 word4 = _mm512_cmpeq_epi8_mask(c4, _mm512_set1_epi8('n')) | _mm512_cmpeq_epi8_mask(c4, _mm512_set1_epi8('o'));
    const __mmask64 word6 = _mm512_cmpeq_epi8_mask(c6, _mm512_set1_epi8('p')) | _mm512_cmpeq_epi8_mask(c6, _mm512_set1_epi8('i'));
    return lead & word4 & word6;
}

// Twice the places per step where the processor has 64-byte registers; a
// text too short for one such block takes the 32-byte scan.
__attribute__((target("avx512bw"))) bool holdsLegacyMarkerAvx512(const char *p, const char *end)
{
    if (end - p < 64 + 6)
        return holdsLegacyMarkerAvx2(p, end);
    const bool found =
        scanBlocks(p, end, 64, [](const char *at) __attribute__((target("avx512bw"))) { return candidates64(at); });
    _mm256_zeroupper(); // as above
    return found;
}
#endif

#if defined(__SSE2__)
inline __m128i load16(const char *at)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
}

inline unsigned candidates16(const char *p)
{
    const __m128i lower = _mm_set1_epi8(0x20);
    const __m128i c4 = _mm_or_si128(load16(p + 4), lower);
    const __m128i c6 = _mm_or_si128(load16(p + 6), lower);
    const __m128i hit = _mm_and_si128(
        _mm_and_si128(_mm_cmpeq_epi8(load16(p), _mm_set1_epi8('%')), _mm_cmpeq_epi8(load16(p + 2), _mm_set1_epi8('4'))),
        _mm_and_si128(_mm_or_si128(_mm_cmpeq_epi8(c4, _mm_set1_epi8('n')), _mm_cmpeq_epi8(c4, _mm_set1_epi8('o'))),
                      _mm_or_si128(_mm_cmpeq_epi8(c6, _mm_set1_epi8('p')), _mm_cmpeq_epi8(c6, _mm_set1_epi8('i')))));
    return static_cast<unsigned>(_mm_movemask_epi8(hit));
}
#endif

bool holdsLegacyMarker(std::string_view text)
{
    const char *p = text.data();
    const char *const end = p + text.size();
#if defined(__x86_64__)
    static const bool avx512 = __builtin_cpu_supports("avx512bw");
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx512)
        return holdsLegacyMarkerAvx512(p, end);
    if (avx2)
        return holdsLegacyMarkerAvx2(p, end);
#endif
#if defined(__SSE2__)
    return scanBlocks(p, end, 16, [](const char *at) { return candidates16(at); });
#else
    return holdsLegacyMarkerScalar(p, end);
#endif
}

// Removes every occurrence of marker (ASCII, upper case) in any letter case,
// in one pass from left to right as a replace-all does. True when any was
// found.
bool removeMarker(std::string &text, std::string_view marker)
{
    auto matchesAt = [&](std::size_t i) {
        return text.size() - i >= marker.size()
            && std::equal(marker.begin(), marker.end(), text.begin() + static_cast<std::ptrdiff_t>(i),
                          [](char m, char c) { return m == asciiUpper(c); });
    };
    auto nextMarker = [&](std::size_t from) {
        for (std::size_t i = text.find(marker.front(), from); i != std::string::npos;
             i = text.find(marker.front(), i + 1)) {
            if (matchesAt(i))
                return i;
        }
        return std::string::npos;
    };
    std::size_t hit = nextMarker(0);
    if (hit == std::string::npos)
        return false;
    std::string out;
    out.reserve(text.size());
    std::size_t copied = 0;
    while (hit != std::string::npos) {
        out.append(text, copied, hit - copied);
        copied = hit + marker.size();
        hit = nextMarker(copied);
    }
    out.append(text, copied, std::string::npos);
    text = std::move(out);
    return true;
}

int imageIndex(const NodeRecord &node, bool isTopNode, bool equalsMarksSchedule)
{
    if (isTopNode)
        return TopNodeImage;
    if (isSeparatorName(node.name))
        return SeparatorImage;
    if (node.flags & NodeFlag::Hide)
        return HiddenImage;
    if (isBlankField(node.macro))
        return EmptyMacroImage;
    const bool orphan = node.flags & NodeFlag::Orphan;
    if (node.flags & NodeFlag::Snippet)
        return orphan ? OrphanSnippetImage : SnippetImage;
    const bool scheduled =
        (node.flags & NodeFlag::Schedule) || (equalsMarksSchedule && !node.schedule.empty() && node.schedule.front() == '=');
    return (orphan ? OrphanConnectionImage : ConnectionImage) + (scheduled ? 2 : 0);
}

} // namespace

std::string makeNewNodeName(const NodeTree &tree)
{
    std::string joined;
    tree.forEach([&joined](const TreeNode *n) {
        joined += n->record().name;
        return true;
    });
    return firstFreeNewName(joined);
}

std::string makeNewNodeName(const NodeList &data)
{
    std::string joined;
    for (const auto &d : data)
        joined += d.name;
    return firstFreeNewName(joined);
}

std::string makeCopyName(const TreeNode *node)
{
    if (!node)
        return {};
    const std::string &name = node->record().name;
    if (isSeparatorName(name) || !node->parent())
        return name;
    NameCounts others;
    for (const auto &sibling : node->parent()->children()) {
        if (sibling.get() != node)
            ++others[sibling->record().name];
    }
    int n = 0;
    while (isTaken(others, copyCandidate(name, n)))
        ++n;
    return copyCandidate(name, n);
}

namespace {

// Counts of names in one open-addressed table: no allocation per name, so a
// sibling group of any size costs time in proportion to its size. Keys point
// into text that outlives the table.
class NameTally
{
public:
    explicit NameTally(std::size_t expected)
    {
        std::size_t capacity = 16;
        while (capacity < expected * 2)
            capacity *= 2;
        m_slots.assign(capacity, kEmpty);
        m_keys.reserve(expected);
        m_counts.reserve(expected);
    }

    // The count of name, made 0 when it is new.
    int &operator[](std::string_view name)
    {
        std::size_t slot = find(name);
        if (m_slots[slot] == kEmpty) {
            if ((m_keys.size() + 1) * 2 > m_slots.size()) {
                grow();
                slot = find(name);
            }
            m_slots[slot] = static_cast<std::uint32_t>(m_keys.size());
            m_keys.push_back(name);
            m_counts.push_back(0);
        }
        return m_counts[m_slots[slot]];
    }

    bool taken(std::string_view name) const
    {
        const std::uint32_t at = m_slots[find(name)];
        return at != kEmpty && m_counts[at] > 0;
    }

private:
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;

    std::size_t find(std::string_view name) const
    {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t slot = std::hash<std::string_view>{}(name) & mask;
        while (m_slots[slot] != kEmpty && m_keys[m_slots[slot]] != name)
            slot = (slot + 1) & mask;
        return slot;
    }

    void grow()
    {
        m_slots.assign(m_slots.size() * 2, kEmpty);
        const std::size_t mask = m_slots.size() - 1;
        for (std::uint32_t i = 0; i < m_keys.size(); ++i) {
            std::size_t slot = std::hash<std::string_view>{}(m_keys[i]) & mask;
            while (m_slots[slot] != kEmpty)
                slot = (slot + 1) & mask;
            m_slots[slot] = i;
        }
    }

    std::vector<std::uint32_t> m_slots;
    std::vector<std::string_view> m_keys;
    // A deque would do for references; counts are read through m_slots, and
    // callers hold a reference only until the next insert.
    std::vector<int> m_counts;
};

} // namespace

std::vector<NodeRename> planUniqueNames(const TreeNode *parent)
{
    std::vector<NodeRename> renames;
    if (!parent)
        return renames;
    // An explicit stack: hand-made files can nest deeper than the call stack
    // allows. Sibling groups are independent, so the order they are visited
    // in does not change the result.
    std::vector<const TreeNode *> pending{parent};
    while (!pending.empty()) {
        const TreeNode *p = pending.back();
        pending.pop_back();
        // Keys point into the children's names and into the copy names
        // made here (a deque never moves what it holds): no name is copied
        // to be counted.
        NameTally counts(p->childCount() * 2 + 16); // room for a copy name each
        for (const auto &c : p->children())
            ++counts[c->record().name];
        std::deque<std::string> made;
        // Copy names once taken stay taken within the group (a child gives up
        // its name only when another keeps it), so the search for a name's
        // next copy number can resume where the last one ended.
        NameTally nextCopy(16);
        for (std::size_t i = p->childCount(); i-- > 0;) {
            TreeNode *child = p->child(i);
            const std::string &name = child->record().name;
            --counts[name];
            if (!isSeparatorName(name) && counts.taken(name)) {
                int &n = nextCopy[name];
                n = std::max(n, 1);
                std::string candidate = copyCandidate(name, n);
                while (counts.taken(candidate))
                    candidate = copyCandidate(name, ++n);
                made.push_back(std::move(candidate));
                ++counts[made.back()];
                renames.push_back({child, made.back()});
            } else {
                ++counts[name];
            }
        }
        for (std::size_t i = 0; i < p->childCount(); ++i) {
            if (p->child(i)->hasChildren())
                pending.push_back(p->child(i));
        }
    }
    return renames;
}

int makeNamesUnique(NodeTree &tree, TreeNode *parent, const std::function<void(TreeNode *)> &renamed)
{
    std::vector<NodeRename> renames = planUniqueNames(parent);
    for (NodeRename &r : renames) {
        tree.rename(r.node, std::move(r.name));
        if (renamed)
            renamed(r.node);
    }
    return static_cast<int>(renames.size());
}

std::string validateNodeName(std::string_view candidate, const TreeNode *node)
{
    if (candidate.find('&') != std::string_view::npos)
        return translate("NodeNames", kNameHasAmpersandMessage);
    if (node && node->parent()) {
        for (const auto &sibling : node->parent()->children()) {
            if (sibling.get() != node && sibling->record().name == candidate)
                return translate("NodeNames", kNameNotUniqueMessage);
        }
    }
    return {};
}

void upgradeLegacyOptions(NodeRecord &record)
{
    // "%24" is the encoded "$": the markers were $SNIPPET$ and $LOGIT$.
    // One quick look decides whether the exact, slower removal runs at all.
    const bool markers = holdsLegacyMarker(record.macro);
    if (markers && removeMarker(record.macro, "%24SNIPPET%24"))
        record.flags |= NodeFlag::Snippet;
    if (markers && removeMarker(record.macro, "%24LOGIT%24"))
        record.flags |= NodeFlag::LogSession;
    if (!record.schedule.empty() && record.schedule.front() == '=') {
        record.schedule.erase(0, 1);
        record.flags |= NodeFlag::Schedule;
    }
    if (record.flags & NodeFlag::Snippet)
        record.flags &= static_cast<std::uint8_t>(~(NodeFlag::LogSession | NodeFlag::Schedule));
}

int nodeImageIndex(const NodeRecord &node, bool isTopNode)
{
    return imageIndex(node, isTopNode, false);
}

int liveNodeImageIndex(const NodeRecord &node, bool isTopNode)
{
    return imageIndex(node, isTopNode, true);
}

NodeRecord newConnectionData(std::string name, const NodeRecord *parent, std::string_view defaultColorString)
{
    NodeRecord d;
    d.name = std::move(name);
    if (parent) {
        d.colors = parent->colors;
        d.flags = parent->flags & NodeFlag::LogSession;
    } else {
        d.colors = std::string(defaultColorString);
    }
    return d;
}

NodeRecord newSeparatorData(std::string_view defaultColorString)
{
    NodeRecord d;
    d.name = kSeparatorName;
    d.colors = std::string(defaultColorString);
    return d;
}

} // namespace vantor
