// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QStringList>
#include <QWidget>

namespace vantor::test {

// The buttons and one-line labels shown inside area that are narrower than
// their text needs: what a longer translation would cut off.
inline QStringList clippedTexts(const QWidget &area)
{
    QStringList found;
    for (QWidget *widget : area.findChildren<QWidget *>()) {
        const auto *label = qobject_cast<QLabel *>(widget);
        const auto *button = qobject_cast<QAbstractButton *>(widget);
        if (!widget->isVisible() || !(label || button) || (label && (label->wordWrap() || label->text().isEmpty())))
            continue;
        if (widget->width() < widget->minimumSizeHint().width())
            found << (label ? label->text() : button->text());
    }
    return found;
}

} // namespace vantor::test
