// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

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
};

// Splits a parameter string into arguments by the rules Windows programs
// apply to their command line (the C runtime's rules): blanks and tabs
// separate arguments outside double quotes; 2n backslashes before a double
// quote give n backslashes and the quote opens or closes quoting; 2n+1
// backslashes give n backslashes and a literal quote; other backslashes are
// kept as they are; inside quotes a doubled quote gives one literal quote;
// "" makes an empty argument.
QStringList splitWindowsParameters(const QString &parameters);

// Wine's name for a file of this system: "Z:" + the path with "\" for "/".
// Anything that is not an absolute path here is returned unchanged.
QString winePath(const QString &path);

// The arguments for a Windows program under Wine: the values of the Tera Term
// switches /F=, /M= and /L= (letter case ignored) become Wine paths.
QStringList wineArguments(const QStringList &arguments);

// What open() hands to the desktop: a target with a scheme of two or more
// letters as the address it is, anything else as a file (made absolute).
QUrl urlForTarget(const QString &target);

// The Linux ProgramLauncher: QProcess::startDetached and QDesktopServices.
// A Windows executable (its file starts with "MZ") is started through the
// first "wine" on PATH, with WineArguments.
class SystemProgramLauncher : public ProgramLauncher
{
public:
    bool startProgram(const QString &program, const QString &parameters) override;
    bool open(const QString &target) override;

    // What startProgram would start: the executable and its arguments
    // (wine first for a Windows executable). Empty when it cannot start it.
    QStringList commandFor(const QString &program, const QString &parameters) const;
};

// Records what it is asked to start or open and starts nothing.
class RecordingProgramLauncher : public ProgramLauncher
{
public:
    struct Start {
        QString program;
        QString parameters;

        bool operator==(const Start &) const = default;
    };

    bool startProgram(const QString &program, const QString &parameters) override;
    bool open(const QString &target) override;

    const QList<Start> &starts() const { return m_starts; }
    const QStringList &opened() const { return m_opened; }
    void clear();
    // The answer startProgram and open give (default: success).
    void setResult(bool result) { m_result = result; }

private:
    QList<Start> m_starts;
    QStringList m_opened;
    bool m_result = true;
};

} // namespace vantor
