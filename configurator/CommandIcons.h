// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QStyle>

#include <optional>

namespace vantor {

// Our own drawings of the commands' pictures.
enum class CommandDrawing {
    None,
    Printer,
    Preview,
    AddChild,
    AddSibling,
    Scissors,
    CopySheets,
    Clipboard,
    WordWrap,
    Pilcrow,
    RunToCursor,
    Run,
    RunBranchToCursor,
    RunBranch,
    RunAllSelected,
};

// The picture of a command, given where the command is declared: the
// freedesktop icon name the desktop theme may have, and the fallback when it
// has none (a drawing of our own, else the style's standard picture).
struct CommandPicture {
    CommandPicture() = default;
    // Our own drawing as the fallback.
    CommandPicture(const char *theme, CommandDrawing fallback) : themeName(theme), drawing(fallback) {}
    // The style's standard picture as the fallback.
    CommandPicture(const char *theme, QStyle::StandardPixmap fallback) : themeName(theme), standard(fallback) {}

    const char *themeName = nullptr;
    CommandDrawing drawing = CommandDrawing::None;
    std::optional<QStyle::StandardPixmap> standard;
};

// The theme's icon of the picture's name, else the fallback.
QIcon commandIcon(const CommandPicture &picture);

// The fallback picture alone: our drawing, else the style's standard picture;
// a null icon when the picture names neither.
QIcon fallbackCommandIcon(const CommandPicture &picture);

} // namespace vantor
