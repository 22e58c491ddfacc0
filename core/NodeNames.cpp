// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/NodeNames.h"
#include "core/Translate.h"

#include "core/Ascii.h"
#include "core/NodeText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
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

// The names of one sibling group in an open-addressed table: no allocation
// per name, so a group of any size costs time in proportion to its size.
// Each slot keeps part of its name's hash beside the name's number, so that
// a probe compares names only when the hashes agree: with hundreds of
// thousands of siblings the names lie far apart in memory, and reading one
// costs more than the rest of the probe. Names point into text that outlives
// the table, or into the table's own copies of them (addCopied).
class NameTally
{
public:
    struct Entry {
        std::string_view name;
        int count = 0;
        // The copy number that the search for this name's next copy name
        // resumes at: once taken, a copy name stays taken within the group.
        int nextCopy = 0;
    };

    explicit NameTally(std::size_t expected)
    {
        std::size_t capacity = 16;
        while (capacity < expected * 2)
            capacity *= 2;
        m_slots.assign(capacity, kEmpty);
        m_entries.reserve(expected);
        m_blockSize = std::clamp<std::size_t>(expected * 32, 256, m_blockSize);
    }

    // The number of name, which is added (count 0) when it is new. Entries
    // are named by number: adding one may move the others.
    std::uint32_t add(std::string_view name) { return add(name, std::hash<std::string_view>{}(name)); }
    // The same with name's hash already taken.
    std::uint32_t add(std::string_view name, std::size_t hash)
    {
        std::size_t slot = find(name, hash);
        if (m_slots[slot] == kEmpty) {
            if ((m_entries.size() + 1) * 2 > m_slots.size()) {
                grow();
                slot = find(name, hash);
            }
            m_slots[slot] = tag(hash) | m_entries.size();
            m_entries.push_back({name});
        }
        return static_cast<std::uint32_t>(m_slots[slot]);
    }
    // The same, a new name kept as a copy in the table's own blocks: a
    // sibling with the same name, met later, compares with these densely
    // packed bytes instead of reading the first one's node again.
    std::uint32_t addCopied(std::string_view name, std::size_t hash)
    {
        const std::size_t entries = m_entries.size();
        const std::uint32_t number = add(name, hash);
        if (m_entries.size() != entries)
            m_entries[number].name = copied(name);
        return number;
    }

    Entry &operator[](std::uint32_t number) { return m_entries[number]; }

    // Asks for the slot where a name of this hash is looked for first.
    void prefetch(std::size_t hash) const { ask(&m_slots[hash & (m_slots.size() - 1)]); }
    // Once that slot is there: asks for the entry it holds when the hashes
    // agree, and once that is there too, for the entry's name (which lies
    // in a node of its own, anywhere in memory).
    void prefetchEntry(std::size_t hash) const
    {
        if (const Entry *e = entryFor(hash))
            ask(e);
    }
    void prefetchName(std::size_t hash) const
    {
        if (const Entry *e = entryFor(hash))
            ask(e->name.data());
    }
    // Asks for the entry of this number.
    void prefetchNumber(std::uint32_t number) const { ask(&m_entries[number]); }

    // Where name is in the table or would go: a probe that adds can reuse.
    struct Probe {
        std::size_t hash;
        std::size_t slot;
    };
    Probe probe(std::string_view name) const { return probe(name, std::hash<std::string_view>{}(name)); }
    Probe probe(std::string_view name, std::size_t hash) const { return {hash, find(name, hash)}; }
    bool taken(const Probe &p) const
    {
        const std::uint64_t at = m_slots[p.slot];
        return at != kEmpty && m_entries[static_cast<std::uint32_t>(at)].count > 0;
    }
    // add(name) for the name p was made for, with nothing added since.
    std::uint32_t add(std::string_view name, const Probe &p)
    {
        if (m_slots[p.slot] != kEmpty)
            return static_cast<std::uint32_t>(m_slots[p.slot]);
        if ((m_entries.size() + 1) * 2 > m_slots.size())
            return add(name);
        m_slots[p.slot] = tag(p.hash) | m_entries.size();
        m_entries.push_back({name});
        return static_cast<std::uint32_t>(m_entries.size() - 1);
    }

private:
    static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};

    static void ask(const void *address)
    {
#if defined(__GNUC__) || defined(__clang__)
        __builtin_prefetch(address);
#else
        (void)address;
#endif
    }

    // The entry in the first slot of hash when the hashes agree.
    const Entry *entryFor(std::size_t hash) const
    {
        const std::uint64_t s = m_slots[hash & (m_slots.size() - 1)];
        if (s == kEmpty || (s & ~std::uint64_t{0xFFFFFFFFu}) != tag(hash))
            return nullptr;
        return &m_entries[static_cast<std::uint32_t>(s)];
    }

    // The hash's upper half in the slot's upper half (the lower half of the
    // hash picks the slot); the entry's number in the lower half.
    static std::uint64_t tag(std::size_t hash)
    {
        return (static_cast<std::uint64_t>(hash) >> 32) << 32;
    }

    std::size_t find(std::string_view name, std::size_t hash) const
    {
        const std::size_t mask = m_slots.size() - 1;
        const std::uint64_t wanted = tag(hash);
        std::size_t slot = hash & mask;
        for (;; slot = (slot + 1) & mask) {
            const std::uint64_t s = m_slots[slot];
            if (s == kEmpty
                || ((s & ~std::uint64_t{0xFFFFFFFFu}) == wanted && m_entries[static_cast<std::uint32_t>(s)].name == name))
                return slot;
        }
    }

    void grow()
    {
        m_slots.assign(m_slots.size() * 2, kEmpty);
        const std::size_t mask = m_slots.size() - 1;
        for (std::uint32_t i = 0; i < m_entries.size(); ++i) {
            const std::size_t hash = std::hash<std::string_view>{}(m_entries[i].name);
            std::size_t slot = hash & mask;
            while (m_slots[slot] != kEmpty)
                slot = (slot + 1) & mask;
            m_slots[slot] = tag(hash) | i;
        }
    }

    std::string_view copied(std::string_view name)
    {
        if (name.empty())
            return name;
        if (name.size() > m_left) {
            m_left = std::max(m_blockSize, name.size());
            m_blocks.push_back(std::make_unique_for_overwrite<char[]>(m_left));
            m_free = m_blocks.back().get();
        }
        std::memcpy(m_free, name.data(), name.size());
        const std::string_view kept(m_free, name.size());
        m_free += name.size();
        m_left -= name.size();
        return kept;
    }

    // Blocks of 64 KiB, smaller for a small group.
    std::size_t m_blockSize = 64 * 1024;
    std::vector<std::uint64_t> m_slots;
    std::vector<Entry> m_entries;
    std::vector<std::unique_ptr<char[]>> m_blocks;
    char *m_free = nullptr;
    std::size_t m_left = 0;
};

// A node whose children form a group still to plan, and whether it lies in
// the incoming subtrees.
struct PendingGroup {
    const TreeNode *parent;
    bool incoming;
};

// The renames of one sibling group, count children in row order given by
// childAt (incoming(i): child i lies in the incoming subtrees), appended to
// renames; the children that have children of their own are appended to
// below, in row order. Within the group the children are
// visited from the last to the first, so of two clashing siblings the later
// one is renamed. Each child is read once on the way (large groups lie far
// apart in memory), and again only when it is renamed. With renamedIncoming
// given, a child of the incoming subtrees takes its new name at once (while
// it is at hand; it is outside the tree) and is counted there instead of
// being appended.
template <class ChildAt, class Incoming>
void planGroup(std::size_t count, ChildAt childAt, Incoming incoming, std::vector<NodeRename> &renames,
               std::vector<PendingGroup> &below, std::size_t *renamedIncoming)
{
    NameTally tally(count + 16); // grows when copy names join
    std::vector<std::uint32_t> numbers(count);
    // In a large group each child, each name's slot, the entry found there
    // and the name it compares with (a sibling's, anywhere in memory) is a
    // read from memory, each depending on the one before: they are asked
    // for ahead, the node 3 * kAhead children before it is added, the slot
    // (its name hashed) 2 * kAhead before, the entry kAhead before and the
    // entry's name kAhead / 2 before.
    constexpr std::size_t kAhead = 8;
    std::vector<std::size_t> hashes(count);
    auto hashAhead = [&](std::size_t j) {
        hashes[j] = std::hash<std::string_view>{}(childAt(j)->record().name);
        tally.prefetch(hashes[j]);
    };
    for (std::size_t j = 0; j < std::min(3 * kAhead, count); ++j)
        NodeTree::prefetch(childAt(j));
    for (std::size_t j = 0; j < std::min(2 * kAhead, count); ++j)
        hashAhead(j);
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 3 * kAhead < count)
            NodeTree::prefetch(childAt(i + 3 * kAhead));
        if (i + 2 * kAhead < count)
            hashAhead(i + 2 * kAhead);
        if (i + kAhead < count)
            tally.prefetchEntry(hashes[i + kAhead]);
        if (i + kAhead / 2 < count)
            tally.prefetchName(hashes[i + kAhead / 2]);
        const TreeNode *child = childAt(i);
        numbers[i] = tally.addCopied(child->record().name, hashes[i]);
        ++tally[numbers[i]].count;
        if (child->hasChildren())
            below.push_back({child, incoming(i)});
    }
    // The copy names made here, where the table's names can point into
    // them (a deque never moves what it holds); they go to renames at the
    // end, in the order of the group's renames.
    std::deque<std::string> made;
    const std::size_t first = renames.size();
    // The same ahead for the children that will probably be renamed: the
    // node, then the first copy name it would get, whose slot is asked for.
    struct Guess {
        std::size_t index = static_cast<std::size_t>(-1);
        int n = 0;
        std::string candidate;
        std::size_t hash = 0;
    };
    std::array<Guess, 2 * kAhead> guesses;
    auto guess = [&](std::size_t j) {
        const std::string &name = childAt(j)->record().name;
        if (isSeparatorName(name))
            return;
        Guess &g = guesses[j % guesses.size()];
        g.index = j;
        g.n = std::max(tally[numbers[j]].nextCopy, 1);
        g.candidate = copyCandidate(name, g.n);
        g.hash = std::hash<std::string_view>{}(g.candidate);
        tally.prefetch(g.hash);
    };
    for (std::size_t i = count; i-- > 0;) {
        if (i >= 3 * kAhead)
            tally.prefetchNumber(numbers[i - 3 * kAhead]);
        if (i >= 2 * kAhead && tally[numbers[i - 2 * kAhead]].count > 1)
            NodeTree::prefetch(childAt(i - 2 * kAhead));
        if (i >= kAhead && tally[numbers[i - kAhead]].count > 1)
            guess(i - kAhead);
        const std::uint32_t number = numbers[i];
        if (tally[number].count < 2)
            continue; // the name is this child's alone
        TreeNode *child = childAt(i);
        const std::string &name = child->record().name;
        if (isSeparatorName(name))
            continue;
        --tally[number].count;
        int n = std::max(tally[number].nextCopy, 1);
        Guess &g = guesses[i % guesses.size()];
        std::string candidate;
        NameTally::Probe probe;
        if (g.index == i && g.n == n) {
            candidate = std::move(g.candidate);
            probe = tally.probe(candidate, g.hash);
        } else {
            candidate = copyCandidate(name, n);
            probe = tally.probe(candidate);
        }
        while (tally.taken(probe)) {
            candidate = copyCandidate(name, ++n);
            probe = tally.probe(candidate);
        }
        tally[number].nextCopy = n;
        if (renamedIncoming && incoming(i)) {
            NodeTree::renameDetached(child, std::move(candidate));
            ++tally[tally.add(child->record().name, probe)].count;
            ++*renamedIncoming;
            continue;
        }
        made.push_back(std::move(candidate));
        ++tally[tally.add(made.back(), probe)].count;
        renames.push_back({child, {}, incoming(i)});
    }
    for (std::size_t k = 0; k < made.size(); ++k)
        renames[first + k].name = std::move(made[k]);
}

// planUniqueNames over the groups below the nodes in pending (an explicit
// stack: hand-made files can nest deeper than the call stack allows).
// Sibling groups are independent, so the order they are visited in does not
// change the result.
void planBelow(std::vector<PendingGroup> pending, std::vector<NodeRename> &renames, std::size_t *renamedIncoming)
{
    while (!pending.empty()) {
        const PendingGroup group = pending.back();
        pending.pop_back();
        const TreeNode *p = group.parent;
        planGroup(
            p->childCount(), [p](std::size_t i) { return p->child(i); },
            [&group](std::size_t) { return group.incoming; }, renames, pending, renamedIncoming);
    }
}

} // namespace

std::vector<NodeRename> planUniqueNames(const TreeNode *parent)
{
    std::vector<NodeRename> renames;
    if (parent)
        planBelow({{parent, false}}, renames, nullptr);
    return renames;
}

namespace {

std::vector<NodeRename> planWithIncoming(const TreeNode *parent, const std::vector<std::unique_ptr<TreeNode>> &incoming,
                                         std::size_t at, std::size_t *renamedIncoming)
{
    std::vector<NodeRename> renames;
    if (!parent)
        return renames;
    const std::size_t existing = parent->childCount();
    at = std::min(at, existing);
    const std::size_t count = existing + incoming.size();
    auto childAt = [&](std::size_t i) -> TreeNode * {
        if (i < at)
            return parent->child(i);
        if (i < at + incoming.size())
            return incoming[i - at].get();
        return parent->child(i - incoming.size());
    };
    auto isIncoming = [&](std::size_t i) { return i >= at && i < at + incoming.size(); };
    std::vector<PendingGroup> below;
    planGroup(count, childAt, isIncoming, renames, below, renamedIncoming);
    planBelow(std::move(below), renames, renamedIncoming);
    return renames;
}

} // namespace

std::vector<NodeRename> planUniqueNames(const TreeNode *parent, const std::vector<std::unique_ptr<TreeNode>> &incoming,
                                        std::size_t at)
{
    return planWithIncoming(parent, incoming, at, nullptr);
}

std::vector<NodeRename> renameIncoming(const TreeNode *parent, const std::vector<std::unique_ptr<TreeNode>> &incoming,
                                       std::size_t at, std::size_t &renamedIncoming)
{
    renamedIncoming = 0;
    return planWithIncoming(parent, incoming, at, &renamedIncoming);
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
