// SPDX-License-Identifier: GPL-3.0-or-later
// The proxy password's cipher with the system's CNG (BCrypt).
#include "platform/ProxyCipher.h"

#include <windows.h>

#include <bcrypt.h>

#include <climits>
#include <cstring>

namespace vantor::proxycipher {

namespace {

struct Algorithm {
    BCRYPT_ALG_HANDLE handle = nullptr;
    ~Algorithm()
    {
        if (handle)
            BCryptCloseAlgorithmProvider(handle, 0);
    }
};

struct Key {
    BCRYPT_KEY_HANDLE handle = nullptr;
    ~Key()
    {
        if (handle)
            BCryptDestroyKey(handle);
    }
};

bool ok(NTSTATUS status)
{
    return status >= 0;
}

} // namespace

bool aes256Cbc(bool encrypt, const unsigned char *key, const unsigned char *iv, const unsigned char *in,
               std::size_t size, unsigned char *out)
{
    if (size % kIvSize != 0 || size > static_cast<std::size_t>(ULONG_MAX))
        return false;
    Algorithm aes;
    if (!ok(BCryptOpenAlgorithmProvider(&aes.handle, BCRYPT_AES_ALGORITHM, nullptr, 0)))
        return false;
    if (!ok(BCryptSetProperty(aes.handle, BCRYPT_CHAINING_MODE,
                              reinterpret_cast<PUCHAR>(const_cast<wchar_t *>(BCRYPT_CHAIN_MODE_CBC)),
                              sizeof(BCRYPT_CHAIN_MODE_CBC), 0)))
        return false;
    Key aesKey;
    if (!ok(BCryptGenerateSymmetricKey(aes.handle, &aesKey.handle, nullptr, 0, const_cast<PUCHAR>(key), kKeySize,
                                       0)))
        return false;
    // BCrypt updates the vector it is given: work on a copy.
    unsigned char chain[kIvSize];
    std::memcpy(chain, iv, kIvSize);
    ULONG written = 0;
    const ULONG length = static_cast<ULONG>(size);
    // No BCRYPT_BLOCK_PADDING: the stored format pads itself.
    const NTSTATUS status = encrypt
        ? BCryptEncrypt(aesKey.handle, const_cast<PUCHAR>(in), length, nullptr, chain, kIvSize, out, length,
                        &written, 0)
        : BCryptDecrypt(aesKey.handle, const_cast<PUCHAR>(in), length, nullptr, chain, kIvSize, out, length,
                        &written, 0);
    SecureZeroMemory(chain, sizeof chain);
    return ok(status) && written == length;
}

bool randomBytes(unsigned char *out, std::size_t size)
{
    return size <= static_cast<std::size_t>(ULONG_MAX)
        && ok(BCryptGenRandom(nullptr, out, static_cast<ULONG>(size), BCRYPT_USE_SYSTEM_PREFERRED_RNG));
}

void wipe(void *data, std::size_t size)
{
    SecureZeroMemory(data, size);
}

} // namespace vantor::proxycipher
