// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windows/WindowsInstanceLock.h"

#include <windows.h>

namespace vantor {

WindowsInstanceLock::WindowsInstanceLock(const QString &userName, const QString &name)
    // A backslash would name a namespace: it cannot stand in the name.
    : m_name(QString(userName + name).replace(QLatin1Char('\\'), QLatin1Char('_')))
{
}

WindowsInstanceLock::~WindowsInstanceLock()
{
    release();
}

InstanceLock::State WindowsInstanceLock::tryAcquire()
{
    if (m_handle)
        return State::Acquired;
    const std::wstring name = m_name.toStdWString();
    HANDLE handle = CreateSemaphoreW(nullptr, 0, 1, name.c_str());
    if (!handle)
        return GetLastError() == ERROR_ACCESS_DENIED ? State::HeldByOther : State::Unavailable;
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(handle);
        return State::HeldByOther;
    }
    m_handle = handle;
    return State::Acquired;
}

void WindowsInstanceLock::release()
{
    if (m_handle) {
        CloseHandle(static_cast<HANDLE>(m_handle));
        m_handle = nullptr;
    }
}

} // namespace vantor
