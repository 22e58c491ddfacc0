// SPDX-License-Identifier: GPL-3.0-or-later
#include "adapterinfo/AdapterDetailsWindow.h"

#include "tests/support/FakeMessageBus.h"
#include "tests/support/FakeNetworkAdapters.h"
#include "tests/support/JapaneseTranslation.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QtTest>

using namespace vantor;

namespace {

// Gives the adapter whose details the tests compare in full. No WINS field is set here, so the
// WINS lines of kCardText rest on what NetworkAdapter starts with. The lower-case bytes such as
// 0x1b must come out as "1B", joined with hyphens.
NetworkAdapter card()
{
    NetworkAdapter a;
    a.index = 3;
    a.name = "enp0s31f6";
    a.description = "Intel Ethernet Connection I219-V";
    a.hardwareAddress = {0x00, 0x1b, 0x21, 0x0a, 0xbc, 0xde};
    a.ipAddresses = {"192.168.1.5", "10.1.1.1"};
    a.gateways = {"192.168.1.1"};
    a.dhcpEnabled = true;
    a.dhcpServers = {"192.168.1.1"};
    return a;
}

// The exact text for card(): ten lines, each label padded so that its value starts at column 17,
// lists joined with a comma and a space, and no line break after the last line. Several tests
// compare against it, so a change of format is made here once. "Description" is its first 11
// characters, which the selection tests count on.
const QString kCardText = QStringLiteral("Description:     Intel Ethernet Connection I219-V\n"
                                         "CLSID:           enp0s31f6\n"
                                         "MAC address:     00-1B-21-0A-BC-DE\n"
                                         "IP address:      192.168.1.5, 10.1.1.1\n"
                                         "Gateway:         192.168.1.1\n"
                                         "DHCP enabled:    TRUE\n"
                                         "DHCP:            192.168.1.1\n"
                                         "Have WINS:       FALSE\n"
                                         "Primary WINS:    0.0.0.0\n"
                                         "Secondary WINS:  0.0.0.0");

// A fresh window over a fake adapter list for each test. The order of the members matters: the
// window is constructed with adapters, so the list must be built before it and destroyed after it.
struct Rig {
    FakeNetworkAdapters adapters;
    AdapterDetailsWindow window{adapters, QFont(QStringLiteral("DejaVu Sans"), 9)};

    Rig()
    {
        // This adapter has only an index, a name and a description, so the details must fill in or
        // leave blank everything else. The list is set after the window is built, so the window
        // has to read it when an adapter is shown.
        NetworkAdapter bare;
        bare.index = 9;
        bare.name = "wlan0";
        bare.description = "Wireless";
        adapters.list = {card(), bare};
    }
};

} // namespace

// Each test builds its own Rig, so no text, selection or signal count carries over. Qt Test pairs
// argument_data with argument by name and runs argument once for each row.
class TestAdapterDetailsWindow : public QObject
{
    Q_OBJECT
private slots:
    void look();
    void showsAdapter();
    void adapterWithoutAddressOrHardwareAddress();
    void unknownIndexGivesEmptyText();
    void systemFailure();
    void argument_data();
    void argument();
    void contextActions();
    void copyCopiesSelection();
    void closeButtonCentred();
    void escapeAndCloseClose();
    void ipMessageSwitchesAdapter();
    void japaneseTexts();
};

void TestAdapterDetailsWindow::look()
{
    Rig rig;
    AdapterDetailsWindow &w = rig.window;
    QCOMPARE(w.windowTitle(), QStringLiteral("Vantor: Network Adapter Details"));
    QCOMPARE(w.toolTip(), QStringLiteral("Vantor: Network Adapter Details"));
    QCOMPARE(w.size(), QSize(443, 291));
    QCOMPARE(w.minimumSize(), QSize(443, 252));
    QCOMPARE(w.font().family(), QStringLiteral("DejaVu Sans"));
    auto *group = w.findChild<QGroupBox *>();
    QVERIFY(group);
    QCOMPARE(group->title(), QStringLiteral(" Network Adapter "));
    QCOMPARE(w.memo()->objectName(), QStringLiteral("Memo1"));
    QVERIFY(w.memo()->isReadOnly());
    QCOMPARE(w.memo()->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(w.memo()->font().pointSize(), 9);
    QCOMPARE(w.memo()->frameShape(), QFrame::NoFrame);
    QCOMPARE(w.memo()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(w.memo()->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(w.closeButton()->text(), QStringLiteral("Close"));
    QCOMPARE(w.copyAction()->text(), QStringLiteral("Copy"));
    QCOMPARE(w.copyAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
    QCOMPARE(w.selectAllAction()->text(), QStringLiteral("Select All"));
    QCOMPARE(w.selectAllAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+A")));
    // Compares pointers in order: the menu must hold these same two actions, Copy first, with no
    // separator or further entry.
    QCOMPARE(w.contextMenu()->actions(), (QList<QAction *>{w.copyAction(), w.selectAllAction()}));
}

void TestAdapterDetailsWindow::showsAdapter()
{
    Rig rig;
    QSignalSpy shown(&rig.window, &AdapterDetailsWindow::adapterShown);
    rig.window.memo()->horizontalScrollBar()->setValue(50);
    rig.window.showAdapter(3);
    QCOMPARE(rig.window.text(), kCardText);
    QCOMPARE(shown.size(), 1);
    // The signal carries the index that was shown; systemFailure covers the case where it carries
    // -1.
    QCOMPARE(shown.at(0).at(0).toLongLong(), 3);
    // Details ask for everything, gateways and DHCP included.
    QCOMPARE(rig.adapters.queries, std::vector<NetworkAdapters::Detail>{NetworkAdapters::Detail::Full});
    QCOMPARE(rig.window.memo()->horizontalScrollBar()->value(), 0);
    // An override cursor set during the query must have been restored by the time showAdapter
    // returns.
    QVERIFY(!QApplication::overrideCursor());
}

void TestAdapterDetailsWindow::adapterWithoutAddressOrHardwareAddress()
{
    Rig rig;
    rig.window.showAdapter(9);
    const QStringList lines = rig.window.text().split(u'\n');
    // Missing values don't drop their lines. The count stays at ten, so the fixed positions below
    // find the same labels as in kCardText.
    QCOMPARE(lines.size(), 10);
    // A missing hardware address leaves the value blank but keeps the label's padding, while a
    // missing IP address is written as 0.0.0.0.
    QCOMPARE(lines.at(2), QStringLiteral("MAC address:     "));
    QCOMPARE(lines.at(3), QStringLiteral("IP address:      0.0.0.0"));
    QCOMPARE(lines.at(5), QStringLiteral("DHCP enabled:    FALSE"));
}

void TestAdapterDetailsWindow::unknownIndexGivesEmptyText()
{
    Rig rig;
    // A known adapter is shown first, so the empty text afterwards proves that the old details
    // were cleared.
    rig.window.showAdapter(3);
    rig.window.showAdapter(42);
    QCOMPARE(rig.window.text(), QString());
}

void TestAdapterDetailsWindow::systemFailure()
{
    Rig rig;
    // Index 3 is still in the list, so the error text can only come from the failed query. An
    // index that isn't found gives an empty text instead.
    rig.adapters.available = false;
    QSignalSpy shown(&rig.window, &AdapterDetailsWindow::adapterShown);
    rig.window.showAdapter(3);
    QCOMPARE(rig.window.text(), QStringLiteral("ERROR retrieving network adapter info."));
    QCOMPARE(shown.at(0).at(0).toLongLong(), -1);
}

void TestAdapterDetailsWindow::argument_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("firstLine");
    QTest::addRow("number") << "3" << "Description:     Intel Ethernet Connection I219-V";
    // A well-formed number without an adapter is not an error: it is looked up and gives the empty
    // text.
    QTest::addRow("unknown number") << "77" << "";
    QTest::addRow("letters") << "eth0" << "ERROR retrieving network adapter info.";
    QTest::addRow("trailing letters") << "3x" << "ERROR retrieving network adapter info.";
    QTest::addRow("blank") << " 3" << "ERROR retrieving network adapter info.";
    QTest::addRow("missing") << "" << "ERROR retrieving network adapter info.";
    // 4294967299 is 2^32 + 3. Cut to 32 bits it would become 3 and show the card, so the range
    // must be checked before the value is narrowed.
    QTest::addRow("beyond 32 bits") << "4294967299" << "ERROR retrieving network adapter info.";
}

void TestAdapterDetailsWindow::argument()
{
    QFETCH(QString, argument);
    QFETCH(QString, firstLine);
    Rig rig;
    rig.window.showAdapterArgument(argument);
    QCOMPARE(rig.window.text().section(u'\n', 0, 0), firstLine);
}

void TestAdapterDetailsWindow::contextActions()
{
    Rig rig;
    AdapterDetailsWindow &w = rig.window;
    // Empty text: nothing to copy, nothing more to select.
    w.updateContextActions();
    QVERIFY(!w.copyAction()->isEnabled());
    QVERIFY(!w.selectAllAction()->isEnabled());

    w.showAdapter(3);
    // Showing an adapter must leave nothing selected. From here to the menu check the test doesn't
    // call updateContextActions, so the actions have to follow the text and selection by
    // themselves.
    QVERIFY(!w.copyAction()->isEnabled());
    QVERIFY(w.selectAllAction()->isEnabled());

    // textCursor() returns a copy, so the selection takes effect only with setTextCursor.
    // Positions 0 to 11 with KeepAnchor select "Description".
    QTextCursor part = w.memo()->textCursor();
    part.setPosition(0);
    part.setPosition(11, QTextCursor::KeepAnchor);
    w.memo()->setTextCursor(part);
    QVERIFY(w.copyAction()->isEnabled());
    QVERIFY(w.selectAllAction()->isEnabled());

    w.selectAllAction()->trigger();
    // Only the lengths are compared: selectedText() gives the line breaks as U+2029, one character
    // each, so the size matches but the text would not.
    QCOMPARE(w.memo()->textCursor().selectedText().size(), kCardText.size());
    QVERIFY(w.copyAction()->isEnabled());
    QVERIFY(!w.selectAllAction()->isEnabled());

    // The menu checks again as it opens.
    w.memo()->moveCursor(QTextCursor::Start);
    // The signal is emitted by hand, which runs the check without opening a popup.
    emit w.contextMenu()->aboutToShow();
    QVERIFY(!w.copyAction()->isEnabled());
    QVERIFY(w.selectAllAction()->isEnabled());
    // No caret, whatever happened to the text.
    QCOMPARE(w.memo()->cursorWidth(), 0);
}

void TestAdapterDetailsWindow::copyCopiesSelection()
{
    Rig rig;
    AdapterDetailsWindow &w = rig.window;
    w.showAdapter(3);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    // Disabled without a selection: the clipboard stays.
    w.copyAction()->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
    QTextCursor part = w.memo()->textCursor();
    part.setPosition(0);
    part.setPosition(11, QTextCursor::KeepAnchor);
    w.memo()->setTextCursor(part);
    w.copyAction()->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Description"));
}

void TestAdapterDetailsWindow::closeButtonCentred()
{
    Rig rig;
    AdapterDetailsWindow &w = rig.window;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    for (const QSize size : {QSize(443, 252), QSize(800, 500), QSize(620, 333)}) {
        w.resize(size);
        // A window system may apply a resize later, so the test waits for the width and then lets
        // pending layout events run before it measures.
        QTRY_COMPARE(w.width(), size.width());
        QCoreApplication::processEvents();
        const QRect bar = w.statusBar()->rect();
        const QRect button = w.closeButton()->geometry();
        // One pixel of difference is allowed because QRect::center() rounds to whole pixels: a bar
        // 800 wide has its centre at 399.
        QVERIFY2(qAbs(button.center().x() - bar.center().x()) <= 1, qPrintable(QString::number(size.width())));
        QVERIFY(qAbs(button.center().y() - bar.center().y()) <= 1);
        QVERIFY(bar.contains(button));
    }
}

void TestAdapterDetailsWindow::escapeAndCloseClose()
{
    Rig rig;
    rig.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
    // The key goes to the memo, not to the window, so Escape must also work while the text has the
    // focus.
    QTest::keyClick(rig.window.memo(), Qt::Key_Escape);
    QVERIFY(!rig.window.isVisible());
    // The window is a member of Rig and is shown again here, so closing must only hide it and
    // never delete it.
    rig.window.show();
    QTest::mouseClick(rig.window.closeButton(), Qt::LeftButton);
    QVERIFY(!rig.window.isVisible());
}

void TestAdapterDetailsWindow::ipMessageSwitchesAdapter()
{
    // Both buses share one hub, which carries a broadcast from one to the other. They are declared
    // before the Rig, so the window goes first and the bus it listens to is still there.
    FakeMessageHub hub;
    FakeMessageBus bus(hub, QStringLiteral("alice"), 300);
    FakeMessageBus tray(hub, QStringLiteral("alice"), 100);
    Rig rig;
    rig.window.listen(bus);
    QVERIFY(bus.isRegistered(QStringLiteral("aliceVantorIPMessage")));
    // Starts on adapter 9, while the messages below name adapter 3, so a message taken by mistake
    // would show up in the text.
    rig.window.showAdapter(9);
    QSignalSpy front(&rig.window, &AdapterDetailsWindow::broughtToFront);

    // Another user's message and other names change nothing.
    tray.broadcast(QStringLiteral("bobVantorIPMessage"), 0, 3);
    tray.broadcast(QStringLiteral("aliceVantorVerMessage"), 0, 3);
    QCoreApplication::processEvents();
    QCOMPARE(rig.window.text().section(u'\n', 0, 0), QStringLiteral("Description:     Wireless"));
    QCOMPARE(front.size(), 0);

    tray.broadcast(QStringLiteral("aliceVantorIPMessage"), 0, 3);
    QCoreApplication::processEvents();
    QCOMPARE(rig.window.text(), kCardText);
    QCOMPARE(front.size(), 1);
    // The test never calls show(), so the message itself must have made the window visible.
    QVERIFY(rig.window.isVisible());

    // Its own broadcast is not heard.
    bus.broadcast(QStringLiteral("aliceVantorIPMessage"), 300, 9);
    QCoreApplication::processEvents();
    QCOMPARE(rig.window.text(), kCardText);
}

// With the desktop in Japanese the window's own texts are Japanese; the
// adapter's details below the group's title come from the core.
void TestAdapterDetailsWindow::japaneseTexts()
{
    // Must come before the Rig so that the window takes its texts with the translation in place.
    // Checking loaded() first makes a missing translation fail here and not as a wrong title.
    testsupport::JapaneseTranslation japanese;
    QVERIFY(japanese.loaded());
    Rig rig;
    AdapterDetailsWindow &w = rig.window;
    QCOMPARE(w.windowTitle(), QStringLiteral("Vantor: ネットワーク アダプターの詳細"));
    QCOMPARE(w.findChild<QGroupBox *>()->title(), QStringLiteral(" ネットワーク アダプター "));
    QCOMPARE(w.closeButton()->text(), QStringLiteral("閉じる"));
    QCOMPARE(w.copyAction()->text(), QStringLiteral("コピー"));
    QCOMPARE(w.selectAllAction()->text(), QStringLiteral("すべて選択"));
    // The shortcuts stay.
    QCOMPARE(w.copyAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
}

// Supplies main() with the QApplication that the widgets and the clipboard need, and runs the
// private slots in the order of their declaration.
QTEST_MAIN(TestAdapterDetailsWindow)
#include "tst_adapterdetailswindow.moc"
