// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

namespace vantor {

// The picture of a toolbar command: the desktop theme's icon of its
// freedesktop name, else one of our own that shows the same thing. A null
// icon for a command without a picture.
QIcon commandIcon(const QString &actionName);

// The freedesktop icon name of a command ("edit-cut" for "mnCut"); empty for
// a command without a picture.
QString commandIconName(const QString &actionName);

// Our own picture of a command, used when the theme has none.
QIcon fallbackCommandIcon(const QString &actionName);

} // namespace vantor
