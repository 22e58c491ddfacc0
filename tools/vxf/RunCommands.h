// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace vantor::vxf {

// vxf run TREE NODEPATH: asks the running tray launcher to run that node of
// TREE, as its menu item would. Exit 1 when the file or the node is not
// there, 2 when no tray launcher runs for this user (or on wrong arguments).
int runRun(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);
// vxf paths [TREE]: the paths of the nodes the tray launcher can run, one a
// line; TREE defaults to the current tree file ("LastVXFFile"). For shell
// completion.
int runPaths(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);

} // namespace vantor::vxf
