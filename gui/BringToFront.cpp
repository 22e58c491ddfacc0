// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/BringToFront.h"

#include <QWidget>
#include <QWindow>

namespace vantor {

void bringToFront(QWidget *window)
{
    if (!window)
        return;
    window = window->window();
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    // Stay-on-top for a moment lifts the window even where the window manager
    // holds back windows that ask to be raised. Set on the native window: a
    // widget's flags change would hide and re-create it.
    if (QWindow *handle = window->windowHandle()) {
        const Qt::WindowFlags flags = handle->flags();
        handle->setFlags(flags | Qt::WindowStaysOnTopHint);
        window->raise();
        handle->setFlags(flags);
    } else {
        window->raise();
    }
    window->activateWindow();
}

} // namespace vantor
