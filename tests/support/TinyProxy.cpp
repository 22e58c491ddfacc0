// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/TinyProxy.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QHostAddress>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace vantor {

// Runs a tinyproxy process whose configuration, pid file and log all lie in a temporary folder
// owned by the object. start() finds the program, picks a port, writes the configuration, launches
// the process and then polls until a connection succeeds. The destructor asks the process to end
// and kills it if it has not done so within three seconds.
TinyProxy::~TinyProxy()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
}

QString TinyProxy::program()
{
    QString found = QStandardPaths::findExecutable(QStringLiteral("tinyproxy"));
    // The search path comes first; the fixed folders help where /usr/sbin is not on it.
    if (found.isEmpty())
        found = QStandardPaths::findExecutable(QStringLiteral("tinyproxy"), {QStringLiteral("/usr/sbin"),
                                                                            QStringLiteral("/usr/bin")});
    return found;
}

bool TinyProxy::start(const QString &user, const QString &password)
{
    const QString binary = program();
    if (binary.isEmpty() || !m_dir.isValid())
        return false;
    // A free port: taken from the system and given back at once.
    {
        // The inner block ends the probe's life, which closes its socket and frees the port for
        // the proxy to bind.
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0))
            return false;
        m_port = probe.serverPort();
    }
    const QString config = m_dir.filePath(QStringLiteral("tinyproxy.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The port fills %1 first; the other three go in together in one call, so a password
    // containing "%4" is not itself replaced by the pid file path.
    file.write(QStringLiteral("Port %1\nListen 127.0.0.1\nTimeout 30\nMaxClients 20\nAllow 127.0.0.1\n"
                              "BasicAuth %2 %3\nLogLevel Info\nPidFile \"%4\"\n")
                   .arg(m_port)
                   .arg(user, password, m_dir.filePath(QStringLiteral("tinyproxy.pid")))
                   .toUtf8());
    // Closing flushes the text to disk before the proxy reads it.
    file.close();
    // Error output joins standard output, so log() returns both.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setStandardOutputFile(m_dir.filePath(QStringLiteral("tinyproxy.log")));
    // With -d the proxy stays in the foreground, so m_process is the proxy itself and the
    // destructor's terminate() reaches it.
    m_process.start(binary, {QStringLiteral("-d"), QStringLiteral("-c"), config});
    if (!m_process.waitForStarted(5000))
        return false;
    // A started process need not be listening yet, so connections are tried for about five
    // seconds.
    const QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, m_port);
        if (socket.waitForConnected(200))
            return true;
        // A proxy that has already exited will not accept later, so the wait ends early.
        if (m_process.state() == QProcess::NotRunning)
            return false;
        // A refused connection fails at once; the pause keeps the loop from spinning.
        QThread::msleep(50);
    }
    // The process may still be running here; the destructor ends it.
    return false;
}

QString TinyProxy::log() const
{
    QFile file(const_cast<QTemporaryDir &>(m_dir).filePath(QStringLiteral("tinyproxy.log")));
    // Gives an empty string when the log cannot be opened, for example before start().
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace vantor
