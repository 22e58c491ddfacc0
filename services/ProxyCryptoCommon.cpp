// SPDX-License-Identifier: GPL-3.0-or-later
// What the proxy password's encryption does the same on every system: the
// cipher over the key that each system keeps in its own way, and secrets
// overwritten before their memory is given back.
#include "services/ProxyCrypto.h"

#include "platform/ProxyCipher.h"
#include "platform/SafeFile.h"

#include "core/Translate.h"
#include <QString>

#include <string>

namespace vantor {

namespace {

// Key material on the stack, wiped whatever way the scope is left.
struct KeyBuffer {
    unsigned char bytes[proxycipher::kKeyAndIvSize] = {};
    ~KeyBuffer() { proxycipher::wipe(bytes, sizeof bytes); }
};

} // namespace

bool ProxyCrypto::replaceUnreadableKey() const
{
    const QString moved = safefile::moveAside(m_keyFilePath, QStringLiteral("unreadable"));
    if (moved.isEmpty() || !makeKey())
        return false;
    m_notices.append(QString::fromStdString(translate("ProxyCrypto",
                                                 "The key file %1 had the wrong size and was renamed to %2. A new key "
                                                 "was made: passwords stored with the old key are lost; enter them "
                                                 "again."))
                         .arg(m_keyFilePath, moved));
    return true;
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
    std::string stored = proxycipher::encode(key.bytes, password);
    if (stored.empty())
        return std::nullopt;
    return stored;
}

std::string ProxyCrypto::decryptProxyPassword(const std::string &stored) const
{
    if (stored.size() / 2 < static_cast<std::size_t>(kIvSize))
        return std::string();
    KeyBuffer key;
    if (!readKey(key.bytes, false))
        return std::string();
    return proxycipher::decode(key.bytes, stored);
}


} // namespace vantor
