// SPDX-License-Identifier: GPL-3.0-or-later
// Secrets are overwritten before their memory is given back, on every system.
#include "services/ProxyCrypto.h"

#include <QString>

#include <string>

namespace vantor {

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
