// SPDX-License-Identifier: GPL-3.0-or-later
#include "NodeText.h"

#include <array>
#include <cstring>

namespace vantor {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

constexpr std::array<signed char, 256> makeHexTable()
{
    std::array<signed char, 256> t{};
    for (auto &v : t)
        v = -1;
    for (int i = 0; i < 10; ++i)
        t[static_cast<std::size_t>('0' + i)] = static_cast<signed char>(i);
    for (int i = 0; i < 6; ++i) {
        t[static_cast<std::size_t>('A' + i)] = static_cast<signed char>(10 + i);
        t[static_cast<std::size_t>('a' + i)] = static_cast<signed char>(10 + i);
    }
    return t;
}
constexpr std::array<signed char, 256> kHexValue = makeHexTable();

inline bool isAlnum(unsigned char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

std::string EscapeName(std::string_view name)
{
    std::string out;
    out.reserve(name.size());
    for (char c : name) {
        switch (c) {
        case '\\': out += "%5C"; break;
        case '\'': out += "%27"; break;
        case '"': out += "%22"; break;
        default: out += c;
        }
    }
    return out;
}

std::string UnescapeName(std::string_view name)
{
    // The three codes do not overlap, so one pass gives the same result as
    // replacing them one after the other.
    if (name.find('%') == std::string_view::npos)
        return std::string(name);
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '%' && i + 2 < name.size()) {
            const char a = name[i + 1];
            const char b = name[i + 2];
            if (a == '5' && (b == 'C' || b == 'c')) { out += '\\'; i += 2; continue; }
            if (a == '2' && b == '7') { out += '\''; i += 2; continue; }
            if (a == '2' && b == '2') { out += '"'; i += 2; continue; }
        }
        out += name[i];
    }
    return out;
}

std::string EncodeField(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (isAlnum(c)) {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            const char code[3] = {'%', kHex[c >> 4], kHex[c & 15]};
            out.append(code, 3);
        }
    }
    return out;
}

void DecodeFieldInto(std::string_view text, std::string &out)
{
    const std::size_t start = out.size();
    out.resize(start + text.size());
    char *dst = out.data() + start;
    const char *src = text.data();
    const char *end = src + text.size();
    while (src < end) {
        // Copy the run up to the next byte that needs work.
        const char *p = src;
        while (p < end && *p != '%' && *p != '+')
            ++p;
        const std::size_t run = static_cast<std::size_t>(p - src);
        std::memcpy(dst, src, run);
        dst += run;
        src = p;
        if (src >= end)
            break;
        if (*src == '+') {
            *dst++ = ' ';
            ++src;
            continue;
        }
        if (end - src >= 3) {
            const int hi = kHexValue[static_cast<unsigned char>(src[1])];
            const int lo = kHexValue[static_cast<unsigned char>(src[2])];
            if (hi >= 0 && lo >= 0) {
                *dst++ = static_cast<char>((hi << 4) | lo);
                src += 3;
                continue;
            }
        }
        *dst++ = *src++;
    }
    out.resize(static_cast<std::size_t>(dst - out.data()));
}

std::string DecodeField(std::string_view text)
{
    std::string out;
    DecodeFieldInto(text, out);
    return out;
}

} // namespace vantor
