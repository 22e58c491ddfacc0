// SPDX-License-Identifier: GPL-3.0-or-later
// The proxy password's cipher with OpenSSL's libcrypto.
//
// libcrypto is opened when the cipher or its random bytes are first asked
// for, not with the program: linked, it was loaded and relocated at every
// start of every program (a megabyte and a half of the tray launcher's
// memory, and time before its icon shows), while only a proxy password uses it.
#include "platform/ProxyCipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <cstring>
#include <dlfcn.h>
#include <memory>

namespace vantor::proxycipher {

namespace {

// The functions used here, from the libcrypto of the OpenSSL major version
// the suite is built against; all null when it cannot be opened.
struct Crypto {
    decltype(&EVP_CIPHER_CTX_new) ctxNew = nullptr;
    decltype(&EVP_CIPHER_CTX_free) ctxFree = nullptr;
    decltype(&EVP_aes_256_cbc) aes256CbcCipher = nullptr;
    decltype(&EVP_CipherInit_ex) cipherInit = nullptr;
    decltype(&EVP_CIPHER_CTX_set_padding) setPadding = nullptr;
    decltype(&EVP_CipherUpdate) cipherUpdate = nullptr;
    decltype(&EVP_CipherFinal_ex) cipherFinal = nullptr;
    decltype(&RAND_priv_bytes) privBytes = nullptr;

    bool complete() const
    {
        return ctxNew && ctxFree && aes256CbcCipher && cipherInit && setPadding && cipherUpdate && cipherFinal
            && privBytes;
    }
};

template <typename F>
void resolve(void *library, const char *name, F &function)
{
    function = reinterpret_cast<F>(::dlsym(library, name));
}

const Crypto &crypto()
{
    static const Crypto loaded = [] {
        Crypto c;
        // Never closed: OpenSSL keeps its state until the process ends.
        void *library = ::dlopen("libcrypto.so.3", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return c;
        resolve(library, "EVP_CIPHER_CTX_new", c.ctxNew);
        resolve(library, "EVP_CIPHER_CTX_free", c.ctxFree);
        resolve(library, "EVP_aes_256_cbc", c.aes256CbcCipher);
        resolve(library, "EVP_CipherInit_ex", c.cipherInit);
        resolve(library, "EVP_CIPHER_CTX_set_padding", c.setPadding);
        resolve(library, "EVP_CipherUpdate", c.cipherUpdate);
        resolve(library, "EVP_CipherFinal_ex", c.cipherFinal);
        resolve(library, "RAND_priv_bytes", c.privBytes);
        return c.complete() ? c : Crypto{};
    }();
    return loaded;
}

} // namespace

bool aes256Cbc(bool encrypt, const unsigned char *key, const unsigned char *iv, const unsigned char *in,
               std::size_t size, unsigned char *out)
{
    if (size % kIvSize != 0 || size > static_cast<std::size_t>(INT_MAX))
        return false;
    const Crypto &c = crypto();
    if (!c.complete())
        return false;
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(c.ctxNew(), c.ctxFree);
    if (!ctx)
        return false;
    const int length = static_cast<int>(size);
    int written = 0;
    int final = 0;
    // The stored format pads itself: no cipher padding.
    return c.cipherInit(ctx.get(), c.aes256CbcCipher(), nullptr, key, iv, encrypt ? 1 : 0) == 1
        && c.setPadding(ctx.get(), 0) == 1 && c.cipherUpdate(ctx.get(), out, &written, in, length) == 1
        && c.cipherFinal(ctx.get(), out + written, &final) == 1 && written + final == length;
}

bool randomBytes(unsigned char *out, std::size_t size)
{
    const Crypto &c = crypto();
    return c.complete() && size <= static_cast<std::size_t>(INT_MAX) && c.privBytes(out, static_cast<int>(size)) == 1;
}

void wipe(void *data, std::size_t size)
{
    // glibc's, which the compiler does not drop; no need to open libcrypto for it.
    ::explicit_bzero(data, size);
}

} // namespace vantor::proxycipher
