// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/NodeRecord.h"

#include <string>
#include <string_view>
#include <vector>

namespace vantor {

// Quick connect: running a host that has no node yet with the login of a
// folder. The run is that of a transient node named after the host as the
// folder's last child, which carries the folder's own macro: "$connection$"
// there then names the host, and the folder's ancestors' macros run before
// it as for any child. Nothing of it is stored.

// Whether text may name a host in a macro: letters, digits and ". - _ : [ ]"
// only (names, IPv4 and IPv6 addresses, a port after ":"), at most 253
// characters. Anything else (a quote, a blank, a "$") could change what the
// folder's macro does, so it is not offered.
bool isQuickConnectHost(std::string_view text);

// Folders whose own macro uses "$connection$" (any letter case): nodes with
// children that the menu lets one run. The folder at lastChosenPath (a node
// path) first, then tree order.
std::vector<int> quickConnectFolders(const NodeList &data, const std::string &lastChosenPath);

// The nodes a quick connect runs: the folder's ancestors as they are, the
// folder without a macro of its own, and last the transient node (name host,
// the folder's macro, flags and colours, no popup, no schedule). Run the last
// node of the result.
NodeList quickConnectNodes(const NodeList &data, int folder, const std::string &host);

} // namespace vantor
