// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windows/WindowsSystemInfo.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <vector>

namespace vantor {

namespace {

QString withSeparator(QString folder)
{
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('\\');
    return folder;
}

} // namespace

QString WindowsSystemInfo::userName() const
{
    wchar_t name[257];
    DWORD size = 257;
    return GetUserNameW(name, &size) ? QString::fromWCharArray(name) : QString();
}

QString WindowsSystemInfo::computerName() const
{
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1];
    DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
    return GetComputerNameW(name, &size) ? QString::fromWCharArray(name, static_cast<qsizetype>(size)) : QString();
}

QString WindowsSystemInfo::programPath() const
{
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0)
            return QString();
        if (length < buffer.size())
            return QString::fromWCharArray(buffer.data(), static_cast<qsizetype>(length));
        buffer.resize(buffer.size() * 2);
    }
}

QString WindowsSystemInfo::programFolder() const
{
    const QString path = programPath();
    return path.left(path.lastIndexOf(QLatin1Char('\\')) + 1);
}

std::uint64_t WindowsSystemInfo::uptimeMs() const
{
    return GetTickCount64();
}

QString WindowsSystemInfo::localDataFolder() const
{
    PWSTR path = nullptr;
    QString folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &path)))
        folder = QString::fromWCharArray(path);
    CoTaskMemFree(path);
    return withSeparator(folder);
}

QString WindowsSystemInfo::windowsFolder() const
{
    wchar_t folder[MAX_PATH];
    const UINT length = GetWindowsDirectoryW(folder, MAX_PATH);
    return length > 0 && length < MAX_PATH ? withSeparator(QString::fromWCharArray(folder, length)) : QString();
}

} // namespace vantor
