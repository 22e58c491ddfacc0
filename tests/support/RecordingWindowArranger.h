// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/WindowArranger.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace vantor {

// Arranges nothing: writes "minimizeAll", "tileHorizontally" and
// "title NAME" (each title test) to a log the test may share with other
// doubles, so that the order of everything is seen. Titles are present as
// the test's function says (default: none).
class RecordingWindowArranger : public WindowArranger
{
public:
    explicit RecordingWindowArranger(QStringList &log) : m_log(log) {}

    void minimizeAll() override { m_log << QStringLiteral("minimizeAll"); }
    void tileHorizontally() override { m_log << QStringLiteral("tileHorizontally"); }
    bool anyWindowTitleContains(const QString &text) const override
    {
        m_log << QStringLiteral("title ") + text;
        return titlePresent && titlePresent(text);
    }

    std::function<bool(const QString &)> titlePresent;

private:
    QStringList &m_log;
};

} // namespace vantor
