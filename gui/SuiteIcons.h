// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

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

    static QIcon icon(Picture picture);
    // The tray menu's pictures by their number (0..4, 17..21); null otherwise.
    static QIcon menuPicture(int number);
    static QPixmap pixmap(Picture picture, int size);
};

} // namespace vantor
