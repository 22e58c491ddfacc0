// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windows/WindowsProgramLauncher.h"

#include <QDir>

#include <windows.h>

#include <shellapi.h>

#include <vector>

namespace vantor {

namespace {

QString unquoted(const QString &program)
{
    if (program.size() >= 2 && program.startsWith(QLatin1Char('"')) && program.endsWith(QLatin1Char('"')))
        return program.mid(1, program.size() - 2);
    return program;
}

} // namespace

QString WindowsProgramLauncher::commandLine(const QString &program, const QString &parameters)
{
    QString line = QLatin1Char('"') + QDir::toNativeSeparators(unquoted(program)) + QLatin1Char('"');
    if (!parameters.isEmpty())
        line += QLatin1Char(' ') + parameters;
    return line;
}

bool WindowsProgramLauncher::startProgram(const QString &program, const QString &parameters)
{
    const QString path = QDir::toNativeSeparators(unquoted(program));
    if (path.isEmpty())
        return false;
    const std::wstring application = path.toStdWString();
    // CreateProcessW may write into the command line: a buffer of its own.
    std::wstring line = commandLine(program, parameters).toStdWString();
    std::vector<wchar_t> buffer(line.begin(), line.end());
    buffer.push_back(L'\0');
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process {};
    if (!CreateProcessW(application.c_str(), buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

bool WindowsProgramLauncher::open(const QString &target)
{
    if (target.isEmpty())
        return false;
    const std::wstring what = target.toStdWString();
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", what.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    if (result > 32)
        return true;
    reportOpenFailed(target, QStringLiteral("Windows has no program to open %1.").arg(target));
    return false;
}

} // namespace vantor
