// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

namespace vantor::proxycipher {

constexpr int kKeySize = 32;
constexpr int kIvSize = 16;
constexpr int kKeyAndIvSize = kKeySize + kIvSize;
// Passwords are padded with NUL bytes to the next multiple of this.
constexpr std::size_t kPadBlock = 512;

// The stored form of the proxy password ("ProxyPwd") for a 32-byte key
// followed by a 16-byte initialisation vector: the password padded with NUL
// bytes to the next multiple of 512 (at least one NUL), encrypted with
// AES-256 in CBC mode without cipher padding, as upper-case hexadecimal
// digits. Empty when the cipher fails.
std::string encode(const unsigned char *keyAndIv, const std::string &password);

// The decrypted bytes before the first NUL. Digits are read in pairs from the
// start (an odd last digit is ignored, a character that is no hexadecimal
// digit counts as 0); bytes after the last whole 16-byte block are ignored.
// Empty when the text holds no NUL byte or the cipher fails.
std::string decode(const unsigned char *keyAndIv, const std::string &stored);

// What the system's cryptography gives: OpenSSL's libcrypto on Linux, CNG
// (BCrypt) on Windows. Both give the same bytes.

// AES-256-CBC without padding over `size` bytes, a multiple of 16.
bool aes256Cbc(bool encrypt, const unsigned char *key, const unsigned char *iv, const unsigned char *in,
               std::size_t size, unsigned char *out);
// Bytes from the system's secure random source.
bool randomBytes(unsigned char *out, std::size_t size);
// Overwrites memory in a way the compiler does not drop.
void wipe(void *data, std::size_t size);

// A key and its initialisation vector on the stack, wiped however the scope
// is left.
struct KeyAndIvBuffer {
    unsigned char bytes[kKeyAndIvSize] = {};
    ~KeyAndIvBuffer() { wipe(bytes, sizeof bytes); }
};

} // namespace vantor::proxycipher
