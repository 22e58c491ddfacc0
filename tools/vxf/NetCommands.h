// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace vantor::vxf {

// vxf net list | release INDEX | renew INDEX | release-all | renew-all: the
// tray launcher's adapter list and its lease commands, with its texts.
int runNet(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);

} // namespace vantor::vxf
