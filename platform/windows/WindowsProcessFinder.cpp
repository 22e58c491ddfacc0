// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windows/WindowsProcessFinder.h"

#include <windows.h>

#include <tlhelp32.h>

#include <vector>

namespace vantor {

namespace {

struct Handle {
    HANDLE h = nullptr;
    ~Handle()
    {
        if (h && h != INVALID_HANDLE_VALUE)
            CloseHandle(h);
    }
};

} // namespace

QString WindowsProcessFinder::processOwner(unsigned long processId)
{
    Handle process;
    process.h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (!process.h)
        return QString();
    Handle token;
    if (!OpenProcessToken(process.h, TOKEN_QUERY, &token.h))
        return QString();
    DWORD size = 0;
    GetTokenInformation(token.h, TokenUser, nullptr, 0, &size);
    if (size == 0)
        return QString();
    std::vector<unsigned char> buffer(size);
    if (!GetTokenInformation(token.h, TokenUser, buffer.data(), size, &size))
        return QString();
    const auto *user = reinterpret_cast<const TOKEN_USER *>(buffer.data());
    wchar_t name[256];
    wchar_t domain[256];
    DWORD nameSize = 256;
    DWORD domainSize = 256;
    SID_NAME_USE use;
    if (!LookupAccountSidW(nullptr, user->User.Sid, name, &nameSize, domain, &domainSize, &use))
        return QString();
    return QString::fromWCharArray(name, static_cast<qsizetype>(nameSize));
}

bool WindowsProcessFinder::isProcessRunning(const QString &exeName, const QString &userName, NameMatch nameMatch,
                                            OwnerMatch ownerMatch) const
{
    Handle snapshot;
    snapshot.h = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot.h == INVALID_HANDLE_VALUE)
        return false;
    PROCESSENTRY32W entry {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot.h, &entry); more; more = Process32NextW(snapshot.h, &entry)) {
        const QString name = QString::fromWCharArray(entry.szExeFile);
        // The owner is looked up only for processes whose name passes.
        if (!processMatches(name, QStringLiteral("?"), exeName, userName, nameMatch, OwnerMatch::Any))
            continue;
        if (processMatches(name, processOwner(entry.th32ProcessID), exeName, userName, nameMatch, ownerMatch))
            return true;
    }
    return false;
}

} // namespace vantor
