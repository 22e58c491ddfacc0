// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

namespace vantor {

// Starts this test again under "xvfb-run -a" on the xcb platform. Returns
// in the restarted copy, and also when xvfb-run cannot be started: the tests
// then skip for want of an X display.
inline void reexecUnderXvfb(int argc, char **argv)
{
    static const char kMarker[] = "VANTOR_TEST_PRIVATE_X";
    if (std::getenv(kMarker))
        return;
    ::setenv(kMarker, "1", 1);
    char self[4096] = {};
    if (::readlink("/proc/self/exe", self, sizeof self - 1) <= 0)
        return;
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    const std::string previous = platform ? platform : "";
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    char runner[] = "xvfb-run";
    char automatic[] = "-a";
    std::vector<char *> args{runner, automatic, self};
    for (int i = 1; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);
    ::execvp(runner, args.data());
    std::perror("xvfb-run");
    if (platform)
        ::setenv("QT_QPA_PLATFORM", previous.c_str(), 1);
    else
        ::unsetenv("QT_QPA_PLATFORM");
}

} // namespace vantor
