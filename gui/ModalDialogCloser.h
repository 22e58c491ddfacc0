// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QDialog;

namespace vantor {

// Ends a program that is asked to close while one of its message boxes or
// dialogs is open: closeAll() cancels every open dialog (as Escape would)
// and every dialog that opens later, so that the code waiting on a box goes
// on and the event loops can end. Until then it only reports the dialogs
// that show, when asked to.
class ModalDialogCloser : public QObject
{
public:
    explicit ModalDialogCloser(QObject *parent = nullptr);
    ~ModalDialogCloser() override;

    // Called with every dialog as it shows (the trace of end-to-end tests).
    void setShownHandler(std::function<void(QDialog *)> handler) { m_shown = std::move(handler); }
    void closeAll();
    bool isClosing() const { return m_closing; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void(QDialog *)> m_shown;
    bool m_closing = false;
};

} // namespace vantor
