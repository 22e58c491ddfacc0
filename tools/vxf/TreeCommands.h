// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace vantor::vxf {

// vxf dump [--json] FILE
int runDump(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);
// vxf check FILE
int runCheck(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);
// vxf build JSON OUT
int runBuild(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);

} // namespace vantor::vxf
