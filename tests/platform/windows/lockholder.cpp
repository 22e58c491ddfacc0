// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the instance lock USER NAME, says "held" or "busy", and keeps it
// until standard input ends or it is killed.
#include "platform/windows/WindowsInstanceLock.h"

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    vantor::WindowsInstanceLock lock(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    const bool held = lock.tryAcquire() == vantor::InstanceLock::State::Acquired;
    std::cout << (held ? "held" : "busy") << std::endl;
    std::string line;
    std::getline(std::cin, line);
    return held ? 0 : 1;
}
