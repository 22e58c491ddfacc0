// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Settings.h"

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {
class SystemInfo;
}

namespace vantor::vxf {

// vxf settings list | get NAME | set NAME [VALUE]: the settings key through
// the same store the programs use ($XDG_CONFIG_HOME/vantor/HKCU.reg).
int runSettings(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);

// Windows-1252 bytes as UTF-8 for the terminal; escapeControls writes
// control characters as \xNN, so that a value stays on one line.
std::string terminalText(std::string_view ansi, bool escapeControls);
// A message of the core for the terminal: as terminalText with escapes, the
// translated pieces it holds (UTF-8, see platform/MessageBytes.h) read whole.
std::string terminalMessage(std::string_view message);
// A macro for the terminal: as terminalText with escapes, except that tabs
// and line feeds stay.
std::string terminalMacroText(std::string_view ansi);
// A command-line argument (UTF-8) as Windows-1252 bytes; false when it holds
// a character that Windows-1252 cannot store.
bool argumentToAnsi(const std::string &argument, std::string &ansi);

} // namespace vantor::vxf
