// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the texts of desktop entries and mimeapps.list: the
// Exec argument of the launcher path, the string escapes of values, and the
// reading of a value from a file. Input: launcher path NUL value NUL file.
// An absolute path written into an Exec line reads back, by the Exec rules,
// as that one argument; an escaped value unescapes to itself and is read
// back from a file holding it; reading any file gives at most as many
// characters as the file has.
//
//   build-fuzz/fuzz/fuzz_desktopentry -max_total_time=600 NEW_DIR fuzz/corpus/desktopentry
#include "fuzz/FuzzSupport.h"
#include "platform/linux/DesktopEntryText.h"

#include <QStringList>

#include <optional>

using namespace vantor;
using vantor::fuzz::require;

namespace {

// The arguments of an Exec value (already unescaped) by the Desktop Entry
// rules: blanks separate; a quoted argument takes \" \` \$ \\ as the
// character; reserved characters only inside quotes; %% is one %.
std::optional<QStringList> execArguments(const QString &line)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QStringList out;
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (i < n) {
        if (line[i] == u' ') {
            ++i;
            continue;
        }
        QString raw;
        if (line[i] == u'"') {
            ++i;
            for (;;) {
                if (i == n)
                    return std::nullopt;
                const QChar c = line[i++];
                if (c == u'"')
                    break;
                if (c == u'\\') {
                    if (i == n || !QStringLiteral("\"`$\\").contains(line[i]))
                        return std::nullopt;
                    raw += line[i++];
                    continue;
                }
                if (c == u'`' || c == u'$')
                    return std::nullopt;
                raw += c;
            }
            if (i < n && line[i] != u' ')
                return std::nullopt;
        } else {
            while (i < n && line[i] != u' ') {
                if (reserved.contains(line[i]))
                    return std::nullopt;
                raw += line[i++];
            }
        }
        QString arg;
        for (qsizetype k = 0; k < raw.size(); ++k) {
            arg += raw[k];
            if (raw[k] == u'%' && k + 1 < raw.size() && raw[k + 1] == u'%')
                ++k;
        }
        out << arg;
    }
    return out;
}

bool trimsAway(const QString &text)
{
    return !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Pieces pieces(data, size);
    const std::string_view pathBytes = pieces.next();
    const std::string_view valueBytes = pieces.next();
    const QByteArray file(reinterpret_cast<const char *>(data) + (size - pieces.rest().size()),
                          static_cast<qsizetype>(pieces.rest().size()));

    // The launcher's path (absolute: the program folder's) in the Exec line.
    const QString path = QLatin1Char('/') + QString::fromUtf8(pathBytes.data(), static_cast<qsizetype>(pathBytes.size()));
    const QString exec = desktopentry::escapeValue(desktopentry::execArgument(path) + QStringLiteral(" -startup"));
    const QByteArray entry = "[Desktop Entry]\nType=Application\nExec=" + exec.toUtf8() + "\n" + file;
    const std::optional<QStringList> args = execArguments(desktopentry::entryValue(entry, QStringLiteral("Exec")));
    require(args && *args == QStringList({path, QStringLiteral("-startup")}));

    // Any value: the escapes round-trip, and a file holding it gives it back.
    const QString value = QString::fromUtf8(valueBytes.data(), static_cast<qsizetype>(valueBytes.size()));
    const QString escaped = desktopentry::escapeValue(value);
    require(desktopentry::unescapeValue(escaped) == value);
    require(!escaped.contains(u'\n') && !escaped.contains(u'\r'));
    if (!trimsAway(value)) {
        const QByteArray list = "[Default Applications]\napplication/x-vantor-vxf=" + escaped.toUtf8() + "\n" + file;
        const QString read = desktopentry::entryValue(list, QStringLiteral("application/x-vantor-vxf"),
                                                      QLatin1String("[Default Applications]"));
        require(read == value);
    }

    // The file alone, as a desktop entry and as mimeapps.list.
    const QString unescaped = desktopentry::unescapeValue(QString::fromUtf8(file));
    require(unescaped.size() <= QString::fromUtf8(file).size());
    for (const QString &key : {QStringLiteral("Exec"), QStringLiteral("Hidden"), QStringLiteral("application/x-vantor-vxf")}) {
        const QString read = desktopentry::entryValue(file, key);
        require(read.size() <= file.size());
        const QString chosen = desktopentry::entryValue(file, key, QLatin1String("[Default Applications]"));
        require(chosen.size() <= file.size());
        (void)chosen.split(u';', Qt::SkipEmptyParts).value(0).trimmed();
    }
    return 0;
}
