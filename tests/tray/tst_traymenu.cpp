// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/SuiteIcons.h"
#include "tray/TrayMenu.h"
#include "tests/support/JapaneseTranslation.h"
#include "tests/support/TreeFileBuilder.h"

#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

using namespace vantor;
using namespace vantor::testsupport;

namespace {

// Tests the tray menu by building it from node lists and reading its actions back, often through
// names() and item(). Behind the fixed entries come the optional quick items and then the tree,
// whose object names are M_ plus the node's index in the list; nodeTriggered carries the same
// index. build() replaces the tree part and applies the options made here. Submenus and pages are
// filled on aboutToShow, or when item() looks for something inside them, so a test must inspect an
// unopened submenu before it calls item() for its contents.
TrayMenuOptions options(bool teraTermExists = true)
{
    TrayMenuOptions o;
    o.teraTermExists = teraTermExists;
    o.font = QFont(QStringLiteral("DejaVu Sans"), 10);
    o.dblClickAction = 0;
    return o;
}

// Icons have no comparison of their own, so two of them count as equal when they render to the
// same pixels at 20 by 20.
QImage pictureImage(const QIcon &icon) { return icon.pixmap(20, 20).toImage(); }

// The items of a menu as text: object names, "|" for separators.
QString names(const QMenu *menu, int from = 0)
{
    QStringList out;
    const QList<QAction *> actions = menu->actions();
    // A separator gives "|" followed by its name. The fixed ones have no name and show as a bare
    // "|", while a separator from the tree shows as "|M_1". Passing kFixed as from skips the fixed
    // part.
    for (qsizetype i = from; i < actions.size(); ++i)
        out << (actions[i]->isSeparator() ? QStringLiteral("|") + actions[i]->objectName() : actions[i]->objectName());
    return out.join(QLatin1Char(' '));
}

// "Find connection ..." and a separator, then positions 0 to 9 of the fixed items.
constexpr int kFixed = 12;

} // namespace

class TestTrayMenu : public QObject
{
    Q_OBJECT
private slots:
    // The positions count separators too, which is why 1, 5, 7 and 9 are missing here. A picture
    // of -1 means that the item must have no icon.
    void fixedItems_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<int>("picture");
        QTest::addColumn<bool>("visible");
        QTest::addRow("Find") << 0 << "pmnFind" << "Find connection ..." << "Find a connection by its name or path" << -1
                              << true;
        QTest::addRow("Exit") << 2 << "pmnExit" << "Exit" << "Exit Vantor" << 0 << true;
        QTest::addRow("Configure") << 3 << "pmnConfigure" << "Configure ..." << "Open Vantor Configuration Utility" << 1
                                   << true;
        QTest::addRow("Upgrade") << 4 << "pmnUpgrade" << "New Version Details ..." << "" << 2 << false;
        QTest::addRow("Tera Term") << 6 << "pmnTeraTerm" << "Tera Term" << "Start Tera Term" << 3 << true;
        QTest::addRow("CygWin") << 8 << "pmnCygWin" << "CygWin" << "Start CygWin in Tera Term" << 4 << false;
        QTest::addRow("IP Addresses") << 10 << "pmnIPaddress" << "IP Addresses" << "" << -1 << false;
    }
    void fixedItems()
    {
        QFETCH(int, position);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        QFETCH(int, picture);
        QFETCH(bool, visible);
        // No build() here: the table describes the menu as constructed, with the upgrade, CygWin
        // and address entries still hidden.
        TrayMenu tm;
        QAction *a = tm.item(name);
        QVERIFY(a);
        QCOMPARE(tm.menu()->actions().value(position), a);
        QCOMPARE(a->text(), caption);
        QCOMPARE(a->statusTip(), hint);
        // An action without a tooltip of its own returns one made from its text, so an empty hint
        // cannot be compared with toolTip().
        if (!hint.isEmpty())
            QCOMPARE(a->toolTip(), hint);
        QCOMPARE(a->isVisible(), visible);
        if (picture < 0)
            QVERIFY(a->icon().isNull());
        else
            QCOMPARE(pictureImage(a->icon()), pictureImage(SuiteIcons::menuPicture(picture)));
        // QMenu does not show the tooltips of its actions unless this property is on, so the hints
        // would be set but stay unseen.
        QVERIFY(tm.menu()->toolTipsVisible());
    }

    void fixedLayoutAndSignals()
    {
        TrayMenu tm;
        QCOMPARE(names(tm.menu()),
                 QStringLiteral("pmnFind | pmnExit pmnConfigure pmnUpgrade | pmnTeraTerm | pmnCygWin | pmnIPaddress |"));
        QVERIFY(tm.item(QStringLiteral("pmnIPaddress"))->menu());
        // The address submenu exists from the start but is empty; its entry is hidden at that
        // point, so the empty menu is not offered.
        QVERIFY(tm.item(QStringLiteral("pmnIPaddress"))->menu()->actions().isEmpty());

        QStringList fired;
        connect(&tm, &TrayMenu::findTriggered, [&] { fired << "find"; });
        connect(&tm, &TrayMenu::exitTriggered, [&] { fired << "exit"; });
        connect(&tm, &TrayMenu::configureTriggered, [&] { fired << "configure"; });
        connect(&tm, &TrayMenu::upgradeTriggered, [&] { fired << "upgrade"; });
        connect(&tm, &TrayMenu::teraTermTriggered, [&] { fired << "teraterm"; });
        connect(&tm, &TrayMenu::cygWinTriggered, [&] { fired << "cygwin"; });
        // The options say that Tera Term exists, which leaves its entry enabled. A disabled action
        // would swallow trigger() and its name would be missing from the list.
        tm.build(NodeList{}, options());
        // trigger() works on hidden actions as well, so pmnUpgrade can fire although it starts
        // hidden and is made visible only further down.
        for (const char *n : {"pmnFind", "pmnExit", "pmnConfigure", "pmnUpgrade", "pmnTeraTerm", "pmnCygWin"})
            tm.item(QLatin1String(n))->trigger();
        QCOMPARE(fired, QStringList({"find", "exit", "configure", "upgrade", "teraterm", "cygwin"}));

        tm.setUpgradeVisible(true);
        QVERIFY(tm.item(QStringLiteral("pmnUpgrade"))->isVisible());
        tm.setTeraTermEnabled(false);
        QVERIFY(!tm.item(QStringLiteral("pmnTeraTerm"))->isEnabled());

        QSignalSpy popup(&tm, &TrayMenu::aboutToShow);
        // Emitting the signal by hand stands for an opening without putting a popup on the screen.
        // The menu has to pass it on once.
        emit tm.menu()->aboutToShow();
        QCOMPARE(popup.count(), 1);
    }

    // A tree that failed to load arrives empty: only the fixed items remain,
    // also after a build that had tree items.
    void emptyTreeKeepsOnlyFixedItems()
    {
        TrayMenu tm;
        tm.build(NodeList{nodeRecord({1, "A", "m"}), nodeRecord({1, "B", "m"})}, options());
        QCOMPARE(names(tm.menu(), kFixed), QStringLiteral("M_0 M_1"));
        tm.build(NodeList{}, options());
        QCOMPARE(tm.menu()->actions().size(), kFixed);
        // The lookup must follow the new, empty list: a hit here would be a leftover of the first
        // build.
        QVERIFY(!tm.item(QStringLiteral("M_0")));
    }

    // Favourites, then the recent nodes, above the tree; a build removes them.
    void quickItemsAboveTheTree()
    {
        TrayMenu tm;
        tm.build(NodeList{nodeRecord({1, "A", "m"}), nodeRecord({1, "B", ""}), nodeRecord({1, "C", "m"})}, options());
        // Both lists hold node indices. Favourite 7 lies beyond the three nodes and is dropped
        // without leaving a gap, and the recent nodes keep the order given, 2 before 0.
        tm.setQuickItems({1, 7}, {2, 0});
        QCOMPARE(names(tm.menu(), kFixed), QStringLiteral("F_1 | R_2 R_0 | M_0 M_1 M_2"));
        QAction *favourite = tm.menu()->actions().value(kFixed);
        QCOMPARE(favourite->text(), QStringLiteral("B"));
        QVERIFY(!favourite->isEnabled()); // no macro, as its tree item
        QSignalSpy runs(&tm, &TrayMenu::nodeTriggered);
        // Counted from the first place after the fixed items, F_1 is at 0, the separator at 1 and
        // R_2 at 2. A quick item reports the node it stands for, not its place in the menu.
        tm.menu()->actions().value(kFixed + 2)->trigger();
        QCOMPARE(runs.value(0).value(0).toInt(), 2);

        // A second call replaces the earlier quick items. The empty favourites group takes its
        // separator with it, so the menu does not show two in a row.
        tm.setQuickItems({}, {0});
        QCOMPARE(names(tm.menu(), kFixed), QStringLiteral("R_0 | M_0 M_1 M_2"));
        // The indices belonged to the old list and may mean other nodes in the new one, so quick
        // items have to be set again after a build.
        tm.build(NodeList{nodeRecord({1, "A", "m"})}, options());
        QCOMPARE(names(tm.menu(), kFixed), QStringLiteral("M_0"));
    }

    void treeItemAppearance_data()
    {
        QTest::addColumn<QByteArray>("macro");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QByteArray>("schedule");
        QTest::addColumn<bool>("teraTerm");
        QTest::addColumn<bool>("hideIcons");
        QTest::addColumn<int>("picture");
        QTest::addColumn<bool>("enabled");
        QTest::addRow("macro") << QByteArray("connect") << 0 << QByteArray() << true << false << 18 << true;
        // A schedule changes the picture but not whether the item can be run: 18 becomes 19 here,
        // and 20 becomes 21 for the orphans below.
        QTest::addRow("scheduled macro") << QByteArray("connect") << 0 << QByteArray("=1 * * * *") << true << false
                                         << 19 << true;
        QTest::addRow("orphan flag") << QByteArray("x") << int(flagBit(NodeFlag::Orphan)) << QByteArray() << true << false << 20
                                     << true;
        // Both properties have two sources. Here the orphan comes from the macro text and the
        // schedule from the flag; the two rows above take the schedule from its text and the
        // orphan from its flag.
        QTest::addRow("scheduled orphan") << QByteArray("$orphan$") << int(flagBit(NodeFlag::Schedule)) << QByteArray() << true
                                          << false << 21 << true;
        // A snippet marker anywhere in the macro is enough. The item keeps a picture of its own
        // but cannot be run, even with Tera Term present.
        QTest::addRow("snippet lower case") << QByteArray("a $snippet$ b") << 0 << QByteArray() << true << false
                                            << 17 << false;
        // A macro of blanks and tabs counts as none: no picture, and nothing to run.
        QTest::addRow("no macro") << QByteArray(" \t ") << 0 << QByteArray() << true << false << -1 << false;
        // A missing Tera Term disables the item but leaves its picture as it was.
        QTest::addRow("no Tera Term") << QByteArray("connect") << 0 << QByteArray() << false << false << 18
                                      << false;
        // Hiding the icons affects the look alone; the item can still be run.
        QTest::addRow("hide icons") << QByteArray("connect") << 0 << QByteArray() << true << true << -1 << true;
    }
    void treeItemAppearance()
    {
        QFETCH(QByteArray, macro);
        QFETCH(int, flags);
        QFETCH(QByteArray, schedule);
        QFETCH(bool, teraTerm);
        QFETCH(bool, hideIcons);
        QFETCH(int, picture);
        QFETCH(bool, enabled);
        TrayMenu tm;
        TrayMenuOptions o = options(teraTerm);
        o.hideIcons = hideIcons;
        // The text holds an ampersand on purpose. Qt reads a single one in a menu text as the mark
        // of a shortcut key, so it has to be doubled to appear, as the comparison below expects.
        tm.build(NodeList{nodeRecord({1, "Router & Co", macro.constData(), static_cast<std::uint8_t>(flags), schedule.constData()})},
                 o);
        QAction *a = tm.item(QStringLiteral("M_0"));
        QVERIFY(a);
        QCOMPARE(tm.menu()->actions().value(kFixed), a);
        QCOMPARE(a->text(), QStringLiteral("Router && Co"));
        QCOMPARE(a->font(), o.font);
        QCOMPARE(a->isEnabled(), enabled);
        if (picture < 0)
            QVERIFY(a->icon().isNull());
        else
            QCOMPARE(pictureImage(a->icon()), pictureImage(SuiteIcons::menuPicture(picture)));
        // The fixed items keep their pictures whatever "HideIcons" says.
        QVERIFY(!tm.item(QStringLiteral("pmnExit"))->icon().isNull());

        QSignalSpy runs(&tm, &TrayMenu::nodeTriggered);
        // QAction ignores trigger() while it is disabled, so this one call tests both the enabled
        // and the disabled rows.
        a->trigger();
        QCOMPARE(runs.count(), enabled ? 1 : 0);
        if (enabled)
            QCOMPARE(runs.at(0).at(0).toInt(), 0);
    }

    void separatorBetweenConnections()
    {
        TrayMenu tm;
        // A text of dashes becomes a separator but still uses up an index. B is therefore M_2, and
        // triggering it must report node 2.
        tm.build(NodeList{nodeRecord({1, "A", "m"}), nodeRecord({1, "-----"}), nodeRecord({1, "B", "m"})}, options());
        QCOMPARE(names(tm.menu(), kFixed), QStringLiteral("M_0 |M_1 M_2"));
    }

    void pureSubmenuIsFilledWhenItOpens()
    {
        TrayMenu tm;
        // The first number in a record is its level: A and B at level 2 belong to the folder
        // before them. The indices run through the whole list, so the folder is 0, its children
        // are 1 and 2, and C is 3.
        tm.build(NodeList{nodeRecord({1, "Folder"}), nodeRecord({2, "A", "m"}), nodeRecord({2, "B", "m"}), nodeRecord({1, "C", "m"})}, options());
        QCOMPARE(names(tm.menu(), kFixed), QStringLiteral("M_0 M_3"));
        QAction *folder = tm.menu()->actions().value(kFixed);
        QVERIFY(folder->menu());
        QVERIFY(folder->icon().isNull());
        // A leaf without a macro is disabled, but a folder without one has to stay enabled or its
        // children could not be reached.
        QVERIFY(folder->isEnabled());
        QVERIFY(folder->menu()->actions().isEmpty());
        emit folder->menu()->aboutToShow();
        QCOMPARE(names(folder->menu()), QStringLiteral("M_1 M_2"));
        emit folder->menu()->aboutToShow(); // a second opening adds nothing
        QCOMPARE(names(folder->menu()), QStringLiteral("M_1 M_2"));

        // Not clickable: choosing its text opens the children only.
        QSignalSpy runs(&tm, &TrayMenu::nodeTriggered);
        folder->trigger();
        QCOMPARE(runs.count(), 0);
    }

    // A large tree: only the first level exists until a submenu opens.
    void largeTreeCreatesOnlyTheFirstLevel()
    {
        NodeList data;
        // Each folder brings itself and 999 hosts, 1000 nodes in all, so the list has 100,000
        // entries and the last host is M_99999.
        for (int i = 0; i < 100; ++i) {
            data.push_back(nodeRecord({1, "Folder"}));
            for (int j = 0; j < 999; ++j)
                data.push_back(nodeRecord({2, "Host", "connect"}));
        }
        TrayMenu tm;
        tm.build(data, options());
        QCOMPARE(tm.menu()->actions().size(), kFixed + 100);
        // findChildren searches submenus too, so hosts created early would be counted. This has to
        // come before the lookup below, which fills a folder with 999 actions.
        QVERIFY(tm.menu()->findChildren<QAction *>().size() < 300);
        QAction *deep = tm.item(QStringLiteral("M_99999"));
        QVERIFY(deep);
        // The lookup filled the folder that holds the node and no other: the last one has its 999
        // hosts, its neighbour still has none.
        QCOMPARE(tm.menu()->actions().value(kFixed + 99)->menu()->actions().size(), 999);
        QCOMPARE(tm.menu()->actions().value(kFixed + 98)->menu()->actions().size(), 0);
    }

    // A level longer than a page goes into pages: submenus named after their
    // first and last item, of up to 1,000 items or pages each.
    void longLevelsGoIntoPages_data()
    {
        QTest::addColumn<int>("folders");   // 0: the items are on the first level
        QTest::addColumn<int>("items");
        QTest::addColumn<QStringList>("pages");  // captions; empty: no pages
        QTest::addColumn<int>("lastPageSize");
        // The limit belongs to the page: exactly 1000 items still fit on the level itself.
        QTest::addRow("one page's worth") << 0 << 1000 << QStringList() << 0;
        // One item too many moves the whole level into pages, including the first thousand. The
        // second page has a single item, so its caption names that item twice.
        QTest::addRow("one item more") << 0 << 1001
                                       << QStringList{QStringLiteral("n0 ... n999"), QStringLiteral("n1000 ... n1000")}
                                       << 1;
        // The captions are left out for this row; the test works out the page count and checks it
        // together with the size of the last page. 100 pages fit on one level, so no pages of
        // pages arise.
        QTest::addRow("100,000 on the first level") << 0 << 100000 << QStringList() << 1000;
        QTest::addRow("in a submenu") << 1 << 2500
                                      << QStringList{QStringLiteral("n0 ... n999"), QStringLiteral("n1000 ... n1999"),
                                                     QStringLiteral("n2000 ... n2499")}
                                      << 500;
    }
    void longLevelsGoIntoPages()
    {
        QFETCH(int, folders);
        QFETCH(int, items);
        QFETCH(QStringList, pages);
        QFETCH(int, lastPageSize);
        NodeList data;
        if (folders)
            data.push_back(nodeRecord({1, "Folder"}));
        // The vector has its full size before the loop, so no string moves once a record has been
        // made from it.
        std::vector<std::string> texts(static_cast<std::size_t>(items));
        for (int i = 0; i < items; ++i) {
            texts[static_cast<std::size_t>(i)] = "n" + std::to_string(i);
            // With a folder in front the items go one level down, to 2, and their indices shift by
            // one: n0 is then node 1.
            data.push_back(nodeRecord({1 + folders, texts[static_cast<std::size_t>(i)], "m"}));
        }
        TrayMenu tm;
        tm.build(data, options());
        QMenu *level = tm.menu();
        int from = kFixed;
        if (folders) {
            QCOMPARE(level->actions().size(), kFixed + 1);
            level = level->actions().value(kFixed)->menu();
            // Opening the folder creates its pages but not their contents. Its menu has no fixed
            // items, so reading starts at 0 from here.
            emit level->aboutToShow();
            from = 0;
        }
        const QList<QAction *> top = level->actions().mid(from);
        // Rows with captions give the page count themselves. Without captions it is rounded up
        // from the item count: (100000 + 999) / 1000 = 100, while 1000 items give 0 pages.
        const int expectedPages = pages.isEmpty() ? (items > 1000 ? (items + 999) / 1000 : 0) : int(pages.size());
        if (expectedPages == 0) {
            QCOMPARE(top.size(), items);
            QVERIFY(!top.last()->menu());
        } else {
            QCOMPARE(top.size(), expectedPages);
            for (qsizetype p = 0; p < pages.size(); ++p)
                QCOMPARE(top[p]->text(), pages[p]);
            // Pages are filled when they open.
            QMenu *last = top.last()->menu();
            QVERIFY(last);
            QVERIFY(last->actions().isEmpty());
            // Standing for the opening of the page; 2500 items leave 500 for the third.
            emit last->aboutToShow();
            QCOMPARE(last->actions().size(), lastPageSize);
        }
        // Every item is reachable by name, and runs its node.
        const int lastNode = folders + items - 1;
        // In the folder row this is node 1 + 2500 - 1 = 2500 with the text n2499. The index in the
        // name counts the folder, the number in the text does not.
        QAction *item = tm.item(QStringLiteral("M_%1").arg(lastNode));
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("n%1").arg(items - 1));
        QSignalSpy runs(&tm, &TrayMenu::nodeTriggered);
        item->trigger();
        QCOMPARE(runs.count(), 1);
        QCOMPARE(runs.first().first().toInt(), lastNode);
        // The middle item can lie in a page that was not opened: for the folder row M_1251 is on
        // the second one, and item() has to fill it to find the action.
        QVERIFY(tm.item(QStringLiteral("M_%1").arg(folders + items / 2)));
        // A rebuild leaves no page of the old tree behind.
        tm.build(NodeList{nodeRecord({1, "A", "m"})}, options());
        QCOMPARE(names(tm.menu(), kFixed), QStringLiteral("M_0"));
    }

    void itemLookup_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");
        // The node sits in a submenu of a submenu and neither has been opened, so the lookup has
        // to fill both on its way down.
        QTest::addRow("nested two levels") << "M_2" << true;
        QTest::addRow("top level") << "M_3" << true;
        // Four nodes have the indices 0 to 3, so this is the first one past the end.
        QTest::addRow("beyond the array") << "M_4" << false;
        QTest::addRow("not a number") << "M_x" << false;
        // QString's number conversion accepts a leading plus sign. Without a stricter check this
        // name would find M_1, an action with another name than the one asked for.
        QTest::addRow("sign") << "M_+1" << false;
        QTest::addRow("no number") << "M_" << false;
        QTest::addRow("unknown fixed name") << "pmnIP0" << false;
    }
    void itemLookup()
    {
        QFETCH(QString, name);
        QFETCH(bool, found);
        TrayMenu tm;
        tm.build(NodeList{nodeRecord({1, "A"}), nodeRecord({2, "B"}), nodeRecord({3, "C", "m"}), nodeRecord({1, "D", "m"})}, options());
        QAction *a = tm.item(name);
        QCOMPARE(a != nullptr, found);
        if (a)
            QCOMPARE(a->objectName(), name);
    }

    void splitSubmenuRunsItsNodeOnClick()
    {
        TrayMenu tm;
        // Site has both a macro and a child, which makes it a split item: its text runs the node,
        // its arrow opens the submenu. It comes second so that the reported index is 1, not 0.
        tm.build(NodeList{nodeRecord({1, "Other", "m"}), nodeRecord({1, "Site", "connect"}), nodeRecord({2, "Host", "m"})}, options());
        QAction *site = tm.item(QStringLiteral("M_1"));
        QVERIFY(site && site->menu());
        QCOMPARE(pictureImage(site->icon()), pictureImage(SuiteIcons::menuPicture(18)));
        QSignalSpy runs(&tm, &TrayMenu::nodeTriggered);

        QMenu *menu = tm.menu();
        menu->popup(QPoint(10, 10));
        // The positions of the items and the delivery of mouse events depend on a window that is
        // really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        const QRect r = menu->actionGeometry(site);
        // The clicks below aim 8 pixels from the left edge and 3 from the right. A row this wide
        // keeps the two points well apart, in the text and on the arrow.
        QVERIFY(r.width() > 3 * r.height());

        // The release that ends the right click opening the menu runs nothing.
        QTest::mouseRelease(menu, Qt::RightButton, {}, QPoint(r.left() + 8, r.center().y()));
        QCOMPARE(runs.count(), 0);
        // The arrow opens the children.
        QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(r.right() - 3, r.center().y()));
        QCOMPARE(runs.count(), 0);
        QVERIFY(menu->isVisible());
        // The text runs the node and closes the menus.
        QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(r.left() + 8, r.center().y()));
        QCOMPARE(runs.count(), 1);
        QCOMPARE(runs.at(0).at(0).toInt(), 1);
        QVERIFY(!menu->isVisible());
        // An earlier click had opened the children, so running the node must close that submenu as
        // well as the main menu.
        QVERIFY(!site->menu()->isVisible());
    }

    void splitSubmenuRunsItsNodeOnReturn_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("runs");
        QTest::addRow("Return") << int(Qt::Key_Return) << 1;
        QTest::addRow("Enter") << int(Qt::Key_Enter) << 1;
        QTest::addRow("Right opens the children") << int(Qt::Key_Right) << 0;
    }
    void splitSubmenuRunsItsNodeOnReturn()
    {
        QFETCH(int, key);
        QFETCH(int, runs);
        TrayMenu tm;
        tm.build(NodeList{nodeRecord({1, "Site", "connect"}), nodeRecord({2, "Host", "m"})}, options());
        QAction *site = tm.item(QStringLiteral("M_0"));
        QSignalSpy spy(&tm, &TrayMenu::nodeTriggered);
        QMenu *menu = tm.menu();
        menu->popup(QPoint(10, 10));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        // Return acts on the active item, which a freshly opened popup need not have, so it is
        // chosen here.
        menu->setActiveAction(site);
        QTest::keyClick(menu, Qt::Key(key));
        QCOMPARE(spy.count(), runs);
        // Running the node closes the menu; opening the children leaves it up. The expected
        // visibility follows from the run count.
        QCOMPARE(menu->isVisible(), runs == 0);
        // After the Right key the popup is still open and would take the input of the next test.
        menu->hide();
    }

    void splitSubmenuStaysClickableWithoutTeraTerm()
    {
        TrayMenu tm;
        tm.build(NodeList{nodeRecord({1, "Site", "connect"}), nodeRecord({2, "Host", "m"})}, options(false));
        // Unlike a leaf, a split item stays enabled without Tera Term, since disabling it would
        // lock away its children. The child below has no such reason and is disabled.
        QVERIFY(tm.item(QStringLiteral("M_0"))->isEnabled());
        QVERIFY(!tm.item(QStringLiteral("M_1"))->isEnabled());
        QVERIFY(!tm.item(QStringLiteral("pmnTeraTerm"))->isEnabled());
        QSignalSpy runs(&tm, &TrayMenu::nodeTriggered);
        tm.item(QStringLiteral("M_0"))->trigger();
        // The click still reports the node, so whoever receives the signal has to deal with the
        // missing Tera Term.
        QCOMPARE(runs.count(), 1);
    }

    void defaultItem_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("marked");
        QTest::addRow("configuration") << 0 << false << "pmnConfigure";
        QTest::addRow("configuration, bold font") << 0 << true << "pmnConfigure";
        QTest::addRow("Tera Term") << 1 << false << "pmnTeraTerm";
        // This action and those up to 5 have no entry in the menu, so no item is marked as the
        // default.
        QTest::addRow("last macro") << 2 << false << "";
        QTest::addRow("show desktop") << 3 << false << "";
        QTest::addRow("show desktop, bold font") << 3 << true << "";
        QTest::addRow("screen saver") << 4 << false << "";
        QTest::addRow("lock") << 5 << false << "";
        QTest::addRow("CygWin") << 6 << true << "pmnCygWin";
    }
    void defaultItem()
    {
        QFETCH(int, action);
        QFETCH(bool, bold);
        QFETCH(QString, marked);
        TrayMenu tm;
        // A default chosen before must not linger.
        tm.build(NodeList{}, options());
        TrayMenuOptions o = options();
        // The default item is marked by the opposite weight, so it stands out in a bold menu font
        // too: there it is the one that is not bold.
        o.font.setBold(bold);
        // Italic shows that the marking changes the weight and leaves the rest of the font alone.
        o.font.setItalic(true);
        o.dblClickAction = action;
        tm.build(NodeList{nodeRecord({1, "A", "m"})}, o);
        QAction *def = tm.menu()->defaultAction();
        QCOMPARE(def ? def->objectName() : QString(), marked);
        for (const char *n : {"pmnFind", "pmnExit", "pmnConfigure", "pmnUpgrade", "pmnTeraTerm", "pmnCygWin", "pmnIPaddress"}) {
            QAction *a = tm.item(QLatin1String(n));
            QFont expected = o.font;
            if (a == def)
                expected.setBold(!bold);
            QCOMPARE(a->font(), expected);
        }
        QCOMPARE(tm.item(QStringLiteral("M_0"))->font(), o.font);
    }

    // A rebuild asked for while an item's own handler runs (a reload) must
    // leave the menu in one piece.
    void rebuildFromAnItemsHandler()
    {
        TrayMenu tm;
        const NodeList data{nodeRecord({1, "A", "m"}), nodeRecord({1, "B", "m"})};
        tm.build(data, options());
        // The handler rebuilds the menu while trigger() of the old action is still on the stack.
        // Deleting that action at once would leave its own call running on freed memory, so its
        // removal has to be put off.
        connect(&tm, &TrayMenu::nodeTriggered, &tm, [&] { tm.build(NodeList{nodeRecord({1, "C", "m"})}, options()); });
        // A QPointer turns null when its object is destroyed, which lets the last check see the
        // deletion without touching the object.
        QPointer<QAction> old = tm.item(QStringLiteral("M_1"));
        old->trigger();
        // The old action has already left the menu here, even though it may not be deleted yet.
        // M_0 now means C.
        QCOMPARE(names(tm.menu(), kFixed), QStringLiteral("M_0"));
        QCOMPARE(tm.item(QStringLiteral("M_0"))->text(), QStringLiteral("C"));
        // Deferred deletions wait for an event loop, which does not run inside the test, so they
        // are carried out explicitly. Were the old action merely taken out of the menu, it would
        // survive this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());
    }

    // With the desktop in Japanese the fixed items and their hints are Japanese;
    // Tera Term keeps its name.
    void japaneseItems()
    {
        // Loaded before the menu is made, because the captions are read straight after
        // construction with no build() in between.
        testsupport::JapaneseTranslation japanese;
        QVERIFY(japanese.loaded());
        TrayMenu tm;
        auto caption = [&tm](const char *name) { return tm.item(QLatin1String(name))->text(); };
        QCOMPARE(caption("pmnFind"), QStringLiteral("接続の検索 ..."));
        QCOMPARE(caption("pmnExit"), QStringLiteral("終了"));
        QCOMPARE(caption("pmnConfigure"), QStringLiteral("設定 ..."));
        QCOMPARE(caption("pmnUpgrade"), QStringLiteral("新しいバージョンの詳細 ..."));
        QCOMPARE(caption("pmnTeraTerm"), QStringLiteral("Tera Term"));
        QCOMPARE(caption("pmnIPaddress"), QStringLiteral("IP アドレス"));
        QCOMPARE(tm.item(QStringLiteral("pmnExit"))->toolTip(), QStringLiteral("Vantorを終了します"));
        QCOMPARE(tm.item(QStringLiteral("pmnTeraTerm"))->statusTip(), QStringLiteral("Tera Termを起動します"));
    }
};

QTEST_MAIN(TestTrayMenu)
#include "tst_traymenu.moc"
