// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ProgramLauncher.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace vantor {

// Records what it is asked to start or open and starts nothing.
class RecordingProgramLauncher : public ProgramLauncher
{
public:
    struct Start {
        QString program;
        QString parameters;

        bool operator==(const Start &) const = default;
    };

    struct ToolCall {
        QString tool;
        QStringList arguments;

        bool operator==(const ToolCall &) const = default;
    };

    bool startProgram(const QString &program, const QString &parameters) override;
    bool open(const QString &target) override;
    // Tools: those made known with setTool are "on the search path"; a run
    // is recorded and answered as set (others: not started).
    bool hasTool(const QString &name) const override;
    ToolRun runTool(const QString &name, const QStringList &arguments, int timeoutMs) override;
    void setTool(const QString &name, const ToolRun &answer) { m_tools.insert(name, answer); }
    // The answer to a run whose arguments begin with `firstArgument`, before
    // the tool's general answer.
    void setToolAnswer(const QString &name, const QString &firstArgument, const ToolRun &answer)
    {
        m_toolAnswers.insert(name + QLatin1Char(' ') + firstArgument, answer);
    }
    const QList<ToolCall> &toolCalls() const { return m_toolCalls; }
    void clearToolCalls() { m_toolCalls.clear(); }
    // A successful run with this output.
    static ToolRun succeeded(const QByteArray &output = {}) { return {true, true, 0, output}; }

    const QList<Start> &starts() const { return m_starts; }
    const QStringList &opened() const { return m_opened; }
    void clear();
    // The answer startProgram and open give (default: success).
    void setResult(bool result) { m_result = result; }

private:
    QList<Start> m_starts;
    QStringList m_opened;
    QHash<QString, ToolRun> m_tools;
    QHash<QString, ToolRun> m_toolAnswers;
    QList<ToolCall> m_toolCalls;
    bool m_result = true;
};

} // namespace vantor
