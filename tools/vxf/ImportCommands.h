// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace vantor::vxf {

// vxf import FORMAT SOURCE OUT.vxf: the connections of another program's
// store added to a tree file (created when missing), each with the wizard's
// connection macro; names made unique as the configuration utility's import
// makes them.
int runImport(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);
// vxf export FORMAT TREE OUT: the nodes whose macros connect somewhere, as
// CSV or an OpenSSH client configuration, with a report of what was left out.
int runExport(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);

} // namespace vantor::vxf
