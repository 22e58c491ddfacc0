// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace vantor {

// The font the desktop gives the names under its icons, which the suite's
// windows take when they are made: on Windows the icon-title font of the
// system's parameters, elsewhere the desktop's title font. Call it with a
// QGuiApplication in place.
QFont iconTitleFont();

} // namespace vantor
