// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace vantor::vxf {

// vxf login list | set NAME [--key-file PATH] | delete NAME: the logins kept
// in the desktop's secret store. set reads the user name and the password
// from standard input, a line each.
int runLogin(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);

} // namespace vantor::vxf
