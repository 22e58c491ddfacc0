// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/ProxyCrypto.h"

#include "platform/SafeFile.h"

#include <QFile>
#include <QFileInfo>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vantor {

namespace {

constexpr int kKeyFileSize = ProxyCrypto::kKeySize + ProxyCrypto::kIvSize;
constexpr std::size_t kPadBlock = 512;

// Key material on the stack, wiped whatever way the scope is left.
struct KeyBuffer {
    unsigned char bytes[kKeyFileSize] = {};
    ~KeyBuffer() { OPENSSL_cleanse(bytes, sizeof bytes); }
    const unsigned char *key() const { return bytes; }
    const unsigned char *iv() const { return bytes + ProxyCrypto::kKeySize; }
};

// A byte buffer that is wiped before its memory is given back.
struct SecretBytes {
    std::vector<unsigned char> bytes;
    explicit SecretBytes(std::size_t size) : bytes(size, 0) {}
    ~SecretBytes() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

enum class KeyFile { Ok, Missing, WrongSize, Link, Failed };

// Reads the key file; a link is refused (it could lead to a key that someone
// else chose), and a key that others may read is made private first, with
// `tightened` set.
KeyFile readKeyFile(const QString &path, unsigned char *out, bool &tightened)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return KeyFile::Missing;
        return errno == ELOOP ? KeyFile::Link : KeyFile::Failed;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        return KeyFile::Failed;
    }
    if ((st.st_mode & 077) != 0) {
        if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
            ::close(fd);
            return KeyFile::Failed;
        }
        tightened = true;
    }
    // Read one byte more than a key file holds, to notice a longer file.
    unsigned char buffer[kKeyFileSize + 1];
    int got = 0;
    while (got < static_cast<int>(sizeof buffer)) {
        const ssize_t n = ::read(fd, buffer + got, sizeof buffer - static_cast<std::size_t>(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            OPENSSL_cleanse(buffer, sizeof buffer);
            return KeyFile::Failed;
        }
        if (n == 0)
            break;
        got += static_cast<int>(n);
    }
    ::close(fd);
    const bool right = got == kKeyFileSize;
    if (right)
        std::memcpy(out, buffer, kKeyFileSize);
    OPENSSL_cleanse(buffer, sizeof buffer);
    return right ? KeyFile::Ok : KeyFile::WrongSize;
}

bool cipher(bool encrypt, const KeyBuffer &key, const unsigned char *in, int size, unsigned char *out)
{
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                         EVP_CIPHER_CTX_free);
    if (!ctx)
        return false;
    int written = 0;
    int final = 0;
    // The stored format pads itself: no cipher padding.
    return EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.key(), key.iv(), encrypt ? 1 : 0) == 1
        && EVP_CIPHER_CTX_set_padding(ctx.get(), 0) == 1
        && EVP_CipherUpdate(ctx.get(), out, &written, in, size) == 1
        && EVP_CipherFinal_ex(ctx.get(), out + written, &final) == 1 && written + final == size;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return 0;
}

} // namespace

ProxyCrypto::ProxyCrypto(QString keyFilePath)
    : m_keyFilePath(std::move(keyFilePath))
{
}

QString ProxyCrypto::defaultKeyFilePath()
{
    return safefile::configHome() + QStringLiteral("/vantor/proxy.key");
}

bool ProxyCrypto::makeKey() const
{
    if (!safefile::makePrivateFolder(QFileInfo(m_keyFilePath).absolutePath()))
        return false;
    const QByteArray target = QFile::encodeName(m_keyFilePath);
    QByteArray temp = target + QByteArrayLiteral(".XXXXXX");
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC); // mode 0600
    if (fd < 0)
        return false;
    KeyBuffer fresh;
    bool ok = RAND_priv_bytes(fresh.bytes, kKeyFileSize) == 1;
    int done = 0;
    while (ok && done < kKeyFileSize) {
        const ssize_t n = ::write(fd, fresh.bytes + done, static_cast<std::size_t>(kKeyFileSize - done));
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        done += ok ? static_cast<int>(n) : 0;
    }
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    // link() never replaces: when another process made a key meanwhile, its
    // key stays and is the one read afterwards.
    if (ok && ::link(temp.constData(), target.constData()) != 0 && errno != EEXIST)
        ok = false;
    ::unlink(temp.constData());
    return ok;
}

bool ProxyCrypto::readKey(unsigned char *keyAndIv, bool create) const
{
    const QString folder = QFileInfo(m_keyFilePath).absolutePath();
    const QString unsafe = safefile::unsafeFolderMessage(folder);
    if (!unsafe.isEmpty()) {
        m_notices.append(unsafe);
        return false;
    }
    bool tightened = false;
    const KeyFile read = readKeyFile(m_keyFilePath, keyAndIv, tightened);
    if (tightened) {
        m_notices.append(QStringLiteral("The key file %1 could be read by other users; it is now readable by you "
                                        "alone (chmod 600). Change the proxy password if others may have read it.")
                             .arg(m_keyFilePath));
    }
    switch (read) {
    case KeyFile::Ok:
        return true;
    case KeyFile::Failed:
        return false;
    case KeyFile::Link:
        m_notices.append(QStringLiteral("The key file %1 is a symbolic link and is not used. Remove it; a new "
                                        "key is made when a password is stored.")
                             .arg(m_keyFilePath));
        return false;
    case KeyFile::Missing:
        if (!create || !makeKey())
            return false;
        break;
    case KeyFile::WrongSize: {
        if (!create)
            return false;
        const QString moved = safefile::moveAside(m_keyFilePath, QStringLiteral("unreadable"));
        if (moved.isEmpty() || !makeKey())
            return false;
        m_notices.append(QStringLiteral("The key file %1 had the wrong size and was renamed to %2. A new key "
                                        "was made: passwords stored with the old key are lost; enter them "
                                        "again.")
                             .arg(m_keyFilePath, moved));
        break;
    }
    }
    tightened = false;
    return readKeyFile(m_keyFilePath, keyAndIv, tightened) == KeyFile::Ok;
}

QStringList ProxyCrypto::takeNotices() const
{
    QStringList notices;
    notices.swap(m_notices);
    return notices;
}

std::optional<std::string> ProxyCrypto::encryptProxyPassword(const std::string &password) const
{
    KeyBuffer key;
    if (!readKey(key.bytes, true))
        return std::nullopt;
    const std::size_t size = (password.size() / kPadBlock + 1) * kPadBlock;
    SecretBytes plain(size);
    std::memcpy(plain.bytes.data(), password.data(), password.size());
    SecretBytes encrypted(size);
    if (!cipher(true, key, plain.bytes.data(), static_cast<int>(size), encrypted.bytes.data()))
        return std::nullopt;
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(2 * size);
    for (unsigned char b : encrypted.bytes) {
        hex += digits[b >> 4];
        hex += digits[b & 0x0F];
    }
    return hex;
}

std::string ProxyCrypto::decryptProxyPassword(const std::string &stored) const
{
    const std::size_t whole = stored.size() / 2 / kIvSize * kIvSize;
    if (whole == 0)
        return std::string();
    KeyBuffer key;
    if (!readKey(key.bytes, false))
        return std::string();
    SecretBytes encrypted(whole);
    for (std::size_t i = 0; i < whole; ++i)
        encrypted.bytes[i] = static_cast<unsigned char>(hexValue(stored[2 * i]) * 16 + hexValue(stored[2 * i + 1]));
    SecretBytes plain(whole);
    if (!cipher(false, key, encrypted.bytes.data(), static_cast<int>(whole), plain.bytes.data()))
        return std::string();
    const auto nul = std::find(plain.bytes.begin(), plain.bytes.end(), 0);
    if (nul == plain.bytes.end())
        return std::string();
    return std::string(plain.bytes.begin(), nul);
}

void wipeSecret(std::string &secret)
{
    volatile char *p = secret.data();
    for (std::size_t i = 0; i < secret.size(); ++i)
        p[i] = 0;
    secret.clear();
}

void wipeSecret(QString &secret)
{
    secret.fill(QChar(0));
    secret.clear();
}

} // namespace vantor
