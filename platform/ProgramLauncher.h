// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <QStringList>

namespace vantor {

// Starting programs and opening addresses, as the Windows shell's "open" does.
// Callers build the parameter string exactly as Windows programs expect it;
// the implementation turns it into an argument list, never into shell input.
class ProgramLauncher
{
public:
    virtual ~ProgramLauncher() = default;

    // Starts `program` with a Windows parameter string and does not wait for
    // it. A program path enclosed in double quotes is taken without them.
    // Returns whether the program was started.
    virtual bool startProgram(const QString &program, const QString &parameters) = 0;
    // Opens a web address ("https://...", "mailto:...") or a document or
    // folder given by its path in the user's preferred program.
    virtual bool open(const QString &target) = 0;

    // Called when open() fails, with the target and what the user is told:
    // the desktop itself may say nothing (without a browser it only writes a
    // line to standard error).
    using OpenFailedHandler = std::function<void(const QString &target, const QString &message)>;
    void setOpenFailedHandler(OpenFailedHandler handler) { m_openFailed = std::move(handler); }

    // A system tool run to its end (the network's lease commands).
    struct ToolRun {
        bool started = false;
        bool finished = false; // ended by itself within the time allowed
        int exitCode = -1;
        QByteArray output; // its standard output

        bool succeeded() const { return started && finished && exitCode == 0; }
    };
    // Whether a tool of this name is on the search path.
    virtual bool hasTool(const QString &name) const;
    // Runs the tool `name` from the search path with an argument list (no
    // shell, no parameter string) and waits for it, at most timeoutMs; a tool
    // still running then is killed. Launchers that run no tools report
    // "not started".
    virtual ToolRun runTool(const QString &name, const QStringList &arguments, int timeoutMs);

protected:
    void reportOpenFailed(const QString &target, const QString &message) const
    {
        if (m_openFailed)
            m_openFailed(target, message);
    }

private:
    OpenFailedHandler m_openFailed;
};

// Splits a parameter string into arguments by the rules Windows programs
// apply to their command line (the C runtime's rules): blanks and tabs
// separate arguments outside double quotes; 2n backslashes before a double
// quote give n backslashes and the quote opens or closes quoting; 2n+1
// backslashes give n backslashes and a literal quote; other backslashes are
// kept as they are; inside quotes a doubled quote gives one literal quote;
// "" makes an empty argument.
QStringList splitWindowsParameters(const QString &parameters);

} // namespace vantor
