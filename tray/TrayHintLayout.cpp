// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/TrayHintLayout.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

namespace vantor {

namespace {

// A unit of the uptime in the user's language.
std::string unit(const char *name)
{
    return QCoreApplication::translate("TrayHint", name).toStdString();
}

// QRect::right() is left + width - 1, the last pixel inside. Here and in bottomOf() the result is
// one past it, so a gap added to it is that many free pixels: left 16 and width 40 give 56, where
// right() gives 55.
int rightOf(const QRect &r)
{
    return r.left() + r.width();
}
int bottomOf(const QRect &r)
{
    return r.top() + r.height();
}

std::string trimBlanks(const std::string &text)
{
    // Text made of blanks alone, or none at all, has no first character to keep. Without the early
    // return below, substr() would be given npos as its start and throw.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// One coordinate of the placement: centred on the mouse; on the far half
// kept inside the area's end, on the near half not before its start.
int place(int mouse, int size, int areaStart, int areaEnd, int areaSize)
{
    // areaEnd is the last pixel inside the area, hence the + 1 below. With an area of 0 to 1919
    // and a size of 200, a mouse at 1900 is past 960, and 1919 < 2000 gives 1720, so the window
    // covers 1720 to 1919. A mouse at 50 gives max(-50, 0) = 0.
    if (mouse > areaSize / 2) {
        if (areaEnd < mouse + size / 2)
            return areaEnd - size + 1;
        return mouse - size / 2;
    }
    return std::max(mouse - size / 2, areaStart);
}

} // namespace

std::string uptimeText(std::uint64_t t)
{
    // Each unit is the remainder of the next larger one, and days have no upper limit. 90061000 ms
    // splits into 1 day, 1 hour, 1 minute and 1 second; a rest below a full second is dropped.
    const std::uint64_t days = t / 86400000;
    const std::uint64_t hours = (t % 86400000) / 3600000;
    const std::uint64_t minutes = (t % 3600000) / 60000;
    const std::uint64_t seconds = (t % 60000) / 1000;
    std::string out;
    if (days != 0)
        out += std::to_string(days) + ' ' + unit(days >= 2 ? QT_TRANSLATE_NOOP("TrayHint", "Days") : QT_TRANSLATE_NOOP("TrayHint", "Day"));
    out += ' ';
    // The separators come also after a unit that is left out, so inner
    // runs of blanks show where they were ("2 Days   00 Seconds").
    if (hours != 0)
        out += std::to_string(hours) + ' '
            + unit(hours >= 2 ? QT_TRANSLATE_NOOP("TrayHint", "Hours") : QT_TRANSLATE_NOOP("TrayHint", "Hour"));
    out += ' ';
    if (minutes != 0)
        out += std::to_string(minutes) + ' '
            + unit(minutes >= 2 ? QT_TRANSLATE_NOOP("TrayHint", "Minutes") : QT_TRANSLATE_NOOP("TrayHint", "Minute"));
    out += ' ';
    char buffer[32];
    // The precision pads with a zero, so 7 becomes "07 ". The value is below 60, so the cast to
    // int loses nothing and the buffer is ample.
    std::snprintf(buffer, sizeof buffer, "%.2d ", static_cast<int>(seconds));
    out += buffer;
    // Seconds are written even when 0, and 0 takes the plural. The test is therefore for exactly
    // 1, while the units above, left out at 0, can test for 2 or more.
    out += unit(seconds == 1 ? QT_TRANSLATE_NOOP("TrayHint", "Second") : QT_TRANSLATE_NOOP("TrayHint", "Seconds"));
    // For 307000 ms the text is "  5 Minutes 07 Seconds" by now: the two leading blanks are the
    // separators of the absent days and hours.
    return trimBlanks(out);
}

QString addressCaption(const QString &addressText)
{
    return addressText.contains(u',') ? QCoreApplication::translate("TrayHint", "IP Addresses:")
                                      : QCoreApplication::translate("TrayHint", "IP Address:");
}

QString shownAddressText(const QString &addressText)
{
    return addressText.isEmpty() ? QCoreApplication::translate("TrayHint", "None") : addressText;
}

QString hintTitle(const QString &ownVersion, const QString &treeFileName)
{
    QString title = QStringLiteral("Vantor ") + ownVersion;
    if (!treeFileName.isEmpty())
        title += QStringLiteral(" - [") + treeFileName + u']';
    return title;
}

HintLabels hintLabelLayout(QSize title, QSize computer, QSize caption, QSize address, QSize uptimeCaption,
                           QSize uptime)
{
    HintLabels l;
    l.title = QRect(QPoint(16, 4), title);
    // The top of 63 is provisional. Only the right edge is needed at first, because it sets the
    // column for the other labels; the real top follows once the height of the address is known.
    l.uptimeCaption = QRect(QPoint(16, 63), uptimeCaption);
    const int column = rightOf(l.uptimeCaption) + 10;
    l.computer = QRect(QPoint(column, 24), computer);
    l.caption = QRect(QPoint(column, 44), caption);
    l.address = QRect(QPoint(rightOf(l.caption) + 8, 44), address);
    // A taller address text pushes the uptime row down. With a height of 15 the address ends at 59
    // and the row starts at 67.
    const int uptimeTop = bottomOf(l.address) + 8;
    l.uptime = QRect(QPoint(column, uptimeTop), uptime);
    l.uptimeCaption.moveTop(uptimeTop);
    // The two captions need no place in the maximum: the address and the uptime start to the right
    // of them and so reach at least as far.
    const int widest = std::max({rightOf(l.title), rightOf(l.uptime), rightOf(l.computer), rightOf(l.address)});
    l.window = QSize(widest + 16, bottomOf(l.uptime) + 6);
    return l;
}

std::optional<PanelPlace> panelFromTrayIcon(const QRect &screen, const QRect &icon)
{
    // An icon that does not touch this screen is refused as well, since its distances to the
    // screen's edges would say nothing about a panel here.
    if (!icon.isValid() || icon.isEmpty() || !screen.intersects(icon))
        return std::nullopt;
    const int toLeft = icon.left() - screen.left();
    const int toTop = icon.top() - screen.top();
    const int toRight = screen.right() - icon.right();
    const int toBottom = screen.bottom() - icon.bottom();
    // On a 1920 by 1080 screen at 0,0, a 24 by 24 icon at 1800,1050 is 96 pixels from the right
    // and 6 from the bottom. The panel is then at the bottom and covers 0,1050 to 1919,1079. The
    // order of the tests below settles ties: bottom, top, right, left.
    const int nearest = std::min({toLeft, toTop, toRight, toBottom});
    PanelPlace p;
    if (nearest == toBottom) {
        p.edge = PanelEdge::Bottom;
        p.rect = QRect(QPoint(screen.left(), icon.top()), screen.bottomRight());
    } else if (nearest == toTop) {
        p.edge = PanelEdge::Top;
        p.rect = QRect(screen.topLeft(), QPoint(screen.right(), icon.bottom()));
    } else if (nearest == toRight) {
        p.edge = PanelEdge::Right;
        p.rect = QRect(QPoint(icon.left(), screen.top()), screen.bottomRight());
    } else {
        p.edge = PanelEdge::Left;
        p.rect = QRect(screen.topLeft(), QPoint(icon.right(), screen.bottom()));
    }
    return p;
}

QRect hintWorkArea(const QRect &workArea, const std::optional<PanelPlace> &panel)
{
    QRect area = workArea;
    if (!panel)
        return area;
    const QRect &p = panel->rect;
    // The area can only shrink here. With a panel starting at 1050, a bottom of 1079 becomes 1049,
    // while a work area that already ends at 1039 stays as it is.
    switch (panel->edge) {
    case PanelEdge::Left: area.setLeft(std::max(area.left(), p.right() + 1)); break;
    case PanelEdge::Top: area.setTop(std::max(area.top(), p.bottom() + 1)); break;
    case PanelEdge::Right: area.setRight(std::min(area.right(), p.left() - 1)); break;
    case PanelEdge::Bottom: area.setBottom(std::min(area.bottom(), p.top() - 1)); break;
    }
    return area;
}

QPoint hintPosition(const QPoint &mouse, const QSize &window, const QRect &area)
{
    return QPoint(place(mouse.x(), window.width(), area.left(), area.right(), area.width()),
                  place(mouse.y(), window.height(), area.top(), area.bottom(), area.height()));
}

} // namespace vantor
