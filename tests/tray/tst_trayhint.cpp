// SPDX-License-Identifier: GPL-3.0-or-later
// The tray hint window: its texts, layout and placement as tables, and its
// timing driven through its timers.
#include "tray/TrayHint.h"
#include "tray/TrayHintLayout.h"
#include "tray/TrayHintWindow.h"

#include <QTimer>
#include <QtTest>

using namespace vantor;

namespace {

// Checks the tray hint at two levels: table tests feed the free functions for texts, label layout,
// work area and placement, and rig tests run the controller through a showing. A HintRig plays the
// desktop: its services hand out values a test can change, and log what the hint asks for. The rig
// tests call the timer slots and poll() themselves instead of waiting, so the test decides when
// time passes. A full showing goes from enter to delay timer, fade-in ticks, lifetime ticks and
// fade-out ticks; onMouseExit cuts it short.
constexpr std::uint64_t kSecond = 1000;
constexpr std::uint64_t kMinute = 60 * kSecond;
constexpr std::uint64_t kHour = 60 * kMinute;
constexpr std::uint64_t kDay = 24 * kHour;

// The service lambdas capture this, so a rig has to stay where it was built; the tests keep it as
// a local. hint is the last field and so is destroyed first, while the values its services read
// still exist. The default cursor lies inside the icon, which covers x 1880 to 1903 and y 1050 to
// 1073.
struct HintRig {
    QPoint cursor{1900, 1060};
    QRect icon{1880, 1050, 24, 24};
    QString addresses;
    // One log for two services: switching the standard tooltip adds "on" or "off", setting a text
    // adds the text, so a test can compare the order of both kinds of call.
    QStringList toolTips;
    int balloonsHidden = 0;
    std::unique_ptr<TrayHint> hint;

    HintRig()
    {
        TrayHintServices s;
        s.cursorPosition = [this] { return cursor; };
        s.iconGeometry = [this] { return icon; };
        s.screenGeometry = [] { return QRect(0, 0, 1920, 1080); };
        // Reports the full screen, as if no panel had reserved room. Staying clear of the panel
        // then depends on the icon's position.
        s.workArea = [] { return QRect(0, 0, 1920, 1080); };
        s.computerName = [] { return QStringLiteral("lab-pc"); };
        s.uptimeMs = [] { return std::uint64_t(65 * kSecond); };
        s.addressText = [this] { return addresses; };
        s.title = [] { return QStringLiteral("Vantor 2.1"); };
        s.setStandardToolTip = [this](bool on) { toolTips << (on ? QStringLiteral("on") : QStringLiteral("off")); };
        s.setToolTipText = [this](const QString &text) { toolTips << text; };
        s.hideBalloon = [this] { ++balloonsHidden; };
        hint = std::make_unique<TrayHint>(s);
    }
    // Finds the timer by object name among the hint's children, so those names are part of what
    // the tests rely on.
    QTimer *timer(const char *name) const { return hint->findChild<QTimer *>(QLatin1String(name)); }
};

} // namespace

class TestTrayHint : public QObject
{
    Q_OBJECT
private slots:
    void uptime_data()
    {
        QTest::addColumn<quint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::addRow("5 minutes 7 seconds") << quint64(5 * kMinute + 7 * kSecond) << "5 Minutes 07 Seconds";
        QTest::addRow("1 of each") << quint64(kDay + kHour + kMinute + kSecond) << "1 Day 1 Hour 1 Minute 01 Second";
        // A zero unit after a larger one loses its text but keeps its space: zero hours and zero
        // minutes leave three spaces in a row. Zero units before the first non-zero one leave
        // nothing, as the exact minute below shows.
        QTest::addRow("2 days") << quint64(2 * kDay) << "2 Days   00 Seconds";
        QTest::addRow("1 minute exactly") << quint64(kMinute) << "1 Minute 00 Seconds";
        // Milliseconds are cut off, not rounded, and the seconds are shown even when they are
        // zero.
        QTest::addRow("nothing yet") << quint64(999) << "00 Seconds";
        QTest::addRow("hours and seconds") << quint64(3 * kHour + 59 * kSecond) << "3 Hours  59 Seconds";
        // The largest 32-bit millisecond count, 4294967 whole seconds: 49 days leave 61367, 17
        // hours leave 167, which is 2 minutes 47.
        QTest::addRow("49.7 days") << quint64(4294967295ULL) << "49 Days 17 Hours 2 Minutes 47 Seconds";
    }
    void uptime()
    {
        QFETCH(quint64, ms);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(uptimeText(ms)), text);
    }

    void addressTexts_data()
    {
        QTest::addColumn<QString>("addresses");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::addRow("none") << QString() << "IP Address:" << "None";
        QTest::addRow("one") << "10.0.0.5" << "IP Address:" << "10.0.0.5";
        QTest::addRow("two") << "10.0.0.5, 192.168.1.7" << "IP Addresses:" << "10.0.0.5, 192.168.1.7";
    }
    void addressTexts()
    {
        QFETCH(QString, addresses);
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        QCOMPARE(addressCaption(addresses), caption);
        QCOMPARE(shownAddressText(addresses), shown);
    }

    void title()
    {
        QCOMPARE(hintTitle(QStringLiteral("2.1"), QString()), QStringLiteral("Vantor 2.1"));
        QCOMPARE(hintTitle(QStringLiteral("2.1"), QStringLiteral("Lab.vxf")), QStringLiteral("Vantor 2.1 - [Lab.vxf]"));
    }

    void labelLayout_data()
    {
        QTest::addColumn<QSize>("title");
        QTest::addColumn<QSize>("address");
        QTest::addColumn<QSize>("uptime");
        QTest::addColumn<QRect>("addressRect");
        QTest::addColumn<QRect>("uptimeRect");
        QTest::addColumn<QSize>("window");
        // "Uptime:" 40 wide: the column at 16 + 40 + 10 = 66; caption 70
        // wide: addresses at 66 + 70 + 8 = 144.
        QTest::addRow("one line") << QSize(120, 16) << QSize(60, 13) << QSize(130, 13) << QRect(144, 44, 60, 13)
                                  << QRect(66, 65, 130, 13) << QSize(232, 84); // the computer name is widest
        // The second address line moves the uptime down: 44 + 26 + 8 = 78, and the window ends at
        // 78 + 13 + 6 = 97. The addresses now reach furthest right: 144 + 200 + 16 = 360.
        QTest::addRow("two lines of addresses") << QSize(120, 16) << QSize(200, 26) << QSize(130, 13)
                                                << QRect(144, 44, 200, 26) << QRect(66, 78, 130, 13) << QSize(360, 97);
        // The title starts at the left margin, so 16 + 400 + 16 = 432 sets the width while the
        // rows below stay put.
        QTest::addRow("long title") << QSize(400, 16) << QSize(60, 13) << QSize(130, 13) << QRect(144, 44, 60, 13)
                                    << QRect(66, 65, 130, 13) << QSize(432, 84);
    }
    void labelLayout()
    {
        QFETCH(QSize, title);
        QFETCH(QSize, address);
        QFETCH(QSize, uptime);
        QFETCH(QRect, addressRect);
        QFETCH(QRect, uptimeRect);
        QFETCH(QSize, window);
        // The three literal sizes belong to the computer name, the address caption and the uptime
        // caption. The expected numbers build on them: 66 + 150 + 16 = 232 is the width in the
        // first row.
        const HintLabels l = hintLabelLayout(title, QSize(150, 13), QSize(70, 13), address, QSize(40, 13), uptime);
        QCOMPARE(l.title, QRect(QPoint(16, 4), title));
        QCOMPARE(l.computer, QRect(66, 24, 150, 13));
        QCOMPARE(l.caption, QRect(66, 44, 70, 13));
        QCOMPARE(l.address, addressRect);
        QCOMPARE(l.uptime, uptimeRect);
        QCOMPARE(l.uptimeCaption, QRect(16, uptimeRect.top(), 40, 13));
        QCOMPARE(l.window, window);
    }

    void workArea_data()
    {
        QTest::addColumn<QRect>("icon");
        QTest::addColumn<QRect>("area");
        const QRect screen(0, 0, 1920, 1080);
        // The icon's inner edge counts as the panel's edge: its top at 1050 leaves an area 1050
        // high.
        QTest::addRow("bottom panel") << QRect(1880, 1050, 24, 24) << QRect(0, 0, 1920, 1050);
        // The icon ends at 2 + 24 = 26, so the area starts there and keeps 1080 - 26 = 1054 rows.
        QTest::addRow("top panel") << QRect(1880, 2, 24, 24) << QRect(0, 26, 1920, 1054);
        QTest::addRow("left panel") << QRect(4, 500, 24, 24) << QRect(28, 0, 1892, 1080);
        QTest::addRow("right panel") << QRect(1890, 500, 24, 24) << QRect(0, 0, 1890, 1080);
        QTest::addRow("unknown place") << QRect() << screen;
    }
    void workArea()
    {
        QFETCH(QRect, icon);
        QFETCH(QRect, area);
        const QRect screen(0, 0, 1920, 1080);
        QCOMPARE(hintWorkArea(screen, panelFromTrayIcon(screen, icon)), area);
    }

    void placement_data()
    {
        QTest::addColumn<QPoint>("mouse");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("topLeft");
        const QSize window(300, 100);
        Q_UNUSED(window)
        // Taskbar at the top, mouse near the right end: below the panel,
        // flush with the area's right edge.
        QTest::addRow("top panel, right end") << QPoint(1900, 12) << QRect(0, 26, 1920, 1054) << QPoint(1620, 26);
        // Bottom panel: above it, flush right.
        QTest::addRow("bottom panel, right end") << QPoint(1900, 1065) << QRect(0, 0, 1920, 1050) << QPoint(1620, 950);
        // Centred on the mouse where it fits.
        QTest::addRow("bottom panel, middle") << QPoint(1000, 1065) << QRect(0, 0, 1920, 1050) << QPoint(850, 950);
        // Near half: not before the area's start.
        QTest::addRow("left panel, top") << QPoint(10, 5) << QRect(28, 0, 1892, 1080) << QPoint(28, 0);
        QTest::addRow("near half, room enough") << QPoint(400, 300) << QRect(0, 0, 1920, 1080) << QPoint(250, 250);
    }
    void placement()
    {
        QFETCH(QPoint, mouse);
        QFETCH(QRect, area);
        QFETCH(QPoint, topLeft);
        // The expected corners hold for this size. At the right end 1900 - 150 = 1750 would
        // overrun the area, so x becomes 1920 - 300 = 1620.
        QCOMPARE(hintPosition(mouse, QSize(300, 100), area), topLeft);
    }

    void showsAfterDelayAndFades()
    {
        HintRig rig;
        rig.addresses = QStringLiteral("10.0.0.5, 192.168.1.7");
        QCOMPARE(rig.timer("ShowHintDelayTimer")->interval(), 1200);
        QCOMPARE(rig.timer("FadeTimer")->interval(), 10);
        rig.hint->onMouseEnter();
        QVERIFY(rig.hint->isActive());
        // The standard tooltip goes off on entry, not when the window appears; otherwise it could
        // pop up during the 1200 ms wait.
        QCOMPARE(rig.toolTips, QStringList{QStringLiteral("off")});
        QVERIFY(rig.timer("ShowHintDelayTimer")->isActive());
        QVERIFY(!rig.hint->window());
        rig.hint->onShowHintDelayTimer();
        TrayHintWindow *w = rig.hint->window();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QVERIFY(w->testAttribute(Qt::WA_ShowWithoutActivating));
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(rig.balloonsHidden, 1);
        QCOMPARE(rig.hint->opacity(), 25);
        QCOMPARE(w->text("Label1"), QStringLiteral("Vantor 2.1"));
        QCOMPARE(w->text("Label3"), QStringLiteral("Computer Name: lab-pc"));
        QCOMPARE(w->text("Label4"), QStringLiteral("IP Addresses:"));
        QCOMPARE(w->text("Label5"), QStringLiteral("10.0.0.5, 192.168.1.7"));
        QCOMPARE(w->text("Label6"), QStringLiteral("Uptime:"));
        QCOMPARE(w->text("Label2"), QStringLiteral("1 Minute 05 Seconds"));
        // Inside the screen, above the bottom panel.
        QVERIFY(QRect(0, 0, 1920, 1050).contains(w->geometry()));
        int steps = 0;
        // The bound of 100 ends the loop if the timer does not stop, so a broken fade fails the
        // count below instead of hanging.
        while (rig.timer("FadeTimer")->isActive() && steps < 100) {
            rig.hint->onFadeTimer();
            ++steps;
        }
        // From 25 in steps of 5: 25 + 46 * 5 = 255. At 10 ms a tick the fade takes about half a
        // second.
        QCOMPARE(steps, 46);
        QCOMPARE(rig.hint->opacity(), 255);
        QVERIFY(w->lifetimeTimer()->isActive());
        QCOMPARE(w->lifetimeTimer()->interval(), 1000);
        // Fourteen ticks of 1000 ms change nothing and the fifteenth starts the fade-out, so the
        // hint stays for 15 seconds. The direct connection runs the slots before invokeMethod
        // returns.
        for (int tick = 0; tick < 14; ++tick)
            QMetaObject::invokeMethod(w->lifetimeTimer(), "timeout", Qt::DirectConnection);
        QVERIFY(!rig.timer("FadeTimer")->isActive());
        QMetaObject::invokeMethod(w->lifetimeTimer(), "timeout", Qt::DirectConnection);
        QVERIFY(rig.timer("FadeTimer")->isActive());
        QCOMPARE(rig.hint->fadeDirection(), -1);
        steps = 0;
        while (rig.timer("FadeTimer")->isActive() && steps < 100) {
            rig.hint->onFadeTimer();
            ++steps;
        }
        QCOMPARE(steps, 46);
        // The last fade tick has freed the window, so w must not be used from here on.
        QVERIFY(!rig.hint->window());
        QVERIFY(!rig.hint->isActive());
        QCOMPARE(rig.toolTips.last(), QStringLiteral("on"));
    }

    void leavingEarlyShowsNothing()
    {
        HintRig rig;
        rig.hint->onMouseEnter();
        rig.hint->onMouseExit();
        QVERIFY(!rig.timer("ShowHintDelayTimer")->isActive());
        QVERIFY(!rig.hint->window());
        QCOMPARE(rig.toolTips, (QStringList{QStringLiteral("off"), QStringLiteral("on")}));
    }

    void leavingWhileShownFreesAtOnce()
    {
        HintRig rig;
        rig.hint->onMouseEnter();
        rig.hint->onShowHintDelayTimer();
        rig.hint->onFadeTimer();
        QVERIFY(rig.hint->window());
        QCOMPARE(rig.hint->window()->text("Label4"), QStringLiteral("IP Address:"));
        QCOMPARE(rig.hint->window()->text("Label5"), QStringLiteral("None"));
        // Leaving does not fade out: the window goes within this call, and the unfinished fade-in
        // must stop its timer too.
        rig.hint->onMouseExit();
        QVERIFY(!rig.hint->window());
        QVERIFY(!rig.timer("FadeTimer")->isActive());
        QVERIFY(!rig.hint->isActive());
    }

    void pollingFollowsTheCursor()
    {
        HintRig rig;
        rig.cursor = QPoint(100, 100);
        rig.hint->poll();
        QVERIFY(!rig.hint->isActive());
        rig.cursor = QPoint(1890, 1060);
        // poll() turns positions into enter and leave: over the icon it arms the delay as
        // onMouseEnter does, outside it ends the showing.
        rig.hint->poll();
        QVERIFY(rig.hint->isActive());
        QVERIFY(rig.timer("ShowHintDelayTimer")->isActive());
        rig.cursor = QPoint(100, 100);
        rig.hint->poll();
        QVERIFY(!rig.hint->isActive());
        // Where the tray does not tell the icon's place, the tooltip carries the hint.
        rig.icon = QRect();
        // The polls above have logged switches of the standard tooltip; without clearing them the
        // comparison with a single entry would fail.
        rig.toolTips.clear();
        rig.hint->poll();
        QCOMPARE(rig.toolTips, QStringList{QStringLiteral(
                                   "Vantor 2.1\nComputer Name: lab-pc\nIP Address: None\nUptime: 1 Minute 05 Seconds")});
    }
};

QTEST_MAIN(TestTrayHint)
#include "tst_trayhint.moc"
