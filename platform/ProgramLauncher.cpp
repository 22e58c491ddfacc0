// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProgramLauncher.h"

#include <QTimer>

namespace vantor {

// Gives launchers that run no tools their default answers, and holds the parser that turns a
// Windows parameter string into an argument list. startTool() builds on the virtual runTool(), so
// a launcher that overrides runTool() changes both; hasTool() must be overridden to match. The
// parser keeps no state between calls.
bool ProgramLauncher::hasTool(const QString &) const
{
    return false;
}

ProgramLauncher::ToolRun ProgramLauncher::runTool(const QString &, const QStringList &, int)
{
    // A default ToolRun has started false and exitCode -1, so succeeded() is false.
    return {};
}

void ProgramLauncher::startTool(const QString &name, const QStringList &arguments, int timeoutMs, QObject *context,
                                ToolDone done)
{
    // The tool runs right here, while the capture is built, so the caller waits up to timeoutMs;
    // only `done` is deferred to the event loop. It is therefore never called from inside
    // startTool(), and not at all if `context` is destroyed first.
    QTimer::singleShot(0, context, [run = runTool(name, arguments, timeoutMs), done = std::move(done)] { done(run); });
}

QStringList splitWindowsParameters(const QString &parameters)
{
    QStringList arguments;
    QString current;
    // Tracked apart from `current` so that "" still yields an empty argument while a run of blanks
    // yields none.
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
                // Three backslashes and a quote give one backslash and a literal quote, which is
                // skipped here so that it cannot toggle quoting.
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
            // Tested before the toggle below: "a""b" becomes a"b as one argument.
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
    // The last argument has no blank after it to end it; an unclosed quote simply runs to the end
    // of the string.
    if (inArgument)
        arguments.append(current);
    return arguments;
}

} // namespace vantor
