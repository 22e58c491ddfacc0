// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/NodePictures.h"

#include "core/NodeNames.h"
#include "gui/SuiteIcons.h"

#include <QPainter>
#include <QPixmap>

namespace vantor {

namespace {

constexpr int kSide = 32;
const QColor kInk(0x26, 0x32, 0x38);
const QColor kGrey(0x90, 0xa4, 0xae);
const QColor kAccent(0x38, 0x4a, 0x88);

// The pictures the suite's icon set has no counterpart for, drawn on the
// same 32 x 32 grid.
QPixmap drawn(int image)
{
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (image) {
    case TopNodeImage: // a monitor on its stand
        p.setPen(QPen(kInk, 2));
        p.setBrush(kAccent);
        p.drawRoundedRect(QRectF(4, 5, 24, 17), 2, 2);
        p.setBrush(kInk);
        p.drawRect(QRectF(14, 22, 4, 4));
        p.drawRect(QRectF(9, 26, 14, 2));
        break;
    case EmptyMacroImage: // a blank sheet
        p.setPen(QPen(kGrey, 2));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(8, 4, 16, 24));
        break;
    case SeparatorImage: // a line across
        p.setPen(QPen(kGrey, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 16), QPointF(28, 16));
        break;
    case HiddenImage: // a crossed-out eye
        p.setPen(QPen(kInk, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(4, 10, 24, 12));
        p.setBrush(kInk);
        p.drawEllipse(QPointF(16, 16), 3, 3);
        p.setPen(QPen(QColor(0xd3, 0x2f, 0x2f), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(6, 27), QPointF(26, 5));
        break;
    case OrphanSnippetImage: { // the snippet picture with the orphan's bar
        p.drawPixmap(0, 0, SuiteIcons::pixmap(SuiteIcons::Snippet, kSide));
        p.setPen(QPen(QColor(0x7e, 0x57, 0xc2), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(2, 9), QPointF(2, 23));
        break;
    }
    default:
        break;
    }
    return pixmap;
}

QPixmap base(int image)
{
    switch (image) {
    case SnippetImage: return SuiteIcons::pixmap(SuiteIcons::Snippet, kSide);
    case ConnectionImage: return SuiteIcons::pixmap(SuiteIcons::Macro, kSide);
    case OrphanConnectionImage: return SuiteIcons::pixmap(SuiteIcons::Orphan, kSide);
    case ScheduledConnectionImage: return SuiteIcons::pixmap(SuiteIcons::ScheduledMacro, kSide);
    case ScheduledOrphanConnectionImage: return SuiteIcons::pixmap(SuiteIcons::ScheduledOrphan, kSide);
    default: return drawn(image);
    }
}

QPixmap faded(const QPixmap &source)
{
    QPixmap pixmap(source.size());
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setOpacity(0.4);
    p.drawPixmap(0, 0, source);
    return pixmap;
}

} // namespace

QIcon NodePictures::picture(int number)
{
    if (number < 0 || number >= kCount)
        return {};
    // Numbers 10 to 18 are the cut forms of 1 to 9 (the top node is never cut,
    // so 9 itself is the scheduled orphan).
    if (number > kCutOffset)
        return QIcon(faded(base(number - kCutOffset)));
    return QIcon(base(number));
}

} // namespace vantor
