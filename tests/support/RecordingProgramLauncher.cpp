// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/RecordingProgramLauncher.h"

namespace vantor {

// Each request is appended to a list and answered from values the test set beforehand, so no
// process is started.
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

bool RecordingProgramLauncher::hasTool(const QString &name) const
{
    return m_tools.contains(name);
}

ProgramLauncher::ToolRun RecordingProgramLauncher::runTool(const QString &name, const QStringList &arguments, int)
{
    m_toolCalls.append({name, arguments});
    if (!arguments.isEmpty()) {
        // Running "tool" with {"list", "-a"} looks up "tool list"; only the first argument counts.
        const auto it = m_toolAnswers.constFind(name + QLatin1Char(' ') + arguments.first());
        if (it != m_toolAnswers.constEnd())
            return *it;
    }
    // An unknown tool gets a default-constructed ToolRun.
    return m_tools.value(name);
}

void RecordingProgramLauncher::clear()
{
    // Only the records go; tools, their answers and the result stay set.
    m_starts.clear();
    m_opened.clear();
    m_toolCalls.clear();
}

} // namespace vantor
