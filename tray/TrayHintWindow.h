// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tray/TrayHintLayout.h"

#include <QWidget>

#include <functional>

class QLabel;
class QTimer;

namespace vantor {

// The small borderless window that the tray launcher shows instead of a
// plain tooltip: title, picture, computer name, addresses and uptime. White,
// rounded, on top, never activated. It lays itself out and places itself on
// every refresh.
class TrayHintWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kRefreshInterval = 1000;
    static constexpr int kLifetimeTicks = 15;

    struct Content {
        QString computerName;
        std::function<std::uint64_t()> uptimeMs;
        QPoint mouse;          // where the mouse entered the icon
        QRect area;            // the work area cut at the panel
    };

    TrayHintWindow(const Content &content, QWidget *parent = nullptr);

    void setTitle(const QString &title);
    void setAddressText(const QString &text);
    // Recomputes the uptime, the layout and the place.
    void refresh();
    const HintLabels &labels() const { return m_layout; }
    QString text(const char *label) const;
    QTimer *lifetimeTimer() const { return m_waitAndHideHintTimer; }
    int ticks() const { return m_ticks; }
    void resetTicks() { m_ticks = 0; }

signals:
    // The lifetime is over: fade out.
    void lifetimeOver();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void onWaitAndHideHintTimer();

    Content m_content;
    QLabel *m_title;
    QLabel *m_picture;
    QLabel *m_computer;
    QLabel *m_caption;
    QLabel *m_address;
    QLabel *m_uptimeCaption;
    QLabel *m_uptime;
    QTimer *m_waitAndHideHintTimer;
    HintLabels m_layout;
    int m_ticks = 0;
};

} // namespace vantor
