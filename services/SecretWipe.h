// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstddef>
#include <string>

namespace vantor {

// Overwrites a secret (a password, its plain text) before its memory is
// given back, and empties it. In a header of its own: the update request's
// module (VersionRequest.cpp) uses it without the rest of the services.
inline void wipeSecret(std::string &secret)
{
    volatile char *p = secret.data();
    for (std::size_t i = 0; i < secret.size(); ++i)
        p[i] = 0;
    secret.clear();
}

inline void wipeSecret(QString &secret)
{
    secret.fill(QChar(0));
    secret.clear();
}

} // namespace vantor
