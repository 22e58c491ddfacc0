// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

#include <optional>
#include <string>

namespace vantor {

class RegistryStore;

// The main window's stored placement: the subkey "Software\Vantor\TMainForm"
// with the text values "Flags", "ShowCmd", "PixelsPerInch", "Visible",
// "MinMaxPos" ("%d,%d,%d,%d": minimised x, y, maximised x, y) and "NormPos"
// (normal left, top, right, bottom).
inline constexpr const char *kPlacementKey = "Software\\Vantor\\TMainForm";

enum class WindowShow { Normal, Minimized, Maximized };

struct WindowPlacement {
    int flags = 0;
    int showCmd = 1; // 1 normal, 2 minimised, 3 maximised (the stored numbers)
    int pixelsPerInch = 96;
    bool visible = true;
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    // Normal position as left, top, right, bottom (right and bottom exclusive).
    int left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const WindowPlacement &) const = default;
};

// What a stored ShowCmd means: 1, 5 and 9 normal, 2, 6 and 7 minimised, 3
// maximised, anything else normal.
WindowShow windowShowOf(int showCmd);
// The stored number for a state: 1, 2 or 3.
int showCmdOf(WindowShow show);

// Writes the six values (the subkey is created when missing). False when a
// write failed.
bool writeWindowPlacement(RegistryStore &store, const WindowPlacement &placement);

struct RestoredPlacement {
    QRect normal; // left, top, width, height
    WindowShow show = WindowShow::Normal;
};

// The placement to apply on first show, or nothing: no subkey, neither
// position value stored, another screen DPI than currentDpi, or a normal
// position whose left is not smaller than its right. A missing or
// non-numeric field of "NormPos" counts as the current geometry's.
std::optional<RestoredPlacement> readWindowPlacement(const RegistryStore &store, int currentDpi,
                                                     const QRect &currentGeometry);

} // namespace vantor
