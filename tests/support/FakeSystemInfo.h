// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SystemInfo.h"

namespace vantor {

// SystemInfo with values a test sets; nothing is read from the system.
class FakeSystemInfo : public SystemInfo
{
public:
    // The getters read the fields at each call, so a value the test changes between two calls is
    // seen by the code under test at the next one.
    QString userName() const override { return m_userName; }
    QString computerName() const override { return m_computerName; }
    QString programPath() const override { return m_programPath; }
    QString programFolder() const override { return m_programFolder; }
    // The clock stands still at 0 until setUptimeMs() is called; a test lets time pass by setting
    // a larger value.
    std::uint64_t uptimeMs() const override { return m_uptimeMs; }
    QString localDataFolder() const override { return m_localDataFolder; }
    QString windowsFolder() const override { return m_windowsFolder; }

    void setUserName(const QString &name) { m_userName = name; }
    void setComputerName(const QString &name) { m_computerName = name; }
    // Path and folder are independent fields: changing one leaves the other as it was, so a test
    // that moves the program sets both.
    void setProgramPath(const QString &path) { m_programPath = path; }
    void setProgramFolder(const QString &folder) { m_programFolder = folder; }
    void setUptimeMs(std::uint64_t ms) { m_uptimeMs = ms; }
    void setLocalDataFolder(const QString &folder) { m_localDataFolder = folder; }
    void setWindowsFolder(const QString &folder) { m_windowsFolder = folder; }

private:
    QString m_userName = QStringLiteral("tester");
    QString m_computerName = QStringLiteral("TESTHOST");
    QString m_programPath = QStringLiteral("/opt/vantor/vantor");
    // Ends with a slash, as does the default of m_windowsFolder.
    QString m_programFolder = QStringLiteral("/opt/vantor/");
    std::uint64_t m_uptimeMs = 0;
    // A null string until a test sets it.
    QString m_localDataFolder;
    QString m_windowsFolder = QStringLiteral("/etc/");
};

} // namespace vantor
