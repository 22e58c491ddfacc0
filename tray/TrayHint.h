// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>

class QTimer;

namespace vantor {

class TrayHintWindow;

// What the hint needs from the tray launcher and the desktop.
struct TrayHintServices {
    std::function<QPoint()> cursorPosition;
    // Where the tray shows the icon; an empty rectangle when it does not say.
    std::function<QRect()> iconGeometry;
    // The primary screen's geometry and work area.
    std::function<QRect()> screenGeometry;
    std::function<QRect()> workArea;
    std::function<QString()> computerName;
    std::function<std::uint64_t()> uptimeMs;
    // The computer's addresses as one text (empty: none), read when the
    // window is about to show.
    std::function<QString()> addressText;
    // The window's title (name, version, tree file).
    std::function<QString()> title;
    // The icon's standard tooltip on or off.
    std::function<void(bool on)> setStandardToolTip;
    // Where the icon's place is unknown: the tooltip stands in for the window.
    std::function<void(const QString &text)> setToolTipText;
    std::function<void()> hideBalloon;
};

// The tray icon's hint window and its timing: 1200 ms after the mouse
// entered the icon it fades in from opacity 25 in steps of 5 every 10 ms,
// stays 15 seconds refreshed every second, and fades out; leaving the icon,
// a right-click or the menu close it at once.
//
// The tray reports no enter and leave of the mouse here: the cursor is
// polled against the icon's place. Where the tray does not tell the icon's
// place, the hint text becomes the icon's tooltip instead.
class TrayHint : public QObject
{
    Q_OBJECT
public:
    static constexpr int kShowDelay = 1200;
    static constexpr int kFadeInterval = 10;
    static constexpr int kFadeStep = 5;
    static constexpr int kStartOpacity = 25;
    static constexpr int kFullOpacity = 255;
    static constexpr int kPollInterval = 200;

    explicit TrayHint(const TrayHintServices &services, QObject *parent = nullptr);
    ~TrayHint() override;

    // Starts following the mouse.
    void startPolling();

    // The window is pending or shown (the standard tooltip is off).
    bool isActive() const { return !m_standardToolTip; }
    TrayHintWindow *window() const;
    int opacity() const { return m_opacity; }
    int fadeDirection() const { return m_direction; }
    // Sets the title when the window exists.
    void updateHintTitle();
    // The text that stands in for the window where the icon's place is unknown.
    QString toolTipText() const;

public slots:
    void onMouseEnter();
    void onMouseExit();
    void onShowHintDelayTimer();
    void onFadeTimer();
    void poll();

signals:
    // The window was freed (at the end of a fade or at once).
    void hidden();

private:
    void freeWindow();

    TrayHintServices m_services;
    QTimer *m_showHintDelayTimer;
    QTimer *m_fadeTimer;
    QTimer *m_pollTimer;
    QPointer<TrayHintWindow> m_window;
    QPoint m_mouse;
    QString m_addressText;
    QString m_toolTip;
    int m_opacity = 0;
    int m_direction = 1;
    bool m_standardToolTip = true;
    bool m_mouseInside = false;
};

} // namespace vantor
