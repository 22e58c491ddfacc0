// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one conversion between the core's Windows-1252 byte strings and Qt's
// Unicode text. Every byte round-trips: the five bytes the code page leaves
// undefined map to U+0081, U+008D, U+008F, U+0090 and U+009D, as Windows maps
// them. Header-only so that small helper programs (the Tera Term stand-in)
// use it without linking the platform library.

#include <QString>

#include <string>
#include <string_view>

namespace vantor {

namespace windows1252 {
// Unicode of the bytes 0x80 to 0x9F; the other bytes are their own code point.
inline constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
} // namespace windows1252

inline QString fromWindows1252(std::string_view bytes)
{
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        text[static_cast<qsizetype>(i)] =
            QChar(b >= 0x80 && b < 0xA0 ? windows1252::kHighControls[b - 0x80] : char16_t(b));
    }
    return text;
}

// A character the code page lacks becomes one "?" (also one outside the
// basic plane, which Qt holds as two code units), as Windows converts it.
inline std::string toWindows1252(const QString &text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            bytes += static_cast<char>(c);
            continue;
        }
        char out = '?';
        for (int k = 0; k < 32; ++k)
            if (windows1252::kHighControls[k] == c)
                out = static_cast<char>(0x80 + k);
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        bytes += out;
    }
    return bytes;
}

// The characters of text that the code page lacks, each once, in the order
// they first appear (a character outside the basic plane as one). Empty when
// the whole text can be stored.
inline QString unstorableCharacters(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        QString character(text[i]);
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            character += text[++i];
        if (character.size() == 1 && (c < 0x80 || (c >= 0xA0 && c <= 0xFF)))
            continue;
        bool mapped = false;
        for (int k = 0; k < 32 && character.size() == 1; ++k)
            mapped = mapped || windows1252::kHighControls[k] == c;
        if (!mapped && !out.contains(character))
            out += character;
    }
    return out;
}

} // namespace vantor
