// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DesktopActions.h"

#include <QObject>
#include <QStringList>

namespace vantor {

// The Linux desktop: EWMH "_NET_SHOWING_DESKTOP" on X11, "xdg-screensaver
// activate", and "loginctl lock-session" with "xdg-screensaver lock" as the
// fallback when loginctl is missing or fails. Helper programs are looked up
// on PATH when asked for, started without a shell and never waited for.
class SystemDesktopActions : public QObject, public DesktopActions
{
    Q_OBJECT
public:
    using QObject::QObject;

    void showDesktop() override;
    void startScreenSaver() override;
    void lockScreen() override;

    // Whether the window manager was asked to show the desktop: false where
    // there is no X11 connection or the window manager does not announce
    // "_NET_SHOWING_DESKTOP" in "_NET_SUPPORTED".
    bool lastShowDesktopSent() const { return m_showDesktopSent; }

signals:
    // A helper program was started: its path and arguments (for tests and
    // diagnostics; the result is never waited for).
    void helperStarted(const QString &program, const QStringList &arguments);
    // The lock request is over: every helper tried has ended or could not start.
    void lockFinished();

private:
    bool startHelper(const QString &name, const QStringList &arguments);
    void lockWithScreenSaver();

    bool m_showDesktopSent = false;
};

} // namespace vantor
