// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/RunRequests.h"

#include "core/Translate.h"

#include "core/NodeFinder.h"
#include "core/Settings.h"

namespace vantor {

// Keeps a queue of run requests in one setting, as lines of tree file, tab and node path, and
// words two related error messages. Appending and taking both go through parseRunRequests, so it
// must keep reading what runRequestsText writes.
std::string runRequestsText(const std::vector<RunRequest> &requests)
{
    std::vector<std::string> lines;
    lines.reserve(requests.size());
    for (const RunRequest &r : requests)
        lines.push_back(r.treeFile + '\t' + r.nodePath);
    return joinPathLines(lines);
}

std::vector<RunRequest> parseRunRequests(std::string_view text)
{
    std::vector<RunRequest> requests;
    for (const std::string &line : pathLines(text)) {
        // Splits at the first tab, so later tabs stay in the node path. A line without a tab is
        // all node path, with an empty tree file.
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos)
            requests.push_back({std::string(), line});
        else
            requests.push_back({line.substr(0, tab), line.substr(tab + 1)});
    }
    return requests;
}

bool appendRunRequest(SettingsStore &store, const RunRequest &request)
{
    // Reads the stored queue first, since the write replaces the whole value; repeated requests
    // are kept.
    std::vector<RunRequest> requests = parseRunRequests(readSettingString(store, kRunRequestsSetting));
    requests.push_back(request);
    return writeSettingString(store, kRunRequestsSetting, runRequestsText(requests));
}

std::vector<RunRequest> takeRunRequests(SettingsStore &store)
{
    std::vector<RunRequest> requests = parseRunRequests(readSettingString(store, kRunRequestsSetting));
    // Deleted only after reading, so a second call does not return the same requests; an empty
    // queue leaves the store untouched.
    if (!requests.empty())
        store.deleteValue(kRunRequestsSetting);
    return requests;
}

std::string noSuchNodeText(std::string_view nodePath, std::string_view file)
{
    return formatText(translate("RunRequests", "There is no node %1 in %2."), {nodePath, file});
}

std::string notANodePathText(std::string_view typed)
{
    return formatText(translate("RunRequests", "%1 is not a node path: it starts with \\ or /, as in \\Servers\\Web 1."),
                      {typed});
}

} // namespace vantor
