// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SuitePrograms.h"

#include <QString>

#include <optional>

namespace vantor {

// What a program of the suite does first, before QApplication exists:
// answers "--help" and "--version" on standard output, and refuses to start
// without a display. Every program's main() starts with
//
//     if (const std::optional<int> done = ProgramStart::check(argc, argv, SuiteProgramId::Vantor))
//         return *done;
//
// so that these switches never reach the start-up code (which would hand
// them to, or replace, a running copy) and a missing display gives one
// line on standard error instead of Qt's abort.
class ProgramStart
{
public:
    // The exit status when the program is to end now: 0 after "--help" or
    // "--version" as the first argument, 1 when there is no display.
    // std::nullopt: go on with the normal start.
    static std::optional<int> check(int argc, char **argv, SuiteProgramId program);

    // The text "--help" prints for the program.
    static QString helpText(SuiteProgramId program);
    // "<executable> <version>" for the program file at path, the version from
    // its version note: major.minor.release, ".build" added when not 0.
    static QString versionLine(const QString &executable, const QString &path);
    // Whether Qt can find a display: QT_QPA_PLATFORM set (offscreen, xcb,
    // ...), a "-platform" argument, or DISPLAY or WAYLAND_DISPLAY set.
    static bool displayAvailable(int argc, char **argv);
    // The line printed on standard error without a display.
    static QString noDisplayMessage(const QString &executable);
};

} // namespace vantor
