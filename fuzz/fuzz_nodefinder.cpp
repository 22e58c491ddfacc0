// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the find window's matcher and the lists of node paths
// the settings keep. Input: a typed text NUL a stored "RunNodePaths" value
// NUL, then nodes, each a level byte and a name, separated by NUL.
// Folding is idempotent and leaves lower-case letters, digits and single
// blanks; a search finds exactly the candidates a plain word-by-word check
// over the node and its ancestors finds, best rank first, within the limit;
// hand-over requests read back as written; looking several paths up at once
// agrees with looking each up alone.
//
//   build-fuzz/fuzz/fuzz_nodefinder -max_total_time=600 NEW_DIR fuzz/corpus/nodefinder
#include "core/NodeFinder.h"
#include "core/NodePath.h"
#include "core/RunRequests.h"
#include "core/TrayMenuModel.h"
#include "fuzz/FuzzSupport.h"

#include <string>
#include <vector>

using namespace vantor;
using vantor::fuzz::require;

namespace {

std::vector<std::string> wordsOf(const std::string &folded)
{
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < folded.size()) {
        std::size_t end = folded.find(' ', at);
        if (end == std::string::npos)
            end = folded.size();
        words.push_back(folded.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

// The plain reading of the rule: every typed word starts a word of the
// node's name or of an ancestor's name.
bool matches(const NodeList &data, int node, const std::vector<std::string> &typed)
{
    for (const std::string &w : typed) {
        bool found = false;
        for (int i = node; i >= 0 && !found; i = flatParent(data, i)) {
            for (const std::string &word : wordsOf(foldForFind(data[static_cast<std::size_t>(i)].name)))
                found = found || word.compare(0, w.size(), w) == 0;
        }
        if (!found)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Pieces pieces(data, size);
    const std::string text(pieces.next());
    const std::string stored(pieces.next());

    const std::string folded = foldForFind(text);
    require(foldForFind(folded) == folded);
    require(folded.empty() || (folded.front() != ' ' && folded.back() != ' '));
    require(folded.find("  ") == std::string::npos);
    for (char c : folded)
        require((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ');

    const std::vector<RunRequest> requests = parseRunRequests(stored);
    require(parseRunRequests(runRequestsText(requests)) == requests);

    NodeList list;
    while (!pieces.empty() && list.size() < 48) {
        const std::string_view piece = pieces.next();
        NodeRecord record;
        record.level = piece.empty() ? 1 : 1 + static_cast<unsigned char>(piece.front()) % 5;
        record.name = std::string(piece.empty() ? piece : piece.substr(1));
        record.macro = record.name.size() % 3 == 0 ? "" : "m";
        list.push_back(record);
    }
    const std::vector<int> candidates = runnableNodes(TrayMenuModel::Build(list, false, true));
    const NodeFinder finder(list, candidates);
    constexpr std::size_t kLimit = 8;
    const NodeFinder::Result result = finder.find(text, kLimit);
    std::vector<std::string> typed = wordsOf(folded);
    if (typed.size() > NodeFinder::kMaxWords)
        typed.resize(NodeFinder::kMaxWords);
    std::size_t expected = 0;
    for (int c : candidates)
        expected += matches(list, c, typed);
    require(result.total == expected);
    require(result.hits.size() == std::min(expected, kLimit));
    for (std::size_t i = 0; i < result.hits.size(); ++i) {
        require(matches(list, result.hits[i].node, typed));
        if (i > 0)
            require(result.hits[i - 1].rank <= result.hits[i].rank);
    }

    std::vector<std::string> paths;
    for (std::size_t i = 0; i < list.size(); ++i)
        paths.push_back(nodePath(list, static_cast<int>(i)));
    for (const RunRequest &r : requests)
        paths.push_back(r.nodePath);
    const std::vector<int> found = findNodesByPaths(list, paths);
    require(found.size() == paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        require(found[i] == findNodeByPath(list, paths[i]));
        if (i < list.size())
            require(found[i] >= 0 && found[i] <= static_cast<int>(i) && nodePath(list, found[i]) == paths[i]);
    }
    return 0;
}
