// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <functional>
#include <optional>
#include <utility>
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

// What a command's arguments may hold, for the one parser every command
// shares. "--help" or "-h" asks for the usage, wherever it stands unless it is
// an option's value (with helpOnlyAlone only as the sole argument); a flag is
// taken wherever it stands; a value option takes the argument after it (as
// the last argument it is a plain one); everything else is a plain argument,
// in order.
struct ArgumentSpec {
    const char *usage; // the command's usage text, marked for translation
    std::size_t minPlain = 0;
    std::size_t maxPlain = static_cast<std::size_t>(-1);
    std::vector<std::string_view> flags = {};
    std::vector<std::string_view> valueOptions = {};
    bool helpOnlyAlone = false;
};

struct Arguments {
    std::vector<std::string> plain;
    std::vector<std::string> flags;
    std::vector<std::pair<std::string, std::string>> values; // the last of an option counts

    bool has(std::string_view flag) const;
    const std::string *value(std::string_view option) const;
};

// The arguments, or the exit status after the usage went to `out` (asked
// for) or to `err` (a count of plain arguments outside the range the command
// takes).
std::optional<int> parseArguments(const ArgumentSpec &spec, const std::vector<std::string> &args, Arguments &parsed,
                                  std::ostream &out, std::ostream &err);
// The usage to `err`; ExitUsage.
int usageError(const ArgumentSpec &spec, std::ostream &err);
// The usage text in the user's language.
std::string usageText(const ArgumentSpec &spec);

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
