// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/SuiteIcons.h"

#include <QPainter>
#include <QPixmap>
#include <QtTest>

using namespace vantor;

namespace {

// The picture as it was drawn before icons were deferred: the seven sizes
// drawn at once.
QIcon drawnAtOnce(SuiteIcons::Picture picture)
{
    QIcon icon;
    for (int size : {16, 20, 22, 24, 32, 48, 64})
        icon.addPixmap(SuiteIcons::pixmap(picture, size));
    return icon;
}

} // namespace

class TestSuiteIcons : public QObject
{
    Q_OBJECT
private slots:
    void deferredIsDrawnOnFirstUseOnly()
    {
        // The lambda counts through a reference, so the counter is declared before the icons and
        // outlives them.
        int draws = 0;
        const QIcon icon = SuiteIcons::deferred([&draws] {
            ++draws;
            QPixmap pm(16, 16);
            pm.fill(Qt::red);
            return QIcon(pm);
        });
        // Copied before anything is drawn: the first pixmap is asked of the copy and the sizes of
        // the original, yet the count of 1 at the end shows that both share one drawing.
        const QIcon copy = icon;
        QVERIFY(!icon.isNull());
        QCOMPARE(draws, 0);
        QCOMPARE(copy.pixmap(16).toImage().pixel(3, 3), QColor(Qt::red).rgb());
        QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(16, 16)});
        QCOMPARE(draws, 1);
    }

    // Every picture at every size a menu, the tray or a window asks for is
    // the same, pixel for pixel, as drawn at once.
    void samePixelsAsDrawnAtOnce()
    {
        // Walks the enum by value, so the pictures must stay contiguous between these two
        // enumerators; one added outside the range is not compared.
        for (int p = SuiteIcons::TrayNormal; p <= SuiteIcons::ScheduledOrphan; ++p) {
            const auto picture = static_cast<SuiteIcons::Picture>(p);
            const QIcon deferred = SuiteIcons::icon(picture);
            const QIcon reference = drawnAtOnce(picture);
            QCOMPARE(deferred.availableSizes(), reference.availableSizes());
            // 12 and 96 lie outside the drawn sizes 16 to 64, and 40 falls between 32 and 48, so
            // the choice and scaling of a source pixmap is compared too.
            for (int size : {12, 16, 22, 32, 40, 64, 96}) {
                for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
                    QCOMPARE(deferred.pixmap(size, mode).toImage(), reference.pixmap(size, mode).toImage());
                    QCOMPARE(deferred.actualSize(QSize(size, size), mode), reference.actualSize(QSize(size, size), mode));
                }
                QImage a(size, size, QImage::Format_ARGB32_Premultiplied);
                QImage b = a;
                // A new QImage holds undefined pixels, so both are cleared first; the fill also
                // detaches b from the data it shares with a.
                a.fill(Qt::transparent);
                b.fill(Qt::transparent);
                QPainter pa(&a);
                deferred.paint(&pa, a.rect());
                pa.end();
                QPainter pb(&b);
                reference.paint(&pb, b.rect());
                pb.end();
                QCOMPARE(a, b);
            }
        }
    }
};

QTEST_MAIN(TestSuiteIcons)
#include "tst_suiteicons.moc"
