// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of the safe-file helpers that are the same on every system.
#include "platform/SafeFile.h"

#include <QSet>

#include <cstdio>

namespace vantor::safefile {

void warnOnce(const QString &folder, const QString &message)
{
    static QSet<QString> told;
    if (told.contains(folder))
        return;
    told.insert(folder);
    QString text = message;
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

QByteArray bytesOf(const FileReadResult &read)
{
    if (!read.ok())
        return {};
    return QByteArray(read.bytes.data(), static_cast<qsizetype>(read.bytes.size()));
}

} // namespace vantor::safefile
