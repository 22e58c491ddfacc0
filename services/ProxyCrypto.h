// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/SecretWipe.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>

namespace vantor {

// Encryption of the stored proxy password ("ProxyPwd").
//
// The password's bytes are padded with NUL bytes to the next multiple of 512
// (at least one NUL), encrypted with AES-256 in CBC mode and written as two
// upper-case hexadecimal digits per byte: 1,024 digits for every password
// shorter than 512 characters, the empty one included.
//
// Key and initialisation vector are made once per user from the system's
// secure random source and kept in a key file readable by the user alone:
// 48 raw bytes, the 32-byte key followed by the 16-byte vector. They are read
// for each operation, wiped from memory afterwards and never shown or logged.
class ProxyCrypto
{
public:
    static constexpr int kKeySize = 32;
    static constexpr int kIvSize = 16;

    explicit ProxyCrypto(QString keyFilePath = defaultKeyFilePath());

    // $XDG_CONFIG_HOME/vantor/proxy.key ($HOME/.config without the variable).
    static QString defaultKeyFilePath();

    // The text to store, or nothing when the key file cannot be made or read.
    // Makes the key file when there is none; a key file of the wrong size is
    // renamed to "proxy.key.unreadable-<date>-<time>" and replaced. A key
    // file that is a link, or in a folder of another user or open to others,
    // is not used.
    std::optional<std::string> encryptProxyPassword(const std::string &password) const;

    // The password: the decrypted bytes before the first NUL byte. Digits are
    // read in pairs from the start (an odd last digit is ignored, a character
    // that is no hexadecimal digit counts as 0); bytes after the last whole
    // 16-byte block are ignored. Empty when there is no key file or the text
    // holds no NUL byte.
    std::string decryptProxyPassword(const std::string &stored) const;

    // What the user must be told about the key file since the last call,
    // each once: a key that others could read was made private, a key of the
    // wrong size was replaced (stored passwords are lost), a key that is a
    // link or a key folder that others can change was refused.
    QStringList takeNotices() const;

private:
    bool readKey(unsigned char *keyAndIv, bool create) const;
    bool makeKey() const;
    // A key file of the wrong size is moved aside and a new key made, with a
    // notice saying that passwords stored with the old one are lost.
    bool replaceUnreadableKey() const;

    QString m_keyFilePath;
    mutable QStringList m_notices;
};

} // namespace vantor
