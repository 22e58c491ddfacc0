// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace vantor {

// A real HTTP proxy for tests: tinyproxy on 127.0.0.1 with basic
// authentication, in the foreground, ended with the object.
class TinyProxy
{
public:
    ~TinyProxy();

    // The tinyproxy program, or empty when it is not installed.
    static QString program();

    // Starts it for one user and password; true once it accepts connections.
    bool start(const QString &user, const QString &password);
    quint16 port() const { return m_port; }
    QString log() const;

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
};

} // namespace vantor
