// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/LocalTime.h"
#include "core/NodeRecord.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace vantor::vxf {

// Both read the tree file as the tray launcher does (hidden nodes and their
// subtrees left out, texts decoded) and the settings from the user's store.

// vxf macro FILE NODEPATH [--branch]: the node's macro with its variables
// filled in, as a run would write it to the macro file (without prompts).
int runMacro(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);
// vxf due FILE [--at "YYYY-MM-DD HH:MM"]: node paths the scheduler starts in
// that minute, one a line.
int runDue(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);

// The minute of --at: "YYYY-MM-DD HH:MM" of a real date and time (seconds 0,
// the day of the week filled in); std::nullopt for anything else.
std::optional<LocalTime> parseMinute(const std::string &text);
// A NODEPATH as NodePath writes it: "\" before each escaped name. The input
// starts with "\" or "/", which then separates the names; each name is
// unescaped and escaped again, so "It's" and "It%27s" both find the node
// named It's. std::nullopt when the input starts otherwise.
std::optional<std::string> canonicalPath(const std::string &input);
// The tray launcher's flat array of the file ("-": standard input); on
// failure a message naming the file goes to err.
bool loadTree(const std::string &path, NodeList &data, std::ostream &err);
// The first node of the array with that (canonical) path; -1 when there is
// none.
int findNode(const NodeList &data, const std::string &path);

} // namespace vantor::vxf
