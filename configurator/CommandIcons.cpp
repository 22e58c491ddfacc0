// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/CommandIcons.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace vantor {
namespace {

// Turns a CommandPicture into a QIcon, trying the desktop theme's icon first, then a drawing made
// here, then the style's standard picture. commandIcon() looks at the theme and hands on to
// fallbackCommandIcon(), which gets a painting function from drawing(); drawn() then runs that
// function through render() for several sizes. The painting functions work on a square of 32 by 32
// units, whatever the pixel size, and are built from small helpers such as sheet() and play(). The
// helpers change the painter's pen and brush and don't put them back, so a caller sets its own
// again before drawing on.
const QColor kInk(0x37, 0x47, 0x4f);
const QColor kPaper(0xfa, 0xfa, 0xfa);
const QColor kBoard(0xa1, 0x88, 0x7f);
const QColor kBlue(0x1e, 0x63, 0xb5);
const QColor kGreen(0x2e, 0x9d, 0x4a);
const QColor kNode(0x42, 0x7d, 0xc4);

using Drawing = std::function<void(QPainter &)>;

// The paper fill is opaque, so a sheet hides what was drawn under it. Pictures with overlapping
// parts depend on this.
void sheet(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kPaper);
    p.drawRect(r);
}

// The first line lies at top itself and the others follow below it: top 8, count 3 and the default
// step 4 give lines at 8, 12 and 16.
void textLines(QPainter &p, qreal left, qreal right, qreal top, int count, qreal step = 4)
{
    p.setPen(QPen(kInk, 1.5, Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(left, top + i * step), QPointF(right, top + i * step));
}

// The point is the upper left corner and size the height; the tip lies at half height, 0.9 of the
// size to the right.
void play(QPainter &p, const QPointF &at, qreal size)
{
    p.setPen(QPen(kGreen.darker(130), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kGreen);
    p.drawPolygon(QPolygonF({at, QPointF(at.x() + size * 0.9, at.y() + size / 2), QPointF(at.x(), at.y() + size)}));
}

// A text caret: the place the run stops.
void caret(QPainter &p, qreal x)
{
    p.setPen(QPen(kBlue, 2.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(x, 5), QPointF(x, 27));
    p.drawLine(QPointF(x - 3, 5), QPointF(x + 3, 5));
    p.drawLine(QPointF(x - 3, 27), QPointF(x + 3, 27));
}

void node(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(kNode.darker(140), 1.2));
    p.setBrush(kNode);
    p.drawRoundedRect(r, 1.5, 1.5);
}

void plus(QPainter &p, const QPointF &c)
{
    p.setPen(QPen(kGreen, 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(c.x() - 5, c.y()), QPointF(c.x() + 5, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - 5), QPointF(c.x(), c.y() + 5));
}

void scissors(QPainter &p)
{
    p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9, 3), QPointF(20, 21));
    p.drawLine(QPointF(23, 3), QPointF(12, 21));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xc6, 0x28, 0x28), 2.4));
    p.drawEllipse(QPointF(10, 24.5), 4.5, 4.5);
    p.drawEllipse(QPointF(22, 24.5), 4.5, 4.5);
}

void copySheets(QPainter &p)
{
    sheet(p, QRectF(5, 3, 15, 19));
    textLines(p, 8, 17, 8, 3);
    // Drawn second, so that it covers the lower right part of the first sheet and reads as lying
    // in front.
    sheet(p, QRectF(12, 10, 15, 19));
    textLines(p, 15, 24, 15, 3);
}

void clipboard(QPainter &p)
{
    p.setPen(QPen(kBoard.darker(150), 1.5));
    p.setBrush(kBoard);
    p.drawRoundedRect(QRectF(5, 5, 22, 25), 2, 2);
    sheet(p, QRectF(8, 9, 16, 18));
    textLines(p, 11, 21, 14, 3);
    // The clip comes last because it overlaps the board's upper edge; sheet() and textLines() have
    // changed the pen and brush by now.
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(0xb0, 0xbe, 0xc5));
    p.drawRoundedRect(QRectF(11, 2.5, 10, 5), 1.5, 1.5);
}

void wordWrap(QPainter &p)
{
    textLines(p, 4, 28, 7, 1);
    // The second line runs to the margin and turns back below.
    QPainterPath path(QPointF(4, 15));
    path.lineTo(24, 15);
    // Starts at the top of the circle (90 degrees) and sweeps clockwise by 180, from (24, 15)
    // round x = 28 to (24, 23), where the next segment goes on to the left.
    path.arcTo(QRectF(20, 15, 8, 8), 90, -180);
    path.lineTo(16, 23);
    p.setPen(QPen(kBlue, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setBrush(kBlue);
    // The arrow head reaches from x = 17 to its tip at 12, so it covers the end of the path at 16.
    p.drawPolygon(QPolygonF({QPointF(12, 23), QPointF(17, 19.5), QPointF(17, 26.5)}));
    textLines(p, 4, 9, 23, 1);
    p.setPen(QPen(QColor(0x9e, 0x9e, 0x9e), 1, Qt::DashLine));
    p.drawLine(QPointF(29.5, 3), QPointF(29.5, 29));
}

void pilcrow(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QRectF(6, 4, 11, 12));
    // Fills the corner between the round bowl and the first stem, which the ellipse leaves open at
    // the top.
    p.drawRect(QRectF(11, 4, 5, 2));
    p.setPen(QPen(kInk, 2.4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(15, 4), QPointF(15, 28));
    p.drawLine(QPointF(21, 4), QPointF(21, 28));
    p.drawLine(QPointF(12, 5), QPointF(25, 5));
}

void printer(QPainter &p)
{
    sheet(p, QRectF(9, 3, 14, 10));
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(0x90, 0xa4, 0xae));
    p.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
    // The order makes the printer: the body covers the lower edge of the sheet going in, and this
    // sheet covers the body's front as it comes out.
    sheet(p, QRectF(9, 19, 14, 10));
    textLines(p, 12, 20, 23, 2, 3);
}

void preview(QPainter &p)
{
    sheet(p, QRectF(4, 3, 18, 24));
    textLines(p, 7, 19, 8, 4);
    p.setPen(QPen(kBlue, 2.2));
    // Partly transparent, so the page and its lines still show through the lens.
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(QPointF(19, 19), 6, 6);
    p.setPen(QPen(kBlue, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(23.5, 23.5), QPointF(29, 29));
}

void addChild(QPainter &p)
{
    node(p, QRectF(3, 3, 10, 8));
    p.setPen(QPen(kInk, 1.5));
    // From the middle of the parent's lower edge down to y = 21, half the height of the child's
    // box (17 + 8 / 2), where the second line meets its left edge.
    p.drawLine(QPointF(8, 11), QPointF(8, 21));
    p.drawLine(QPointF(8, 21), QPointF(13, 21));
    node(p, QRectF(13, 17, 10, 8));
    plus(p, QPointF(25, 9));
}

void addSibling(QPainter &p)
{
    node(p, QRectF(3, 3, 10, 8));
    p.setPen(QPen(kInk, 1.5));
    // Joins the two boxes on their left side at half height, 3 + 4 = 7 and 17 + 4 = 21. Moving a
    // box means moving this line too.
    p.drawLine(QPointF(2, 7), QPointF(2, 21));
    node(p, QRectF(3, 17, 10, 8));
    plus(p, QPointF(23, 21));
}

void runToCursor(QPainter &p)
{
    play(p, QPointF(3, 8), 16);
    caret(p, 25);
}

void runBranch(QPainter &p)
{
    // The ancestors' macros first, then the node's.
    play(p, QPointF(3, 3), 12);
    play(p, QPointF(11, 15), 14);
}

void runBranchToCursor(QPainter &p)
{
    play(p, QPointF(2, 3), 10);
    play(p, QPointF(8, 15), 12);
    caret(p, 26);
}

void runAllSelected(QPainter &p)
{
    for (int i = 0; i < 3; ++i) {
        // Box and triangle share a centre in each row: in the first, the box spans 3 to 9 and the
        // triangle 2 to 10, both around 6.
        node(p, QRectF(2, 3 + i * 10, 7, 6));
        play(p, QPointF(13, 2 + i * 10), 8);
    }
}

QPixmap render(const Drawing &draw, int size)
{
    QPixmap pixmap(size, size);
    // A new pixmap's contents are undefined until filled; transparent lets the toolbar or menu
    // show around the drawing.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps the 32 units onto the pixmap: 16 pixels scale by 0.5, 48 by 1.5. Pen widths scale along
    // with the shapes.
    p.scale(size / 32.0, size / 32.0);
    draw(p);
    return pixmap;
}

QIcon drawn(const Drawing &draw)
{
    QIcon icon;
    // Each size is painted anew instead of being scaled from one bitmap, which keeps the edges
    // sharp.
    for (int size : {16, 22, 24, 32, 48})
        icon.addPixmap(render(draw, size));
    return icon;
}

// Yields an empty function for None, which the caller tests for. The switch has no default, so a
// compiler can warn when a new CommandDrawing has no case here.
Drawing drawing(CommandDrawing which)
{
    switch (which) {
    case CommandDrawing::None:
        break;
    case CommandDrawing::Printer:
        return printer;
    case CommandDrawing::Preview:
        return preview;
    case CommandDrawing::AddChild:
        return addChild;
    case CommandDrawing::AddSibling:
        return addSibling;
    case CommandDrawing::Scissors:
        return scissors;
    case CommandDrawing::CopySheets:
        return copySheets;
    case CommandDrawing::Clipboard:
        return clipboard;
    case CommandDrawing::WordWrap:
        return wordWrap;
    case CommandDrawing::Pilcrow:
        return pilcrow;
    // The run commands keep one family of pictures of our own.
    case CommandDrawing::RunToCursor:
        return runToCursor;
    case CommandDrawing::Run:
        return [](QPainter &p) { play(p, QPointF(7, 5), 22); };
    case CommandDrawing::RunBranchToCursor:
        return runBranchToCursor;
    case CommandDrawing::RunBranch:
        return runBranch;
    case CommandDrawing::RunAllSelected:
        return runAllSelected;
    }
    return {};
}

} // namespace

QIcon fallbackCommandIcon(const CommandPicture &picture)
{
    // An empty std::function converts to false, so a picture without a drawing goes on to the
    // standard one.
    if (const Drawing draw = drawing(picture.drawing))
        return drawn(draw);
    if (picture.standard)
        return QApplication::style()->standardIcon(*picture.standard);
    return {};
}

QIcon commandIcon(const CommandPicture &picture)
{
    if (picture.themeName) {
        const QString name = QString::fromLatin1(picture.themeName);
        // Asked first, since fromTheme() gives a null icon for an unknown name and the fallback
        // would then not be reached.
        if (QIcon::hasThemeIcon(name))
            return QIcon::fromTheme(name);
    }
    return fallbackCommandIcon(picture);
}

} // namespace vantor
