// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/IpAddressMenu.h"

#include "core/MemorySettingsStore.h"
#include "core/SuitePrograms.h"
#include "gui/SuiteCoordinator.h"
#include "tests/support/FakeFileVersionReader.h"
#include "tests/support/FakeGlobalHotkey.h"
#include "tests/support/FakeInstanceLock.h"
#include "tests/support/FakeMessageBus.h"
#include "tests/support/FakeNetworkAdapters.h"
#include "tests/support/FakeProcessFinder.h"
#include "tests/support/FakeSystemInfo.h"
#include "tests/support/FakeTrayIconView.h"
#include "tests/support/FileBytes.h"
#include "tests/support/RecordingDesktopActions.h"
#include "tests/support/RecordingProgramLauncher.h"
#include "tests/support/ScriptedDialogService.h"
#include "tray/TrayController.h"
#include "tray/TrayMenu.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace vantor;

namespace {

// Builds one fixture adapter. The name is derived from the index, so index 5 gives "if5", and the
// tests can tell an adapter's system index apart from its position in the list. The strings and
// vector are taken by value and moved in, so callers can pass temporaries.
NetworkAdapter adapter(std::int32_t index, std::string description, std::vector<std::string> addresses)
{
    NetworkAdapter a;
    a.index = index;
    a.name = "if" + std::to_string(index);
    a.description = std::move(description);
    a.ipAddresses = std::move(addresses);
    return a;
}

// The submenu on its own: the tray menu, the fake adapters and icon.
struct MenuRig {
    TrayMenu menu;
    FakeNetworkAdapters adapters;
    FakeTrayIconView icon;
    bool showVirtual = false;
    QStringList balloons;
    // Must stay below the members it is built from: it takes the menu, the address of the adapters
    // and the icon, and members are initialised in declaration order. The two lambdas hold this
    // rig's address and read showVirtual when called, so a test may still change that flag after
    // construction.
    IpAddressMenu ip{menu,
                     {&adapters, icon, [this] { return showVirtual; },
                      [this](const std::string &text) { balloons << QString::fromStdString(text); }}};

    QAction *item(const QString &name) const { return ip.item(name); }
    // Does by hand the two steps behind opening the menu: first re-read the adapter list, then
    // fill the submenu from it. Changes a test makes to the fake adapters don't show in the items
    // until this runs or a command refreshes the list.
    void open(bool showNICs = true)
    {
        ip.refreshAdapters();
        ip.updateIpSubmenu(showNICs);
    }
    // Looks at each adapter item's own visible flag, not at whether the submenu around it is
    // shown. That is why the "ShowNICs off" row of states() still expects a caption while
    // pmnIPaddress is hidden.
    QStringList shownCaptions() const
    {
        QStringList out;
        for (int i = 0; i < kIpMenuItems; ++i) {
            QAction *a = item(QStringLiteral("pmnIP%1").arg(i));
            if (a->isVisible())
                out << a->text();
        }
        return out;
    }
};

} // namespace

// Each test builds its own rig, so no adapters, balloons or icon changes carry over from one to
// the next. QtTest pairs a slot ending in _data with the slot of the same name and runs that one
// once per row.
class TestIpAddressMenu : public QObject
{
    Q_OBJECT
private slots:
    void itemsBeforeFirstRefresh();
    void states_data();
    void states();
    void virtualAdapters_data();
    void virtualAdapters();
    void nineAdapters();
    void systemFailureGivesEmptyList();
    void releaseOne();
    void renewOneFails();
    void adapterGoneSinceMenuOpened();
    void resultNamesTheAdapterActedOn();
    void releaseAllPartial();
    void releaseAllWithoutAdapters();
    void renewAllWithoutAdapters();
    void adapterItemAsksForDetails();
    void picturesExist();
    void controllerOpensAdapterDetails_data();
    void controllerOpensAdapterDetails();
    void controllerBalloonAndSubmenu();
};

// Never calls open(), so it sees only what the constructors set up. The Release and Renew items of
// one adapter are missing from the submenu's direct actions and are reached by name through the
// rig.
void TestIpAddressMenu::itemsBeforeFirstRefresh()
{
    MenuRig rig;
    QMenu *sub = rig.menu.ipAddressMenu();
    QStringList names;
    for (QAction *a : sub->actions())
        names << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    QCOMPARE(names, (QStringList{"pmnIP0", "pmnIP1", "pmnIP2", "pmnIP3", "pmnIP4", "pmnIP5", "pmnIP6", "pmnIP7", "-",
                                 "pmnIPReleaseAll", "pmnIPRenewAll"}));
    QCOMPARE(rig.item("pmnIP3")->text(), QStringLiteral("IP-3"));
    // 7 is the picture number before any refresh; states() shows it becoming 8 or 9 once an
    // adapter fills the item.
    QCOMPARE(rig.item("pmnIP3")->property(IpAddressMenu::kPictureProperty).toInt(), 7);
    QCOMPARE(rig.item("pmnIP3Release")->text(), QStringLiteral("Release IP"));
    QCOMPARE(rig.item("pmnIP3Renew")->text(), QStringLiteral("Renew IP"));
    QCOMPARE(rig.item("pmnIPReleaseAll")->text(), QStringLiteral("Release All IP-s"));
    QCOMPARE(rig.item("pmnIPRenewAll")->text(), QStringLiteral("Renew All IP-s"));
    QVERIFY(!rig.menu.item("pmnIPaddress")->isVisible());
}

void TestIpAddressMenu::states_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<bool>("showNICs");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("releaseEnabled");
    QTest::addColumn<int>("picture");
    QTest::addColumn<bool>("submenuVisible");

    QTest::addRow("lease") << "Intel Ethernet" << QStringList{"192.168.1.5"} << true << "Intel Ethernet" << true << 9
                           << true;
    // 169.254.x.x is the link-local range a host gives itself when no server answers, so it counts
    // as having no lease: Release is off and Renew is on, just as for an adapter with no address
    // at all.
    QTest::addRow("no DHCP answer") << "Intel Ethernet" << QStringList{"169.254.10.20"} << true << "Intel Ethernet"
                                    << false << 8 << true;
    QTest::addRow("without address") << "Intel Ethernet" << QStringList{} << true << "Intel Ethernet" << false << 8
                                     << true;
    // The 40-character description is cut to its first 32 characters plus three dots, 35 in all.
    QTest::addRow("40 characters") << "Realtek PCIe GbE Family Controller #2 xy" << QStringList{"10.0.0.2"} << true
                                   << "Realtek PCIe GbE Family Controll..." << true << 9 << true;
    // Qt menus take a single ampersand as a shortcut marker and hide it, so the caption needs two
    // for the user to see one.
    QTest::addRow("ampersand shown as is") << "R&D port" << QStringList{"10.0.0.2"} << true << "R&&D port" << true
                                           << 9 << true;
    // Switching the setting off hides only the submenu's entry in the tray menu; the items inside
    // are filled as usual.
    QTest::addRow("ShowNICs off") << "Intel Ethernet" << QStringList{"192.168.1.5"} << false << "Intel Ethernet"
                                  << true << 9 << false;
}

void TestIpAddressMenu::states()
{
    QFETCH(QString, description);
    QFETCH(QStringList, addresses);
    QFETCH(bool, showNICs);
    QFETCH(QString, caption);
    QFETCH(bool, releaseEnabled);
    QFETCH(int, picture);
    QFETCH(bool, submenuVisible);

    MenuRig rig;
    std::vector<std::string> list;
    for (const QString &a : addresses)
        list.push_back(a.toStdString());
    // The adapter has index 4 but is checked through pmnIP0: items are numbered by position in the
    // shown list, not by system index.
    rig.adapters.list = {adapter(4, description.toStdString(), list)};
    rig.open(showNICs);
    QCOMPARE(rig.shownCaptions(), QStringList{caption});
    QCOMPARE(rig.item("pmnIP0Release")->isEnabled(), releaseEnabled);
    // Exactly one of the pair is enabled in each row, so a single expected column covers both.
    QCOMPARE(rig.item("pmnIP0Renew")->isEnabled(), !releaseEnabled);
    QCOMPARE(rig.item("pmnIP0")->property(IpAddressMenu::kPictureProperty).toInt(), picture);
    QVERIFY(rig.item("pmnIPReleaseAll")->isVisible());
    QVERIFY(rig.item("pmnIPRenewAll")->isVisible());
    QCOMPARE(rig.menu.item("pmnIPaddress")->isVisible(), submenuVisible);
    // The menu reads only addresses, never asks other programs.
    QCOMPARE(rig.adapters.queries.back(), NetworkAdapters::Detail::Addresses);
}

void TestIpAddressMenu::virtualAdapters_data()
{
    QTest::addColumn<bool>("showVirtual");
    QTest::addColumn<QStringList>("captions");
    QTest::addRow("hidden") << false << QStringList{"Intel Ethernet"};
    QTest::addRow("shown") << true << QStringList{"lo (Loopback)", "Intel Ethernet", "docker0 (VIRTUAL)"};
}

void TestIpAddressMenu::virtualAdapters()
{
    QFETCH(bool, showVirtual);
    QFETCH(QStringList, captions);
    MenuRig rig;
    // Set before open(), because the flag is read through the rig's lambda while the submenu is
    // being built.
    rig.showVirtual = showVirtual;
    rig.adapters.list = {adapter(1, "lo (Loopback)", {"127.0.0.1"}), adapter(2, "Intel Ethernet", {"10.0.0.2"}),
                         adapter(3, "docker0 (VIRTUAL)", {"172.17.0.1"})};
    rig.open();
    QCOMPARE(rig.shownCaptions(), captions);
}

// The menu has eight adapter items, so the ninth adapter stays in the list without an item of its
// own. Release All must work from the list and not from the visible items: its last call goes to
// index 18, which is 10 + 8, the adapter with no item.
void TestIpAddressMenu::nineAdapters()
{
    MenuRig rig;
    for (int i = 0; i < 9; ++i)
        rig.adapters.list.push_back(adapter(10 + i, "Adapter " + std::to_string(i), {"10.0.0." + std::to_string(i)}));
    rig.open();
    QCOMPARE(rig.shownCaptions().size(), 8);
    QCOMPARE(rig.ip.adapterList().size(), 9u);
    // Nine addresses joined by carriage returns would need eight of them; four shows that the
    // summary is cut short.
    QCOMPARE(QString::fromStdString(rig.ip.addressSummary()).count(u'\r'), 4);
    rig.item("pmnIPReleaseAll")->trigger();
    QCOMPARE(rig.adapters.calls.size(), 9u);
    QCOMPARE(rig.adapters.calls.back(), (FakeNetworkAdapters::Call{18, LeaseCommand::Release}));
}

// The first open() proves the submenu was filled, so the second shows that old entries are
// cleared. The fake still holds its adapter then, which means the empty list comes from the
// failure alone.
void TestIpAddressMenu::systemFailureGivesEmptyList()
{
    MenuRig rig;
    rig.adapters.list = {adapter(2, "Intel Ethernet", {"10.0.0.2"})};
    rig.open();
    QVERIFY(rig.menu.item("pmnIPaddress")->isVisible());
    rig.adapters.available = false;
    rig.open();
    QVERIFY(rig.ip.adapterList().empty());
    QVERIFY(!rig.menu.item("pmnIPaddress")->isVisible());
    QVERIFY(rig.shownCaptions().isEmpty());
}

void TestIpAddressMenu::releaseOne()
{
    MenuRig rig;
    rig.adapters.list = {adapter(2, "Intel Ethernet", {"10.0.0.2"}), adapter(5, "Wireless", {"192.168.1.5"})};
    rig.open();
    QStringList duringCaptions;
    QList<TrayIconView::Picture> duringPictures;
    // Runs while the fake carries out the command, the one moment when the busy caption and icon
    // can be seen; both are back to normal by the time trigger() returns. It captures locals by
    // reference, so it may only fire within this test.
    rig.adapters.duringCommand = [&] {
        duringCaptions << rig.item("pmnIP1Release")->text();
        duringPictures = rig.icon.pictures();
    };
    rig.item("pmnIP1Release")->trigger();
    QCOMPARE(rig.adapters.calls, (std::vector<FakeNetworkAdapters::Call>{{5, LeaseCommand::Release}}));
    QCOMPARE(duringCaptions, QStringList{"Releasing..."});
    QCOMPARE(duringPictures, QList<TrayIconView::Picture>{TrayIconView::Picture::Busy});
    QCOMPARE(rig.icon.pictures(),
             (QList<TrayIconView::Picture>{TrayIconView::Picture::Busy, TrayIconView::Picture::Normal}));
    QCOMPARE(rig.item("pmnIP1Release")->text(), QStringLiteral("Release IP"));
    QCOMPARE(rig.balloons, QStringList{"IP Release Result: Completed successfully.\r\rWireless IP=0.0.0.0"});
    // The list was refreshed after the command.
    QCOMPARE(rig.ip.adapterList()[1].addresses, std::string("0.0.0.0"));
}

void TestIpAddressMenu::renewOneFails()
{
    MenuRig rig;
    rig.adapters.list = {adapter(2, "Intel Ethernet", {"169.254.1.9"})};
    // Holds system indexes, not positions: 2 is the adapter behind pmnIP0.
    rig.adapters.failing = {2};
    rig.open();
    QStringList during;
    rig.adapters.duringCommand = [&] { during << rig.item("pmnIP0Renew")->text(); };
    rig.item("pmnIP0Renew")->trigger();
    QCOMPARE(during, QStringList{"Renewing..."});
    QCOMPARE(rig.item("pmnIP0Renew")->text(), QStringLiteral("Renew IP"));
    QCOMPARE(rig.balloons, QStringList{"IP Renew Result: FAILED.\r\rIntel Ethernet IP=169.254.1.9"});
}

void TestIpAddressMenu::adapterGoneSinceMenuOpened()
{
    MenuRig rig;
    rig.adapters.list = {adapter(2, "Intel Ethernet", {"10.0.0.2"})};
    rig.open();
    // Emptied without another open(), so the menu still ties its first item to index 2.
    rig.adapters.list.clear();
    rig.item("pmnIP0Release")->trigger();
    // The command went to the index the menu showed; the system knew none.
    QCOMPARE(rig.adapters.calls, (std::vector<FakeNetworkAdapters::Call>{{2, LeaseCommand::Release}}));
    QCOMPARE(rig.balloons, QStringList{"IP Release Result: FAILED."});
}

// The result has to be looked up by index 5. After the erase the list has one entry, so the old
// position 1 would lie past its end.
void TestIpAddressMenu::resultNamesTheAdapterActedOn()
{
    MenuRig rig;
    rig.adapters.list = {adapter(2, "Intel Ethernet", {"10.0.0.2"}), adapter(5, "Wireless", {"192.168.1.5"})};
    rig.open();
    // The first adapter goes away while the second is released: the second
    // moves up to position 0, and the result still names it.
    rig.adapters.duringCommand = [&] { rig.adapters.list.erase(rig.adapters.list.begin()); };
    rig.item("pmnIP1Release")->trigger();
    QCOMPARE(rig.adapters.calls, (std::vector<FakeNetworkAdapters::Call>{{5, LeaseCommand::Release}}));
    QCOMPARE(rig.balloons, QStringList{"IP Release Result: Completed successfully.\r\rWireless IP=0.0.0.0"});
}

void TestIpAddressMenu::releaseAllPartial()
{
    MenuRig rig;
    // The second has a static address: the release fails and it keeps it.
    rig.adapters.list = {adapter(2, "Intel Ethernet", {"10.0.0.2"}), adapter(3, "Server port", {"10.9.0.1"})};
    rig.adapters.failing = {3};
    rig.open();
    QStringList during;
    rig.adapters.duringCommand = [&] { during << rig.item("pmnIPReleaseAll")->text(); };
    rig.item("pmnIPReleaseAll")->trigger();
    // The hook runs once per adapter, so two equal captions show that the text stays busy through
    // the whole round.
    QCOMPARE(during, (QStringList{"Releasing All ...", "Releasing All ..."}));
    QCOMPARE(rig.item("pmnIPReleaseAll")->text(), QStringLiteral("Release All IP-s"));
    QCOMPARE(rig.balloons, QStringList{"Release All IP-s Result: Partially Successful.\r"
                                       "\rIntel Ethernet IP=0.0.0.0\rServer port IP=10.9.0.1"});
    // Each of the two commands sets Busy and then Normal, the pair seen in releaseOne(), which
    // makes four.
    QCOMPARE(rig.icon.pictures().size(), 4);
}

void TestIpAddressMenu::releaseAllWithoutAdapters()
{
    MenuRig rig;
    rig.open();
    rig.item("pmnIPReleaseAll")->trigger();
    QVERIFY(rig.adapters.calls.empty());
    QCOMPARE(rig.balloons, QStringList{"Network adapters can not be detected."});
}

// Unlike Release All, which reports that no adapters can be detected, Renew All with an empty list
// gives a plain failure ending in one carriage return.
void TestIpAddressMenu::renewAllWithoutAdapters()
{
    MenuRig rig;
    rig.open();
    rig.item("pmnIPRenewAll")->trigger();
    QCOMPARE(rig.balloons, QStringList{"Renew All IP-s Result: FAILED.\r"});
}

void TestIpAddressMenu::adapterItemAsksForDetails()
{
    MenuRig rig;
    rig.adapters.list = {adapter(2, "Intel Ethernet", {"10.0.0.2"}), adapter(7, "Wireless", {"10.0.0.3"})};
    rig.open();
    // A spy records only signals sent after it is made, so it has to exist before the trigger.
    QSignalSpy spy(&rig.ip, &IpAddressMenu::adapterDetailsRequested);
    rig.item("pmnIP1")->trigger();
    QCOMPARE(spy.size(), 1);
    // The signal carries the system index 7, not the item's position 1.
    QCOMPARE(spy.at(0).at(0).value<std::int32_t>(), 7);
    // A position without an entry asks for nothing.
    rig.item("pmnIP5")->trigger();
    QCOMPARE(spy.size(), 1);
}

void TestIpAddressMenu::picturesExist()
{
    for (int n : {7, 8, 9, 10, 12})
        QVERIFY2(!ipMenuPicture(n).pixmap(20, 20).isNull(), qPrintable(QString::number(n)));
    // Number 11 has no picture and must give a null icon, which is why the loop above skips it.
    QVERIFY(ipMenuPicture(11).isNull());
    // Release and renew look different.
    QVERIFY(ipMenuPicture(8).pixmap(20, 20).toImage() != ipMenuPicture(9).pixmap(20, 20).toImage());
}

namespace {

// The tray launcher on fake services with fake adapters.
struct ControllerRig {
    QTemporaryDir dir;
    MemorySettingsStore settings;
    FakeMessageHub hub;
    FakeMessageBus bus{hub, QStringLiteral("alice"), 100};
    ScriptedDialogService dialogs;
    FakeTrayIconView icon;
    FakeInstanceLock lock;
    FakeSystemInfo system;
    RecordingProgramLauncher launcher;
    FakeFileVersionReader versions;
    FakeGlobalHotkey hotkey;
    FakeProcessFinder processes;
    RecordingDesktopActions desktop;
    FakeNetworkAdapters adapters;
    // Optional because it is built in the constructor's body, after the fake system has its user
    // and paths. Being declared after the fakes, it and the form are destroyed before them, the
    // form first.
    std::optional<SuiteCoordinator> coordinator;
    std::unique_ptr<TrayController> form;

    ControllerRig()
    {
        system.setUserName(QStringLiteral("alice"));
        system.setProgramFolder(dir.filePath("inst/"));
        system.setProgramPath(dir.filePath("inst/vantor"));
        system.setLocalDataFolder(dir.filePath("data/"));
        for (const char *sibling : {"vantor", "vantorc", "vantori", "vantorv"})
            writeFile(dir.filePath("inst/") + QLatin1String(sibling), "#!/bin/sh\n");
        versions.setVersion(dir.filePath("inst/vantor"), {2, 1, 0, 0});
        // Keeps the welcome balloon out of the icon's record, so controllerBalloonAndSubmenu() can
        // expect exactly one balloon.
        settings.putString("ShowWelcomeBalloon", "no");
        coordinator.emplace(suiteProgramOf(SuiteProgramId::Vantor), system, processes, bus, launcher, dialogs,
                            settings);
        coordinator->registerMessages();
        lock.tryAcquire();
        adapters.list = {adapter(5, "Intel Ethernet", {"10.0.0.2"})};
    }

    // Kept apart from the constructor so that a test can change settings or add processes first.
    // The adapters are handed over before start().
    TrayController &create()
    {
        SettingsEnvironment env;
        // Checks the real disk, which is why the constructor writes small program files into the
        // temporary folder.
        env.fileExists = [](const std::string &p) { return QFileInfo(QString::fromStdString(p)).isFile(); };
        const TrayServices services{
            settings, env, bus, dialogs, icon, lock, system, launcher, versions, hotkey, *coordinator, desktop,
            [] { return LocalTime{}; }, [] { return QFont(QStringLiteral("DejaVu Sans"), 10); },
            [] { return QPoint(40, 30); },
        };
        form = std::make_unique<TrayController>(services, TrayStartupResult{true});
        form->setNetworkAdapters(&adapters);
        form->start();
        return *form;
    }
    // Sends the signal Qt gives before showing a menu, so the controller prepares its items
    // without a popup on screen.
    void openMenu() { emit form->menu().aboutToShow(); }
};

} // namespace

void TestIpAddressMenu::controllerOpensAdapterDetails_data()
{
    QTest::addColumn<bool>("running");
    QTest::addRow("not running: started") << false;
    QTest::addRow("running: signalled") << true;
}

// The same click has two outcomes. With vantori already running for alice, a message carrying
// adapter index 5 is sent and nothing is started; otherwise the program is started with "-show 5".
void TestIpAddressMenu::controllerOpensAdapterDetails()
{
    QFETCH(bool, running);
    ControllerRig rig;
    if (running)
        rig.processes.addProcess(QStringLiteral("vantori"), QStringLiteral("alice"));
    rig.create();
    rig.openMenu();
    rig.form->ipAddressMenu().item("pmnIP0")->trigger();
    if (running) {
        QVERIFY(rig.launcher.starts().isEmpty());
        const FakeMessageHub::Sent &last = rig.hub.sent().constLast();
        QCOMPARE(last.name, QStringLiteral("aliceVantorIPMessage"));
        QCOMPARE(last.senderId, 0);
        QCOMPARE(last.argument, 5);
    } else {
        QCOMPARE(rig.launcher.starts(),
                 (QList<RecordingProgramLauncher::Start>{{rig.dir.filePath("inst/vantori"), "-show 5"}}));
    }
}

void TestIpAddressMenu::controllerBalloonAndSubmenu()
{
    ControllerRig rig;
    // Stored before create(), so the controller has the value from its start.
    rig.settings.putDword("ShowNICs", 0);
    rig.create();
    rig.openMenu();
    // "ShowNICs" off: no submenu, but the list (and the hint window's text) is there.
    QVERIFY(!rig.form->menu().item("pmnIPaddress")->isVisible());
    QCOMPARE(rig.form->ipAddressMenu().addressSummary(), std::string("10.0.0.2"));

    ControllerRig other; // "ShowNICs" is on by default
    other.create();
    other.openMenu();
    QVERIFY(other.form->menu().item("pmnIPaddress")->isVisible());
    other.form->ipAddressMenu().item("pmnIP0Release")->trigger();
    QCOMPARE(other.icon.balloons().size(), 1);
    QCOMPARE(other.icon.balloons().front().title, QStringLiteral("Vantor 2.1"));
    // The balloon text reaches the icon with line feeds, where the submenu's own result text, as
    // in releaseOne(), uses carriage returns.
    QCOMPARE(other.icon.balloons().front().text,
             QStringLiteral("IP Release Result: Completed successfully.\n\nIntel Ethernet IP=0.0.0.0"));
}

QTEST_MAIN(TestIpAddressMenu)
#include "tst_ipaddressmenu.moc"
