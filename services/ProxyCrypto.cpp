// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/ProxyCrypto.h"

#include "platform/ProxyCipher.h"
#include "platform/SafeFile.h"

#include "core/Translate.h"
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantor {

namespace {

constexpr int kKeyFileSize = proxycipher::kKeyAndIvSize;
static_assert(ProxyCrypto::kKeySize == proxycipher::kKeySize && ProxyCrypto::kIvSize == proxycipher::kIvSize);

using KeyBuffer = proxycipher::KeyAndIvBuffer;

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
            proxycipher::wipe(buffer, sizeof buffer);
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
    proxycipher::wipe(buffer, sizeof buffer);
    return right ? KeyFile::Ok : KeyFile::WrongSize;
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
    bool ok = proxycipher::randomBytes(fresh.bytes, kKeyFileSize);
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
        m_notices.append(QString::fromStdString(translate("ProxyCrypto",
                                                     "The key file %1 could be read by other users; it is now readable by you "
                                                     "alone (chmod 600). Change the proxy password if others may have read it."))
                             .arg(m_keyFilePath));
    }
    switch (read) {
    case KeyFile::Ok:
        return true;
    case KeyFile::Failed:
        return false;
    case KeyFile::Link:
        m_notices.append(QString::fromStdString(translate("ProxyCrypto",
                                                     "The key file %1 is a symbolic link and is not used. Remove it; a new "
                                                     "key is made when a password is stored."))
                             .arg(m_keyFilePath));
        return false;
    case KeyFile::Missing:
        if (!create || !makeKey())
            return false;
        break;
    case KeyFile::WrongSize:
        if (!create || !replaceUnreadableKey())
            return false;
        break;
    }
    tightened = false;
    return readKeyFile(m_keyFilePath, keyAndIv, tightened) == KeyFile::Ok;
}

} // namespace vantor
