// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window driven through its controls: the lists and the values
// they store, the dependent controls, the port check, the "(invalid)"
// markers and browse dialogs, Apply writing the settings and the re-read
// broadcast on a real session bus (the test runs itself inside
// dbus-run-session), autostart and association in a temporary XDG profile,
// the connection test through a real proxy, and the highlighter page.
#include "tests/support/PrivateSessionBus.h"
#include "platform/LocalPath.h"

#include "tests/configurator/ShellRig.h"

#include "configurator/ConfiguratorActions.h"
#include "configurator/ConfiguratorCommands.h"
#include "configurator/MainWindow.h"
#include "configurator/settings/ConfigUtilityPage.h"
#include "configurator/settings/SettingsCommand.h"
#include "configurator/settings/EditContextMenu.h"
#include "configurator/settings/GeneralPage.h"
#include "configurator/settings/HighlighterPage.h"
#include "configurator/settings/MacroEditorPage.h"
#include "configurator/settings/PathPage.h"
#include "configurator/settings/SettingsLists.h"
#include "configurator/settings/SettingsWindow.h"
#include "configurator/settings/TrayPage.h"
#include "configurator/settings/UpdatesPage.h"
#include "configurator/settings/UserDataPage.h"
#include "configurator/TtlLexer.h"
#include "services/ProxyCrypto.h"
#include "platform/linux/DBusMessageBus.h"
#include "platform/linux/XdgShellIntegration.h"
#include "tests/support/EnvGuard.h"
#include "tests/support/FakeShellIntegration.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/MemoryLoginStore.h"
#include "tests/support/TinyProxy.h"

#include <Qsci/qsciscintilla.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QToolButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

#include <set>

using namespace vantor;
using namespace vantor::test;
using B = DialogButton;

namespace {

// A shell on the session bus with the settings window over it, a second
// bus connection that stands for the tray launcher, and a proxy key of the
// test's own.
struct WindowRig {
    // A null integration selects the rig's own fake, and a null logins leaves the window without a
    // login store. The members are built in the order of their declaration, not of this list: bus,
    // rig, fake and crypto have to be declared above context because its initialiser uses them.
    // Moving context up would hand it members that are not built yet.
    explicit WindowRig(ShellIntegration *integration = nullptr, LoginStore *logins = nullptr)
        : bus(QStringLiteral("alice"))
        , rig(bus)
        , crypto(rig.path(QStringLiteral("proxy.key")))
        , context{rig.dialogs, integration ? *integration : fake, crypto, QStringLiteral("alice"), rig.folder,
                  QStringLiteral("DejaVu Sans"), false, logins, {}, &rig.settings}
    {
        // The window is made in the body, after rig.start(), because it is built over *rig.shell.
        // It is also filled by nobody here: a test first sets the values it wants and then calls
        // shown().
        rig.start();
        window = std::make_unique<SettingsWindow>(*rig.shell, context);
    }

    // These are the shell's live settings, which load() shows and a test sets beforehand. They are
    // not r.rig.settings, the memory store behind them: dword() and text() read that one to see
    // what Apply has written. A value set here appears in the store only after an Apply that saves
    // it.
    Settings &settings() { return rig.shell->settings(); }
    // Fills the window as a show does.
    SettingsWindow &shown()
    {
        // Fills the controls without putting the window on the screen, so isVisible() is false for
        // every control in the tests that go no further. A setting changed after this call is seen
        // only after another load().
        window->load();
        return *window;
    }
    // Creates a file in the rig's folder and returns its path, or an empty string when the file
    // cannot be opened for writing. The one-byte default content is enough where a test only needs
    // the file to exist.
    QString file(const QString &name, const QByteArray &bytes = "x")
    {
        const QString path = rig.path(name);
        // Makes the parent folders first, since names such as "tt/ttermpro.exe" lead into folders
        // that do not exist yet and opening a QFile does not create them. For an existing folder
        // mkpath() simply succeeds.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return {};
        // The bytes may stay in QFile's buffer until f is destroyed at the end of this function.
        // The caller gets the path after that, so it finds the complete file.
        f.write(bytes);
        return path;
    }

    DBusMessageBus bus;
    ShellRig rig;
    FakeShellIntegration fake;
    ProxyCrypto crypto;
    SettingsPageContext context;
    // Declared last and so destroyed first, while the shell, the context and the crypto it works
    // with still exist. Held by pointer so that a test can end or replace the window and keep the
    // rest: help() builds a second one, and proxyPasswordMovedAfterClose() destroys one during a
    // move.
    std::unique_ptr<SettingsWindow> window;
};

// A second program on the bus, as the tray launcher: hears the re-read message.
struct TrayListener {
    // A named connection is separate from QDBusConnection::sessionBus() and has its own address on
    // the bus, so what arrives here has really crossed the bus. The name "tray" is fixed:
    // connecting again under a name still in use returns the existing connection, so two listeners
    // must not live at the same time.
    TrayListener()
        : connection(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("tray")))
        , bus(std::make_unique<DBusMessageBus>(QStringLiteral("alice"), connection))
    {
        bus->registerUserMessage(QString::fromLatin1(kRereadConfigMessage));
        // The bus is also the context object of the connection, so the lambda and the this it
        // captured go away together with the bus. The message name is appended on each arrival,
        // which lets a test check the number of messages as well as their text.
        QObject::connect(bus.get(), &MessageBus::received, bus.get(),
                         [this](const QString &name, qint64, qint64) { heard << name; });
    }
    ~TrayListener()
    {
        // The bus works on the connection, so it goes first. Left to the normal member destruction
        // it would end only after this body, when "tray" is already disconnected. Disconnecting
        // frees the name, and the next listener starts with a fresh connection.
        bus.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("tray"));
    }
    // The lambda connected in the constructor holds this object's address. A copy would leave it
    // appending to the heard list of the first object; with the copy operations deleted there is
    // no implicit move either.
    TrayListener(const TrayListener &) = delete;
    TrayListener &operator=(const TrayListener &) = delete;

    // Declared before bus because the bus is constructed from it.
    QDBusConnection connection;
    std::unique_ptr<DBusMessageBus> bus;
    QStringList heard;
};

// A named proxy for the user "squid" with the password stored encrypted.
void namedProxyWithPassword(WindowRig &r, const std::string &password)
{
    // A failed encryption becomes an empty password here, and the callers' comparisons with the
    // expected password then fail. Type 2 is the third entry of the proxy list, "Named Proxy".
    // Only the live settings change; the store stays empty until an Apply.
    r.settings().ProxyPwd = r.crypto.encryptProxyPassword(password).value_or("");
    r.settings().ProxyType = 2;
    r.settings().ProxyUserName = "squid";
}

int dword(MemorySettingsStore &store, const char *name)
{
    // The preset survives when the store has no such value, so a missing value cannot pass for 0
    // or 1. A test that expects "not written yet" compares with int(0xDEADBEEF), while a
    // comparison with 0 proves that a 0 was really stored.
    std::uint32_t value = 0xDEADBEEF;
    store.readDword(name, value);
    return static_cast<int>(value);
}

std::string text(MemorySettingsStore &store, const char *name)
{
    // Like the preset in dword(): "<missing>" tells a value never written from one written as an
    // empty string. The login store tests depend on that when they expect "ProxyPwd" to be
    // emptied.
    std::string value = "<missing>";
    store.readString(name, value);
    return value;
}

// Returns the captions in list order, so comparing the result checks the order too. That matters
// for the lists whose position is the stored value.
QStringList itemsOf(const QComboBox *box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, initTestCase() first, and calls a
// test once for each row of its _data slot. The tests build their own rigs and share just the
// temporary profile and the environment set up at the start, so files written into that profile
// outlast the test that made them.
class TestSettingsWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A failure in initTestCase() keeps the tests below from running at all. Without a session
        // bus or a temporary profile they must not start, since the profile is what keeps
        // autostart and association files out of the user's home.
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        QVERIFY(m_profile.isValid());
        // Nothing here may touch the real profile.
        qputenv("HOME", m_profile.path().toUtf8());
        // Setting HOME alone would not be enough: the XDG variables take precedence over the
        // folders derived from it, so values inherited from the caller would still lead to the
        // real configuration and data.
        qputenv("XDG_CONFIG_HOME", (m_profile.path() + QStringLiteral("/config")).toUtf8());
        qputenv("XDG_DATA_HOME", (m_profile.path() + QStringLiteral("/data")).toUtf8());
        const QString runtime = m_profile.path() + QStringLiteral("/runtime");
        QVERIFY(QDir().mkpath(runtime));
        // The XDG rules ask for a runtime folder that its owner alone can access, and Qt complains
        // about one with wider permissions.
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
        // An inherited Wine prefix would affect the start folders of the browse dialogs; browse()
        // sets one of its own. An inherited http_proxy could likewise change the way the
        // connection test reaches its local site.
        qunsetenv("WINEPREFIX");
        qunsetenv("http_proxy");
    }

    // The page tree: captions, keys and help topics in their order.
    void pageTree()
    {
        WindowRig r;
        SettingsWindow &w = r.shown();
        QCOMPARE(w.windowTitle(), QStringLiteral(" Vantor Settings"));
        QStringList captions;
        QList<int> keys;
        QList<int> topics;
        // The entries come as one flat list, children following their parent. Caption, key and
        // help topic at the same position belong together: the fifth entry is "Highlighter" with
        // key 21 and topic 6160, the topic help() expects for that page. A page added in the
        // middle shifts all three lists below.
        for (const SettingsWindow::PageEntry &e : w.pageEntries()) {
            captions << e.caption;
            keys << e.key;
            topics << e.helpContext;
        }
        QCOMPARE(captions, (QStringList{"General", "Configuration Utility", "Tray Application", "Macro Editor",
                                        "Highlighter", "Templates", "Updates", "Tera Term", "Penwright",
                                        "User Data", "Logins"}));
        QCOMPARE(keys, (QList<int>{1, 11, 12, 2, 21, 22, 3, 31, 32, 4, 5}));
        QCOMPARE(topics, (QList<int>{6120, 6130, 6140, 6150, 6160, 6170, 6180, 6190, 6200, 6210, 6220}));
        // Eleven entries but five items at the top, so the other six are nested below them.
        QCOMPARE(w.pageTree()->topLevelItemCount(), 5);
        QCOMPARE(w.currentPageKey(), 1);
        // Changing the page is navigation and not a change of a setting, so Apply has to stay off
        // after it.
        w.selectPage(31);
        QCOMPARE(w.currentPageKey(), 31);
        QVERIFY(!w.applyEnabled());
        // Without the help pages beside the program, Help is off.
        QVERIFY(!w.helpButton()->isEnabled());
        QCOMPARE(w.userDataPage()->userField()->text(), QStringLiteral("alice"));
        QVERIFY(!w.userDataPage()->userField()->isEnabled());
    }

    // Every hotkey entry stores its virtual-key code with the modifier bits.
    void hotkeys_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("value");
        // The low byte is the virtual-key code and the high bits are the modifiers: 0x2000 Shift,
        // 0x4000 Ctrl, 0x8000 Alt. "Ctrl+Alt+Z" is 0x4000 + 0x8000 + 0x5A = 0xC05A, and
        // "Ctrl+Shift+F12" is 0x4000 + 0x2000 + 0x7B = 0x607B.
        QTest::addRow("none") << "None" << 0;
        QTest::addRow("ctrl letter") << "Ctrl+A" << 0x4041;
        QTest::addRow("ctrl alt letter") << "Ctrl+Alt+Z" << 0xC05A;
        QTest::addRow("function key") << "F11" << 0x7A;
        QTest::addRow("ctrl function key") << "Ctrl+F12" << 0x407B;
        QTest::addRow("ctrl page down") << "Ctrl+Page Down" << 0x4022;
        QTest::addRow("shift function key") << "Shift+F1" << 0x2070;
        QTest::addRow("ctrl shift function key") << "Ctrl+Shift+F12" << 0x607B;
        QTest::addRow("alt home") << "Alt+Home" << 0x8024;
        // The same kind of value in decimal: 32802 is 0x8022, Alt (0x8000) with the Page Down code
        // 0x22 that "Ctrl+Page Down" carries as 0x4022.
        QTest::addRow("alt page down") << "Alt+Page Down" << 32802;
    }
    void hotkeys()
    {
        QFETCH(QString, caption);
        QFETCH(int, value);
        const auto &list = hotkeyEntries();
        QCOMPARE(list.size(), std::size_t(109));
        // A set drops duplicates, so equal sizes mean that the codes are unique. They have to be:
        // a stored value is turned back into its caption by the code, and two entries sharing one
        // could not be told apart.
        std::set<std::uint32_t> values;
        for (const HotkeyEntry &e : list)
            values.insert(e.value);
        QCOMPARE(values.size(), list.size());

        // Chosen in the window and applied: the stored value.
        WindowRig r;
        SettingsWindow &w = r.shown();
        QComboBox *box = w.trayPage()->hotKeyBox();
        QCOMPARE(box->count(), 109);
        const int index = static_cast<int>(box->findText(caption));
        QVERIFY(index >= 0);
        // QComboBox sends activated() for a user's choice and not for setCurrentIndex(), so the
        // test sends it itself. This is the signal that has to enable Apply; changing the index
        // alone is also what load() does, and that must not enable it.
        box->setCurrentIndex(index);
        emit box->activated(index);
        QVERIFY(w.applyEnabled());
        QVERIFY(w.apply());
        QCOMPARE(dword(r.rig.settings, "HotKeyValue"), value);
        // Shown again from the stored value.
        box->setCurrentIndex(0);
        // The box was moved to its first entry just before, so the caption found afterwards comes
        // from the stored value and is no remainder of the earlier choice.
        w.load();
        QCOMPARE(box->currentText(), caption);
    }

    void hotkeyNotInListShowsNone()
    {
        WindowRig r;
        // The low 16 bits are those of "Ctrl+A", with one more bit above them (0x14041). A lookup
        // that cut the value to 16 bits would show "Ctrl+A"; the whole value has to match, and
        // anything else falls back to "None".
        r.settings().HotKeyValue = 0x4041 | 0x10000;
        QCOMPARE(r.shown().trayPage()->hotKeyBox()->currentText(), QStringLiteral("None"));
    }

    // The fixed lists as the window fills them.
    void lists()
    {
        WindowRig r;
        SettingsWindow &w = r.shown();
        const QStringList delays = itemsOf(w.configUtilityPage()->delayBox());
        // 31 entries for 0 to 30 seconds, so the position equals the number of seconds. Position 7
        // is stored as "7" in applyWritesAndBroadcasts().
        QCOMPARE(delays.size(), 31);
        QCOMPARE(delays.first(), QStringLiteral("0 sec"));
        QCOMPARE(delays.last(), QStringLiteral("30 sec"));
        // This setting is stored as the position in the list, not as a time: choosing position 13,
        // "5 min", writes "13". The order is therefore part of the stored format, and an entry
        // inserted in the middle would give existing values another meaning.
        QCOMPARE(itemsOf(w.trayPage()->startupDelayBox()),
                 (QStringList{"0 sec", "5 sec", "10 sec", "15 sec", "20 sec", "30 sec", "45 sec", "1 min", "1.5 min",
                              "2 min", "2.5 min", "3 min", "4 min", "5 min"}));
        // The position is the stored ProxyType: 0 for a direct connection and 2 for the named
        // proxy. The blank at the end of the second caption belongs to the text and is compared
        // too.
        QCOMPARE(itemsOf(w.updatesPage()->proxyTypeBox()),
                 (QStringList{"No Proxy (direct Internet connection)", "Default Proxy (use web browser settings) ",
                              "Named Proxy (use values provided below)"}));
        QStringList elements;
        for (int i = 0; i < w.highlighterPage()->elementList()->count(); ++i)
            elements << w.highlighterPage()->elementList()->item(i)->text();
        // The rows are addressed by number elsewhere, as in highlighter(), which takes row 2 for
        // "String" and uses the row constants for white space, the active line and the
        // backgrounds. A new element has to keep those in step.
        QCOMPARE(elements, (QStringList{"Reserved word", "Identifier", "String", "WhiteSpace", "Label",
                                        "System variable", "Comment", "Operation", "Vantor key word",
                                        "Selected color foreground", "Selected color background",
                                        "Active line color", "Background color"}));
        const QStringList tabs = itemsOf(w.macroEditorPage()->tabWidthBox());
        // 31 entries for the widths 2 to 32, so the width is the position plus 2. Unlike the
        // startup delay, the width itself is stored: position 30 writes 32.
        QCOMPARE(tabs.size(), 31);
        QCOMPARE(tabs.first(), QStringLiteral("2"));
        QCOMPARE(tabs.last(), QStringLiteral("32"));
        // Sixteen sizes with uneven steps, so position and size are not interchangeable: position
        // 15 is size 36.
        QCOMPARE(itemsOf(w.generalPage()->fontSizeBox()).join(u','),
                 QStringLiteral("5,6,7,8,9,10,11,12,14,16,18,20,22,24,28,36"));
        // Editor fonts: fixed pitch only, sorted, no vertical variants.
        const QStringList fonts = itemsOf(w.macroEditorPage()->fontNameBox());
        for (const QString &family : fonts) {
            QVERIFY2(QFontDatabase::isFixedPitch(family), qPrintable(family));
            QVERIFY(!family.startsWith(u'@'));
        }
        QStringList sorted = fonts;
        // Sorting a copy and comparing it with the list checks the order without naming fonts,
        // which differ from one machine to the next. The sort ignores case, as the list has to.
        sorted.sort(Qt::CaseInsensitive);
        QCOMPARE(fonts, sorted);
        QCOMPARE(charSetEntries().size(), std::size_t(19));
        QCOMPARE(charSetName(204), QStringLiteral("Cyrillic"));
        // A number outside the table still gets a name that contains it, so an unusual stored
        // character set can be shown instead of being lost.
        QCOMPARE(charSetName(99), QStringLiteral("Unknown charset 99"));
        QCOMPARE(charSetSample(0), QStringLiteral("AaBbYyZz"));
    }

    // The double-click list loses "start CygWin" where it cannot work.
    void doubleClickList_data()
    {
        QTest::addColumn<bool>("cygwin");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("last");
        // "start CygWin" is the last of the seven entries. Leaving it out shortens the list to six
        // and moves no other entry.
        QTest::addRow("everything") << true << 7 << "start CygWin";
        QTest::addRow("no cygwin") << false << 6 << "lock the screen";
    }
    void doubleClickList()
    {
        QFETCH(bool, cygwin);
        QFETCH(int, count);
        QFETCH(QString, last);
        const QStringList list = doubleClickActionEntries(cygwin);
        QCOMPARE(list.size(), count);
        QCOMPARE(list.first(), QStringLiteral("open Configuration window"));
        QCOMPARE(list.last(), last);
    }

    // The stored text selects its entry only when it matches exactly.
    void doubleClickSelection_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addRow("exact") << "show desktop" << "show desktop";
        QTest::addRow("other case") << "Show Desktop" << "open Configuration window";
        // With no match the first entry is shown, and that covers text of an entry this window
        // does not offer as well as text in another case. No error is reported for either.
        QTest::addRow("removed entry") << "start CygWin" << "open Configuration window";
    }
    void doubleClickSelection()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        WindowRig r;
        r.settings().DblClickActionStr = stored.toStdString();
        SettingsWindow &w = r.shown();
        QCOMPARE(w.trayPage()->doubleClickBox()->currentText(), shown);
        // Position 3 is "show desktop". The caption is what gets stored here, not the position, so
        // this list can be reordered without changing the meaning of stored values, as long as the
        // captions stay the same.
        w.trayPage()->doubleClickBox()->setCurrentIndex(3);
        emit w.trayPage()->doubleClickBox()->activated(3);
        QVERIFY(w.apply());
        QCOMPARE(text(r.rig.settings, "DblClickActionStr"), std::string("show desktop"));
    }

    // Controls that depend on others.
    void dependencies()
    {
        WindowRig r;
        // The values are chosen so that the dependent controls start out enabled or checked, and
        // each click below has something to switch off. They are set before shown() because
        // filling the window is what reads them.
        r.settings().SmartTile = true;
        r.settings().DoNotTile = false;
        r.settings().ShowNICs = true;
        r.settings().AllowTAB = true;
        r.settings().UseColorsInEditor = true;
        r.settings().UseSameBackground = true;
        r.settings().NoColors = false;
        r.settings().ProxyType = 2;
        SettingsWindow &w = r.shown();
        QVERIFY(!w.applyEnabled()); // the filling enables nothing

        ConfigUtilityPage *cu = w.configUtilityPage();
        QVERIFY(cu->smartTileBox()->isChecked() && cu->smartTileBox()->isEnabled());
        // Ticking this box both clears and disables the smart tile box. Unticking it gives back
        // the use of that box but not its tick, so the SmartTile that was loaded as true ends up
        // stored as 0 below.
        cu->doNotTileBox()->click();
        QVERIFY(!cu->smartTileBox()->isChecked());
        QVERIFY(!cu->smartTileBox()->isEnabled());
        QVERIFY(w.applyEnabled());
        cu->doNotTileBox()->click();
        QVERIFY(cu->smartTileBox()->isEnabled());
        QVERIFY(!cu->smartTileBox()->isChecked());

        TrayPage *tray = w.trayPage();
        QVERIFY(tray->showVirtualNicsBox()->isEnabled());
        tray->showNicsBox()->click();
        QVERIFY(!tray->showVirtualNicsBox()->isEnabled());
        QVERIFY(!tray->startupDelayBox()->isEnabled()); // autostart off in the fake
        // The delay is usable just while autostart is on. The box reacts to the click at once;
        // nothing is registered before Apply.
        tray->runOnStartBox()->click();
        QVERIFY(tray->startupDelayBox()->isEnabled() && tray->startupDelayLabel()->isEnabled());

        MacroEditorPage *macro = w.macroEditorPage();
        QVERIFY(macro->tabWidthBox()->isEnabled());
        macro->allowTabBox()->click();
        QVERIFY(!macro->tabWidthBox()->isEnabled() && !macro->tabToSpaceBox()->isEnabled()
                && !macro->smartTabBox()->isEnabled() && !macro->tabWidthLabel()->isEnabled());
        QVERIFY(macro->connectionColorsButton()->isChecked());
        // isHidden() is used because this window was never shown: isVisible() would be false for
        // both widgets whatever the page did. isHidden() reports whether the widget itself was
        // hidden, which is what the page decides.
        QVERIFY(w.highlighterPage()->colorGroup()->isHidden());
        QVERIFY(!w.highlighterPage()->disabledNotice()->isHidden());
        // Switching colors off moves the choice to the syntax button, clears the shared background
        // and disables all three controls. Because the syntax choice is then selected, the
        // highlighter page shows its color group again, and Apply stores 0 for both
        // UseColorsInEditor and the shared background.
        macro->noColorsBox()->click();
        QVERIFY(macro->syntaxButton()->isChecked());
        QVERIFY(!macro->sameBackgroundBox()->isChecked());
        QVERIFY(!macro->syntaxButton()->isEnabled() && !macro->connectionColorsButton()->isEnabled()
                && !macro->sameBackgroundBox()->isEnabled());
        QVERIFY(!w.highlighterPage()->colorGroup()->isHidden());
        QVERIFY(w.highlighterPage()->disabledNotice()->isHidden());

        UpdatesPage *updates = w.updatesPage();
        QVERIFY(updates->hostField()->isEnabled() && updates->portUpButton()->isEnabled());
        // No activated() is sent here: the fields below have to follow the index itself. That way
        // they are also right after load(), which sets the index without a user's choice.
        updates->proxyTypeBox()->setCurrentIndex(0);
        QVERIFY(!updates->hostField()->isEnabled() && !updates->portField()->isEnabled()
                && !updates->userField()->isEnabled() && !updates->passwordField()->isEnabled()
                && !updates->portDownButton()->isEnabled());

        PathPage *pw = w.penwrightPage();
        QVERIFY(pw->pathField()->isEnabled());
        // Ticking "not installed" disables the path controls and also takes away the "(invalid)"
        // marker, since the path no longer matters.
        pw->notInstalledBox()->click();
        QVERIFY(!pw->pathField()->isEnabled() && !pw->browseButton()->isEnabled() && !pw->pathLabel()->isEnabled());
        QVERIFY(pw->invalidMarker()->isHidden());

        QVERIFY(w.apply());
        QCOMPARE(dword(r.rig.settings, "DoNotTile"), 0);
        QCOMPARE(dword(r.rig.settings, "SmartTile"), 0);
        QCOMPARE(dword(r.rig.settings, "NoColors"), 1);
        QCOMPARE(dword(r.rig.settings, "UseColorsInEditor"), 0);
        // The stored name has a capital G in "BackGround", while the settings member is
        // UseSameBackground. The spelling has to stay as it is for existing stored values to be
        // found.
        QCOMPARE(dword(r.rig.settings, "UseSameBackGround"), 0);
        QCOMPARE(dword(r.rig.settings, "AllowTAB"), 0);
        QCOMPARE(dword(r.rig.settings, "PenwrightNotInstalled"), 1);
        QCOMPARE(dword(r.rig.settings, "ProxyType"), 0);
        QVERIFY(!w.applyEnabled());
    }

    void portNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("port"); // 0: refused
        QTest::addRow("lowest") << "1" << 1;
        QTest::addRow("highest") << "65535" << 65535;
        QTest::addRow("zero") << "0" << 0;
        QTest::addRow("too high") << "65536" << 0;
        QTest::addRow("empty") << "" << 0;
        // QString's own number conversion skips blanks at both ends, so this row demands a
        // stricter check than toInt(). The row "huge" has twenty digits, more than 64 bits can
        // hold, and must be refused instead of wrapping round to some valid port.
        QTest::addRow("blank around") << " 80" << 0;
        QTest::addRow("negative") << "-5" << 0;
        QTest::addRow("letters") << "80a" << 0;
        QTest::addRow("huge") << "99999999999999999999" << 0;
    }
    void portNumbers()
    {
        QFETCH(QString, text);
        QFETCH(int, port);
        // parsePort() returns an optional, and 0 can serve for "refused" because 0 is itself
        // outside the valid range and is not returned as a port.
        QCOMPARE(parsePort(text).value_or(0), port);
    }

    // Port 0: OK neither applies nor closes; leaving the field explains it.
    // The port's arrows sit against the field, together as tall as it.
    void portArrowsBesideTheField()
    {
        WindowRig r;
        SettingsWindow &w = r.shown();
        w.show();
        // Positions and sizes are settled only once the window is on the screen and its page is
        // the current one. Hence the wait, the selection of page 3 and the retry until the field
        // has a height.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.selectPage(3);
        UpdatesPage *updates = w.updatesPage();
        QTRY_VERIFY(updates->isVisible() && updates->portField()->height() > 0);
        // geometry() is relative to the parent widget, so these comparisons hold only while the
        // field and both arrows have the same parent.
        const QRect field = updates->portField()->geometry();
        const QRect up = updates->portUpButton()->geometry();
        const QRect down = updates->portDownButton()->geometry();
        // QRect::right() is the last pixel inside the rectangle, so widgets that just touch differ
        // by 1: a field at 10 with a width of 50 ends at 59, and the arrows start at 60. The two
        // conditions accept a difference of 0 to 2, from one pixel of overlap to one pixel of gap.
        QVERIFY2(up.left() - field.right() <= 2 && up.left() > field.right() - 1,
                 qPrintable(QStringLiteral("field ends at %1, arrows start at %2").arg(field.right()).arg(up.left())));
        QCOMPARE(down.left(), up.left());
        QVERIFY2(up.height() + down.height() <= field.height() + 2, qPrintable(QStringLiteral("%1+%2 vs %3").arg(up.height()).arg(down.height()).arg(field.height())));
        QVERIFY(up.top() >= field.top() - 2 && down.bottom() <= field.bottom() + 2);
        w.cancel();
    }

    void portZeroRefusesOk()
    {
        WindowRig r;
        r.settings().ProxyType = 2;
        SettingsWindow &w = r.shown();
        w.show();
        UpdatesPage *updates = w.updatesPage();
        // A valid change on another page, to show that a refused port holds back the whole Apply
        // and not just the port: VarName has to stay empty. setText() does not send textEdited(),
        // so the test sends it as typing would.
        w.userDataPage()->field(UserDataPage::Name)->setText(QStringLiteral("Bob"));
        emit w.userDataPage()->field(UserDataPage::Name)->textEdited(QStringLiteral("Bob"));
        updates->portField()->setText(QStringLiteral("0"));
        w.ok();
        QVERIFY(w.isVisible());
        QCOMPARE(r.settings().VarName, std::string());
        QVERIFY(!w.apply());
        QCOMPARE(r.settings().VarName, std::string());
        // OK and Apply refuse silently. The explanation is given when the field is left, and
        // reporting it here as well would show the user two messages.
        QVERIFY(r.rig.dialogs.messages().isEmpty());

        // The argument is the widget the focus is going to, and false means the port does not let
        // go. Calling it directly avoids depending on real focus changes, which need an active
        // window.
        QVERIFY(!updates->checkPortOnLeave(w.okButton()));
        QCOMPARE(r.rig.dialogs.messages().size(), 1);
        QCOMPARE(r.rig.dialogs.messages().first().icon, MessageIcon::Error);
        QCOMPARE(r.rig.dialogs.messages().first().text,
                 std::string("Port number '0' is invalid.\r\rEnter the number within the range 1-65535"));
        // The refused number is selected, so the next key typed replaces it.
        QCOMPARE(updates->portField()->selectedText(), QStringLiteral("0"));
        // Towards Cancel nothing is said, and Cancel closes without applying.
        QVERIFY(updates->checkPortOnLeave(w.cancelButton()));
        QCOMPARE(r.rig.dialogs.messages().size(), 1);
        w.cancel();
        QVERIFY(!w.isVisible());
        QCOMPARE(r.settings().VarName, std::string());

        // The arrows keep the number within range.
        updates->portField()->setText(QStringLiteral("65535"));
        // Both ends hold: 65535 does not go up, and 1 does not go down to the refused 0. In
        // between, 65535 becomes 65534 with the cursor at position 5, behind the last of the five
        // digits.
        updates->portUpButton()->click();
        QCOMPARE(updates->portField()->text(), QStringLiteral("65535"));
        updates->portDownButton()->click();
        QCOMPARE(updates->portField()->text(), QStringLiteral("65534"));
        QCOMPARE(updates->portField()->cursorPosition(), 5);
        updates->portField()->setText(QStringLiteral("1"));
        updates->portDownButton()->click();
        QCOMPARE(updates->portField()->text(), QStringLiteral("1"));
        // The window was already hidden by Cancel; ok() still applies what the controls contain.
        // The port is valid now, so the same call that was refused above stores it.
        w.ok();
        QCOMPARE(dword(r.rig.settings, "ProxyPort"), 1);
    }

    // Markers of the three path pages.
    void invalidMarkers_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("existing"); // file made in the rig's folder
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("invalid");
        const int tt = int(PathPage::Kind::TeraTerm);
        const int pw = int(PathPage::Kind::Penwright);
        const int tpl = int(PathPage::Kind::Templates);
        QTest::addRow("tera term") << tt << "tt/ttermpro.exe" << "tt/ttermpro.exe" << false;
        QTest::addRow("upper case name") << tt << "tt/TTERMPRO.EXE" << "tt/TTERMPRO.EXE" << false;
        // The path contains the program's name but does not end with it, so it is invalid although
        // the file exists. Case plays no part, as the row before shows.
        QTest::addRow("old copy") << tt << "tt/ttermpro.exe.old" << "tt/ttermpro.exe.old" << true;
        QTest::addRow("missing") << tt << "" << "tt/ttermpro.exe" << true;
        // Here the file exists and its name is right, yet the marker is expected: the program's
        // name also appears earlier in the path, as part of a folder's name.
        QTest::addRow("name earlier in the path") << tt << "ttermpro.exe.d/ttermpro.exe"
                                                  << "ttermpro.exe.d/ttermpro.exe" << true;
        QTest::addRow("empty") << tt << "" << "" << true;
        QTest::addRow("penwright") << pw << "pw/Penwright.exe" << "pw/Penwright.exe" << false;
        QTest::addRow("penwright other program") << pw << "pw/notepad.exe" << "pw/notepad.exe" << true;
        // A template may have any name, so for this page the existence of the file decides.
        QTest::addRow("templates") << tpl << "t/my.tpl" << "t/my.tpl" << false;
        QTest::addRow("templates missing") << tpl << "" << "t/gone.tpl" << true;
    }
    void invalidMarkers()
    {
        QFETCH(int, kind);
        QFETCH(QString, existing);
        QFETCH(QString, typed);
        QFETCH(bool, invalid);
        WindowRig r;
        if (!existing.isEmpty())
            QVERIFY(!r.file(existing).isEmpty());
        SettingsWindow &w = r.shown();
        PathPage *page = kind == int(PathPage::Kind::TeraTerm)    ? w.teraTermPage()
                         : kind == int(PathPage::Kind::Penwright) ? w.penwrightPage()
                                                                  : w.templatesPage();
        // The empty row has to stay an empty text. Passed through path(), it would be placed in
        // the rig's folder like the other names.
        const QString path = typed.isEmpty() ? QString() : r.rig.path(typed);
        page->pathField()->setText(path);
        emit page->pathField()->textEdited(path);
        // The marker is read with isHidden() since the window is not on the screen. Apply is
        // enabled in either case: an invalid path is marked, but it does not stop the user from
        // saving.
        QCOMPARE(!page->invalidMarker()->isHidden(), invalid);
        QVERIFY(w.applyEnabled());
    }

    // Apply with paths: new template taken or refused, invalid executables
    // stored with a warning.
    void applyPaths()
    {
        WindowRig r;
        const QString oldTemplate = r.file(QStringLiteral("old.tpl"));
        const QString newTemplate = r.file(QStringLiteral("new.tpl"));
        r.settings().TemplateFile = toFilePath(oldTemplate);
        r.settings().PenwrightNotInstalled = false;
        SettingsWindow &w = r.shown();
        // Counts the announcements of a new template file. The first Apply must make none, because
        // its template is missing, and the second exactly one.
        QSignalSpy templates(&w, &SettingsWindow::templateFileChanged);

        w.templatesPage()->pathField()->setText(r.rig.path(QStringLiteral("missing.tpl")));
        w.teraTermPage()->pathField()->setText(r.rig.path(QStringLiteral("ttermpro.exe.old")));
        w.penwrightPage()->pathField()->setText(QString());
        // Apply succeeds in spite of three problems, and treats them differently: a missing
        // template is not taken, so the old path stays stored, while an invalid program path is
        // stored as typed. No textEdited() was sent, so the paths are read from the fields
        // themselves.
        QVERIFY(w.apply());
        QStringList texts;
        for (const MessageRequest &m : r.rig.dialogs.messages()) {
            QCOMPARE(m.icon, MessageIcon::Warning);
            texts << QString::fromStdString(m.text.windows1252());
        }
        // The comparison fixes the order too: template, Tera Term, Penwright. The third warning
        // needs PenwrightNotInstalled to be false, as set above, and its absence in the second
        // Apply comes from ticking that box.
        QCOMPARE(texts, (QStringList{
                            "Cannot load templates. Template file not found.",
                            "Updates page of Settings window contains invalid path to ttermpro.exe.\r\rEnter the "
                            "correct path for Macro execution functions to work and to have access to TeraTerm Help "
                            "from Vantor.",
                            "Updates page of Settings window contains invalid path to penwright.exe.\r\rCorrect the "
                            "path to be notified about the new releases on Penwright, or select the option "
                            "\"Penwright is not installed on this PC\" to switch off this warning."}));
        QCOMPARE(text(r.rig.settings, "TemplateFile"), oldTemplate.toStdString());
        QCOMPARE(text(r.rig.settings, "Path2TeraTerm"), r.rig.path(QStringLiteral("ttermpro.exe.old")).toStdString());
        QCOMPARE(templates.count(), 0);

        r.rig.dialogs.clear();
        w.templatesPage()->pathField()->setText(newTemplate);
        w.penwrightPage()->notInstalledBox()->setChecked(true);
        const QString teraTerm = r.file(QStringLiteral("tt/ttermpro.exe"));
        w.teraTermPage()->pathField()->setText(teraTerm);
        QVERIFY(w.apply());
        QVERIFY(r.rig.dialogs.messages().isEmpty());
        QCOMPARE(text(r.rig.settings, "TemplateFile"), newTemplate.toStdString());
        QCOMPARE(text(r.rig.settings, "Path2TeraTerm"), teraTerm.toStdString());
        QCOMPARE(templates.count(), 1);
        QCOMPARE(templates.first().first().toString(), newTemplate);
    }

    // The browse dialogs: their requests and where a chosen file goes.
    void browse_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("firstFilter");
        QTest::addColumn<QString>("start"); // relative to the Wine prefix, made before
        QTest::addRow("templates") << int(PathPage::Kind::Templates) << "Locate and select Macro Template files"
                                   << "tpl" << "Macro Template files (*.tpl)" << "";
        QTest::addRow("tera term") << int(PathPage::Kind::TeraTerm) << "Locate and select ttermpro.exe file" << "exe"
                                   << "Tera Term executable (ttermpro.exe)"
                                   << "drive_c/Program Files (x86)/teraterm";
        QTest::addRow("penwright") << int(PathPage::Kind::Penwright) << "Locate and select Penwright.exe file" << "exe"
                                   << "Penwright executable (Penwright.exe)" << "drive_c/Program Files/Penwright";
    }
    void browse()
    {
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFETCH(QString, extension);
        QFETCH(QString, firstFilter);
        QFETCH(QString, start);
        WindowRig r;
        EnvGuard env;
        const QString prefix = r.rig.path(QStringLiteral("wine"));
        // The start folders of the two program pages lie inside the Wine prefix, so it points into
        // the rig's folder and the test does not depend on a Wine installation. It is set before
        // the window is filled.
        env.set("WINEPREFIX", prefix.toUtf8());
        if (!start.isEmpty())
            QVERIFY(QDir().mkpath(prefix + u'/' + start));
        SettingsWindow &w = r.shown();
        PathPage *page = kind == int(PathPage::Kind::TeraTerm)    ? w.teraTermPage()
                         : kind == int(PathPage::Kind::Penwright) ? w.penwrightPage()
                                                                  : w.templatesPage();
        // With a path in the field the dialog would start from that path, as the second browse
        // shows. Emptied, the field lets the first browse use the page's default folder.
        page->pathField()->clear();
        const QString chosen = r.file(QStringLiteral("chosen/file.") + extension);
        // The answer is queued before the click because the scripted dialog service replies at
        // once from inside the click. The chosen name is "file.exe" on the program pages, so
        // browsing takes over a name that the marker would call invalid.
        r.rig.dialogs.answerFile(chosen);
        page->browseButton()->click();
        QCOMPARE(page->pathField()->text(), chosen);
        QVERIFY(w.applyEnabled());
        // A second browse starts from the field's file.
        r.rig.dialogs.answerFile(std::nullopt);
        // An answer without a file stands for Cancel and leaves the field as it was.
        page->browse();
        QCOMPARE(page->pathField()->text(), chosen);

        const QList<ScriptedDialogService::Shown> &shown = r.rig.dialogs.shown();
        QCOMPARE(shown.size(), 2);
        const FileRequest &first = shown[0].file;
        QCOMPARE(shown[0].kind, ScriptedDialogService::Kind::OpenFile);
        QCOMPARE(QString::fromStdString(first.caption), caption);
        QCOMPARE(QString::fromStdString(first.defaultExtension), extension);
        QCOMPARE(first.nameFilters.first(), firstFilter);
        QCOMPARE(first.nameFilters.last(), QStringLiteral("All files (*)"));
        // The templates row has no start folder of its own, so its dialog opens in the program
        // folder handed over in the context.
        QCOMPARE(first.initialFolder, start.isEmpty() ? r.rig.folder : prefix + u'/' + start);
        QCOMPARE(shown[1].file.initialFolder, QFileInfo(chosen).absolutePath());
        QCOMPARE(shown[1].file.fileName, QFileInfo(chosen).fileName());
    }

    // Apply writes every page's values, disables Apply, and the tray
    // launcher's re-read message reaches another program on the bus.
    void applyWritesAndBroadcasts()
    {
        WindowRig r;
        {
            // Has to be listening before the Apply, since a bus message is not kept for programs
            // that join later.
            TrayListener tray;
            QStringList &heard = tray.heard;
            SettingsWindow &w = r.shown();
            QSignalSpy applied(&w, &SettingsWindow::settingsApplied);
            // The controls are set without the signals of a user's choice; the click on
            // hideIconsBox further down is what enables Apply. Apply then has to pick up the
            // silent changes as well, because it saves the pages as a whole.
            w.configUtilityPage()->delayBox()->setCurrentIndex(7);
            w.trayPage()->startupDelayBox()->setCurrentIndex(13);
            w.trayPage()->switchToInstanceButton()->setChecked(true);
            w.userDataPage()->field(UserDataPage::Pager)->setText(QStringLiteral("555-0100"));
            w.macroEditorPage()->tabWidthBox()->setCurrentIndex(30);
            w.generalPage()->fontSizeBox()->setCurrentIndex(15);
            w.generalPage()->boldBox()->setChecked(true);
            w.updatesPage()->manualButton()->setChecked(true);
            w.generalPage()->hideIconsBox()->click();
            QVERIFY(w.applyEnabled());
            w.ok();
            QCOMPARE(applied.count(), 1);
            QVERIFY(!w.applyEnabled());
            QCOMPARE(text(r.rig.settings, "MultiStartInterval"), std::string("7"));
            QCOMPARE(text(r.rig.settings, "StartupDelay"), std::string("13"));
            // Some controls store the opposite of their caption: switching to the running instance
            // writes 0 for "Kill2ndInstance", and the manual choice writes 0 for "CheckUpdates".
            QCOMPARE(dword(r.rig.settings, "Kill2ndInstance"), 0);
            QCOMPARE(text(r.rig.settings, "VarPager"), std::string("555-0100"));
            QCOMPARE(dword(r.rig.settings, "SpacePerTAB"), 32);
            // The size is stored as a percentage: 36 gives 400, so on this scale 9 is 100 and 10
            // is about 111.
            QCOMPARE(dword(r.rig.settings, "Font2Size100"), 400);
            QCOMPARE(dword(r.rig.settings, "Font2Bold"), 1);
            QCOMPARE(dword(r.rig.settings, "CheckUpdates"), 0);
            QCOMPARE(dword(r.rig.settings, "HideIcons"), 1);
            // The applied signal arrives within the call, but the bus message needs the event
            // loop, hence the retry. The name heard is the user's name followed by the message
            // name, which keeps the messages of different users apart.
            QTRY_COMPARE(heard, QStringList{QStringLiteral("aliceVantorRereadConfigMessage")});

            // Unapplied changes are lost at Cancel; the next show refills.
            w.userDataPage()->field(UserDataPage::Pager)->setText(QStringLiteral("changed"));
            w.cancel();
            w.load();
            QCOMPARE(w.userDataPage()->field(UserDataPage::Pager)->text(), QStringLiteral("555-0100"));
        }
    }

    // Filling the page changes no stored value: an OK after an unrelated
    // change leaves the menu font as it was, also when the list cannot show
    // it (a family that is gone shows the desktop's font).
    void menuFontStaysAsStored_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("shown");
        // 111 is what size 10 gives on the percentage scale, so it is in the list. 150 would be
        // 13.5, between the listed 12 and 14, and has to survive even though the list cannot show
        // it.
        QTest::addRow("listed family") << "DejaVu Sans Mono" << 111 << "DejaVu Sans Mono";
        // The window shows "DejaVu Sans" because WindowRig passes that as the desktop's font. The
        // stored "Gone Sans" must not be replaced by it.
        QTest::addRow("family gone") << "Gone Sans" << 100 << "DejaVu Sans";
        QTest::addRow("size not listed") << "DejaVu Sans Mono" << 150 << "DejaVu Sans Mono";
    }
    void menuFontStaysAsStored()
    {
        QFETCH(QString, family);
        QFETCH(int, percent);
        QFETCH(QString, shown);
        WindowRig r;
        r.settings().Font2Name = family.toStdString();
        r.settings().Font2Size100 = percent;
        SettingsWindow &w = r.shown();
        QCOMPARE(w.generalPage()->fontNameBox()->currentText(), shown);
        // Qt adds the foundry in brackets to a family that several foundries supply. Such an
        // addition belongs to Qt's listing and not to the family's name, so it must not reach the
        // box or the stored value.
        for (const QString &item : itemsOf(w.generalPage()->fontNameBox()))
            QVERIFY2(!item.contains(QLatin1String(" [")), qPrintable(item));
        // An unrelated change, so that the OK really saves. Saving writes the font values along
        // with the others, and they have to be the stored ones and not what the boxes happen to
        // show.
        w.generalPage()->hideIconsBox()->click();
        QVERIFY(w.applyEnabled());
        w.ok();
        QCOMPARE(dword(r.rig.settings, "HideIcons"), 1);
        QCOMPARE(text(r.rig.settings, "Font2Name"), family.toStdString());
        QCOMPARE(dword(r.rig.settings, "Font2Size100"), percent);

        // A family the user picks is stored as fontconfig names it.
        w.load();
        QComboBox *names = w.generalPage()->fontNameBox();
        // Needs the DejaVu Serif font on the machine: findText() returns -1 for an absent entry,
        // and that would clear the choice.
        names->setCurrentIndex(names->findText(QStringLiteral("DejaVu Serif")));
        w.generalPage()->hideIconsBox()->click();
        w.ok();
        QCOMPARE(text(r.rig.settings, "Font2Name"), std::string("DejaVu Serif"));
    }

    // Autostart and association through the freedesktop files of a
    // temporary profile, each only when its box changed.
    void autostartAndAssociation()
    {
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        const QString data = qEnvironmentVariable("XDG_DATA_HOME");
        // Checked again just before real files are written: a wrong profile here would change the
        // autostart and file association of the person running the tests.
        QVERIFY(config.startsWith(m_profile.path()) && data.startsWith(m_profile.path()));
        MemoryRegistryStore registry;
        QTemporaryDir noTools;
        XdgShellIntegration xdg(QStringLiteral("/opt/vantor/vantor"), registry, {noTools.path()});
        // Clears whatever is registered in the shared profile, so that both boxes start out
        // unticked. The integration is declared before the rig and therefore outlives the window
        // that uses it.
        xdg.setAutostart(false);
        xdg.removeAssociation();
        WindowRig r(&xdg);
        SettingsWindow &w = r.shown();
        QVERIFY(!w.trayPage()->runOnStartBox()->isChecked());
        QVERIFY(!w.generalPage()->associateBox()->isChecked());
        w.trayPage()->runOnStartBox()->click();
        w.generalPage()->associateBox()->click();
        QVERIFY(w.apply());
        // The file itself is checked next to the integration's own answer, so an integration that
        // merely remembered the state would not pass.
        QVERIFY(QFileInfo(XdgShellIntegration::autostartFilePath()).isFile());
        QVERIFY(xdg.getAutostart());
        QVERIFY(xdg.isAssociated());
        w.load();
        QVERIFY(w.trayPage()->runOnStartBox()->isChecked());
        QVERIFY(w.generalPage()->associateBox()->isChecked());
        w.trayPage()->runOnStartBox()->click();
        w.generalPage()->associateBox()->click();
        QVERIFY(w.apply());
        QVERIFY(!xdg.getAutostart());
        QVERIFY(!xdg.isAssociated());

        // Unchanged boxes leave the registrations alone.
        WindowRig f;
        // Set before shown(), because filling the window reads the state that Apply later compares
        // with. The fake counts its changes: none after an Apply with untouched boxes, then
        // exactly one, which shows that the association was left alone when autostart changed.
        f.fake.autostart = true;
        f.fake.associated = false;
        SettingsWindow &fw = f.shown();
        fw.userDataPage()->field(UserDataPage::Name)->setText(QStringLiteral("x"));
        QVERIFY(fw.apply());
        QCOMPARE(f.fake.changes, 0);
        fw.trayPage()->runOnStartBox()->click();
        QVERIFY(fw.apply());
        QCOMPARE(f.fake.changes, 1);
        QVERIFY(!f.fake.autostart);
    }

    // The password: decrypted into the field, stored encrypted, kept over a
    // second Apply that did not touch the emptied field.
    void proxyPassword()
    {
        WindowRig r;
        const std::optional<std::string> stored = r.crypto.encryptProxyPassword("old pw");
        QVERIFY(stored);
        r.settings().ProxyPwd = *stored;
        SettingsWindow &w = r.shown();
        QCOMPARE(w.updatesPage()->passwordField()->text(), QStringLiteral("old pw"));
        QCOMPARE(w.updatesPage()->passwordField()->echoMode(), QLineEdit::Password);
        w.updatesPage()->passwordField()->setText(QStringLiteral("new pw"));
        // Needed here, unlike for the paths: the page has to know that the password was typed.
        // Apply empties the field, and without that knowledge the next Apply could not tell the
        // emptied field from a password the user removed.
        emit w.updatesPage()->passwordField()->textEdited(QStringLiteral("new pw"));
        QVERIFY(w.apply());
        QVERIFY(w.updatesPage()->passwordField()->text().isEmpty());
        const std::string saved = text(r.rig.settings, "ProxyPwd");
        // The encrypted text is much longer than the six characters typed, and it is what ProxyPwd
        // contains; the password itself is not stored in the clear.
        QCOMPARE(saved.size(), std::size_t(1024));
        QCOMPARE(r.crypto.decryptProxyPassword(saved), std::string("new pw"));
        w.userDataPage()->field(UserDataPage::Name)->setText(QStringLiteral("again"));
        QVERIFY(w.apply());
        QCOMPARE(r.crypto.decryptProxyPassword(text(r.rig.settings, "ProxyPwd")), std::string("new pw"));
        // A malformed stored text leaves the field empty.
        r.settings().ProxyPwd = saved.substr(0, 1022) + "zz";
        w.load();
        QVERIFY(w.updatesPage()->passwordField()->text().isEmpty());
    }

    // "Keep the proxy password in the login store": Apply moves the password
    // there and empties "ProxyPwd"; it is never shown again, an empty field
    // keeps it, a typed one replaces it; cleared, it moves back.
    void proxyPasswordInLoginStore()
    {
        // Declared before the rig so that it outlives the window, which may still be waiting for
        // its answer.
        test::MemoryLoginStore logins;
        WindowRig r(nullptr, &logins);
        namedProxyWithPassword(r, "old pw");
        SettingsWindow &w = r.shown();
        UpdatesPage &page = *w.updatesPage();
        QVERIFY(page.passwordInStoreBox()->isEnabled());
        QVERIFY(!page.passwordInStoreBox()->isChecked());
        page.passwordInStoreBox()->click();
        QVERIFY(w.applyEnabled());
        // Apply returns true as soon as the move has begun and does not wait for the store. The
        // rest happens when the store answers through the event loop, which is why the state in
        // between can be examined below.
        QVERIFY(w.apply());
        // Under way until the store answers: the box is off, and nothing is
        // moved yet.
        QVERIFY(page.passwordMoving());
        QVERIFY(!page.passwordInStoreBox()->isEnabled());
        QVERIFY(!page.passwordField()->isEnabled());
        const QString name = QStringLiteral("Vantor proxy");
        // The marker value shows that the flag was not written at all, not even as 0. It must not
        // say that the password is in the store before the store has taken it.
        QCOMPARE(dword(r.rig.settings, "ProxyPwdInLoginStore"), int(0xDEADBEEF));
        // A second Apply meanwhile starts no second move, and saves the
        // password where it still is.
        w.userDataPage()->field(UserDataPage::Name)->setText(QStringLiteral("meanwhile"));
        QVERIFY(w.apply());
        QCOMPARE(logins.writes, 1);
        QCOMPARE(r.crypto.decryptProxyPassword(text(r.rig.settings, "ProxyPwd")), std::string("old pw"));
        // Runs the event loop until the answer has been handled. The two controls become usable
        // again, and the count of writes is still 1, so the second Apply did not queue another
        // move for later.
        QTRY_VERIFY(!page.passwordMoving());
        QVERIFY(page.passwordInStoreBox()->isEnabled());
        QVERIFY(page.passwordField()->isEnabled());
        QCOMPARE(logins.writes, 1);
        QCOMPARE(logins.logins.value(name),
                 (Login{name, QStringLiteral("squid"), QStringLiteral("old pw"), QString()}));
        // An empty string and not "<missing>": the old encrypted password was overwritten, not
        // just ignored. The flag and the live settings change in the same step, so the three
        // cannot disagree.
        QCOMPARE(text(r.rig.settings, "ProxyPwd"), std::string());
        QCOMPARE(dword(r.rig.settings, "ProxyPwdInLoginStore"), 1);
        QVERIFY(r.settings().ProxyPwd.empty());
        QVERIFY(r.settings().ProxyPwdInLoginStore);

        w.load();
        QVERIFY(page.passwordInStoreBox()->isChecked());
        QCOMPARE(page.passwordField()->text(), QString());
        QCOMPARE(page.passwordField()->placeholderText(), QStringLiteral("(in the login store)"));
        w.userDataPage()->field(UserDataPage::Name)->setText(QStringLiteral("again"));
        // The field is empty because the page does not show a stored password. Untouched, it means
        // "keep": no move starts and the login stays as it is.
        QVERIFY(w.apply());
        QVERIFY(!page.passwordMoving());
        QCOMPARE(logins.logins.value(name).password, QStringLiteral("old pw"));
        // The later Apply wrote no stale "ProxyPwd" back.
        QCOMPARE(text(r.rig.settings, "ProxyPwd"), std::string());

        page.passwordField()->setText(QStringLiteral("new pw"));
        // Marks the password as typed, so this Apply replaces the login in the store. Like the
        // first move this takes place in the background, and "ProxyPwd" stays empty throughout.
        emit page.passwordField()->textEdited(QStringLiteral("new pw"));
        QVERIFY(w.apply());
        QTRY_VERIFY(!page.passwordMoving());
        QCOMPARE(logins.logins.value(name).password, QStringLiteral("new pw"));
        QCOMPARE(text(r.rig.settings, "ProxyPwd"), std::string());
        QVERIFY(page.passwordField()->text().isEmpty());

        // Unticking starts the way back: the password is fetched from the store, encrypted again
        // into "ProxyPwd" both in the live settings and in the store, and the flag is written as
        // 0.
        page.passwordInStoreBox()->click();
        QVERIFY(w.apply());
        QVERIFY(page.passwordMoving());
        QTRY_VERIFY(!page.passwordMoving());
        QCOMPARE(r.crypto.decryptProxyPassword(text(r.rig.settings, "ProxyPwd")), std::string("new pw"));
        QCOMPARE(r.crypto.decryptProxyPassword(r.settings().ProxyPwd), std::string("new pw"));
        QCOMPARE(dword(r.rig.settings, "ProxyPwdInLoginStore"), 0);
        // Waited for separately, because removing the login may finish later than the move itself.
        QTRY_VERIFY(!logins.logins.contains(name));
        // (The path pages warn about the missing programs; the store said nothing.)
        for (const MessageRequest &m : r.rig.dialogs.messages())
            QVERIFY2(!m.text.text().contains(QStringLiteral("login store")), qPrintable(m.text.text()));
    }

    // The window closes while the store has not answered: the answer still
    // moves the password, and the settings say so.
    void proxyPasswordMovedAfterClose()
    {
        test::MemoryLoginStore logins;
        WindowRig r(nullptr, &logins);
        namedProxyWithPassword(r, "old pw");
        {
            TrayListener tray;
            QStringList &heard = tray.heard;
            SettingsWindow &w = r.shown();
            w.updatesPage()->passwordInStoreBox()->click();
            // OK hides the window but does not destroy it, so the object is still there to receive
            // the answer. That the move is under way right after the call shows that closing did
            // not wait for it.
            w.ok();
            QVERIFY(w.updatesPage()->passwordMoving());
            QVERIFY(!w.isVisible());
            QTRY_VERIFY(!w.updatesPage()->passwordMoving());
            QCOMPARE(logins.logins.value(QStringLiteral("Vantor proxy")).password, QStringLiteral("old pw"));
            QCOMPARE(text(r.rig.settings, "ProxyPwd"), std::string());
            QCOMPARE(dword(r.rig.settings, "ProxyPwdInLoginStore"), 1);
            QVERIFY(r.settings().ProxyPwdInLoginStore);
            // The tray launcher re-reads after the Apply and after the move.
            const QString reread = QStringLiteral("aliceVantorRereadConfigMessage");
            // One message is not enough: at the first one the password was still in "ProxyPwd", so
            // a program that read the settings then would look for it in the old place after the
            // move.
            QTRY_COMPARE(heard, (QStringList{reread, reread}));
        }

        // The window itself gone before the answer: nothing is touched.
        WindowRig gone(nullptr, &logins);
        namedProxyWithPassword(gone, "other pw");
        // Removes the login left by the first half, so that both halves do not mix in the shared
        // store.
        logins.logins.clear();
        SettingsWindow &g = gone.shown();
        g.updatesPage()->passwordInStoreBox()->click();
        QVERIFY(g.apply());
        // Destroys the window with the answer outstanding. The wait after it gives the late answer
        // time to arrive; there is no condition to wait for, because the expected result is that
        // nothing happens.
        gone.window.reset();
        QTest::qWait(50);
        QCOMPARE(gone.crypto.decryptProxyPassword(text(gone.rig.settings, "ProxyPwd")), std::string("other pw"));
        QCOMPARE(dword(gone.rig.settings, "ProxyPwdInLoginStore"), int(0xDEADBEEF));
    }

    // A store that refuses: a warning, and the password stays in "ProxyPwd".
    void proxyPasswordStoreRefuses()
    {
        test::MemoryLoginStore logins;
        logins.failure = LoginStoreStatus::Locked;
        WindowRig r(nullptr, &logins);
        const std::string stored = r.crypto.encryptProxyPassword("old pw").value_or("");
        r.settings().ProxyPwd = stored;
        r.settings().ProxyType = 2;
        SettingsWindow &w = r.shown();
        w.updatesPage()->passwordInStoreBox()->click();
        QVERIFY(w.apply());
        QList<MessageRequest> shown;
        // Keeps the messages about the login store and drops the path pages' warnings. It is
        // evaluated over and over by QTRY_COMPARE, so it empties the list first; otherwise the
        // same message would be counted again on each try.
        const auto storeMessages = [&r, &shown] {
            shown.clear();
            for (const MessageRequest &m : r.rig.dialogs.messages())
                if (m.text.text().contains(QStringLiteral("login store")))
                    shown << m;
            return shown.size();
        };
        // No message directly after Apply: the refusal too comes through the event loop, and the
        // next line waits for it.
        QCOMPARE(storeMessages(), 0);
        QTRY_COMPARE(storeMessages(), 1);
        QVERIFY(!w.updatesPage()->passwordMoving());
        QCOMPARE(shown[0].icon, MessageIcon::Warning);
        QCOMPARE(shown[0].text.text(),
                 QStringLiteral("The login store did not give the login \"Vantor proxy\": it is locked, or access was "
                                "denied.\rThe proxy password stays where it was."));
        QCOMPARE(r.crypto.decryptProxyPassword(text(r.rig.settings, "ProxyPwd")), std::string("old pw"));
        QCOMPARE(dword(r.rig.settings, "ProxyPwdInLoginStore"), int(0xDEADBEEF));
        // The box goes back to what the settings say. A tick left standing would claim that the
        // password is in the store.
        QVERIFY(!w.updatesPage()->passwordInStoreBox()->isChecked());
        // Without a store the option cannot be chosen.
        WindowRig bare;
        QVERIFY(!bare.shown().updatesPage()->passwordInStoreBox()->isEnabled());
    }

    // The connection test through a real proxy with basic authentication.
    void connectionTest_data()
    {
        QTest::addColumn<int>("proxyType");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("succeeds");
        // The password is the stored login's, the field left empty.
        QTest::addColumn<bool>("inStore");
        QTest::addRow("named proxy") << 2 << "pw_ok" << true << false;
        // Refused by the proxy, so the site behind it must receive no request at all.
        QTest::addRow("wrong password") << 2 << "wrong" << false << false;
        QTest::addRow("direct") << 0 << "" << true << false;
        QTest::addRow("password in the login store") << 2 << "pw_ok" << true << true;
    }
    void connectionTest()
    {
        QFETCH(int, proxyType);
        QFETCH(QString, password);
        QFETCH(bool, succeeds);
        QFETCH(bool, inStore);
        // Skipping keeps the other tests usable on a machine without the proxy program.
        if (TinyProxy::program().isEmpty())
            QSKIP("tinyproxy is not installed (Debian package tinyproxy)");
        TinyProxy proxy;
        QVERIFY2(proxy.start(QStringLiteral("vuser"), QStringLiteral("pw_ok")), qPrintable(proxy.log()));
        LoopbackHttpServer site;
        QVERIFY(site.listen());
        site.setAnswer(LoopbackHttpServer::okAnswer("<html>site</html>"));
        test::MemoryLoginStore logins;
        const QString name = QStringLiteral("Vantor proxy");
        // The login is stored in every row, but the page may use it only where the settings say
        // the password is there. In the "wrong password" row both places hold the same wrong one.
        logins.logins.insert(name, Login{name, QStringLiteral("vuser"), password, QString()});
        WindowRig r(nullptr, &logins);
        // Set before the window is filled, because the caption of the test button names the host
        // of this address.
        r.settings().UpdateServiceAddress = site.baseAddress().toStdString();
        r.settings().ProxyPwdInLoginStore = inStore;
        SettingsWindow &w = r.shown();
        UpdatesPage *updates = w.updatesPage();
        // Cleared only after the login above has taken a copy. In this row the field stays empty,
        // and the connection can succeed only with the password from the store.
        if (inStore)
            password.clear();
        const std::string host = serviceHostName(r.settings().UpdateServiceAddress);
        QCOMPARE(updates->testButton()->text(), QStringLiteral("Test Connection to ") + QString::fromStdString(host));
        // The proxy's data are filled in for the direct row as well, where type 0 has to ignore
        // them.
        updates->proxyTypeBox()->setCurrentIndex(proxyType);
        updates->hostField()->setText(QStringLiteral("127.0.0.1"));
        updates->portField()->setText(QString::number(proxy.port()));
        updates->userField()->setText(QStringLiteral("vuser"));
        updates->passwordField()->setText(password);
        updates->testButton()->click();
        // The window keeps working while the test runs; the button is off.
        QVERIFY(updates->testRunning());
        QVERIFY(!updates->testButton()->isEnabled());
        QVERIFY(r.rig.dialogs.messages().isEmpty());
        // The test runs in the background and reports through the event loop. Thirty seconds leave
        // room for a slow proxy; the retry ends as soon as the test is over.
        QTRY_VERIFY_WITH_TIMEOUT(!updates->testRunning(), 30000);
        QVERIFY(updates->testButton()->isEnabled());
        const QList<MessageRequest> messages = r.rig.dialogs.messages();
        QCOMPARE(messages.size(), 1);
        if (succeeds) {
            QCOMPARE(messages.first().icon, MessageIcon::Information);
            QCOMPARE(messages.first().text, "Connection to " + host + " was established SUCCESSFULLY.");
            // Exactly one request, and for the root of the site: the success message rests on a
            // real answer and not just on reaching the proxy.
            QCOMPARE(site.requests().size(), 1);
            QVERIFY(site.requests().first().startsWith("GET / "));
        } else {
            QCOMPARE(messages.first().icon, MessageIcon::Warning);
            QCOMPARE(messages.first().text, "Connection to " + host + " FAILED.");
            QCOMPARE(site.requests().size(), 0);
        }
        // Testing changes nothing stored.
        QVERIFY(!w.applyEnabled());
    }

    // The highlighter page works on its own highlighter until Apply.
    void highlighter()
    {
        WindowRig r;
        TtlLexer editorLexer;
        r.window->setEditorLexer(&editorLexer);
        // Set before shown(), since filling the page copies the editor's styles into the preview.
        // From then on the two highlighters are independent until Apply.
        editorLexer.setStyleBits(TtlLexer::StringAttribute, TtlLexer::Italic);
        SettingsWindow &w = r.shown();
        HighlighterPage *page = w.highlighterPage();
        TtlLexer &preview = page->previewLexer();
        QCOMPARE(preview.styleBits(TtlLexer::StringAttribute), int(TtlLexer::Italic));
        // The preview shows its sample with the fourth line selected.
        QCOMPARE(page->preview()->text(), HighlighterPage::previewText());
        // The selection includes the line end, so the whole line is marked and the selection
        // colors can be seen in the preview.
        QCOMPARE(page->preview()->selectedText(), QStringLiteral("sendln 'yes'\r\n"));

        page->elementList()->setCurrentRow(2); // "String"
        QVERIFY(page->italicBox()->isChecked() && !page->boldBox()->isChecked());
        page->boldBox()->click();
        // The styles are bits, so Bold is added to the Italic that came from the editor and does
        // not replace it. The editor's highlighter still has Italic alone.
        QCOMPARE(preview.styleBits(TtlLexer::StringAttribute), int(TtlLexer::Italic | TtlLexer::Bold));
        QCOMPARE(editorLexer.styleBits(TtlLexer::StringAttribute), int(TtlLexer::Italic));
        QVERIFY(w.applyEnabled());

        page->elementList()->setCurrentRow(WhiteSpaceRow);
        // White space has no visible text color but can have a style; for the active line it is
        // the other way round, a color without a style. Each row therefore enables just the
        // controls that mean something for it.
        QVERIFY(!page->changeColorButton()->isEnabled());
        QVERIFY(page->boldBox()->isEnabled());
        page->elementList()->setCurrentRow(ActiveLineRow);
        QVERIFY(page->changeColorButton()->isEnabled());
        QVERIFY(!page->boldBox()->isEnabled() && !page->italicBox()->isEnabled() && !page->underlineBox()->isEnabled());
        r.rig.dialogs.answerColor(rgbColor(1, 2, 3));
        page->changeColorButton()->click();
        QCOMPARE(page->activeLineColor(), rgbColor(1, 2, 3));
        // The dialog starts from the current color. 65535 is the default of the active line, the
        // value Reset brings back further down.
        QCOMPARE(r.rig.dialogs.shown().last().color.initialColor, RgbColor(65535));
        page->elementList()->setCurrentRow(BackgroundRow);
        r.rig.dialogs.answerColor(rgbColor(9, 9, 9));
        page->changeColor();
        // The background is not an element of the highlighter with an attribute of its own: it is
        // read here from the white space attribute.
        QCOMPARE(preview.backgroundValue(TtlLexer::SpaceAttribute), rgbColor(9, 9, 9));
        page->elementList()->setCurrentRow(0);
        r.rig.dialogs.answerColor(std::nullopt); // cancelled: nothing changes
        const std::uint32_t keyword = preview.foregroundValue(TtlLexer::KeywordAttribute);
        page->changeColor();
        QCOMPARE(preview.foregroundValue(TtlLexer::KeywordAttribute), keyword);

        // Choosing a row just before Apply: the selected row is remembered together with the
        // colors, and load() returns to it although row 0 was selected in between.
        page->elementList()->setCurrentRow(SelectedBackgroundRow);
        QVERIFY(w.apply());
        QCOMPARE(editorLexer.styleBits(TtlLexer::StringAttribute), int(TtlLexer::Italic | TtlLexer::Bold));
        QCOMPARE(editorLexer.backgroundValue(TtlLexer::SpaceAttribute), rgbColor(9, 9, 9));
        QCOMPARE(dword(r.rig.settings, "EditorActLineColor"), int(rgbColor(1, 2, 3)));
        // The list keeps the entry chosen at the last Apply.
        page->elementList()->setCurrentRow(0);
        w.load();
        QCOMPARE(page->elementList()->currentRow(), int(SelectedBackgroundRow));

        // Reset asks first; No keeps everything.
        r.rig.dialogs.clear();
        // Answers are queued one at a time in front of the click that uses them: first No, which
        // must leave the styles alone, then Yes.
        r.rig.dialogs.answerMessage(B::No);
        page->resetButton()->click();
        QCOMPARE(preview.styleBits(TtlLexer::StringAttribute), int(TtlLexer::Italic | TtlLexer::Bold));
        r.rig.dialogs.answerMessage(B::Yes);
        page->resetButton()->click();
        const QList<MessageRequest> asked = r.rig.dialogs.messages();
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked.first().icon, MessageIcon::Confirmation);
        QCOMPARE(asked.first().text,
                 std::string("Are you sure you want to reset all colors and styles to their default values?"));
        QCOMPARE(asked.first().buttons, (std::vector<B>{B::Yes, B::No}));
        // A newly made highlighter supplies the default values, so the test repeats no table of
        // colors and follows the defaults if they change.
        TtlLexer defaults;
        for (int a = 0; a < TtlLexer::AttributeCount; ++a) {
            QCOMPARE(preview.styleBits(a), defaults.styleBits(a));
            QCOMPARE(preview.foregroundValue(a), defaults.foregroundValue(a));
        }
        // Reset also covers what is not part of the highlighter: the active line color, the
        // selected row and the selected line of the preview.
        QCOMPARE(page->activeLineColor(), RgbColor(65535));
        QCOMPARE(page->elementList()->currentRow(), 0);
        QCOMPARE(page->preview()->selectedText(), QStringLiteral("sendln 'yes'\r\n"));
        // Cancel: the editor's highlighter keeps what was applied.
        w.cancel();
        // Reset changed the preview alone. Without an Apply the editor keeps the styles applied
        // earlier, not the defaults.
        QCOMPARE(editorLexer.styleBits(TtlLexer::StringAttribute), int(TtlLexer::Italic | TtlLexer::Bold));
    }

    // The edit fields' context menu.
    void editMenu_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selectFrom"); // -1: no selection
        QTest::addColumn<int>("selectLength");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<bool>("port");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("enabled"); // of Cut, Copy, Paste, Select all
        // The digits follow the order of the menu. Cut and Copy need a selection, Paste needs text
        // on the clipboard, and Select all needs text that is not wholly selected yet. With "abc",
        // no selection and "x" on the clipboard this gives 0011; with two of the three letters
        // selected and an empty clipboard, 1101.
        QTest::addRow("nothing selected") << "abc" << -1 << 0 << "x" << false << false << "0011";
        QTest::addRow("part selected") << "abc" << 0 << 2 << "" << false << false << "1101";
        QTest::addRow("all selected") << "abc" << 0 << 3 << "x" << false << false << "1110";
        QTest::addRow("empty field") << "" << -1 << 0 << "x" << false << false << "0010";
        QTest::addRow("port, number") << "80" << -1 << 0 << "8080" << true << false << "0011";
        // In the port field Paste is offered only for text that is a valid port, so 0 is refused
        // in the same way as a word, although the clipboard is not empty.
        QTest::addRow("port, zero") << "80" << -1 << 0 << "0" << true << false << "0001";
        QTest::addRow("port, text") << "80" << -1 << 0 << "proxy" << true << false << "0001";
        // Copy is the one action left: a read-only field cannot be changed, and all five letters
        // are already selected.
        QTest::addRow("read-only") << "alice" << 0 << 5 << "x" << false << true << "0100";
    }
    void editMenu()
    {
        QFETCH(QString, text);
        QFETCH(int, selectFrom);
        QFETCH(int, selectLength);
        QFETCH(QString, clipboard);
        QFETCH(bool, port);
        QFETCH(bool, readOnly);
        QFETCH(QString, enabled);
        QLineEdit field(text);
        field.setReadOnly(readOnly);
        if (selectFrom >= 0)
            field.setSelection(selectFrom, selectLength);
        else
            field.deselect();
        // The clipboard text is passed in, so the test needs no system clipboard and cannot be
        // disturbed by other programs using it.
        const EditContextMenu::States s = EditContextMenu::statesFor(field, clipboard, port);
        const QString got = QString::number(int(s.cut)) + QString::number(int(s.copy)) + QString::number(int(s.paste))
                            + QString::number(int(s.selectAll));
        QCOMPARE(got, enabled);
    }
    void editMenuCaptions()
    {
        QLineEdit field(QStringLiteral("abc"));
        // The menu is handed over to the caller, and the unique_ptr deletes it with its actions.
        std::unique_ptr<QMenu> menu(EditContextMenu::menuFor(&field, false, nullptr));
        QStringList captions;
        for (QAction *a : menu->actions())
            captions << a->text();
        QCOMPARE(captions, (QStringList{"Cut", "Copy", "Paste", "Select all"}));
        WindowRig r;
        // Goes through the line edits at all depths of the window, so a field added later without
        // the custom menu makes this test fail.
        for (QLineEdit *edit : r.window->findChildren<QLineEdit *>())
            QCOMPARE(edit->contextMenuPolicy(), Qt::CustomContextMenu);
    }

    // Help shows the selected page's topic; a help file gone meanwhile is reported.
    void help()
    {
        WindowRig r;
        const QString helpFile = r.file(QStringLiteral("help/index.html"), "<html></html>");
        // The window decides about its Help button when it is made, and the rig built its own
        // before the help file existed. A second window is needed to find the button enabled.
        r.window = std::make_unique<SettingsWindow>(*r.rig.shell, r.context);
        SettingsWindow &w = r.shown();
        QVERIFY(w.helpButton()->isEnabled());
        w.selectPage(21);
        w.helpButton()->click();
        QCOMPARE(r.rig.launcher.opened().size(), 1);
        // Key 21 is the highlighter page, and its topic 6160 from the page tree becomes the anchor
        // behind the file name.
        QVERIFY2(r.rig.launcher.opened().first().endsWith(QStringLiteral("index.html#context-6160")),
                 qPrintable(r.rig.launcher.opened().first()));
        QVERIFY(QFile::remove(helpFile));
        // The button was enabled when the file still existed, so the file is looked for again at
        // the time of use. The launcher's count stays at 1: a missing file is reported and not
        // opened.
        w.help();
        QCOMPARE(r.rig.launcher.opened().size(), 1);
        QCOMPARE(r.rig.dialogs.messages().size(), 1);
        QCOMPARE(r.rig.dialogs.messages().first().text, "Help file '" + helpFile.toStdString() + "' not found.");
    }

    // Edit > "Settings ..." shows the one settings window modally; OK
    // applies and hides it.
    void settingsCommand()
    {
        DBusMessageBus bus(QStringLiteral("alice"));
        ShellRig rig(bus);
        // The main window makes its shell through this function because the shell needs the pages,
        // which exist only once the window is being built.
        MainWindow window([&rig](NodePages &pages) { return new ConfigurationShell(rig.services(), pages); });
        window.shell().start();
        window.applySettings();
        FakeShellIntegration shellIntegration;
        SettingsCommand command(window, shellIntegration);
        SettingsWindow &settings = command.settingsWindow();
        QVERIFY(settings.isHidden());
        int shown = 0;
        // Plays the user while the window is open. It runs inside the window's own event loop and
        // has to press OK, because that is what lets the waiting trigger() return.
        auto answer = [&] {
            ++shown;
            QVERIFY(settings.isVisible() && settings.isModal());
            QLineEdit *name = settings.userDataPage()->field(UserDataPage::Name);
            name->setText(QStringLiteral("Carol %1").arg(shown));
            emit name->textEdited(name->text());
            settings.okButton()->click();
        };
        for (int i = 0; i < 2; ++i) {
            // Queued before the trigger, since trigger() does not return while the modal window is
            // open. The zero timer then fires as soon as that window's event loop runs.
            QTimer::singleShot(0, &settings, answer);
            window.actions().settings->trigger();
            QVERIFY(settings.isHidden());
        }
        // The two rounds use the same window object, and "Carol 2" in the store shows that the
        // second showing could be edited and applied like the first.
        QCOMPARE(shown, 2);
        QCOMPARE(text(rig.settings, "VarName"), std::string("Carol 2"));
    }

private:
    // A member, so the folder exists for all the tests and is deleted with the test object at the
    // end of main().
    QTemporaryDir m_profile;
};

int main(int argc, char **argv)
{
    // Comes before anything that uses D-Bus, because a process connects to the session bus address
    // it finds in its environment. Later it would be too late to keep the broadcasts off the
    // user's own bus.
    vantor::test::ReexecOnPrivateSessionBus(argc, argv);
    QApplication app(argc, argv);
    TestSettingsWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settingswindow.moc"
