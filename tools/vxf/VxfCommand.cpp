// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/vxf/VxfCommand.h"

#include "platform/AtomicFile.h"

#include <cstring>
#include <iostream>
#include <iterator>
#include <string>

namespace vantor::vxf {

// Turns a subcommand's file argument into bytes, or into one message on `err`. readInputFile
// drains standard input for "-" and uses readFileBytes for any other path. The name in its file
// messages comes from displayName, which passes the path through terminalBytes.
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

bool readInputFile(const std::string &path, std::string &bytes, std::ostream &err)
{
    if (path == "-") {
        std::string in;
        char chunk[65536];
        // The last chunk is usually short: read fails, yet gcount still reports its bytes. An
        // input of 70000 bytes arrives as 65536 and then 4464.
        while (std::cin.read(chunk, sizeof chunk) || std::cin.gcount() > 0)
            in.append(chunk, static_cast<std::size_t>(std::cin.gcount()));
        if (std::cin.bad()) {
            err << "vxf: standard input: cannot read\n";
            return false;
        }
        bytes = std::move(in);
        return true;
    }
    FileReadResult r = readFileBytes(path);
    const std::string name = displayName(path);
    switch (r.outcome) {
    case FileReadOutcome::Ok:
        bytes = std::move(r.bytes);
        return true;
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

} // namespace vantor::vxf
