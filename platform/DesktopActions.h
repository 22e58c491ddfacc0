// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>

namespace vantor {

// What the tray icon's double-click can ask of the desktop. Each request is
// fire-and-forget: where the desktop offers no such thing nothing happens and
// nothing is reported, as on Windows versions without the facility.
class DesktopActions
{
public:
    virtual ~DesktopActions() = default;

    // Minimise every window so that the desktop shows.
    virtual void showDesktop() = 0;
    virtual void startScreenSaver() = 0;
    virtual void lockScreen() = 0;
};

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

// Records the requests and does nothing.
class RecordingDesktopActions : public DesktopActions
{
public:
    void showDesktop() override { calls << QStringLiteral("showDesktop"); }
    void startScreenSaver() override { calls << QStringLiteral("startScreenSaver"); }
    void lockScreen() override { calls << QStringLiteral("lockScreen"); }

    QStringList calls;
};

} // namespace vantor
