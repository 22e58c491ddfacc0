// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/ModalDialogCloser.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>

namespace vantor {

namespace {

void cancel(QDialog *dialog)
{
    // Later, from the dialog's own event loop: a dialog that is only about
    // to run exec() would otherwise open after all.
    QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
}

} // namespace

ModalDialogCloser::ModalDialogCloser(QObject *parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
}

ModalDialogCloser::~ModalDialogCloser()
{
    qApp->removeEventFilter(this);
}

void ModalDialogCloser::closeAll()
{
    m_closing = true;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QDialog *>(widget); dialog && dialog->isVisible())
            cancel(dialog);
    }
}

bool ModalDialogCloser::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        if (auto *dialog = qobject_cast<QDialog *>(watched); dialog && dialog->isWindow()) {
            if (m_shown)
                m_shown(dialog);
            if (m_closing)
                cancel(dialog);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vantor
