// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/vxf/VxfCommand.h"

#include "core/Translate.h"
#include "platform/AtomicFile.h"

#include <algorithm>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace vantor::vxf {

bool Arguments::has(std::string_view flag) const
{
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

const std::string *Arguments::value(std::string_view option) const
{
    for (auto it = values.rbegin(); it != values.rend(); ++it)
        if (it->first == option)
            return &it->second;
    return nullptr;
}

std::string usageText(const ArgumentSpec &spec)
{
    return translate("vxf", spec.usage);
}

int usageError(const ArgumentSpec &spec, std::ostream &err)
{
    err << usageText(spec);
    return ExitUsage;
}

std::optional<int> parseArguments(const ArgumentSpec &spec, const std::vector<std::string> &args, Arguments &parsed,
                                  std::ostream &out, std::ostream &err)
{
    const auto isHelp = [](const std::string &a) { return a == "--help" || a == "-h"; };
    const auto named = [](const std::vector<std::string_view> &names, const std::string &a) {
        return std::find(names.begin(), names.end(), a) != names.end();
    };
    parsed = {};
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &a = args[i];
        if (isHelp(a) && (!spec.helpOnlyAlone || args.size() == 1)) {
            out << usageText(spec);
            return ExitOk;
        }
        if (named(spec.flags, a))
            parsed.flags.push_back(a);
        else if (named(spec.valueOptions, a) && i + 1 < args.size())
            parsed.values.emplace_back(a, args[++i]);
        else
            parsed.plain.push_back(a);
    }
    if (parsed.plain.size() < spec.minPlain || parsed.plain.size() > spec.maxPlain)
        return usageError(spec, err);
    return std::nullopt;
}

std::string displayName(const std::string &path)
{
    return path == "-" ? translate("vxf", "standard input") : terminalBytes(path);
}

std::string terminalBytes(std::string_view bytes)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        // Where char is signed, a byte from 0x80 up would be negative and pass the test below
        // 0x20, so the comparison uses the unsigned value. Byte 0x1B gives digits 1 and B, written
        // as \x1B.
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F) {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += ch;
        }
    }
    return out;
}

namespace {

// Standard input or the file, through onPiece; false after a message.
bool readInput(const std::string &path, const std::function<void(std::string_view)> &onPiece,
               const std::function<FileReadResult()> &readFile, std::ostream &err)
{
    if (path == "-") {
        std::vector<char> chunk(kReadPiece);
        while (std::cin.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || std::cin.gcount() > 0)
            onPiece(std::string_view(chunk.data(), static_cast<std::size_t>(std::cin.gcount())));
        if (std::cin.bad()) {
            err << "vxf: " << translate("vxf", "standard input: cannot read") << '\n';
            return false;
        }
        return true;
    }
    const FileReadResult r = readFile();
    const std::string name = displayName(path);
    switch (r.outcome) {
    case FileReadOutcome::Ok: return true;
    case FileReadOutcome::Missing:
        err << "vxf: " << formatText(translate("vxf", "%1: no such file"), {name}) << '\n';
        return false;
    case FileReadOutcome::CannotOpen:
        err << "vxf: " << formatText(translate("vxf", "%1: cannot open: %2"), {name, std::strerror(r.error)}) << '\n';
        return false;
    case FileReadOutcome::CannotRead:
        err << "vxf: " << formatText(translate("vxf", "%1: cannot read: %2"), {name, std::strerror(r.error)}) << '\n';
        return false;
    }
    return false;
}

} // namespace

bool readInputFile(const std::string &path, std::string &bytes, std::ostream &err)
{
    std::string in;
    const bool ok = readInput(
        path, [&in](std::string_view piece) { in.append(piece); },
        [&] {
            FileReadResult r = readFileBytes(path);
            in = std::move(r.bytes);
            return r;
        },
        err);
    if (ok)
        bytes = std::move(in);
    return ok;
}

bool readInputInPieces(const std::string &path, const std::function<void(std::string_view)> &onPiece,
                       std::ostream &err)
{
    return readInput(path, onPiece, [&] { return readFileInPieces(path, onPiece); }, err);
}

} // namespace vantor::vxf
