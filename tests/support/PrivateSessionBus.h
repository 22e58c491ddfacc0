// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <unistd.h>

namespace vantor::test {

// Starts this test again inside a session bus of its own (dbus-run-session),
// so that it never talks to the user's desktop bus, whether run by ctest or
// by hand. Returns only in the re-started copy; exits when the start fails.
inline void ReexecOnPrivateSessionBus(int argc, char **argv)
{
    static const char kMarker[] = "VANTOR_TEST_PRIVATE_BUS";
    if (std::getenv(kMarker))
        return;
    ::setenv(kMarker, "1", 1);
    // Resolved here: inside dbus-run-session "/proc/self/exe" is that program.
    char self[4096] = {};
    if (::readlink("/proc/self/exe", self, sizeof self - 1) <= 0) {
        std::perror("/proc/self/exe");
        std::exit(127);
    }
    char runner[] = "dbus-run-session";
    char separator[] = "--";
    std::vector<char *> args{runner, separator, self};
    for (int i = 1; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);
    ::execvp(runner, args.data());
    std::perror("dbus-run-session");
    std::exit(127);
}

} // namespace vantor::test

// main() of a QtTest class that runs on a session bus of its own; App is the
// application class (QCoreApplication, QApplication).
#define VANTOR_TEST_MAIN_ON_PRIVATE_BUS(TestClass, App)                                                          \
    int main(int argc, char **argv)                                                                              \
    {                                                                                                            \
        vantor::test::ReexecOnPrivateSessionBus(argc, argv);                                                     \
        App app(argc, argv);                                                                                     \
        TestClass test;                                                                                          \
        return QTest::qExec(&test, argc, argv);                                                                  \
    }
