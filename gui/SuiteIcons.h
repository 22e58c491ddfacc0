// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

#include <functional>

namespace vantor {

// The suite's own pictures, drawn with QPainter so that every size is crisp
// and the set stays consistent without image files to keep in step.
class SuiteIcons
{
public:
    enum Picture {
        TrayNormal,
        TrayBusy,
        Exit,             // menu picture 0
        Configure,        // 1
        Upgrade,          // 2
        TeraTerm,         // 3
        CygWin,           // 4
        Snippet,          // 17
        Macro,            // 18
        ScheduledMacro,   // 19
        Orphan,           // 20
        ScheduledOrphan,  // 21
    };

    // Drawn when first painted or measured (see deferred()).
    static QIcon icon(Picture picture);
    // An icon that make() draws when it is first painted or measured; it
    // costs nothing before.
    static QIcon deferred(std::function<QIcon()> make);
    // The tray menu's pictures by their number (0..4, 17..21); null otherwise.
    static QIcon menuPicture(int number);
    static QPixmap pixmap(Picture picture, int size);
};

} // namespace vantor
