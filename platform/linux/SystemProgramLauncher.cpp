// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/SystemProgramLauncher.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace vantor {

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

QString SystemProgramLauncher::openFailedMessage(const QString &target)
{
    const QString scheme = urlForTarget(target).scheme();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return QStringLiteral("Cannot open the web page ") + target +
               QStringLiteral("\r\rNo web browser is installed. Install one, or name it in the BROWSER "
                              "environment variable, then try again.");
    return QStringLiteral("Cannot open ") + target +
           QStringLiteral("\r\rNo program that opens it is installed.");
}

bool SystemProgramLauncher::open(const QString &target)
{
    const QUrl url = urlForTarget(target);
    const bool opened = url.isValid() && openUrl(url);
    if (!opened)
        reportOpenFailed(target, openFailedMessage(target));
    return opened;
}

bool SystemProgramLauncher::openUrl(const QUrl &url)
{
    // QDesktopServices hands the address to xdg-open and reports success
    // before it has tried: xdg-open's own answer tells whether anything
    // could open it.
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty())
        return QDesktopServices::openUrl(url);
    auto *process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProgram(xdgOpen);
    process->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    process->start();
    if (!process->waitForStarted(kOpenVerdictMs)) {
        delete process;
        return false;
    }
    // The event loop runs meanwhile; most answers come within milliseconds.
    QEventLoop wait;
    QObject::connect(process, &QProcess::finished, &wait, &QEventLoop::quit);
    QTimer::singleShot(kOpenVerdictMs, &wait, &QEventLoop::quit);
    wait.exec();
    if (process->state() != QProcess::NotRunning) {
        // Still at work (a browser run in the foreground): it has found a
        // program. The object is left to the process's end, so that the
        // program is never killed, also when this one exits first.
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return true;
    }
    const bool opened = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    delete process;
    return opened;
}

bool SystemProgramLauncher::hasTool(const QString &name) const
{
    return !name.contains(u'/') && !QStandardPaths::findExecutable(name).isEmpty();
}

ProgramLauncher::ToolRun SystemProgramLauncher::runTool(const QString &name, const QStringList &arguments,
                                                        int timeoutMs)
{
    ToolRun run;
    // Only a name looked up on the search path: never a path from outside.
    const QString path = name.contains(u'/') ? QString() : QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        return run;
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    // Tools answer in their own words; their output is read in C locale.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(environment);
    process.start(path, arguments);
    if (!process.waitForStarted(timeoutMs))
        return run;
    run.started = true;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return run;
    }
    run.finished = process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.output = process.readAllStandardOutput();
    return run;
}

} // namespace vantor
