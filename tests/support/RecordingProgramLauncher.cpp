// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/RecordingProgramLauncher.h"

namespace vantor {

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
