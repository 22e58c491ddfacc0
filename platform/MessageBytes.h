// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The core's messages are Windows-1252 byte strings: names, paths and values
// go in as the files hold them. Once the programs have set a translate
// function (core/Translate.h), the sentences around them are translated and
// come back as UTF-8, so a message can hold both. This reads such a message:
// every well-formed UTF-8 sequence of two or more bytes as the character it
// encodes, every other byte as Windows-1252. Without a translate function it
// is fromWindows1252, byte for byte.

#include "core/Translate.h"
#include "platform/Windows1252.h"

#include <QString>

#include <string_view>

namespace vantor {

namespace messagebytes {
// The length of the well-formed UTF-8 sequence that starts at i, or 0.
inline std::size_t utf8SequenceAt(std::string_view bytes, std::size_t i)
{
    const auto b = static_cast<unsigned char>(bytes[i]);
    std::size_t length = 0;
    char32_t lowest = 0;
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
        lowest = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        lowest = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        lowest = 0x10000;
    } else {
        return 0;
    }
    if (i + length > bytes.size())
        return 0;
    char32_t c = b & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(bytes[i + k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (next & 0x3F);
    }
    if (c < lowest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    return length;
}
} // namespace messagebytes

inline QString fromMessageBytes(std::string_view bytes)
{
    if (!translateFunctionSet())
        return fromWindows1252(bytes);
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    std::size_t plainFrom = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = messagebytes::utf8SequenceAt(bytes, i);
        if (length == 0) {
            ++i;
            continue;
        }
        text += fromWindows1252(bytes.substr(plainFrom, i - plainFrom));
        text += QString::fromUtf8(bytes.data() + i, static_cast<qsizetype>(length));
        i += length;
        plainFrom = i;
    }
    text += fromWindows1252(bytes.substr(plainFrom));
    return text;
}

} // namespace vantor
