// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ProgramLauncher.h"

namespace vantor {

// Programs start with CreateProcessW and the parameter string exactly as
// given (Windows paths stay Windows paths); addresses, documents and folders
// open with ShellExecuteW and the verb "open".
class WindowsProgramLauncher : public ProgramLauncher
{
public:
    bool startProgram(const QString &program, const QString &parameters) override;
    bool open(const QString &target) override;

    // The command line CreateProcessW gets: the program in double quotes,
    // then the parameters.
    static QString commandLine(const QString &program, const QString &parameters);
};

} // namespace vantor
