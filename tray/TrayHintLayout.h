// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>

namespace vantor {

// The hint window's texts, label layout and placement, free of widgets.

// "5 Minutes 07 Seconds", "1 Day 1 Hour 1 Minute 01 Second",
// "2 Days   00 Seconds": days, hours and minutes when not 0, with their
// plurals, then the seconds with two digits; outer blanks trimmed, inner
// runs kept.
std::string uptimeText(std::uint64_t milliseconds);

// "IP Addresses:" when the address text holds a ",", else "IP Address:".
QString addressCaption(const QString &addressText);
// The address text shown: "None" when empty.
QString shownAddressText(const QString &addressText);
// "Vantor " + version, and " - [" + file name + "]" when the tree file exists.
QString hintTitle(const QString &ownVersion, const QString &treeFileName);

// Label geometry: each label is its left, top and text size; right and
// bottom are left + width and top + height.
struct HintLabels {
    QRect title;    // Label1, first placed at 16,4
    QRect computer; // Label3, first placed at 64,24
    QRect caption;  // Label4 "IP Address:", first placed at 64,44
    QRect address;  // Label5, first placed at 137,44
    QRect uptimeCaption; // Label6 "Uptime:", first placed at 16,63
    QRect uptime;   // Label2, first placed at 64,63
    QSize window;

    bool operator==(const HintLabels &) const = default;
};
// Lays the labels out from their text sizes: the uptime 10 pixels after
// "Uptime:", the computer name and address caption in line with it, the
// addresses 8 pixels after their caption, the uptime row 8 pixels below the
// addresses; the window 16 pixels wider than the widest label and 6 pixels
// below the uptime.
HintLabels hintLabelLayout(QSize title, QSize computer, QSize caption, QSize address, QSize uptimeCaption,
                           QSize uptime);

// Where the panel with the tray lies on the screen.
enum class PanelEdge { Left, Top, Right, Bottom };
struct PanelPlace {
    PanelEdge edge = PanelEdge::Bottom;
    QRect rect;
};
// The panel's edge from where the tray icon is: the screen edge nearest to
// it; the panel spans that edge up to the icon's far side. Nothing when the
// icon's place is unknown.
std::optional<PanelPlace> panelFromTrayIcon(const QRect &screen, const QRect &icon);
// The work area cut at the panel.
QRect hintWorkArea(const QRect &workArea, const std::optional<PanelPlace> &panel);
// The window's top left corner for the mouse position and window size:
// centred on the mouse, kept inside the area on the far side.
QPoint hintPosition(const QPoint &mouse, const QSize &window, const QRect &area);

} // namespace vantor
