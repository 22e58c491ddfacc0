// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QProgressBar;

namespace vantor {

// The window shown while the configuration utility starts: the product name
// and a progress bar that the tree loader moves record by record.
class StartupSplash : public QWidget
{
    Q_OBJECT
public:
    explicit StartupSplash(QWidget *parent = nullptr);

    // Record r of count is being read; lets the window paint.
    void setProgress(int record, int count);
    int value() const;
    int maximum() const;

private:
    QProgressBar *m_progress;
};

} // namespace vantor
