// SPDX-License-Identifier: GPL-3.0-or-later
// The stored proxy password on Windows: the same stored form and cipher
// (ProxyCipher, CNG here); the key file lies in the user's roaming
// application data, "Vantor\proxy.key", which other users cannot read.
#include "services/ProxyCrypto.h"

#include "platform/ProxyCipher.h"
#include "platform/SafeFile.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>

#include <cstring>

namespace vantor {

namespace {

constexpr int kKeyFileSize = proxycipher::kKeyAndIvSize;
static_assert(ProxyCrypto::kKeySize == proxycipher::kKeySize && ProxyCrypto::kIvSize == proxycipher::kIvSize);

using KeyBuffer = proxycipher::KeyAndIvBuffer;

enum class KeyFile { Ok, Missing, WrongSize, Failed };

KeyFile readKeyFile(const QString &path, unsigned char *out)
{
    FileReadResult read = safefile::readFile(path);
    KeyFile result = KeyFile::Failed;
    if (read.outcome == FileReadOutcome::Missing)
        result = KeyFile::Missing;
    else if (read.ok() && read.bytes.size() == static_cast<std::size_t>(kKeyFileSize)) {
        std::memcpy(out, read.bytes.data(), kKeyFileSize);
        result = KeyFile::Ok;
    } else if (read.ok())
        result = KeyFile::WrongSize;
    proxycipher::wipe(read.bytes.data(), read.bytes.size());
    return result;
}

} // namespace

ProxyCrypto::ProxyCrypto(QString keyFilePath)
    : m_keyFilePath(std::move(keyFilePath))
{
}

QString ProxyCrypto::defaultKeyFilePath()
{
    return QDir::toNativeSeparators(safefile::configHome() + QStringLiteral("/Vantor/proxy.key"));
}

bool ProxyCrypto::makeKey() const
{
    if (!safefile::makePrivateFolder(QFileInfo(m_keyFilePath).absolutePath()))
        return false;
    KeyBuffer fresh;
    if (!proxycipher::randomBytes(fresh.bytes, kKeyFileSize))
        return false;
    // CREATE_NEW never replaces: when another program made a key meanwhile,
    // its key stays and is the one read afterwards.
    HANDLE file = CreateFileW(QDir::toNativeSeparators(m_keyFilePath).toStdWString().c_str(), GENERIC_WRITE, 0, nullptr,
                              CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_FILE_EXISTS;
    DWORD written = 0;
    bool ok = WriteFile(file, fresh.bytes, kKeyFileSize, &written, nullptr) && written == kKeyFileSize;
    ok = FlushFileBuffers(file) && ok;
    CloseHandle(file);
    if (!ok)
        DeleteFileW(QDir::toNativeSeparators(m_keyFilePath).toStdWString().c_str());
    return ok;
}

bool ProxyCrypto::readKey(unsigned char *keyAndIv, bool create) const
{
    switch (readKeyFile(m_keyFilePath, keyAndIv)) {
    case KeyFile::Ok:
        return true;
    case KeyFile::Failed:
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
    return readKeyFile(m_keyFilePath, keyAndIv) == KeyFile::Ok;
}

} // namespace vantor
