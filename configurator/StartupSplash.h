// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QWidget>

class QLabel;
class QProgressBar;

namespace vantor {

// The window shown while the configuration utility starts: the product name,
// its version and build lines, "Starting Configuration Utility..." and a
// progress bar that the tree loader moves record by record.
class StartupSplash : public QWidget
{
    Q_OBJECT
public:
    explicit StartupSplash(QWidget *parent = nullptr);

    // Record r of count is being read; moves the bar and lets the window paint on the first
    // call, on the last record and otherwise at most once per interval.
    void setProgress(int record, int count);
    int value() const;
    int maximum() const;

    static constexpr qint64 kEventInterval = 16; // milliseconds

    QString versionText() const;
    QString buildText() const;

private:
    QProgressBar *m_progress;
    QLabel *m_versionLine = nullptr;
    QLabel *m_buildLine = nullptr;
    QElapsedTimer m_sinceEvents;
    // The clock is read once in kClockStride records, not for each one.
    static constexpr int kClockStride = 64;
    int m_lastClockRecord = 0;
};

} // namespace vantor
