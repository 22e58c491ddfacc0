// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace vantor::testsupport {

struct FinishedProcess {
    int exitCode = -1; // -1: did not start, did not end in time, or crashed
    QByteArray out;
    QByteArray err;
};

// Runs a program to its end, fed `input` on standard input; its environment
// is the process's as set up by the caller.
inline FinishedProcess runToEnd(QProcess &process, const QString &program, const QStringList &arguments,
                                const QByteArray &input = {}, int msecs = 60000)
{
    FinishedProcess result;
    process.start(program, arguments);
    if (!process.waitForStarted(30000))
        return result;
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(msecs)) {
        process.kill();
        process.waitForFinished(10000);
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

} // namespace vantor::testsupport
