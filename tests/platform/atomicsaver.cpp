// SPDX-License-Identifier: GPL-3.0-or-later
// Saves one file over and over, as a program that is killed in the middle of
// a save would: atomicsaver FILE COUNT SIZE writes COUNT versions of SIZE
// bytes each (version n is SIZE copies of the letter 'a' + n % 26).
// Prints "ready" once before the first save; exits with 0 when every save
// succeeded.
#include "platform/AtomicFile.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: atomicsaver FILE COUNT SIZE\n");
        return 2;
    }
    const int count = std::atoi(argv[2]);
    const std::size_t size = static_cast<std::size_t>(std::atol(argv[3]));
    std::printf("ready\n");
    std::fflush(stdout);
    for (int n = 0; n < count; ++n) {
        const std::string bytes(size, static_cast<char>('a' + n % 26));
        if (!vantor::writeFileAtomically(argv[1], bytes).ok) {
            std::fprintf(stderr, "atomicsaver: save %d failed\n", n);
            return 1;
        }
    }
    return 0;
}
