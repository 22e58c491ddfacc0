// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>

namespace vantor {

// Arranges the desktop's top-level windows around a batch of Tera Term runs:
// everything is minimised before the batch and the new terminal windows are
// tiled after it. Where the desktop offers no such thing nothing happens and
// nothing is reported.
class WindowArranger
{
public:
    virtual ~WindowArranger() = default;

    // Minimises every top-level window, the caller's own too.
    virtual void minimizeAll() = 0;
    // Tiles the windows that are not minimised one above the other, each the
    // full width of the work area.
    virtual void tileHorizontally() = 0;
    // Whether a top-level window that is visible, has no owner and has a
    // title shows text in its title (the first 127 characters; letter case
    // counts). Tera Term shows the macro file's name while a macro runs.
    virtual bool anyWindowTitleContains(const QString &text) const = 0;

    // The arranger of the running desktop; one that does nothing where there
    // is none.
    static std::unique_ptr<WindowArranger> create();
};

} // namespace vantor
