// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// "Max core file size" of /proc/<pid>/limits: the soft limit, the hard limit
// and the unit ("0 unlimited bytes"); empty when it cannot be read.
inline QByteArray coreDumpLimits(qint64 pid)
{
    QFile limits(QStringLiteral("/proc/%1/limits").arg(pid));
    if (!limits.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : limits.readAll().split('\n'))
        if (line.startsWith("Max core file size"))
            return line.mid(18).simplified();
    return {};
}
