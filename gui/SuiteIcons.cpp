// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/SuiteIcons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <array>
#include <functional>
#include <optional>

namespace vantor {
namespace {

// Draws each picture as vector shapes and packs them, at several pixel sizes, into an icon. A menu
// number goes through menuPicture to a Picture value; icon then has pixmap draw it once per size,
// and paint picks the shapes. The drawing helpers share one painter and leave their last pen and
// brush set on it, so each step sets the pen or brush it relies on first. Nothing is kept between
// calls: every request draws anew.
const QColor kInk(0x26, 0x32, 0x38);
const QColor kScreen(0x1e, 0x27, 0x2c);
const QColor kPrompt(0x4c, 0xd9, 0x64);
const QColor kAccent(0x38, 0x4a, 0x88);
const QColor kBusy(0xf5, 0x9e, 0x0b);
const QColor kRed(0xd3, 0x2f, 0x2f);
const QColor kGreen(0x2e, 0x9d, 0x4a);
const QColor kPurple(0x7e, 0x57, 0xc2);
const QColor kGrey(0x90, 0xa4, 0xae);

// A terminal window: frame, title bar and a ">_" prompt. All drawing is on
// a 32 x 32 grid scaled to the requested size.
void drawTerminal(QPainter &p, const QColor &frame, const QColor &promptColor)
{
    // The 2-unit pen is centred on the edge, so the outline covers x 2 to 30 and y 4 to 28 and is
    // not clipped by the grid.
    p.setPen(QPen(frame, 2));
    p.setBrush(kScreen);
    p.drawRoundedRect(QRectF(3, 5, 26, 22), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(frame);
    // Starts at the outline's inner edge (3 + 1, 5 + 1) and ends at x 28, so the bar fills the
    // width between the side lines.
    p.drawRect(QRectF(4, 6, 24, 4));
    p.setPen(QPen(promptColor, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(8, 14), QPointF(12, 17.5), QPointF(8, 21)}));
    p.drawLine(QPointF(15, 21.5), QPointF(21, 21.5));
}

// Must be drawn last, as it covers the lower right of the picture beneath. Centre 24 plus radius 7
// plus half the pen gives 31.75, just inside the grid.
void drawClockBadge(QPainter &p)
{
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(kAccent);
    p.drawEllipse(QPointF(24, 24), 7, 7);
    p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 24), QPointF(24, 19.5));
    p.drawLine(QPointF(24, 24), QPointF(27.5, 25.5));
}

void drawPlay(QPainter &p, const QColor &c)
{
    p.setPen(QPen(c.darker(130), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(c);
    p.drawPolygon(QPolygonF({QPointF(8, 5), QPointF(26, 16), QPointF(8, 27)}));
}

void drawOrphan(QPainter &p)
{
    // A play sign cut loose: drawn in the orphan colour with a gap in front.
    drawPlay(p, kPurple);
    // The bar covers x 0.75 to 3.25 and the play sign's outline starts at 7.25, which leaves a gap
    // of 4 units.
    p.setPen(QPen(kPurple, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2, 9), QPointF(2, 23));
}

void paint(QPainter &p, SuiteIcons::Picture picture)
{
    // There is no default case: a Picture without a case here draws nothing and its pixmap stays
    // transparent.
    switch (picture) {
    case SuiteIcons::TrayNormal:
        drawTerminal(p, kAccent, kPrompt);
        break;
    case SuiteIcons::TrayBusy:
        drawTerminal(p, kBusy, kBusy);
        break;
    case SuiteIcons::Exit:
        p.setPen(QPen(kRed, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 8), QPointF(24, 24));
        p.drawLine(QPointF(24, 8), QPointF(8, 24));
        break;
    case SuiteIcons::Configure: {
        // A tree: one root and two branches.
        p.setPen(QPen(kInk, 2));
        p.drawLine(QPointF(9, 10), QPointF(9, 24));
        p.drawLine(QPointF(9, 16), QPointF(17, 16));
        p.drawLine(QPointF(9, 24), QPointF(17, 24));
        // The boxes come after the lines so that they hide the line ends. The branch lines at y 16
        // and 24 meet the middles of the boxes at 13 to 19 and 21 to 27.
        p.setBrush(kAccent);
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(4, 4, 10, 7), 2, 2);
        p.setBrush(kGreen);
        p.drawRoundedRect(QRectF(17, 13, 11, 6), 2, 2);
        p.drawRoundedRect(QRectF(17, 21, 11, 6), 2, 2);
        break;
    }
    case SuiteIcons::Upgrade: {
        QPainterPath arrow;
        arrow.moveTo(16, 3);
        arrow.lineTo(28, 16);
        arrow.lineTo(21, 16);
        arrow.lineTo(21, 29);
        arrow.lineTo(11, 29);
        arrow.lineTo(11, 16);
        arrow.lineTo(4, 16);
        arrow.closeSubpath();
        p.setPen(QPen(kGreen.darker(130), 1.5));
        p.setBrush(kGreen);
        p.drawPath(arrow);
        break;
    }
    case SuiteIcons::TeraTerm:
        drawTerminal(p, kInk, Qt::white);
        break;
    case SuiteIcons::CygWin:
        drawTerminal(p, kInk, kPrompt);
        p.setPen(QPen(kPrompt, 2.2));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: 45 to
        // 315 degrees leaves the opening on the right, a "C".
        p.drawArc(QRectF(18, 12, 8, 8), 45 * 16, 270 * 16);
        break;
    case SuiteIcons::Snippet:
        // A page with a folded corner and two lines of text: lends its text.
        p.setPen(QPen(kGrey.darker(140), 1.5));
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(7, 3), QPointF(20, 3), QPointF(26, 9), QPointF(26, 29), QPointF(7, 29)}));
        p.setPen(QPen(kGrey, 2));
        p.drawLine(QPointF(11, 14), QPointF(22, 14));
        p.drawLine(QPointF(11, 19), QPointF(22, 19));
        p.drawLine(QPointF(11, 24), QPointF(18, 24));
        break;
    case SuiteIcons::Macro:
        drawPlay(p, kGreen);
        break;
    case SuiteIcons::ScheduledMacro:
        drawPlay(p, kGreen);
        drawClockBadge(p);
        break;
    case SuiteIcons::Orphan:
        drawOrphan(p);
        break;
    case SuiteIcons::ScheduledOrphan:
        drawOrphan(p);
        drawClockBadge(p);
        break;
    }
}

} // namespace

QPixmap SuiteIcons::pixmap(Picture picture, int size)
{
    QPixmap pm(size, size);
    // A new pixmap's content is undefined, so it is cleared before anything is painted.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The divisor is a floating-point number on purpose: size 16 gives 0.5, where an integer
    // division would give 0.
    p.scale(size / 32.0, size / 32.0);
    paint(p, picture);
    return pm;
}

namespace {

// An icon that is drawn when it is first painted or measured, not when it is
// made: a program makes its menus' icons at start-up, and most of them are
// only seen once a menu opens. Until then it costs nothing; from then on it
// is the drawn icon, pixel for pixel.
class DeferredIconEngine : public QIconEngine
{
public:
    explicit DeferredIconEngine(std::function<QIcon()> make) : m_make(std::move(make)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QString key() const override { return QStringLiteral("vantor-deferred"); }
    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }
    // Drawn pictures are never empty; asking must not draw them.
    bool isNull() override { return false; }

private:
    const QIcon &icon()
    {
        if (!m_icon) {
            m_icon = m_make();
            m_make = nullptr;
        }
        return *m_icon;
    }

    std::function<QIcon()> m_make;
    std::optional<QIcon> m_icon;
};

} // namespace

QIcon SuiteIcons::deferred(std::function<QIcon()> make)
{
    return QIcon(new DeferredIconEngine(std::move(make)));
}

QIcon SuiteIcons::icon(Picture picture)
{
    return deferred([picture] {
        // Drawn once per program: the tray launcher shows its two icons in
        // turn at every load, and a picture's seven sizes take about a
        // millisecond to draw. Only the GUI thread draws. Kept until the
        // process ends (pixmaps must not outlive the application object, so
        // they are never destroyed).
        static auto *const drawn = new std::array<QIcon, ScheduledOrphan + 1>;
        QIcon &icon = (*drawn)[static_cast<std::size_t>(picture)];
        if (icon.isNull()) {
            for (int size : {16, 20, 22, 24, 32, 48, 64})
                icon.addPixmap(pixmap(picture, size));
        }
        return icon;
    });
}

// The numbers are not the enum's values (Snippet is 7 there but 17 here), so a cast cannot replace
// this table. The two tray pictures have no number.
QIcon SuiteIcons::menuPicture(int number)
{
    switch (number) {
    case 0: return icon(Exit);
    case 1: return icon(Configure);
    case 2: return icon(Upgrade);
    case 3: return icon(TeraTerm);
    case 4: return icon(CygWin);
    case 17: return icon(Snippet);
    case 18: return icon(Macro);
    case 19: return icon(ScheduledMacro);
    case 20: return icon(Orphan);
    case 21: return icon(ScheduledOrphan);
    default: return {};
    }
}

} // namespace vantor
