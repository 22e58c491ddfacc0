// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/IconTitleFont.h"

#include <QFontDatabase>

namespace vantor {

// The desktops here have no icon-title font of their own; the title font is
// what the desktop's theme names for small window texts.
QFont iconTitleFont() { return QFontDatabase::systemFont(QFontDatabase::TitleFont); }

} // namespace vantor
