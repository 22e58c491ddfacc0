// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProxyCipher.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace vantor::proxycipher {

namespace {

// A byte buffer that is wiped before its memory is given back.
struct SecretBytes {
    // Sized once in the constructor and not to be grown: a reallocation would release the old
    // block without wiping it, since the destructor only reaches the current one.
    std::vector<unsigned char> bytes;
    explicit SecretBytes(std::size_t size) : bytes(size, 0) {}
    ~SecretBytes() { wipe(bytes.data(), bytes.size()); }
};

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    // The same value as for the digit '0', so the caller cannot tell a wrong character from a
    // zero.
    return 0;
}

} // namespace

std::string encode(const unsigned char *keyAndIv, const std::string &password)
{
    // The + 1 guarantees at least one NUL: 0 to 511 bytes give 512, and 512 bytes give 1024.
    // decode() depends on that NUL to find the end, and 512 being a multiple of 16 lets the cipher
    // run without padding.
    const std::size_t size = (password.size() / kPadBlock + 1) * kPadBlock;
    SecretBytes plain(size);
    std::memcpy(plain.bytes.data(), password.data(), password.size());
    SecretBytes encrypted(size);
    if (!aes256Cbc(true, keyAndIv, keyAndIv + kKeySize, plain.bytes.data(), size, encrypted.bytes.data()))
        return std::string();
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(2 * size);
    for (unsigned char b : encrypted.bytes) {
        // High half first, as decode() reads it: 0xAF becomes "AF".
        hex += digits[b >> 4];
        hex += digits[b & 0x0F];
    }
    return hex;
}

std::string decode(const unsigned char *keyAndIv, const std::string &stored)
{
    // Integer division drops the rest: 70 digits are 35 bytes, of which 32 are used.
    const std::size_t whole = stored.size() / 2 / kIvSize * kIvSize;
    if (whole == 0)
        return std::string();
    SecretBytes encrypted(whole);
    for (std::size_t i = 0; i < whole; ++i)
        encrypted.bytes[i] = static_cast<unsigned char>(hexValue(stored[2 * i]) * 16 + hexValue(stored[2 * i + 1]));
    SecretBytes plain(whole);
    if (!aes256Cbc(false, keyAndIv, keyAndIv + kKeySize, encrypted.bytes.data(), whole, plain.bytes.data()))
        return std::string();
    // The first NUL ends the password; the padding after it is dropped.
    const auto nul = std::find(plain.bytes.begin(), plain.bytes.end(), 0);
    if (nul == plain.bytes.end())
        return std::string();
    return std::string(plain.bytes.begin(), nul);
}

} // namespace vantor::proxycipher
