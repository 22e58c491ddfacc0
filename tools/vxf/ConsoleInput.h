// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>

namespace vantor::vxf {

// One line of standard input, without its line end (CR LF too). On a
// terminal (a console on Windows) the prompt goes to `prompts` first, and a
// secret is typed without echo. False when standard input has no line left.
bool readInputLine(const char *prompt, bool secret, std::string &line, std::ostream &prompts);

} // namespace vantor::vxf
