// SPDX-License-Identifier: GPL-3.0-or-later
#include "versioninfo/LinkLabel.h"

#include <QEnterEvent>
#include <QMouseEvent>

namespace vantor {

LinkLabel::LinkLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    // The link colour while it can be clicked; a disabled link keeps the
    // style's disabled text colour, so that it looks like one.
    QPalette p = palette();
    p.setColor(QPalette::Active, QPalette::WindowText, QColor(56, 74, 136));
    p.setColor(QPalette::Inactive, QPalette::WindowText, QColor(56, 74, 136));
    setPalette(p);
}

void LinkLabel::setUnderlined(bool on)
{
    QFont f = font();
    f.setUnderline(on);
    setFont(f);
}

void LinkLabel::enterEvent(QEnterEvent *event)
{
    if (isEnabled())
        setUnderlined(true);
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent *event)
{
    setUnderlined(false);
    QLabel::leaveEvent(event);
}

void LinkLabel::changeEvent(QEvent *event)
{
    // A link disabled under the mouse would otherwise stay underlined until the mouse leaves.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        setUnderlined(false);
    QLabel::changeEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt sends the release to the widget that was pressed, even outside it, so dragging off the
    // link before letting go cancels the click.
    if (isEnabled() && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

} // namespace vantor
