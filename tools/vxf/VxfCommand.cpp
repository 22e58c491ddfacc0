// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/vxf/VxfCommand.h"

#include "platform/AtomicFile.h"

#include <cstring>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace vantor::vxf {

std::string displayName(const std::string &path)
{
    return path == "-" ? std::string("standard input") : terminalBytes(path);
}

std::string terminalBytes(std::string_view bytes)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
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
            err << "vxf: standard input: cannot read\n";
            return false;
        }
        return true;
    }
    const FileReadResult r = readFile();
    const std::string name = displayName(path);
    switch (r.outcome) {
    case FileReadOutcome::Ok: return true;
    case FileReadOutcome::Missing:
        err << "vxf: " << name << ": no such file\n";
        return false;
    case FileReadOutcome::CannotOpen:
        err << "vxf: " << name << ": cannot open: " << std::strerror(r.error) << '\n';
        return false;
    case FileReadOutcome::CannotRead:
        err << "vxf: " << name << ": cannot read: " << std::strerror(r.error) << '\n';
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
