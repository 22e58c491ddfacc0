// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/NodeText.h"

#include "core/Ascii.h"

#include <array>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace vantor {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

inline bool isAlnum(unsigned char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

void appendEscapedName(std::string &out, std::string_view name)
{
    // Most names need no code: they go in one piece.
    std::size_t from = 0;
    for (std::size_t at = name.find_first_of("\\'\""); at != std::string_view::npos;
         at = name.find_first_of("\\'\"", from)) {
        out.append(name.substr(from, at - from));
        out += name[at] == '\\' ? "%5C" : name[at] == '\'' ? "%27" : "%22";
        from = at + 1;
    }
    out.append(name.substr(from));
}

std::string escapeName(std::string_view name)
{
    std::string out;
    out.reserve(name.size());
    appendEscapedName(out, name);
    return out;
}

std::string unescapeName(std::string_view name)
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

std::string encodeField(std::string_view text)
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

namespace {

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

// Decoding runs over every macro and popup of a file each time the tray
// launcher reloads it. The rules are DecodeFieldInto's: "+" is a space, "%"
// and two hexadecimal digits the byte, any other "%" is kept. A valid escape
// only ever swallows hex digits, never another "%", so every "%" can be
// judged on its own and 16 bytes are decoded at a time where the processor
// allows it.

// Scalar decoding of [src, end) to dst; returns the new end of dst.
char *decodeScalar(const char *src, const char *end, char *dst)
{
    while (src < end) {
        const char c = *src;
        if (c == '%' && end - src >= 3 && kHexValue[static_cast<unsigned char>(src[1])] >= 0
            && kHexValue[static_cast<unsigned char>(src[2])] >= 0) {
            *dst++ = static_cast<char>((kHexValue[static_cast<unsigned char>(src[1])] << 4)
                                       | kHexValue[static_cast<unsigned char>(src[2])]);
            src += 3;
        } else {
            *dst++ = c == '+' ? ' ' : c;
            ++src;
        }
    }
    return dst;
}

#if defined(__x86_64__) || defined(__i386__)
#define VANTOR_DECODE_SSSE3 1

// For each 8-bit keep mask: the positions of its set bits, then 0x80 (a zero
// byte in a shuffle), and how many there are.
struct CompactTable {
    std::array<std::array<std::uint8_t, 8>, 256> index{};
    std::array<std::uint8_t, 256> count{};
};
constexpr CompactTable makeCompactTable()
{
    CompactTable t;
    for (unsigned m = 0; m < 256; ++m) {
        std::uint8_t k = 0;
        for (std::uint8_t bit = 0; bit < 8; ++bit) {
            if (m & (1u << bit))
                t.index[m][k++] = bit;
        }
        t.count[m] = k;
        for (std::uint8_t j = k; j < 8; ++j)
            t.index[m][j] = 0x80;
    }
    return t;
}
constexpr CompactTable kCompact = makeCompactTable();

// Decodes 16-byte blocks while at least 18 bytes are left (an escape at the
// end of a block reads two bytes past it); src and dst are advanced. Every
// block starts 16 bytes after the previous one, so the loads never wait for
// the previous block's result: the digits that an escape at 14 or 15 takes
// from the next block are carried over as bytes to drop there. dst trails
// src, and each block stores at most 16 bytes, so the stores stay inside
// the output.
__attribute__((target("ssse3,popcnt"))) char *decodeBlocksSsse3(const char *&src, const char *end, char *dst)
{
    const __m128i plus = _mm_set1_epi8('+');
    const __m128i space = _mm_set1_epi8(' ');
    const __m128i percent = _mm_set1_epi8('%');
    const __m128i digit0 = _mm_set1_epi8('0');
    const __m128i letterA = _mm_set1_epi8('a');
    const __m128i lower = _mm_set1_epi8(0x20);
    const __m128i nine = _mm_set1_epi8(9);
    const __m128i five = _mm_set1_epi8(5);
    const __m128i ten = _mm_set1_epi8(10);
    const __m128i eight = _mm_set1_epi8(8);
    // Value 0..15 where x is a hex digit (0 elsewhere) and the mask of those.
    const auto nibbles = [&](__m128i x, __m128i &valid) {
        const __m128i d = _mm_sub_epi8(x, digit0);
        const __m128i isDigit = _mm_cmpeq_epi8(_mm_min_epu8(d, nine), d);
        const __m128i l = _mm_sub_epi8(_mm_or_si128(x, lower), letterA);
        const __m128i isLetter = _mm_cmpeq_epi8(_mm_min_epu8(l, five), l);
        valid = _mm_or_si128(isDigit, isLetter);
        return _mm_or_si128(_mm_and_si128(isDigit, d), _mm_and_si128(isLetter, _mm_add_epi8(l, ten)));
    };
    unsigned carry = 0; // bytes at the start of this block that belong to an escape before it
    while (end - src >= 18) {
        const __m128i v0 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src));
        const __m128i isPlus = _mm_cmpeq_epi8(v0, plus);
        __m128i out = _mm_or_si128(_mm_andnot_si128(isPlus, v0), _mm_and_si128(isPlus, space));
        const auto percentMask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v0, percent)));
        if ((percentMask | carry) == 0) {
            _mm_storeu_si128(reinterpret_cast<__m128i *>(dst), out);
            src += 16;
            dst += 16;
            continue;
        }
        const __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src + 1));
        const __m128i v2 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src + 2));
        __m128i valid1;
        __m128i valid2;
        const __m128i hi = nibbles(v1, valid1);
        const __m128i lo = nibbles(v2, valid2);
        const __m128i esc = _mm_and_si128(_mm_cmpeq_epi8(v0, percent), _mm_and_si128(valid1, valid2));
        const auto escMask = static_cast<unsigned>(_mm_movemask_epi8(esc));
        // hi < 16, so shifting 16-bit lanes by 4 moves nothing across bytes.
        const __m128i value = _mm_or_si128(_mm_slli_epi16(hi, 4), lo);
        out = _mm_or_si128(_mm_andnot_si128(esc, out), _mm_and_si128(esc, value));
        // Drop the two digits after each escape.
        const unsigned keep = ~((escMask << 1) | (escMask << 2) | carry) & 0xFFFFu;
        carry = ((escMask >> 14) | (escMask >> 15) | ((escMask >> 14) & 2)) & 3u;
        const unsigned keepLo = keep & 0xFFu;
        const unsigned keepHi = keep >> 8;
        const __m128i shuffleLo = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(kCompact.index[keepLo].data()));
        const __m128i shuffleHi = _mm_add_epi8(
            _mm_loadl_epi64(reinterpret_cast<const __m128i *>(kCompact.index[keepHi].data())), eight);
        _mm_storel_epi64(reinterpret_cast<__m128i *>(dst), _mm_shuffle_epi8(out, shuffleLo));
        _mm_storel_epi64(reinterpret_cast<__m128i *>(dst + kCompact.count[keepLo]), _mm_shuffle_epi8(out, shuffleHi));
        dst += __builtin_popcount(keep);
        src += 16;
    }
    // The scalar rest starts after the digits the last block's escape took.
    src += carry == 3 ? 2 : carry;
    return dst;
}
#endif

} // namespace

void decodeFieldInto(std::string_view text, std::string &out)
{
    const std::size_t start = out.size();
    out.resize(start + text.size());
    char *dst = out.data() + start;
    const char *src = text.data();
    const char *const end = src + text.size();
#if defined(VANTOR_DECODE_SSSE3)
    static const bool ssse3 = __builtin_cpu_supports("ssse3") && __builtin_cpu_supports("popcnt");
    if (ssse3)
        dst = decodeBlocksSsse3(src, end, dst);
#endif
    dst = decodeScalar(src, end, dst);
    out.resize(static_cast<std::size_t>(dst - out.data()));
}


std::string decodeField(std::string_view text)
{
    std::string out;
    decodeFieldInto(text, out);
    return out;
}

bool isBlankField(std::string_view text)
{
    // Decodes in small pieces, each ending before a '%' escape could be cut.
    constexpr std::size_t kPiece = 64;
    char decoded[kPiece];
    const char *src = text.data();
    const char *const end = src + text.size();
    while (src < end) {
        const char *pieceEnd = end - src > static_cast<std::ptrdiff_t>(kPiece) ? src + kPiece - 2 : end;
        // A piece ends after whole escapes: decodeScalar never reads past it.
        const char *stop = src;
        while (stop < pieceEnd)
            stop += (*stop == '%' && end - stop >= 3) ? 3 : 1;
        if (stop > end)
            stop = end;
        const char *out = decodeScalar(src, stop, decoded);
        if (!isBlankText(std::string_view(decoded, static_cast<std::size_t>(out - decoded))))
            return false;
        src = stop;
    }
    return true;
}

} // namespace vantor
