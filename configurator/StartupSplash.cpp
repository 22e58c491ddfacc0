// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/StartupSplash.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace vantor {

StartupSplash::StartupSplash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_progress(new QProgressBar(this))
{
    setObjectName(QStringLiteral("SplashForm"));
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(QStringLiteral("Vantor Configuration"), this);
    QFont font = title->font();
    font.setPointSizeF(font.pointSizeF() * 1.6);
    font.setBold(true);
    title->setFont(font);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    m_progress->setTextVisible(false);
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    layout->addWidget(m_progress);
    resize(360, 120);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void StartupSplash::setProgress(int record, int count)
{
    // The loader reports every record: moving the bar and letting the window
    // paint each time cost more than the load itself on a tree of 100,000
    // nodes. The window stays alive with a pass about every frame, and the
    // bar moves with it; the last record always shows.
    if (!m_sinceEvents.isValid() || record >= count || m_sinceEvents.hasExpired(kEventInterval)) {
        if (count > 0 && m_progress->maximum() != count)
            m_progress->setMaximum(count);
        m_progress->setValue(std::min(record, m_progress->maximum()));
        QCoreApplication::processEvents();
        m_sinceEvents.start();
    }
}

int StartupSplash::value() const { return m_progress->value(); }

int StartupSplash::maximum() const { return m_progress->maximum(); }

} // namespace vantor
