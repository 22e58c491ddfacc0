// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantor {

class SettingsStore;

// Nodes handed to the running tray launcher by name ("vantor -run PATH",
// "vxf run TREE PATH"): the starter appends a request to "RunNodePaths" and
// then sends "VantorMessage" with kVantorMessageRunNodes; the launcher takes
// every request at once. A list rather than one value, so that two starts in
// quick succession both run.
struct RunRequest {
    std::string treeFile; // the file's bytes; empty: the launcher's loaded tree
    std::string nodePath; // as typed (canonicalNodePath makes it exact)
    bool operator==(const RunRequest &) const = default;
};

inline constexpr const char *kRunRequestsSetting = "RunNodePaths";

// Each request a line: tree file, TAB, node path; lines separated by CR LF.
std::string runRequestsText(const std::vector<RunRequest> &requests);
std::vector<RunRequest> parseRunRequests(std::string_view text);

// Read, append, write. False when the write failed.
bool appendRunRequest(SettingsStore &store, const RunRequest &request);
// Every request, oldest first; the value is emptied.
std::vector<RunRequest> takeRunRequests(SettingsStore &store);

// "There is no node PATH in FILE." (file: the display name).
std::string noSuchNodeText(std::string_view nodePath, std::string_view file);
// "PATH is not a node path: it starts with \ or /, as in \Servers\Web 1."
std::string notANodePathText(std::string_view typed);

} // namespace vantor
