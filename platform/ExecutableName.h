// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>

namespace vantor {

// A suite program's executable file and process name on this system: the
// program name itself on Linux ("vantorc"), with ".exe" on Windows
// ("vantorc.exe").
inline QString executableFileName(const char *programName)
{
#ifdef _WIN32
    return QString::fromLatin1(programName) + QStringLiteral(".exe");
#else
    return QString::fromLatin1(programName);
#endif
}

// The program name in an executable's file name: without ".exe" (in any
// letter case) on Windows.
inline std::string programNameOf(const QString &fileName)
{
#ifdef _WIN32
    if (fileName.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        return fileName.chopped(4).toStdString();
#endif
    return fileName.toStdString();
}

} // namespace vantor
