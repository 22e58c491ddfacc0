// SPDX-License-Identifier: GPL-3.0-or-later
// One of several processes writing the same registry file at the same time:
// regwriter FILE ID COUNT writes COUNT values of its own under
// "Software\Vantor\Concurrent" ("Writer<ID>Value<n>", strings and dwords in
// turn).
// Exits with 0 when every write succeeded.
#include "platform/registry/FileRegistryStore.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: regwriter FILE ID COUNT\n");
        return 2;
    }
    vantor::FileRegistryStore store(QString::fromLocal8Bit(argv[1]));
    const std::string key = "Software\\Vantor\\Concurrent";
    const int count = std::atoi(argv[3]);
    for (int n = 0; n < count; ++n) {
        const std::string name = std::string("Writer") + argv[2] + "Value" + std::to_string(n);
        const vantor::RegStatus status = n % 2 == 0
            ? store.writeString(key, name, "text " + std::to_string(n))
            : store.writeDword(key, name, static_cast<std::uint32_t>(n));
        if (status != vantor::RegStatus::Ok) {
            std::fprintf(stderr, "regwriter %s: write %d failed\n", argv[2], n);
            return 1;
        }
    }
    return 0;
}
