// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Settings.h"
#include "platform/registry/FileRegistryStore.h"
#include "platform/registry/RegistrySettingsKey.h"
#include "tests/support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>

// What the end-to-end tests of the real tray launcher share: a throw-away
// profile with an installation, the Tera Term stand-in recording its runs,
// the launcher process with its trace, and the settings as the programs see
// them.
namespace vantor::testsupport {

// One running vantor; its standard error (its diagnostic lines) collected as
// it comes. Killed when it goes, if still running.
class TrayProcess
{
public:
    explicit TrayProcess(const QString &program) { m_process.setProgram(program); }
    ~TrayProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    TrayProcess(const TrayProcess &) = delete;
    TrayProcess &operator=(const TrayProcess &) = delete;

    void start(const QStringList &arguments = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("vantor.*.debug=true"));
        m_process.setProcessEnvironment(env);
        m_process.setArguments(arguments);
        QObject::connect(&m_process, &QProcess::readyReadStandardError,
                         [this] { m_trace += QString::fromLocal8Bit(m_process.readAllStandardError()); });
        m_process.start();
    }
    bool hasLine(const QString &line) const { return m_trace.contains(QStringLiteral("vantor: ") + line + u'\n'); }
    int count(const QString &line) const { return m_trace.count(QStringLiteral("vantor: ") + line + u'\n'); }
    const QString &trace() const { return m_trace; }
    QProcess &process() { return m_process; }

private:
    QProcess m_process;
    QString m_trace;
};

// A resident launcher; it ends as on a logout.
class ResidentLauncher : public TrayProcess
{
public:
    using TrayProcess::TrayProcess;
    ~ResidentLauncher() { stop(); }
    void stop()
    {
        if (process().state() == QProcess::NotRunning)
            return;
        process().terminate();
        if (!process().waitForFinished(10000)) {
            process().kill();
            process().waitForFinished(5000);
        }
    }
};

// The runs the stand-in recorded (VANTOR_STANDIN_RECORD), oldest first.
inline QList<QJsonObject> recordedRuns(const QString &path)
{
    QList<QJsonObject> runs;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return runs;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (!line.trimmed().isEmpty())
            runs << QJsonDocument::fromJson(line).object();
    }
    return runs;
}

// The profile of the test and of every process it starts, in dir: home,
// settings, data and runtime folders; an installation in "inst" (the
// launcher from trayProgram, stand-ins for its three siblings); the Tera Term
// stand-in as tt/teraTermName beside its configuration, recording into
// runsFile. Returns the path of the installed launcher, empty on failure.
inline QString prepareTrayProfile(const QTemporaryDir &dir, const QString &trayProgram, const QString &standIn,
                                  const QString &teraTermName, const QString &iniName, const QString &runsFile)
{
    for (const char *name : {"home", "config", "data", "runtime", "inst", "tt"})
        if (!QDir().mkpath(dir.filePath(QLatin1String(name))))
            return {};
    QFile::setPermissions(dir.filePath(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", QFile::encodeName(dir.filePath(QStringLiteral("home"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.filePath(QStringLiteral("runtime"))));
    qputenv("VANTOR_STANDIN_RECORD", QFile::encodeName(runsFile));
    const QString vantor = dir.filePath(QStringLiteral("inst/vantor"));
    const QString teraTerm = dir.filePath(QStringLiteral("tt/") + teraTermName);
    const auto executable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    if (!QFile::copy(trayProgram, vantor) || !QFile::setPermissions(vantor, executable)
        || !QFile::copy(standIn, teraTerm) || !QFile::setPermissions(teraTerm, executable))
        return {};
    for (const char *sibling : {"vantorc", "vantori", "vantorv"})
        if (!writeFile(dir.filePath(QStringLiteral("inst/") + QLatin1String(sibling)), "#!/bin/sh\nexit 0\n",
                       kExecutableFile))
            return {};
    if (!writeFile(dir.filePath(QStringLiteral("tt/") + iniName),
                   "[Tera Term]\r\nVTColor=255,255,255,0,0,0\r\nBGEnable=on\r\n"))
        return {};
    return vantor;
}

// The settings key as the programs see it (XDG_CONFIG_HOME).
inline bool setSuiteSetting(const char *name, const QString &value)
{
    FileRegistryStore store;
    RegistrySettingsKey key(store);
    return writeSettingString(key, name, QFile::encodeName(value).toStdString());
}
inline bool setSuiteDword(const char *name, std::uint32_t value)
{
    FileRegistryStore store;
    RegistrySettingsKey key(store);
    return key.writeDword(name, value);
}
inline QString suiteSetting(const char *name)
{
    FileRegistryStore store;
    RegistrySettingsKey key(store);
    return QFile::decodeName(QByteArray::fromStdString(readSettingString(key, name)));
}
inline std::uint32_t suiteDword(const char *name)
{
    FileRegistryStore store;
    RegistrySettingsKey key(store);
    std::uint32_t value = 0;
    key.readDword(name, value);
    return value;
}

} // namespace vantor::testsupport
