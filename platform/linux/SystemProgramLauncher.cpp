// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/SystemProgramLauncher.h"

#include "core/Translate.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace vantor {

// Starts programs, opens files and addresses, and runs command-line tools. A program line becomes
// a command list, with Wine put in front of a Windows executable and its file switches turned into
// Wine paths, and is started detached. A target to open becomes a URL for xdg-open, whose failure
// is told later through a handler. Tools are looked up by bare name and run either blocking or
// through the event loop, both filling the same kind of result. An empty command, path or URL
// tells the next step that it cannot go on.
QString winePath(const QString &path)
{
    if (!path.startsWith(u'/'))
        return path;
    QString windows = path;
    windows.replace(u'/', u'\\');
    // Wine maps drive Z: to the root folder by default: "/tmp/a.ini" becomes "Z:\tmp\a.ini".
    return QStringLiteral("Z:") + windows;
}

// Maps the path behind a known switch and keeps the switch as typed: "/f=/tmp/a.ini" becomes
// "/f=Z:\tmp\a.ini". An argument without one of these switches passes unchanged, even
// "/tmp/a.ini", since a leading slash may just as well begin a Windows switch.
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
    // The size test keeps a lone quote from counting as both the opening and the closing one. Two
    // quotes with nothing between them give an empty path, which commandFor refuses.
    if (trimmed.size() >= 2 && trimmed.startsWith(u'"') && trimmed.endsWith(u'"'))
        return trimmed.mid(1, trimmed.size() - 2);
    return trimmed;
}

// Goes by the first two bytes, not the file's extension. A file that cannot be opened counts as
// not Windows, so a bare command name not found in the current folder takes the native route.
bool isWindowsExecutable(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(2) == "MZ";
}

} // namespace

// The first entry is the program to run, the rest its arguments. The list is empty when no program
// is named or when a Windows executable meets a system without Wine.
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
    // Detached, the program lives on after this one exits; true says that it started, not how it
    // ended.
    return QProcess::startDetached(command.first(), command.mid(1));
}

QUrl urlForTarget(const QString &target)
{
    if (target.isEmpty())
        return {};
    // A scheme of one letter is a Windows drive ("C:\..."), not an address.
    const QUrl url(target, QUrl::StrictMode);
    // A relative name such as "notes.txt" has no scheme, so it falls through and is made absolute
    // against the current folder.
    if (!target.startsWith(u'/') && url.isValid() && url.scheme().size() > 1)
        return url;
    return QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
}

// Chooses the text by the same URL that open() uses. It must work without a launcher object,
// because openUrl's failure handler calls it and captures none.
QString SystemProgramLauncher::openFailedMessage(const QString &target)
{
    const QString scheme = urlForTarget(target).scheme();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return QString::fromStdString(translate("ProgramLauncher", "Cannot open the web page %1")).arg(target)
            + QStringLiteral("\r\r")
            + QString::fromStdString(translate("ProgramLauncher", "No web browser is installed. Install one, or name it in the "
                                                             "BROWSER environment variable, then try again."));
    return QString::fromStdString(translate("ProgramLauncher", "Cannot open %1")).arg(target) + QStringLiteral("\r\r")
        + QString::fromStdString(translate("ProgramLauncher", "No program that opens it is installed."));
}

bool SystemProgramLauncher::open(const QString &target)
{
    const QUrl url = urlForTarget(target);
    // An invalid URL, as from an empty target, fails at once and is reported below. Once xdg-open
    // is being started openUrl returns true, so a later failure is reported by its handler alone
    // and not twice.
    const bool started = url.isValid() && openUrl(url, target);
    if (!started)
        reportOpenFailed(target, openFailedMessage(target));
    return started;
}

bool SystemProgramLauncher::openUrl(const QUrl &url, const QString &target)
{
    // QDesktopServices hands the address to xdg-open and reports success
    // before it has tried: xdg-open's own answer tells whether anything
    // could open it. It comes through the process's signals, usually within
    // milliseconds, and a failure is told then; the program goes on meanwhile.
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty())
        return QDesktopServices::openUrl(url);
    auto *process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProgram(xdgOpen);
    process->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    // A browser run in the foreground keeps xdg-open at work: it has found
    // a program. The object is left to the process's end, so that the
    // program is never killed, also when this one exits first.
    const OpenFailedHandler told = openFailedHandler();
    // Holds copies of the handler and the target, so it still works if the launcher is gone by the
    // time xdg-open answers.
    const auto fail = [process, told, target] {
        process->deleteLater();
        if (told)
            told(target, openFailedMessage(target));
    };
    QObject::connect(process, &QProcess::errorOccurred, process, [fail](QProcess::ProcessError error) {
        // A process that never started emits no finished signal, so this case is told here. A
        // crash emits both signals and is left to the one below.
        if (error == QProcess::FailedToStart)
            fail();
    });
    QObject::connect(process, &QProcess::finished, process,
                     [process, fail](int exitCode, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || exitCode != 0)
                             fail();
                         else
                             process->deleteLater();
                     });
    // Started after the connections, so that an early failure is not missed.
    process->start();
    return true;
}

bool SystemProgramLauncher::hasTool(const QString &name) const
{
    return !name.contains(u'/') && !QStandardPaths::findExecutable(name).isEmpty();
}

namespace {

// Only a name looked up on the search path: never a path from outside.
QString toolPath(const QString &name)
{
    return name.contains(u'/') ? QString() : QStandardPaths::findExecutable(name);
}

void prepareTool(QProcess &process)
{
    // Keeps error text out of the standard output that callers read.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    // Tools answer in their own words; their output is read in C locale.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL overrides LANG and the other LC_ variables.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(environment);
}

} // namespace

// Blocks the caller. The limit counts once for the start and again for the run, and a killed tool
// gets one more second to end: with 5000 the call may take about 11 seconds.
ProgramLauncher::ToolRun SystemProgramLauncher::runTool(const QString &name, const QStringList &arguments,
                                                        int timeoutMs)
{
    ToolRun run;
    const QString path = toolPath(name);
    if (path.isEmpty())
        return run;
    QProcess process;
    prepareTool(process);
    process.start(path, arguments);
    if (!process.waitForStarted(timeoutMs))
        return run;
    run.started = true;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return run;
    }
    // A crashed tool has started but not finished; its exit code and output are still filled in,
    // so finished must be checked first.
    run.finished = process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.output = process.readAllStandardOutput();
    return run;
}

// Returns at once and reports through done, which needs a running event loop in this thread.
void SystemProgramLauncher::startTool(const QString &name, const QStringList &arguments, int timeoutMs,
                                      QObject *context, ToolDone done)
{
    const QString path = toolPath(name);
    if (path.isEmpty()) {
        ProgramLauncher::startTool(name, arguments, timeoutMs, context, std::move(done));
        return;
    }
    // As the context's child, the process is destroyed, and so killed, together with it.
    auto *process = new QProcess(context);
    prepareTool(*process);
    // Owned by the process, so the timer cannot fire once the process is gone.
    auto *limit = new QTimer(process);
    limit->setSingleShot(true);
    struct State {
        ToolRun run;
        bool timedOut = false;
        bool delivered = false;
        ToolDone done;
    };
    // Shared by the handlers below, so that they see one result and one delivered flag.
    auto state = std::make_shared<State>();
    state->done = std::move(done);
    // A process killed because its context goes reports to nobody.
    const auto deliver = [process, state, guard = QPointer<QObject>(context)] {
        if (state->delivered || !guard)
            return;
        state->delivered = true;
        // Deletion waits for the event loop, because this runs inside one of the process's own
        // signals.
        process->deleteLater();
        state->done(state->run);
    };
    QObject::connect(process, &QProcess::started, process, [state] { state->run.started = true; });
    QObject::connect(process, &QProcess::errorOccurred, process, [deliver, state](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            deliver();
    });
    QObject::connect(process, &QProcess::finished, process,
                     [process, state, deliver](int exitCode, QProcess::ExitStatus status) {
                         // After a timeout the result keeps started true and finished false,
                         // without output or exit code.
                         if (!state->timedOut) {
                             state->run.finished = status == QProcess::NormalExit;
                             state->run.exitCode = exitCode;
                             state->run.output = process->readAllStandardOutput();
                         }
                         deliver();
                     });
    // A tool still running at the limit is killed; it counts as not finished.
    QObject::connect(limit, &QTimer::timeout, process, [process, state] {
        // Set before the kill, so that the finished handler, which makes the delivery, knows why
        // the tool ended.
        state->timedOut = true;
        process->kill();
    });
    process->start(path, arguments);
    // One limit covers starting and running together, unlike in runTool.
    limit->start(timeoutMs);
}

} // namespace vantor
