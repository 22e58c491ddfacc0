// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace vantor::test {

// GNOME Keyring's secret service, unlocked, on the test's private session
// bus (see PrivateSessionBus.h), with its keyring files in a folder of its
// own: the real store the suite's logins live in, and nothing of the user's.
class PrivateKeyring
{
public:
    // Starts the daemon; false (with error()) when it cannot.
    bool start()
    {
        if (!m_home.isValid()) {
            m_error = QStringLiteral("no temporary folder");
            return false;
        }
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("data"))));
        QDir().mkpath(m_home.filePath(QStringLiteral("data")));
        QProcess daemon;
        daemon.start(QStringLiteral("gnome-keyring-daemon"),
                     {QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
        if (!daemon.waitForStarted(10000)) {
            m_error = QStringLiteral("gnome-keyring-daemon does not start: ") + daemon.errorString();
            return false;
        }
        daemon.write("test-keyring-password");
        daemon.closeWriteChannel();
        if (!daemon.waitForFinished(20000) || daemon.exitCode() != 0) {
            m_error = QStringLiteral("gnome-keyring-daemon --unlock failed: ") +
                      QString::fromLocal8Bit(daemon.readAllStandardError());
            return false;
        }
        for (const QByteArray &line : daemon.readAllStandardOutput().split('\n')) {
            const qsizetype eq = line.indexOf('=');
            if (eq > 0)
                qputenv(line.left(eq).constData(), line.mid(eq + 1));
        }
        return true;
    }

    QString error() const { return m_error; }
    // Where the keyring files are: no secret may lie anywhere else.
    QString dataFolder() const { return m_home.filePath(QStringLiteral("data")); }

private:
    QTemporaryDir m_home;
    QString m_error;
};

} // namespace vantor::test
