// SPDX-License-Identifier: GPL-3.0-or-later
// The proxy password's cipher with OpenSSL's libcrypto.
#include "platform/ProxyCipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <memory>

namespace vantor::proxycipher {

bool aes256Cbc(bool encrypt, const unsigned char *key, const unsigned char *iv, const unsigned char *in,
               std::size_t size, unsigned char *out)
{
    if (size % kIvSize != 0 || size > static_cast<std::size_t>(INT_MAX))
        return false;
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                         EVP_CIPHER_CTX_free);
    if (!ctx)
        return false;
    const int length = static_cast<int>(size);
    int written = 0;
    int final = 0;
    // The stored format pads itself: no cipher padding.
    return EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key, iv, encrypt ? 1 : 0) == 1
        && EVP_CIPHER_CTX_set_padding(ctx.get(), 0) == 1
        && EVP_CipherUpdate(ctx.get(), out, &written, in, length) == 1
        && EVP_CipherFinal_ex(ctx.get(), out + written, &final) == 1 && written + final == length;
}

bool randomBytes(unsigned char *out, std::size_t size)
{
    return size <= static_cast<std::size_t>(INT_MAX) && RAND_priv_bytes(out, static_cast<int>(size)) == 1;
}

void wipe(void *data, std::size_t size)
{
    OPENSSL_cleanse(data, size);
}

} // namespace vantor::proxycipher
