// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/TrayHint.h"

#include "tray/TrayHintWindow.h"

#include <QCoreApplication>
#include <QTimer>

namespace vantor {

// Shows a custom hint window over the tray icon in place of the standard tooltip. Polling compares
// the cursor with the icon's rectangle; entering switches the standard tooltip off and starts a
// delay, after which the window is created and faded in. Once fully opaque, its lifetime timer
// runs, and the end of that lifetime fades it out again. Leaving the icon cancels whichever stage
// is running. Nothing happens until startPolling() is called, and m_standardToolTip tells whether
// the standard tooltip is in charge.
TrayHint::TrayHint(const TrayHintServices &services, QObject *parent)
    : QObject(parent)
    , m_services(services)
{
    m_showHintDelayTimer = new QTimer(this);
    m_showHintDelayTimer->setObjectName(QStringLiteral("ShowHintDelayTimer"));
    m_showHintDelayTimer->setInterval(kShowDelay);
    m_fadeTimer = new QTimer(this);
    m_fadeTimer->setObjectName(QStringLiteral("FadeTimer"));
    m_fadeTimer->setInterval(kFadeInterval);
    m_pollTimer = new QTimer(this);
    m_pollTimer->setObjectName(QStringLiteral("MousePollTimer"));
    m_pollTimer->setInterval(kPollInterval);
    connect(m_showHintDelayTimer, &QTimer::timeout, this, &TrayHint::onShowHintDelayTimer);
    connect(m_fadeTimer, &QTimer::timeout, this, &TrayHint::onFadeTimer);
    connect(m_pollTimer, &QTimer::timeout, this, &TrayHint::poll);
}

TrayHint::~TrayHint()
{
    // The window is created without a parent, so it must be deleted here. Going past freeWindow()
    // means hidden() is not emitted during destruction.
    delete m_window.data();
}

void TrayHint::startPolling()
{
    m_pollTimer->start();
}

QString TrayHint::toolTipText() const
{
    // A callback that is not set gives an empty text, the title "Vantor" or an uptime of 0.
    const QString address = m_services.addressText ? m_services.addressText() : QString();
    return (m_services.title ? m_services.title() : QStringLiteral("Vantor")) + u'\n' +
           QCoreApplication::translate("TrayHint", "Computer Name: ") + (m_services.computerName ? m_services.computerName() : QString()) +
           u'\n' + addressCaption(address) + u' ' + shownAddressText(address) + u'\n' + QCoreApplication::translate("TrayHint", "Uptime: ") +
           QString::fromStdString(uptimeText(m_services.uptimeMs ? m_services.uptimeMs() : 0));
}

void TrayHint::poll()
{
    const QRect icon = m_services.iconGeometry ? m_services.iconGeometry() : QRect();
    // Without a known icon rectangle, hovering can't be detected, so the text goes to the standard
    // tooltip instead, and only when it has changed since the last poll.
    if (icon.isEmpty()) {
        const QString text = toolTipText();
        if (m_standardToolTip && text != m_toolTip && m_services.setToolTipText) {
            m_toolTip = text;
            m_services.setToolTipText(text);
        }
        return;
    }
    // Forgetting the text makes the next poll without a rectangle send it again, even if it is the
    // same.
    m_toolTip.clear();
    const bool inside = icon.contains(m_services.cursorPosition());
    // Only a change between two polls counts: a cursor resting on the icon does not bring the hint
    // back after it has faded out.
    if (inside && !m_mouseInside)
        onMouseEnter();
    else if (!inside && m_mouseInside)
        onMouseExit();
    m_mouseInside = inside;
}

void TrayHint::onMouseEnter()
{
    // False means a hint is already waiting or showing.
    if (!m_standardToolTip)
        return;
    m_standardToolTip = false;
    if (m_services.setStandardToolTip)
        m_services.setStandardToolTip(false);
    // Kept for the window, which is created only after the delay, when the cursor may have moved.
    m_mouse = m_services.cursorPosition();
    m_showHintDelayTimer->start();
}

void TrayHint::onMouseExit()
{
    m_showHintDelayTimer->stop();
    m_fadeTimer->stop();
    m_addressText.clear();
    freeWindow();
    m_standardToolTip = true;
    if (m_services.setStandardToolTip)
        m_services.setStandardToolTip(true);
}

void TrayHint::freeWindow()
{
    TrayHintWindow *window = m_window.data();
    if (!window)
        return;
    window->lifetimeTimer()->stop();
    window->hide();
    delete window;
    emit hidden();
}

void TrayHint::updateHintTitle()
{
    if (TrayHintWindow *window = m_window.data(); window && m_services.title)
        window->setTitle(m_services.title());
}

void TrayHint::onShowHintDelayTimer()
{
    // The timer repeats by default, so it is stopped by hand to fire once per entry.
    m_showHintDelayTimer->stop();
    if (m_window)
        return;
    const QRect screen = m_services.screenGeometry ? m_services.screenGeometry() : QRect();
    const QRect icon = m_services.iconGeometry ? m_services.iconGeometry() : QRect();
    TrayHintWindow::Content content;
    content.computerName = m_services.computerName ? m_services.computerName() : QString();
    content.uptimeMs = m_services.uptimeMs;
    content.mouse = m_mouse;
    content.area = hintWorkArea(m_services.workArea ? m_services.workArea() : screen, panelFromTrayIcon(screen, icon));
    auto *created = new TrayHintWindow(content);
    m_window = created;
    // This only turns the fade round; the window is deleted later, from onFadeTimer(), not inside
    // its own signal.
    connect(created, &TrayHintWindow::lifetimeOver, this, [this] {
        m_direction = -1;
        m_fadeTimer->start();
    });
    updateHintTitle();
    TrayHintWindow *window = created;
    m_addressText = m_services.addressText ? m_services.addressText() : QString();
    window->setAddressText(m_addressText);
    if (m_services.hideBalloon)
        m_services.hideBalloon();
    m_opacity = kStartOpacity;
    // Opacity is counted from 0 to 255, while Qt takes 0.0 to 1.0: 51 becomes 0.2.
    window->setWindowOpacity(m_opacity / 255.0);
    window->show();
    window->raise();
    m_direction = 1;
    m_fadeTimer->start();
}

void TrayHint::onFadeTimer()
{
    TrayHintWindow *window = m_window.data();
    if (!window) {
        m_fadeTimer->stop();
        return;
    }
    m_opacity += m_direction * kFadeStep;
    // The last step up may overshoot, so it is capped.
    m_opacity = std::min(m_opacity, kFullOpacity);
    window->setWindowOpacity(m_opacity / 255.0);
    if (m_direction > 0 && m_opacity >= kFullOpacity) {
        m_fadeTimer->stop();
        window->refresh();
        window->resetTicks();
        window->lifetimeTimer()->start();
    } else if (m_direction < 0 && m_opacity <= kStartOpacity) {
        m_fadeTimer->stop();
        freeWindow();
        m_addressText.clear();
        m_standardToolTip = true;
        if (m_services.setStandardToolTip)
            m_services.setStandardToolTip(true);
    }
}

} // namespace vantor

namespace vantor {

TrayHintWindow *TrayHint::window() const
{
    return m_window.data();
}

} // namespace vantor
