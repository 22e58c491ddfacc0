// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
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

} // namespace vantor::vxf
