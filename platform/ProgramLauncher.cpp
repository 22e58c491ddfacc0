// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProgramLauncher.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace vantor {

QStringList splitWindowsParameters(const QString &parameters)
{
    QStringList arguments;
    QString current;
    bool inArgument = false;
    bool quoted = false;
    const qsizetype n = parameters.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = parameters.at(i);
        if ((c == u' ' || c == u'\t') && !quoted) {
            if (inArgument) {
                arguments.append(current);
                current.clear();
                inArgument = false;
            }
            ++i;
            continue;
        }
        inArgument = true;
        if (c == u'\\') {
            qsizetype end = i;
            while (end < n && parameters.at(end) == u'\\')
                ++end;
            const qsizetype count = end - i;
            if (end < n && parameters.at(end) == u'"') {
                current.append(QString(count / 2, u'\\'));
                if (count % 2 == 1) {
                    current.append(u'"');
                    ++end;
                }
                // With an even count the quote itself is handled next round.
            } else {
                current.append(QString(count, u'\\'));
            }
            i = end;
            continue;
        }
        if (c == u'"') {
            if (quoted && i + 1 < n && parameters.at(i + 1) == u'"') {
                current.append(u'"');
                i += 2;
                continue;
            }
            quoted = !quoted;
            ++i;
            continue;
        }
        current.append(c);
        ++i;
    }
    if (inArgument)
        arguments.append(current);
    return arguments;
}

QString winePath(const QString &path)
{
    if (!path.startsWith(u'/'))
        return path;
    QString windows = path;
    windows.replace(u'/', u'\\');
    return QStringLiteral("Z:") + windows;
}

QStringList wineArguments(const QStringList &arguments)
{
    static const QString switches[] = {QStringLiteral("/F="), QStringLiteral("/M="),
                                       QStringLiteral("/L=")};
    QStringList result;
    result.reserve(arguments.size());
    for (const QString &argument : arguments) {
        QString mapped = argument;
        for (const QString &sw : switches) {
            if (argument.startsWith(sw, Qt::CaseInsensitive)) {
                mapped = argument.left(sw.size()) + winePath(argument.mid(sw.size()));
                break;
            }
        }
        result.append(mapped);
    }
    return result;
}

namespace {

QString unquotedProgram(const QString &program)
{
    const QString trimmed = program.trimmed();
    if (trimmed.size() >= 2 && trimmed.startsWith(u'"') && trimmed.endsWith(u'"'))
        return trimmed.mid(1, trimmed.size() - 2);
    return trimmed;
}

bool isWindowsExecutable(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(2) == "MZ";
}

} // namespace

QStringList SystemProgramLauncher::commandFor(const QString &program,
                                              const QString &parameters) const
{
    const QString path = unquotedProgram(program);
    if (path.isEmpty())
        return {};
    const QStringList arguments = splitWindowsParameters(parameters);
    if (isWindowsExecutable(path)) {
        const QString wine = QStandardPaths::findExecutable(QStringLiteral("wine"));
        if (wine.isEmpty())
            return {};
        return QStringList{wine, path} + wineArguments(arguments);
    }
    return QStringList{path} + arguments;
}

bool SystemProgramLauncher::startProgram(const QString &program, const QString &parameters)
{
    const QStringList command = commandFor(program, parameters);
    if (command.isEmpty())
        return false;
    return QProcess::startDetached(command.first(), command.mid(1));
}

QUrl urlForTarget(const QString &target)
{
    if (target.isEmpty())
        return {};
    // A scheme of one letter is a Windows drive ("C:\..."), not an address.
    const QUrl url(target, QUrl::StrictMode);
    if (!target.startsWith(u'/') && url.isValid() && url.scheme().size() > 1)
        return url;
    return QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
}

bool SystemProgramLauncher::open(const QString &target)
{
    const QUrl url = urlForTarget(target);
    return url.isValid() && QDesktopServices::openUrl(url);
}

bool RecordingProgramLauncher::startProgram(const QString &program, const QString &parameters)
{
    m_starts.append({program, parameters});
    return m_result;
}

bool RecordingProgramLauncher::open(const QString &target)
{
    m_opened.append(target);
    return m_result;
}

void RecordingProgramLauncher::clear()
{
    m_starts.clear();
    m_opened.clear();
}

} // namespace vantor
