// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/StartupSplash.h"

#include "configurator/AboutWindow.h"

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
    const auto line = [&](const QString &text, double scale, bool bold) {
        auto *label = new QLabel(text, this);
        QFont font = label->font();
        font.setPointSizeF(font.pointSizeF() * scale);
        font.setBold(bold);
        label->setFont(font);
        label->setAlignment(Qt::AlignHCenter);
        layout->addWidget(label);
        return label;
    };
    line(QStringLiteral("Vantor"), 1.6, true);
    m_versionLine = line(versionLine(ownVersion()), 1.0, false);
    m_buildLine = line(buildLine(), 1.0, false);
    line(tr("Starting Configuration Utility..."), 1.0, true);
    m_progress->setTextVisible(false);
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    layout->addWidget(m_progress);
    resize(360, 170);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void StartupSplash::setProgress(int record, int count)
{
    // The loader reports every record: moving the bar and letting the window
    // paint each time cost more than the load itself on a tree of 100,000
    // nodes. The window repaints about every frame (without serving other
    // events: nothing else may run in the middle of a load), and the bar
    // moves with it; the last record always shows. A million records read
    // the clock a million times: it is read once in kClockStride records.
    const bool clockDue = record < m_lastClockRecord || record - m_lastClockRecord >= kClockStride;
    if (clockDue)
        m_lastClockRecord = record;
    if (!m_sinceEvents.isValid() || record >= count || (clockDue && m_sinceEvents.hasExpired(kEventInterval))) {
        if (count > 0 && m_progress->maximum() != count)
            m_progress->setMaximum(count);
        m_progress->setValue(std::min(record, m_progress->maximum()));
        repaint();
        m_sinceEvents.start();
    }
}

QString StartupSplash::versionText() const { return m_versionLine->text(); }

QString StartupSplash::buildText() const { return m_buildLine->text(); }

int StartupSplash::value() const { return m_progress->value(); }

int StartupSplash::maximum() const { return m_progress->maximum(); }

} // namespace vantor
