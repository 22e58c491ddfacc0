// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ProgramLauncher.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace vantor {

// Wine's name for a file of this system: "Z:" + the path with "\" for "/".
// Anything that is not an absolute path here is returned unchanged.
QString winePath(const QString &path);

// The arguments for a Windows program under Wine: the values of the Tera Term
// switches /F=, /M= and /L= (letter case ignored) become Wine paths.
QStringList wineArguments(const QStringList &arguments);

// What open() hands to the desktop: a target with a scheme of two or more
// letters as the address it is, anything else as a file (made absolute).
QUrl urlForTarget(const QString &target);

// The Linux ProgramLauncher: QProcess::startDetached and xdg-open (else
// QDesktopServices). A Windows executable (its file starts with "MZ") is
// started through the first "wine" on PATH, with WineArguments.
class SystemProgramLauncher : public ProgramLauncher
{
public:
    // How long open() waits for xdg-open to report that nothing can open the
    // target; one that runs longer has found a program.
    static constexpr int kOpenVerdictMs = 3000;

    // The message for a target that cannot be opened; single CRs break lines.
    static QString openFailedMessage(const QString &target);

    bool startProgram(const QString &program, const QString &parameters) override;
    bool open(const QString &target) override;
    bool hasTool(const QString &name) const override;
    ToolRun runTool(const QString &name, const QStringList &arguments, int timeoutMs) override;

    // What startProgram would start: the executable and its arguments
    // (wine first for a Windows executable). Empty when it cannot start it.
    QStringList commandFor(const QString &program, const QString &parameters) const;

private:
    bool openUrl(const QUrl &url);
};

} // namespace vantor
