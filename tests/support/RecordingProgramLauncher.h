// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ProgramLauncher.h"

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
