// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor::vxf {

// Exit status of every subcommand.
enum Exit : int {
    ExitOk = 0,
    ExitFailed = 1, // the file or input is bad, or an operation failed
    ExitUsage = 2,  // wrong arguments
};

// One subcommand of vxf. A new one is a function of this shape plus a row in
// the table in main.cpp.
struct VxfCommand {
    const char *name;
    const char *usage;   // the arguments after the name
    const char *summary; // one line for the help text
    int (*run)(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);
};

// The name messages use for a file: the path as given, with its folder;
// control characters as terminalBytes shows them; "standard input" for "-".
std::string displayName(const std::string &path);
// Bytes as the terminal may show them: control characters (below 0x20 and
// 0x7F) as "\xHH", so a file name cannot steer the terminal.
std::string terminalBytes(std::string_view bytes);

// The whole file, or standard input for "-". On failure a message naming the
// file goes to `err` and the result is false.
bool readInputFile(const std::string &path, std::string &bytes, std::ostream &err);
// The same, handing the bytes to onPiece piece by piece from one reused
// buffer instead of holding them all.
bool readInputInPieces(const std::string &path, const std::function<void(std::string_view)> &onPiece,
                       std::ostream &err);

} // namespace vantor::vxf
