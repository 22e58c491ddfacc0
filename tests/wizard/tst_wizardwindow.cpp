// SPDX-License-Identifier: GPL-3.0-or-later
// The wizard's window driven through its buttons and controls: pages and
// captions, checks and warnings, dialogs, closing, and the whole way from the
// answers to the tree file on disk and the broadcast to the tray launcher.
#include "core/MemorySettingsStore.h"
#include "core/NodeText.h"
#include "core/TreeFile.h"
#include "tests/support/ScriptedDialogService.h"
#include "tests/support/FakeMessageBus.h"
#include "tests/support/ClippedTexts.h"
#include "tests/support/FileBytes.h"
#include "tests/support/MemoryLoginStore.h"
#include "tests/support/PrivateKeyring.h"
#include "tests/support/PrivateSessionBus.h"
#include "tests/support/TtlTokenizer.h"
#include "wizard/WizardWindow.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace vantor;

// The _data functions of portChecks and pageChecks have a WizardPage column, and QTest keeps
// column values by meta type, so the enum has to be known to Qt's type system.
Q_DECLARE_METATYPE(vantor::WizardPage)

namespace QTest {
// Lets a failed QCOMPARE print the page's name instead of a bare value. QTest frees the returned
// text with delete[], so it has to be a fresh copy from qstrdup and not the pointer wizardPageName
// returns.
template <> char *toString(const vantor::WizardPage &page) { return qstrdup(wizardPageName(page)); }
} // namespace QTest

namespace {

using P = WizardPage;

// The fixed clock of the tests. Scripts compared byte for byte are built with the same value, and
// the "updated" text "Monday, 14-Dec-2026 10:41:33" expected in generatesIntoNewFile comes from
// it.
const ScriptTime kTime{{2026, 12, 14, 10, 41, 33, 1}, "10:41"};

// One wizard on fake services.
struct Rig {
    // The order of the members matters: they are destroyed in reverse, so the window, declared
    // last, goes first while the services it works with still exist. For the same reason the hub
    // stands before the bus that is built on it.
    ScriptedDialogService dialogs;
    MemorySettingsStore settings;
    FakeMessageHub hub;
    // Both values come back in the broadcast: generatesIntoNewFile expects a message name that
    // begins with "ann" and 4242 as the last value of the sent entry.
    FakeMessageBus bus{hub, QStringLiteral("ann"), 4242};
    QList<QUrl> opened;
    std::unique_ptr<WizardWindow> window;

    // An empty lastTreeFile leaves the setting missing instead of storing an empty text. Without a
    // login store the wizard runs with a null pointer and must write the password into the script.
    explicit Rig(const QString &lastTreeFile = {}, LoginStore *logins = nullptr)
    {
        // This has to happen before the window is made, because the window reads the path at its
        // start. A value put in this way does not show in writeLog(), and
        // secondPassAddsRenamedCopy relies on that to prove that the wizard itself wrote nothing.
        if (!lastTreeFile.isEmpty())
            settings.putString("LastVXFFile", lastTreeFile.toStdString());
        // The clock always gives kTime, and links are collected in "opened" rather than handed to
        // a browser. The lambda holds this Rig's address, so a Rig has to stay where it was made.
        window = std::make_unique<WizardWindow>(WizardServices{
            dialogs, settings, bus, [] { return kTime; }, [this](const QUrl &u) { opened << u; }, logins});
    }
    const WizardControls &ui() const { return window->controls(); }
    P page() const { return window->currentPage(); }
    // click() also works on a button of a window that is not shown, so most walks need no visible
    // window. On a disabled button it does nothing: while a login is being stored, next() has no
    // effect.
    void next() { ui().nextButton->click(); }
    void back() { ui().backButton->click(); }
    // The warnings and questions shown so far, and forgets them.
    QList<MessageRequest> takeMessages() { return dialogs.takeMessages(); }
};

MessageRequest warningOf(const char *text)
{
    // Tests compare whole requests with ==, so the members not set here are expected at their
    // default values. A warning that came with another caption or icon would fail the comparison,
    // too.
    MessageRequest m;
    m.icon = MessageIcon::Warning;
    m.caption = "Warning";
    m.text = text;
    return m;
}

MessageRequest questionOf(const char *text) { return questionRequest(text); }

// Takes the size from the string instead of looking for a closing zero, so a zero byte inside
// decoded data would not cut the text short.
QByteArray qb(const std::string &s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

// Walks a Telnet connection with hardcoded user up to the tree-file page:
// with an interactive password, or the hardcoded one given.
void walkTelnet(Rig &rig, const QString &treeFile, const QString &password = {})
{
    // Starts on the Welcome page of a fresh wizard. With an interactive password it takes nine
    // Next clicks to the tree-file page, with a hardcoded one ten, for the extra password page.
    // Tests that walk a second time count on these numbers: nine for the tree-file page, ten for
    // the connection name. No page is checked on the way, so a refused answer shows only in what
    // the caller checks next.
    rig.next();
    rig.ui().telnet->click();
    rig.next();
    rig.ui().hostName->setText(QStringLiteral("router.example"));
    rig.next();
    // Clicking the Telnet option has already filled in the port, and Next accepts it unchanged.
    rig.next(); // port 23
    rig.ui().userNameHardcoded->click();
    rig.next();
    rig.ui().userName->setText(QStringLiteral("admin"));
    rig.next();
    rig.next(); // "ogin:"
    if (password.isEmpty()) {
        rig.ui().passwordInteractive->click();
    } else {
        rig.ui().passwordHardcoded->click();
        rig.next();
        rig.ui().password->setText(password);
    }
    rig.next();
    rig.next(); // "assword:"
    // The tree-file page is left open with its field filled, so that callers can still change the
    // options on it, as noHandOverWithoutOpenInTray does. Their next click on Next checks the
    // path.
    rig.ui().treeFile->setText(treeFile);
}

// The same with the password "s3cr'et", up to the connection-name page.
void walkTelnetWithPassword(Rig &rig, const QString &treeFile)
{
    // The single quote is part of the test: the password has to reach the login store, or the
    // script's double-quoted text, unchanged.
    walkTelnet(rig, treeFile, QStringLiteral("s3cr'et"));
    rig.next();
    QCOMPARE(rig.page(), P::ConnectionName);
}

// While alive, this thread is held to file permissions even as root: the
// capabilities that override them leave the effective set (they stay
// permitted and come back at the end).
class PermissionsEnforced
{
public:
    PermissionsEnforced()
    {
        // If the capabilities cannot be read, nothing is changed, m_active stays false, and the
        // destructor has nothing to restore.
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        // Version 3 of the interface spreads the 64 capability bits over two structures of 32 bits
        // each, so both are read, copied and set together.
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        // The three capabilities have numbers below 32, so their bits are in the first structure.
        // Only the effective set is lowered. With a bit also gone from the permitted set, the
        // destructor could not raise it again.
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        m_active = ::syscall(SYS_capset, &m_header, lowered) == 0;
    }
    ~PermissionsEnforced()
    {
        // Restores the saved sets only if they were really lowered, also when a failed check
        // leaves the scope early.
        if (m_active)
            ::syscall(SYS_capset, &m_header, m_saved);
    }
    // True when the lowering worked, and also for a user other than root, whom file permissions
    // bind anyway. As root with a failed capset it is false, and the test must not expect a
    // refused write.
    bool active() const { return m_active || ::geteuid() != 0; }

private:
    // The process id 0 stands for the calling thread, so other threads keep their capabilities.
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_active = false;
};

NodeList readTree(const QString &path)
{
    // A file that does not parse gives an empty list, also when some records were read before the
    // error. Callers check the size or take at(0), so they never compare half a tree by mistake.
    NodeList data;
    const QByteArray bytes = slurp(path);
    if (!readNodeArray(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), data).ok())
        data.clear();
    return data;
}

// The macro of the first connection of the tree file, decoded.
QByteArray firstMacro(const QString &file)
{
    const NodeList data = readTree(file);
    // An empty result stands for an unreadable or empty tree, and a contains() check on it then
    // fails instead of reading past the list.
    return data.empty() ? QByteArray() : qb(decodeField(data[0].macro));
}

} // namespace

// QTest runs the private slots in the order of their declaration. A slot whose name ends in _data
// fills a table, and the slot without that ending runs once for each row. The tests make their own
// Rig and temporary folders, so they do not depend on each other's results.
class TestWizardWindow : public QObject
{
    Q_OBJECT

private slots:
    void startState();
    void buttonsPerPage();
    void portDefaults();
    void portChecks_data();
    void portChecks();
    void hostNameChecks_data();
    void hostNameChecks();
    void pageChecks_data();
    void pageChecks();
    void fileChecks();
    void extensionRule_data();
    void extensionRule();
    void ssh2WithoutCredentialsAndBack();
    void noCredentialsOptionComesBack();
    void backFollowsTheTable();
    void showPassword();
    void pastedLineBreaksAreDropped();
    void unstorableTextIsRefusedAndKept();
    void browseDialogs();
    void browseStartsAtTheField();
    void creditLineAndLink();
    void generatesIntoNewFile();
    void secondPassAddsRenamedCopy();
    void createAnotherIntoNewFileHoldsOnlyTheNew();
    void laterPassGoesBackToTheStartFile();
    void keepsExistingTree();
    void refusesForeignFile();
    void failedWriteLeavesFileAsItWas();
    void noHandOverWithoutOpenInTray();
    void quitQuestion_data();
    void quitQuestion();
    void finishAndExit();
    void loginStoreOption_data();
    void loginStoreOption();
    void passwordGoesToTheLoginStore();
    void withoutTheOptionThePasswordStaysInTheScript();
    void loginNameFollowsTheConnectionName();
    void loginStoreFailureLosesNothing();
    void existingLoginIsReplacedOnlyWhenAsked();
    void invalidLoginName();
    void passwordInTheRealLoginStore();
    void translatedTexts_data();
    void translatedTexts();
};

// Checks a window nobody has touched: the texts it fills in by itself, the fields it leaves empty,
// and the path taken from the settings. Walks in the other tests lean on these defaults, for
// example when they pass the prompt pages or the connection name without typing.
void TestWizardWindow::startState()
{
    Rig rig(QStringLiteral("/data/last.VXF"));
    const WizardControls &ui = rig.ui();
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("Tera Term Scriptsmith for Vantor"));
    QCOMPARE(rig.window->size(), QSize(502, 313));
    QCOMPARE(rig.page(), P::Welcome);
    QCOMPARE(rig.window->headerTitle(), QStringLiteral("Welcome to Tera Term Scriptsmith\nfor Vantor 2.xx"));
    QVERIFY(ui.welcome->text().startsWith(QStringLiteral("This wizard helps to create simple Tera Term Macro")));
    QVERIFY(ui.welcome->text().endsWith(QStringLiteral("(.VXF).\n\nClick Next button to start.")));
    QCOMPARE(ui.connectionName->text(), QStringLiteral("My Connection"));
    QCOMPARE(ui.userNamePrompt->text(), QStringLiteral("ogin:"));
    QCOMPARE(ui.passwordPrompt->text(), QStringLiteral("assword:"));
    QCOMPARE(ui.treeFile->text(), QStringLiteral("/data/last.VXF"));
    QCOMPARE(rig.window->lastTreeFile(), QStringLiteral("/data/last.VXF"));
    // The port belongs to the empty fields because it gets its text only when a connection type is
    // clicked; portDefaults covers that.
    for (QLineEdit *e : {ui.hostName, ui.port, ui.keyFile, ui.userName, ui.passwordFile, ui.password})
        QVERIFY(e->text().isEmpty());
    QCOMPARE(ui.baudRate->count(), 15);
    QCOMPARE(ui.baudRate->itemText(0), QStringLiteral("110"));
    QCOMPARE(ui.baudRate->itemText(14), QStringLiteral("921600"));
    QCOMPARE(ui.baudRate->currentText(), QStringLiteral("19200"));
    // No choice is made in advance, so a walk has to click an option on the pages that offer one.
    for (QRadioButton *b : {ui.telnet, ui.ssh1, ui.ssh2, ui.serial, ui.authPassword, ui.authChallenge, ui.authPageant,
                            ui.authKey, ui.authNone, ui.userNameHardcoded, ui.userNameInteractive, ui.userNameNone,
                            ui.passwordHardcoded, ui.passwordInteractive, ui.passwordFromFile, ui.passwordNone})
        QVERIFY(!b->isChecked());
    QVERIFY(ui.openInTray->isChecked());
    QCOMPARE(ui.openInTray->text(), QStringLiteral("Open this file in Vantor"));
    QCOMPARE(ui.password->echoMode(), QLineEdit::Password);
    QCOMPARE(ui.authNone->text(), QStringLiteral("Macro should not send user credentials to the host"));
    QCOMPARE(ui.passwordFromFile->text(),
             QStringLiteral("Stored in encrypted file (Macro prompts for password only once)"));
    // Fonts: the window's at 9 points, the titles in Arial.
    QCOMPARE(rig.window->font().pointSize(), 9);
    QCOMPARE(rig.window->font().family(), WizardWindow::wizardFontFamily());
    QCOMPARE(ui.title->font().family(), QStringLiteral("Arial"));

    // A missing value leaves the path empty.
    Rig empty;
    QVERIFY(empty.ui().treeFile->text().isEmpty());
}

// Walks from the first to the last page and compares the captions of the visible buttons. The
// captions are checked with their "&", so a changed shortcut key fails, too.
void TestWizardWindow::buttonsPerPage()
{
    QTemporaryDir dir;
    Rig rig;
    // isVisible() is true only while the window itself is shown, so without this line the list of
    // buttons would be empty on every page.
    rig.window->show();
    const WizardControls &ui = rig.ui();
    // Lists the visible buttons in a fixed order, so one text comparison covers which buttons
    // there are and what they say. On the first page that gives "&Next >,Cancel", without Back.
    auto shown = [&ui] {
        QStringList s;
        for (QPushButton *b : {ui.startButton, ui.backButton, ui.nextButton, ui.finishButton, ui.cancelButton})
            if (b->isVisible())
                s << b->text();
        return s.join(u',');
    };
    QCOMPARE(shown(), QStringLiteral("&Next >,Cancel"));
    rig.next();
    QCOMPARE(rig.window->headerTitle(), QStringLiteral("Connection Type"));
    QCOMPARE(shown(), QStringLiteral("< &Back,&Next >,Cancel"));
    rig.back();
    QCOMPARE(rig.page(), P::Welcome);
    // The walk begins on the Welcome page, which is why the test went back there first.
    walkTelnet(rig, dir.filePath(QStringLiteral("t.VXF")));
    rig.next();
    QCOMPARE(rig.page(), P::ConnectionName);
    QCOMPARE(shown(), QStringLiteral("< &Back,&Next >,Cancel"));
    rig.next();
    QCOMPARE(rig.page(), P::AllDone);
    QCOMPARE(rig.window->headerTitle(), QStringLiteral("Macro has been created"));
    QCOMPARE(shown(), QStringLiteral("Create another &Macro,&Finish"));
    QCOMPARE(ui.startButton->width(), 150);
    // One button serves two pages: here it reads "&Finish" and leads to the last page, and there
    // the same button reads "E&xit" and closes the window.
    ui.finishButton->click();
    QCOMPARE(rig.page(), P::Last);
    QCOMPARE(rig.window->headerTitle(), QStringLiteral("Scriptsmith Completed"));
    QCOMPARE(shown(), QStringLiteral("E&xit"));
    QVERIFY(ui.completed->text().endsWith(QStringLiteral("\n\nClick Exit button to close the wizard.")));
    QCOMPARE(rig.dialogs.unscripted(), 0);
    rig.window->hide();
}

// Each type puts its own port into the field and replaces what another type left there: 23 for
// Telnet, 22 for SSH1 and SSH2, 1 for serial. The options can be clicked while their page is not
// the current one.
void TestWizardWindow::portDefaults()
{
    Rig rig;
    const WizardControls &ui = rig.ui();
    ui.telnet->click();
    QCOMPARE(ui.port->text(), QStringLiteral("23"));
    ui.ssh1->click();
    QCOMPARE(ui.port->text(), QStringLiteral("22"));
    ui.serial->click();
    QCOMPARE(ui.port->text(), QStringLiteral("1"));
    ui.ssh2->click();
    QCOMPARE(ui.port->text(), QStringLiteral("22"));

    // The port page asks for what the type needs.
    rig.next();
    // The type chosen last counts. With serial, Next goes straight to the port page, and Back
    // returns from there to the type page, since a serial line has no host name.
    ui.serial->click();
    rig.next();
    QCOMPARE(rig.page(), P::PortNumber);
    QCOMPARE(ui.portLabel->text(), QStringLiteral("Enter Serial port number in the range of 1..256"));
    rig.back();
    QCOMPARE(rig.page(), P::ConnectionType);
    ui.telnet->click();
    rig.next();
    QCOMPARE(rig.page(), P::HostName);
    // A network connection passes the host-name page first, and that page does not let an empty
    // name through.
    rig.ui().hostName->setText(QStringLiteral("h"));
    rig.next();
    QCOMPARE(ui.portLabel->text(), QStringLiteral("Enter TCP port number in the range of 1..65535"));
}

// The rows stand on both sides of each limit: 65535 passes and 65536 does not, serial 256 passes
// and 257 does not, and 0 fails for both kinds. "to" is the page after Next, so PortNumber there
// means the value was refused.
void TestWizardWindow::portChecks_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("port");
    QTest::addColumn<WizardPage>("to");
    QTest::addRow("telnet 0") << "telnet" << "0" << P::PortNumber;
    QTest::addRow("telnet 65536") << "telnet" << "65536" << P::PortNumber;
    QTest::addRow("telnet text") << "telnet" << "twenty" << P::PortNumber;
    // The accepted rows also show where each type goes on: Telnet to the user name, SSH2 to the
    // authentication type, serial to the port settings.
    QTest::addRow("telnet 65535") << "telnet" << "65535" << P::UserNameEntryMethod;
    QTest::addRow("ssh2 65535") << "ssh2" << "65535" << P::SshAuthenticationType;
    QTest::addRow("serial 257") << "serial" << "257" << P::PortNumber;
    QTest::addRow("serial 256") << "serial" << "256" << P::SerialPortSettings;
    QTest::addRow("serial 0") << "serial" << "0" << P::PortNumber;
}

void TestWizardWindow::portChecks()
{
    QFETCH(QString, type);
    QFETCH(QString, port);
    QFETCH(WizardPage, to);
    Rig rig;
    const WizardControls &ui = rig.ui();
    // The window is shown because a field can only have the keyboard focus in a visible window,
    // and the refused rows ask for that below.
    rig.window->show();
    rig.next();
    (type == QLatin1String("telnet") ? ui.telnet : type == QLatin1String("ssh2") ? ui.ssh2 : ui.serial)->click();
    rig.next();
    // The serial way has no host-name page, so an extra Next here would already send off the
    // default port.
    if (type != QLatin1String("serial")) {
        ui.hostName->setText(QStringLiteral("host"));
        rig.next();
    }
    QCOMPARE(rig.page(), P::PortNumber);
    // Replaces the default that the click on the type has put into the field.
    ui.port->setText(port);
    rig.next();
    QCOMPARE(rig.page(), to);
    const QList<MessageRequest> shown = rig.takeMessages();
    if (to == P::PortNumber) {
        QCOMPARE(shown, QList<MessageRequest>{warningOf("Invalid port number. Please try again.")});
        // The refused text stays and is selected as a whole, so the user's next key replaces it.
        QCOMPARE(ui.port->selectedText(), port);
        // The focus can be tested only where the platform gives the application an active window.
        // Without one the second half lets the check pass.
        QVERIFY(ui.port->hasFocus() || !QApplication::focusWindow());
    } else {
        QVERIFY(shown.isEmpty());
    }
    rig.window->hide();
}

// Letters, digits and the characters "-", "_", "." and ":" pass. A blank fails wherever it stands,
// even at the start, so the name is not trimmed into a valid one.
void TestWizardWindow::hostNameChecks_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("valid");
    QTest::addRow("name") << "my-host_1.example:x" << true;
    QTest::addRow("blank") << "my host" << false;
    QTest::addRow("leading blank") << " myhost" << false;
    QTest::addRow("empty") << "" << false;
    QTest::addRow("outside the code page") << QString::fromUtf8("h\u0142st") << false;
    // An umlaut fails although the code page could hold it. The rule for host names is therefore
    // narrower than the one for text the tree file can store.
    QTest::addRow("umlaut in the code page") << QString::fromUtf8("h\u00f6st") << false;
}

void TestWizardWindow::hostNameChecks()
{
    QFETCH(QString, host);
    QFETCH(bool, valid);
    Rig rig;
    rig.next();
    rig.ui().ssh2->click();
    rig.next();
    rig.ui().hostName->setText(host);
    rig.next();
    QCOMPARE(rig.page(), valid ? P::PortNumber : P::HostName);
    // The refused rows expect exactly one message with the same wording. A character outside the
    // code page gets this warning and not the one that lists the characters, which
    // unstorableTextIsRefusedAndKept checks for names.
    const QList<MessageRequest> expected =
        valid ? QList<MessageRequest>{} : QList<MessageRequest>{warningOf("Invalid host name or IP address. Please try again.")};
    QCOMPARE(rig.takeMessages(), expected);
    if (!valid)
        QCOMPARE(rig.ui().hostName->selectedText(), host);
}

// Each page's text check: empty after trimming stays with its warning.
void TestWizardWindow::pageChecks_data()
{
    // The page column does two jobs in pageChecks: it says where to stop the walk, and it picks
    // the field that is then blanked.
    QTest::addColumn<WizardPage>("page");
    QTest::addColumn<QString>("warning");
    QTest::addRow("user name") << P::HardcodedUserName << "Invalid user name. Please try again.";
    QTest::addRow("user name prompt") << P::UserNamePrompt << "Invalid user name prompt. Please try again.";
    QTest::addRow("password") << P::HardcodedPassword << "Invalid password. Please try again.";
    QTest::addRow("password prompt") << P::PasswordPrompt << "Invalid password prompt. Please try again.";
    QTest::addRow("tree file") << P::TreeFileName << "Invalid file name. Please try again.";
    QTest::addRow("connection name") << P::ConnectionName << "Invalid connection name. Please try again.";
}

// Fills in valid answers for the whole Telnet way first, so that the walk can reach any of the
// pages in the table and only the field under test is refused.
void TestWizardWindow::pageChecks()
{
    QFETCH(WizardPage, page);
    QFETCH(QString, warning);
    Rig rig;
    const WizardControls &ui = rig.ui();
    rig.next();
    ui.telnet->click();
    rig.next();
    ui.hostName->setText(QStringLiteral("h"));
    rig.next();
    rig.next();
    // The options and fields of later pages are set ahead of time. The pages keep them, and the
    // loop below needs nothing but Next.
    ui.userNameHardcoded->click();
    ui.passwordHardcoded->click();
    ui.userName->setText(QStringLiteral("u"));
    ui.password->setText(QStringLiteral("p"));
    // The folder need not exist. The tree-file page checks only the text of the path, and the rows
    // stop at the connection name at the latest, before anything is written.
    ui.treeFile->setText(QStringLiteral("/nonexistent-folder/x.VXF"));
    QLineEdit *field = page == P::HardcodedUserName ? ui.userName
        : page == P::UserNamePrompt                 ? ui.userNamePrompt
        : page == P::HardcodedPassword              ? ui.password
        : page == P::PasswordPrompt                 ? ui.passwordPrompt
        : page == P::TreeFileName                   ? ui.treeFile
                                                    : ui.connectionName;
    // The limit ends the walk if a page refuses to go on, and the comparison below then reports
    // where it stuck. From here the farthest page, the connection name, is seven clicks away.
    for (int i = 0; i < 12 && rig.page() != page; ++i)
        rig.next();
    QCOMPARE(rig.page(), page);
    QVERIFY(rig.takeMessages().isEmpty());
    // Blank, tab, blank is empty once trimmed, but the field must keep the text as typed, which
    // the selection shows.
    field->setText(QStringLiteral(" \t "));
    rig.next();
    QCOMPARE(rig.page(), page);
    QCOMPARE(rig.takeMessages(), QList<MessageRequest>{warningOf(warning.toLatin1().constData())});
    QCOMPARE(field->selectedText(), QStringLiteral(" \t "));

    // The connection name has a second rule with a warning of its own: a backslash anywhere in it
    // is refused, and the wizard stays on the page.
    if (page == P::ConnectionName) {
        field->setText(QStringLiteral("Lab\\One"));
        rig.next();
        QCOMPARE(rig.page(), page);
        QCOMPARE(rig.takeMessages(),
                 QList<MessageRequest>{warningOf(
                     "Backslash characters are not supported in this version of Wizard. Please try again.")});
    }
}

void TestWizardWindow::fileChecks()
{
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("id_rsa"));
    // Opening for writing creates an empty file, and the temporary QFile closes it at the end of
    // the statement. Only its existence matters to the wizard's check.
    QFile(existing).open(QIODevice::WriteOnly);
    Rig rig;
    const WizardControls &ui = rig.ui();
    rig.next();
    ui.ssh2->click();
    rig.next();
    ui.hostName->setText(QStringLiteral("h"));
    rig.next();
    rig.next();
    // The key-file page lies only on the way of the public-key option.
    ui.authKey->click();
    rig.next();
    QCOMPARE(rig.page(), P::KeyFile);

    // A blank path gets the warning at once. The question about a missing file is asked only for a
    // path that has text.
    ui.keyFile->setText(QStringLiteral("  "));
    rig.next();
    QCOMPARE(rig.page(), P::KeyFile);
    QCOMPARE(rig.takeMessages(), QList<MessageRequest>{warningOf("Invalid file name. Please try again.")});

    // A missing file: No stays, Yes goes on.
    ui.keyFile->setText(dir.filePath(QStringLiteral("missing")));
    // The answer has to be queued before the click, because the question is asked and answered
    // while next() runs.
    rig.dialogs.answerMessage(DialogButton::No);
    rig.next();
    QCOMPARE(rig.page(), P::KeyFile);
    QCOMPARE(rig.takeMessages(),
             QList<MessageRequest>{questionOf("File does not exist. Do you still want to continue?")});
    rig.dialogs.answerMessage(DialogButton::Yes);
    rig.next();
    QCOMPARE(rig.page(), P::UserNameEntryMethod);
    // Yes does not make the wizard remember the file: the question came again on this second try,
    // once.
    QCOMPARE(rig.takeMessages().size(), 1);
    rig.back();

    // An existing file asks nothing.
    ui.keyFile->setText(existing);
    rig.next();
    QCOMPARE(rig.page(), P::UserNameEntryMethod);
    QVERIFY(rig.takeMessages().isEmpty());

    // The password file is checked the same way.
    ui.userNameHardcoded->click();
    // With SSH2 the prompt pages are left out. The user name is followed directly by the password
    // method, and the password file further down directly by the tree file.
    rig.next();
    ui.userName->setText(QStringLiteral("u"));
    rig.next();
    QCOMPARE(rig.page(), P::PasswordEntryMethod);
    ui.passwordFromFile->click();
    rig.next();
    QCOMPARE(rig.page(), P::PasswordFileName);
    // The password-file field is still empty here, so the same warning as for the key file is
    // expected.
    rig.next();
    QCOMPARE(rig.takeMessages(), QList<MessageRequest>{warningOf("Invalid file name. Please try again.")});
    ui.passwordFile->setText(dir.filePath(QStringLiteral("new.dat")));
    rig.dialogs.answerMessage(DialogButton::No);
    rig.next();
    QCOMPARE(rig.page(), P::PasswordFileName);
    rig.dialogs.answerMessage(DialogButton::Yes);
    rig.next();
    QCOMPARE(rig.page(), P::TreeFileName);
}

// The extension is compared without regard to case, so ".vxf" stays as typed. Another extension is
// not replaced but added to: "/tmp/lab.bak" becomes "/tmp/lab.bak.VXF".
void TestWizardWindow::extensionRule_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("used");
    QTest::addRow("none") << "/tmp/lab" << "/tmp/lab.VXF";
    QTest::addRow("lower case") << "/tmp/lab.vxf" << "/tmp/lab.vxf";
    QTest::addRow("other") << "/tmp/lab.bak" << "/tmp/lab.bak.VXF";
}

// Takes the shortest way to the tree-file page, SSH2 without credentials. It stops on the
// connection name, before the wizard would write to the paths in the table.
void TestWizardWindow::extensionRule()
{
    QFETCH(QString, typed);
    QFETCH(QString, used);
    Rig rig;
    rig.next();
    rig.ui().ssh2->click();
    rig.next();
    rig.ui().hostName->setText(QStringLiteral("h"));
    rig.next();
    rig.next();
    rig.ui().authNone->click();
    rig.next();
    QCOMPARE(rig.page(), P::TreeFileName);
    rig.ui().treeFile->setText(typed);
    rig.next();
    QCOMPARE(rig.page(), P::ConnectionName);
    // Next puts the completed path back into the field, so the user sees the name that will really
    // be used.
    QCOMPARE(rig.ui().treeFile->text(), used);
}

// Without credentials the user-name and password pages have nothing to ask. Next jumps over them,
// and Back has to take the same jump instead of showing pages the user did not pass.
void TestWizardWindow::ssh2WithoutCredentialsAndBack()
{
    Rig rig;
    rig.next();
    rig.ui().ssh2->click();
    rig.next();
    rig.ui().hostName->setText(QStringLiteral("h"));
    rig.next();
    rig.next();
    QCOMPARE(rig.page(), P::SshAuthenticationType);
    QCOMPARE(rig.window->headerTitle(), QStringLiteral("SSH Authentication Type"));
    rig.ui().authNone->click();
    rig.next();
    QCOMPARE(rig.page(), P::TreeFileName);
    rig.back();
    QCOMPARE(rig.page(), P::SshAuthenticationType);
    rig.back();
    QCOMPARE(rig.page(), P::PortNumber);
    rig.back();
    QCOMPARE(rig.page(), P::HostName);
}

void TestWizardWindow::noCredentialsOptionComesBack()
{
    Rig rig;
    // Needed for the isVisible() checks on the option below; in a hidden window they would be
    // false in any case.
    rig.window->show();
    const WizardControls &ui = rig.ui();
    rig.next();
    ui.telnet->click();
    rig.next();
    ui.hostName->setText(QStringLiteral("h"));
    rig.next();
    rig.next();
    QCOMPARE(rig.page(), P::UserNameEntryMethod);
    QVERIFY(ui.userNameNone->isVisible());
    QCOMPARE(ui.userNameNone->text(), QStringLiteral("Macro should not send user credentials to the host"));
    ui.userNameNone->click();

    // Switch to SSH2 with a password: the option is hidden and no longer chosen.
    for (int i = 0; i < 3; ++i)
        rig.back();
    // Three steps back from the user-name page lie behind us: the port, the host name, the type.
    // The host name typed before is kept, so the three Nexts after the change to SSH2 go through.
    QCOMPARE(rig.page(), P::ConnectionType);
    ui.ssh2->click();
    rig.next();
    rig.next();
    rig.next();
    ui.authPassword->click();
    rig.next();
    QCOMPARE(rig.page(), P::UserNameEntryMethod);
    QVERIFY(!ui.userNameNone->isVisible());
    // Hiding the option is not enough. If it stayed chosen, an answer the user can no longer see
    // would still count.
    QVERIFY(!ui.userNameNone->isChecked());
    // The test chooses no other option here, and Next still goes on to the password page, so the
    // earlier choice has lost its effect.
    rig.next();
    QCOMPARE(rig.page(), P::PasswordEntryMethod);

    // Back to the authentication page, public key: the option is offered again.
    rig.back();
    rig.back();
    QCOMPARE(rig.page(), P::SshAuthenticationType);
    ui.authKey->click();
    rig.next();
    ui.keyFile->setText(QStringLiteral("/nonexistent/key"));
    // The key file does not exist, so the wizard asks whether to continue. Without this queued Yes
    // the walk would stop on the key-file page.
    rig.dialogs.answerMessage(DialogButton::Yes);
    rig.next();
    QCOMPARE(rig.page(), P::UserNameEntryMethod);
    QVERIFY(ui.userNameNone->isVisible());
    rig.back();
    QCOMPARE(rig.page(), P::KeyFile);
    rig.window->hide();
}

void TestWizardWindow::backFollowsTheTable()
{
    // Telnet, hardcoded user, password from a file: Back from the password
    // prompt goes to the method page, not to the file page Next passed.
    Rig rig;
    // The walk takes in as many pages as Telnet has, including the password file, so that the way
    // back has something to leave out.
    const WizardControls &ui = rig.ui();
    rig.next();
    ui.telnet->click();
    rig.next();
    ui.hostName->setText(QStringLiteral("h"));
    rig.next();
    rig.next();
    ui.userNameHardcoded->click();
    rig.next();
    ui.userName->setText(QStringLiteral("u"));
    rig.next();
    rig.next();
    ui.passwordFromFile->click();
    rig.next();
    ui.passwordFile->setText(QStringLiteral("/nonexistent/p.dat"));
    // Lets the missing password file pass, since the test is about the order of pages and not
    // about the file.
    rig.dialogs.answerMessage(DialogButton::Yes);
    rig.next();
    QCOMPARE(rig.page(), P::PasswordPrompt);
    rig.next();
    QCOMPARE(rig.page(), P::TreeFileName);
    rig.back();
    QCOMPARE(rig.page(), P::PasswordPrompt);
    // Only the file page is left out on the way back. The user-name prompt and the hardcoded name,
    // passed on the way there, are shown again one by one.
    rig.back();
    QCOMPARE(rig.page(), P::PasswordEntryMethod);
    rig.back();
    QCOMPARE(rig.page(), P::UserNamePrompt);
    rig.back();
    QCOMPARE(rig.page(), P::HardcodedUserName);
    rig.back();
    QCOMPARE(rig.page(), P::UserNameEntryMethod);
    rig.back();
    QCOMPARE(rig.page(), P::PortNumber);
}

// Switching between plain and masked display changes only how the field is drawn: text() stays
// "secret", and displayText() shows one mask character for each of its six letters.
void TestWizardWindow::showPassword()
{
    Rig rig;
    QCheckBox *box = rig.ui().showPassword;
    QCOMPARE(box->text(), QStringLiteral("Show password"));
    rig.ui().password->setText(QStringLiteral("secret"));
    box->click();
    QCOMPARE(rig.ui().password->echoMode(), QLineEdit::Normal);
    box->click();
    QCOMPARE(rig.ui().password->echoMode(), QLineEdit::Password);
    QCOMPARE(rig.ui().password->text(), QStringLiteral("secret"));
    // Masked with "*", as the wizard has always masked it.
    QCOMPARE(rig.ui().password->displayText(), QStringLiteral("******"));
}

// A user name pasted with line breaks stays one line of text, and the script
// gets no line of its own from it: the pasted exec stays inside the string.
void TestWizardWindow::pastedLineBreaksAreDropped()
{
    QTemporaryDir dir;
    Rig rig;
    // The walk enters "admin" first and ends on the tree-file page. The user name is changed
    // afterwards from there, and the script must still get the later text.
    walkTelnet(rig, dir.filePath(QStringLiteral("paste.VXF")));
    QLineEdit *user = rig.ui().userName;
    user->clear();
    const QString pasted = QStringLiteral("u\"\nexec \"touch /tmp/x\"\r\n;");
    QGuiApplication::clipboard()->setText(pasted);
    // Some platforms used for tests have no working clipboard. Reading the text back shows whether
    // a paste can be tried; insert() is the substitute.
    if (QGuiApplication::clipboard()->text() == pasted)
        user->paste();
    else
        user->insert(pasted); // what paste does, where the platform has no clipboard
    // Both kinds of line break are dropped without a blank in their place: the quote before "\n"
    // is followed directly by "exec", and the one before "\r\n" by ";".
    QCOMPARE(user->text(), QStringLiteral("u\"exec \"touch /tmp/x\";"));
    QCOMPARE(user->cursorPosition(), int(user->text().size()));
    // Typed into the middle, too.
    user->setCursorPosition(1);
    // The insertion starts after the "u". Of "a\r\nb" two characters remain, so the cursor has to
    // be at 1 + 2 = 3, just behind the "b", and not jump to the end.
    user->insert(QStringLiteral("a\r\nb"));
    QCOMPARE(user->text(), QStringLiteral("uab\"exec \"touch /tmp/x\";"));
    QCOMPARE(user->cursorPosition(), 3);

    rig.next();
    QCOMPARE(rig.page(), P::ConnectionName);
    rig.ui().connectionName->setText(QStringLiteral("Pasted"));
    rig.next();
    QCOMPARE(rig.page(), P::AllDone);
    const NodeList data = readTree(dir.filePath(QStringLiteral("paste.VXF")));
    QCOMPARE(data.size(), std::size_t(1));
    const std::string script = decodeField(data[0].macro);
    // Reads the script line by line as macro language instead of searching for the word: "exec"
    // may occur inside a string, but not as the first token of a line. The user-name line must
    // give the whole pasted text back as one token, quotes included.
    for (const std::string &line : ttltest::scriptLines(script)) {
        const ttltest::Line read = ttltest::tokenizeLine(line);
        QVERIFY2(read.error.empty(), line.c_str());
        QVERIFY2(read.tokens.empty() || read.tokens.front().text != "exec", line.c_str());
        if (!read.tokens.empty() && read.tokens.front().text == "username")
            QCOMPARE(QString::fromStdString(read.tokens.back().text), user->text());
    }
}

// A name or answer the tree file cannot hold is not stored as question marks:
// the wizard names the characters and keeps the text.
void TestWizardWindow::unstorableTextIsRefusedAndKept()
{
    // The first half tries the connection name, where a refusal has to come before the file is
    // written. The second tries the user name, which is refused on its own page, long before there
    // is a file.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("u.VXF"));
    Rig rig;
    walkTelnet(rig, file);
    rig.next();
    QCOMPARE(rig.page(), P::ConnectionName);
    // Mixes characters the file cannot hold with ones it can. "т" occurs twice but is listed once,
    // in the order of first appearance, the emoji counts as one character, and "é" is not listed,
    // because it can be stored.
    const QString name = QStringLiteral("тест box \U0001F600 é");
    rig.ui().connectionName->setText(name);
    rig.next();
    QCOMPARE(rig.page(), P::ConnectionName);
    QCOMPARE(rig.ui().connectionName->text(), name);
    const QList<MessageRequest> shown = rig.takeMessages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].icon, MessageIcon::Warning);
    QCOMPARE(shown[0].text.text(), QStringLiteral("A Vantor file cannot store these characters: т е с \U0001F600\r"
                                                  "Replace them and try again."));
    // The refusal leaves no file behind, not even an empty one.
    QVERIFY(!QFileInfo::exists(file));

    rig.ui().connectionName->setText(QStringLiteral("test box é"));
    rig.next();
    QCOMPARE(rig.page(), P::AllDone);
    // "é" takes a single byte in the file, 0xe9, and not the two bytes of UTF-8.
    QCOMPARE(qb(readTree(file).at(0).name), QByteArray("test box \xe9"));

    // The same on an answer's page.
    Rig other;
    // Walks by hand instead of using walkTelnet, because it has to stop on the user-name page with
    // its own text.
    other.next();
    other.ui().telnet->click();
    other.next();
    other.ui().hostName->setText(QStringLiteral("h"));
    other.next();
    other.next();
    other.ui().userNameHardcoded->click();
    other.next();
    other.ui().userName->setText(QStringLiteral("юзер"));
    other.next();
    QCOMPARE(other.page(), P::HardcodedUserName);
    QCOMPARE(other.ui().userName->text(), QStringLiteral("юзер"));
    QCOMPARE(other.takeMessages().size(), 1);
}

// Queues an answer for each of the first three dialogs, then looks at what the wizard had asked
// them for. The buttons work without their pages being current.
void TestWizardWindow::browseDialogs()
{
    Rig rig;
    const WizardControls &ui = rig.ui();
    rig.dialogs.answerFile(QStringLiteral("/keys/id_ed25519"));
    ui.browseKeyFile->click();
    QCOMPARE(ui.keyFile->text(), QStringLiteral("/keys/id_ed25519"));
    rig.dialogs.answerFile(QStringLiteral("/pw/tt.dat"));
    ui.browsePasswordFile->click();
    QCOMPARE(ui.passwordFile->text(), QStringLiteral("/pw/tt.dat"));
    rig.dialogs.answerFile(QStringLiteral("/trees/lab.VXF"));
    ui.browseTreeFile->click();
    QCOMPARE(ui.treeFile->text(), QStringLiteral("/trees/lab.VXF"));
    // Cancelled: the text stays.
    ui.browseTreeFile->click();
    QCOMPARE(ui.treeFile->text(), QStringLiteral("/trees/lab.VXF"));

    // The service records the dialogs in the order they were opened. The cancelled one counts as
    // well, which makes four.
    const QList<ScriptedDialogService::Shown> &shown = rig.dialogs.shown();
    QCOMPARE(shown.size(), 4);
    QCOMPARE(shown[0].kind, ScriptedDialogService::Kind::OpenFile);
    QCOMPARE(shown[0].file.caption, std::string("Select Key File"));
    QCOMPARE(shown[0].file.nameFilters, QStringList{"All Files (*.*)"});
    QCOMPARE(shown[1].kind, ScriptedDialogService::Kind::SaveFile);
    QCOMPARE(shown[1].file.nameFilters, (QStringList{"Tera Term Password Files (*.DAT)", "All Files (*.*)"}));
    QCOMPARE(shown[1].file.defaultExtension, std::string("dat"));
    // No question about overwriting, because choosing an existing file is normal here: the wizard
    // adds its connection to an existing tree, as keepsExistingTree shows.
    QVERIFY(!shown[1].file.overwritePrompt);
    QCOMPARE(shown[2].kind, ScriptedDialogService::Kind::SaveFile);
    QCOMPARE(shown[2].file.caption, std::string("Select Vantor File"));
    QCOMPARE(shown[2].file.nameFilters, (QStringList{"Vantor Files (*.VXF)", "All Files (*.*)"}));
    QCOMPARE(shown[2].file.defaultExtension, std::string("VXF"));
    QVERIFY(!shown[2].file.overwritePrompt);
    // Nothing in the fields yet: the dialogs start where the system puts them.
    for (const ScriptedDialogService::Shown &s : shown)
        QCOMPARE(s.file.initialFolder, QString());
}

// The dialogs open in the folder of the path a field holds, on its file; a
// path whose folder does not exist leaves the choice to the dialog.
void TestWizardWindow::browseStartsAtTheField()
{
    // Covers three cases: a file in an existing folder, a folder alone, and a path whose folder is
    // missing. No answers are queued, so the dialogs end as cancelled and only their requests are
    // looked at.
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("trees"))));
    Rig rig;
    const WizardControls &ui = rig.ui();
    ui.treeFile->setText(dir.filePath(QStringLiteral("trees/lab.VXF")));
    ui.browseTreeFile->click();
    // The blanks around the path are trimmed before the folder is looked up. Since the path names
    // a folder itself, the dialog starts in it with no file name.
    ui.keyFile->setText(QStringLiteral("  ") + dir.filePath(QStringLiteral("trees")) + QStringLiteral(" "));
    ui.browseKeyFile->click();
    // "gone" is not created, so no starting folder may be passed on.
    ui.passwordFile->setText(dir.filePath(QStringLiteral("gone/tt.dat")));
    ui.browsePasswordFile->click();
    const QList<ScriptedDialogService::Shown> &shown = rig.dialogs.shown();
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown[0].file.caption, std::string("Select Vantor File"));
    QCOMPARE(shown[0].file.initialFolder, dir.filePath(QStringLiteral("trees")));
    QCOMPARE(shown[0].file.fileName, QStringLiteral("lab.VXF"));
    QCOMPARE(shown[1].file.initialFolder, dir.filePath(QStringLiteral("trees")));
    QCOMPARE(shown[1].file.fileName, QString());
    QCOMPARE(shown[2].file.initialFolder, QString());
}

void TestWizardWindow::creditLineAndLink()
{
    // The address is read when the window is made.
    Rig withAddress;
    // The Rig's constructor has already made a window without the address. It is set now, and the
    // next statement replaces that window with one that reads it.
    withAddress.settings.putString("UpdateServiceAddress", "http://127.0.0.1:8080");
    withAddress.window = std::make_unique<WizardWindow>(WizardServices{
        withAddress.dialogs, withAddress.settings, withAddress.bus, [] { return kTime; },
        [&withAddress](const QUrl &u) { withAddress.opened << u; }});
    withAddress.window->show();
    const WizardControls &ui = withAddress.ui();
    QVERIFY(ui.creditLine->isVisible());
    QCOMPARE(ui.authorLink->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(ui.authorLink, Qt::LeftButton);
    // The link is put together from the stored address and "/contact.php". The test opens nothing,
    // as the window's open function only adds to the list.
    QCOMPARE(withAddress.opened, QList<QUrl>{QUrl(QStringLiteral("http://127.0.0.1:8080/contact.php"))});
    // The credit line belongs to the first page here and must come back with it. finishAndExit
    // checks that the last page shows it, too.
    withAddress.next();
    QVERIFY(!ui.creditLine->isVisible());
    withAddress.back();
    QVERIFY(ui.creditLine->isVisible());
    withAddress.window->hide();
}

// The plain case from the answers to the end: a path without extension, a name with a quote and an
// older tree file in the settings. It checks the record, the script, the file mode, the settings
// and the broadcast.
void TestWizardWindow::generatesIntoNewFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lab"));
    // The stored path differs from the new one on purpose, so that the wizard has a reason to
    // write the setting.
    Rig rig(QStringLiteral("/old/tree.VXF"));
    walkTelnet(rig, path);
    rig.next();
    QCOMPARE(rig.page(), P::ConnectionName);
    QCOMPARE(rig.ui().treeFile->text(), path + QStringLiteral(".VXF"));
    rig.ui().connectionName->setText(QStringLiteral("Bob's router"));
    rig.next();
    QCOMPARE(rig.page(), P::AllDone);
    QCOMPARE(rig.ui().allDone->text(), QStringLiteral("The Macro script has been created."));
    QVERIFY(rig.takeMessages().isEmpty());

    const QString file = path + QStringLiteral(".VXF");
    const NodeList data = readTree(file);
    QCOMPARE(data.size(), std::size_t(1));
    // The quote in the name is stored as "%27", while the connection-name field takes it as typed.
    QCOMPARE(qb(data[0].name), QByteArray("Bob%27s router"));
    QCOMPARE(data[0].level, 1);
    QCOMPARE(data[0].imageIndex, 6);
    QCOMPARE(qb(data[0].schedule), QByteArray("* * * * *"));
    QCOMPARE(qb(data[0].updated), QByteArray("Monday, 14-Dec-2026 10:41:33"));
    const QByteArray script = qb(decodeField(data[0].macro));
    // The script mixes "\r\n" with single "\r" line ends, and these checks hold it to the exact
    // bytes. Making the line ends uniform would fail here.
    QVERIFY(script.contains("username = \"admin\"\r\npasswordbox \"Enter password:\" \"Connecting router.example\"\r"));
    QVERIFY(script.contains("connect \"router.example:23 /nossh /T=1\"\r"));
    QVERIFY(script.endsWith("setsync 1\r\nshowtt 1\rend\r; End of generated script\r\n"));

    // A new file holds a macro that may carry a password: the user's alone.
    struct stat st {};
    // Asks the system directly for the mode. The mask 0777 drops the bits for the file type, so
    // 0600 means read and write for the owner and nothing for group and others.
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, 0600u);

    // The tray launcher is pointed at the file and told to reread.
    std::string stored;
    QCOMPARE(rig.settings.readString("LastVXFFile", stored), SettingsStore::ReadStatus::Ok);
    QCOMPARE(QString::fromStdString(stored), file);
    QCOMPARE(rig.hub.sent(), (QList<FakeMessageHub::Sent>{{QStringLiteral("annVantorRereadConfigMessage"), 0, 0, 4242}}));
}

// Creates the same connection twice in one window. The second must be added beside the first under
// a free name, and the user must be told about it.
void TestWizardWindow::secondPassAddsRenamedCopy()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lab.VXF"));
    // The settings already name the file the wizard will write, which is the case where only the
    // broadcast is needed.
    Rig rig(file);
    walkTelnet(rig, file);
    rig.next();
    rig.ui().connectionName->setText(QStringLiteral("Lab's"));
    rig.next();
    QCOMPARE(rig.page(), P::AllDone);
    // The path equals "LastVXFFile": not written again, but still announced.
    QVERIFY(rig.settings.writeLog().empty());
    QCOMPARE(rig.hub.sent().size(), 1);

    rig.ui().startButton->click();
    QCOMPARE(rig.page(), P::Welcome);
    // The answers of the first pass are still in the fields, so Next alone is enough: nine clicks
    // to the tree-file page and a tenth to the connection name.
    for (int i = 0; i < 10; ++i)
        rig.next();
    QCOMPARE(rig.page(), P::ConnectionName);
    // The name field still holds "Lab's". It is taken in the file, so the copy becomes number 2,
    // and the message shows the name in its stored form with "%27".
    rig.next();
    QCOMPARE(rig.page(), P::AllDone);
    QCOMPARE(rig.ui().allDone->text(),
             QStringLiteral("The Macro script has been created.\nConnection was renamed to \"Lab%27s (2)\" to avoid "
                            "having duplicate names among sibling nodes."));
    const NodeList data = readTree(file);
    QCOMPARE(data.size(), std::size_t(2));
    QCOMPARE(qb(data[0].name), QByteArray("Lab%27s"));
    QCOMPARE(qb(data[1].name), QByteArray("Lab%27s (2)"));
    // One broadcast for each finished pass, though both went into the same file.
    QCOMPARE(rig.hub.sent().size(), 2);
}

// Each pass reads its own target file before adding to it. The record of the first pass must not
// be carried along in memory, so both files end with one connection.
void TestWizardWindow::createAnotherIntoNewFileHoldsOnlyTheNew()
{
    QTemporaryDir dir;
    Rig rig;
    walkTelnet(rig, dir.filePath(QStringLiteral("one.VXF")));
    rig.next();
    rig.next();
    QCOMPARE(rig.page(), P::AllDone);
    rig.ui().startButton->click();
    // Nine clicks stop on the tree-file page, where the path is changed. A tenth would already
    // have accepted the old one.
    for (int i = 0; i < 9; ++i)
        rig.next();
    QCOMPARE(rig.page(), P::TreeFileName);
    const QString second = dir.filePath(QStringLiteral("two.VXF"));
    rig.ui().treeFile->setText(second);
    rig.next();
    rig.next();
    QCOMPARE(rig.page(), P::AllDone);
    QCOMPARE(readTree(second).size(), std::size_t(1));
    QCOMPARE(readTree(dir.filePath(QStringLiteral("one.VXF"))).size(), std::size_t(1));
}

// "Open this file in Vantor" compares with the tray launcher's current file,
// not with the one read at start: a pass back to the start file after a
// pass into another file points the tray launcher at it again.
void TestWizardWindow::laterPassGoesBackToTheStartFile()
{
    QTemporaryDir dir;
    const QString start = dir.filePath(QStringLiteral("start.VXF"));
    const QString other = dir.filePath(QStringLiteral("other.VXF"));
    Rig rig(start);
    // Reads the setting anew on each call, so the test sees what the last pass left in it.
    auto lastFile = [&rig] {
        std::string stored;
        rig.settings.readString("LastVXFFile", stored);
        return QString::fromStdString(stored);
    };
    walkTelnet(rig, other);
    rig.next();
    rig.next();
    QCOMPARE(rig.page(), P::AllDone);
    // The first pass moves the setting away from the start file, and only then can the second pass
    // show which value the wizard compares with.
    QCOMPARE(lastFile(), other);

    rig.ui().startButton->click();
    for (int i = 0; i < 9; ++i)
        rig.next();
    QCOMPARE(rig.page(), P::TreeFileName);
    rig.ui().treeFile->setText(start);
    QVERIFY(rig.ui().openInTray->isChecked());
    rig.next();
    rig.next();
    QCOMPARE(rig.page(), P::AllDone);
    QCOMPARE(readTree(start).size(), std::size_t(1));
    // A comparison with the path read at start would find no difference here and leave the setting
    // on the other file.
    QCOMPARE(lastFile(), start);
    QCOMPARE(rig.hub.sent().size(), 2);
}

// Adds two connections to a tree made by hand. The old records have to stay equal and in place,
// the new ones go to the end, and only names on the top level count as taken.
void TestWizardWindow::keepsExistingTree()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tree.VXF"));
    NodeList data;
    // A first-level "Lab", a "My Connection" on the second level, and a first-level "Lab (2)". The
    // first and last occupy the names the wizard would try first, and the middle one must not
    // count.
    for (auto [level, name] : {std::pair{1, "Lab"}, {2, "My Connection"}, {1, "Lab (2)"}}) {
        NodeRecord r;
        r.level = level;
        r.name = name;
        r.macro = "x";
        // A field the wizard itself does not ask for, set so that the comparison of the old
        // records would notice its loss.
        r.colors = "1:2";
        data.push_back(r);
    }
    std::string bytes;
    QVERIFY(writeNodeArray(data, bytes));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    f.close();
    // Group and others get read access, unlike the 0600 of a file the wizard creates, so a
    // replaced mode would show.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);

    Rig rig;
    walkTelnet(rig, file);
    rig.next();
    rig.ui().connectionName->setText(QStringLiteral("Lab"));
    rig.next();
    QCOMPARE(rig.page(), P::AllDone);
    const NodeList after = readTree(file);
    QCOMPARE(after.size(), std::size_t(4));
    // The list has four records, as checked before, so comparing the three old ones stays within
    // it. The comparison covers the whole records, not just their names.
    QVERIFY(std::equal(data.begin(), data.end(), after.begin()));
    // "Lab" and "Lab (2)" are taken on the first level, so the number goes on to 3.
    QCOMPARE(qb(after[3].name), QByteArray("Lab (3)"));
    // An existing file keeps the mode its owner gave it.
    QCOMPARE(QFileInfo(file).permissions() & (QFile::ReadGroup | QFile::ReadOther),
             QFile::ReadGroup | QFile::ReadOther);

    // A second-level "My Connection" is no sibling.
    rig.ui().startButton->click();
    for (int i = 0; i < 10; ++i)
        rig.next();
    rig.ui().connectionName->setText(QStringLiteral("My Connection"));
    rig.next();
    // The name is kept without a number, because the only other "My Connection" lies one level
    // deeper. The newest record is the last one in the file.
    QCOMPARE(qb(readTree(file).back().name), QByteArray("My Connection"));
}

// The wizard looks into an existing file only when it is about to add to it, after the connection
// name. On a refusal it returns to the tree-file page, where the user can choose another file.
void TestWizardWindow::refusesForeignFile()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("foreign.VXF"));
    // The start "VXF20" differs from the "VXF21" of the second case in a single character, and
    // that alone must be enough for a refusal, even with nothing else in the file.
    const QByteArray foreign = QByteArray("VXF20") + le32(0);
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(foreign);
    f.close();

    Rig rig;
    walkTelnet(rig, file);
    rig.next();
    rig.next();
    QCOMPARE(rig.page(), P::TreeFileName);
    QCOMPARE(rig.takeMessages(),
             QList<MessageRequest>{warningOf("Destination file is either not created by Vantor 2.xx or is corrupted. "
                                             "Please choose another file.")});
    // A refused file keeps its bytes, and neither the settings nor the tray launcher hear of it.
    QCOMPARE(slurp(file), foreign);
    QVERIFY(rig.hub.sent().isEmpty());
    QVERIFY(rig.settings.writeLog().empty());
    // The answers stay.
    QCOMPARE(rig.ui().hostName->text(), QStringLiteral("router.example"));

    // A record cut short is refused the same way.
    const QByteArray cut = QByteArray("VXF21") + le32(1) + le32(1);
    // Truncate empties the file first, so nothing of the earlier content can follow the cut
    // record.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(cut);
    f.close();
    // The wizard stands on the tree-file page again, so it takes two clicks: one to the connection
    // name and one to try the file.
    rig.next();
    rig.next();
    QCOMPARE(rig.page(), P::TreeFileName);
    QCOMPARE(rig.takeMessages().size(), 1);
    QCOMPARE(slurp(file), cut);
}

// Lets the write fail by permissions and by a missing folder. After the first failure the old tree
// must be unchanged and the folder must hold nothing new.
void TestWizardWindow::failedWriteLeavesFileAsItWas()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("ro"));
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/tree.VXF");
    std::string bytes;
    NodeRecord r;
    r.level = 1;
    r.name = "Old";
    QVERIFY(writeNodeArray({r}, bytes));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    f.close();
    const QByteArray before = slurp(file);
    // Only the folder loses its write permission, the file keeps its own. The expected failure
    // therefore depends on the wizard having to create a file in the folder in order to write.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));

    Rig rig;
    walkTelnet(rig, file);
    rig.next();
    {
        // Held for the one click that writes, and no longer: the set-up before it and the clean-up
        // after it need the usual rights.
        PermissionsEnforced enforced;
        QVERIFY(enforced.active());
        rig.next();
    }
    // Comes before the checks, because a failed check leaves the function at once, and the
    // temporary folder could then not be removed.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(rig.page(), P::TreeFileName);
    QCOMPARE(rig.takeMessages(),
             QList<MessageRequest>{warningOf("Error writing destination file. Either file name or path are invalid or "
                                             "you do not have write permission to the destination directory. Try "
                                             "another path or file name.")});
    QCOMPARE(slurp(file), before);
    // Hidden files are listed as well, so a leftover temporary file with a leading dot would be
    // noticed.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("tree.VXF")});
    QVERIFY(rig.hub.sent().isEmpty());

    // A folder that does not exist is a write failure too.
    rig.ui().treeFile->setText(dir.filePath(QStringLiteral("missing/x.VXF")));
    rig.next();
    rig.next();
    QCOMPARE(rig.page(), P::TreeFileName);
    QCOMPARE(rig.takeMessages().size(), 1);
}

// The option is on from the start, so this one click turns it off. The macro is still created, but
// the setting is not written and no message is sent.
void TestWizardWindow::noHandOverWithoutOpenInTray()
{
    QTemporaryDir dir;
    Rig rig;
    walkTelnet(rig, dir.filePath(QStringLiteral("quiet.VXF")));
    rig.ui().openInTray->click();
    rig.next();
    rig.next();
    QCOMPARE(rig.page(), P::AllDone);
    QVERIFY(rig.hub.sent().isEmpty());
    QVERIFY(rig.settings.writeLog().empty());
}

// The two columns cross the page the wizard is on with the user's answer, because a finished macro
// must not make the question go away.
void TestWizardWindow::quitQuestion_data()
{
    QTest::addColumn<bool>("onAllDone");
    QTest::addColumn<bool>("yes");
    QTest::addRow("welcome, no") << false << false;
    QTest::addRow("welcome, yes") << false << true;
    QTest::addRow("all done, no") << true << false;
    QTest::addRow("all done, yes") << true << true;
}

void TestWizardWindow::quitQuestion()
{
    QFETCH(bool, onAllDone);
    QFETCH(bool, yes);
    QTemporaryDir dir;
    Rig rig;
    rig.window->show();
    if (onAllDone) {
        walkTelnet(rig, dir.filePath(QStringLiteral("q.VXF")));
        rig.next();
        rig.next();
        QCOMPARE(rig.page(), P::AllDone);
    }
    // close() asks the question before it returns, so the answer has to be waiting.
    rig.dialogs.answerMessage(yes ? DialogButton::Yes : DialogButton::No);
    // The close box.
    rig.window->close();
    QCOMPARE(rig.takeMessages(),
             QList<MessageRequest>{questionOf("Do you really want to quit this wizard without creating a Macro?")});
    // With No the window stays open, with Yes it disappears.
    QCOMPARE(rig.window->isVisible(), !yes);
    // Cancel can be tried only where the window is still open and the page has the button;
    // buttonsPerPage shows that the page after creation has none.
    if (!yes && !onAllDone) {
        // Cancel asks the same.
        rig.dialogs.answerMessage(DialogButton::No);
        rig.ui().cancelButton->click();
        QCOMPARE(rig.takeMessages().size(), 1);
        QVERIFY(rig.window->isVisible());
    }
    rig.window->hide();
}

// The regular way out. The first click on the button only changes the page, and the second closes
// the window without the question that the close box brings up.
void TestWizardWindow::finishAndExit()
{
    QTemporaryDir dir;
    Rig rig;
    rig.window->show();
    walkTelnet(rig, dir.filePath(QStringLiteral("f.VXF")));
    rig.next();
    rig.next();
    rig.ui().finishButton->click();
    QCOMPARE(rig.page(), P::Last);
    QVERIFY(rig.ui().creditLine->isVisible());
    // Reaching the last page does not yet allow closing; the flag changes only with the click on
    // Exit.
    QVERIFY(!rig.window->closeAllowed());
    rig.ui().finishButton->click();
    QVERIFY(rig.window->closeAllowed());
    QVERIFY(!rig.window->isVisible());
    QVERIFY(rig.takeMessages().isEmpty());
}

// A locked store counts as present, since it can still be opened later, and so the option is
// offered. No store, no service and a failing one all take it away.
void TestWizardWindow::loginStoreOption_data()
{
    QTest::addColumn<bool>("withStore");
    QTest::addColumn<int>("failure");
    QTest::addColumn<bool>("offered");
    // The status travels as int, so this file need not declare the enum as a meta type;
    // loginStoreOption casts it back.
    QTest::addRow("no store") << false << int(LoginStoreStatus::Ok) << false;
    QTest::addRow("store") << true << int(LoginStoreStatus::Ok) << true;
    QTest::addRow("locked store") << true << int(LoginStoreStatus::Locked) << true;
    QTest::addRow("no secret service") << true << int(LoginStoreStatus::NoStore) << false;
    QTest::addRow("failing store") << true << int(LoginStoreStatus::Failed) << false;
}

// On by default when a store answers, off and disabled when none does.
void TestWizardWindow::loginStoreOption()
{
    QFETCH(bool, withStore);
    QFETCH(int, failure);
    QFETCH(bool, offered);
    test::MemoryLoginStore store;
    store.failure = static_cast<LoginStoreStatus>(failure);
    // The store is declared before the Rig and so outlives the window that holds its address.
    Rig rig({}, withStore ? &store : nullptr);
    QSignalSpy checked(rig.window.get(), &WizardWindow::loginStoreChecked);
    // The window asks the store without waiting for it, and the answer arrives through the event
    // loop. The spy is set up in time, since the loop does not run before this wait.
    if (withStore)
        QVERIFY(checked.wait(2000));
    QCOMPARE(rig.window->loginStoreAvailable(), offered);
    QCOMPARE(rig.ui().keepInLoginStore->isEnabled(), offered);
    QCOMPARE(rig.ui().keepInLoginStore->isChecked(), offered);
    // The note warns with "ATTENTION:" only while the password would end up in the script, so it
    // follows the option.
    QCOMPARE(rig.ui().passwordNote->text().startsWith(QStringLiteral("ATTENTION:")), !offered);
}

// Follows a hardcoded password into the store: the login has to hold it in plain form, while the
// script gets placeholders with the login's name in their place.
void TestWizardWindow::passwordGoesToTheLoginStore()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lab.VXF"));
    test::MemoryLoginStore store;
    Rig rig({}, &store);
    // Whether a store is there is known only after its answer. Walking on earlier could pass the
    // password page while the option is still off.
    QTRY_VERIFY(rig.window->loginStoreAvailable());
    walkTelnetWithPassword(rig, file);
    // isHidden() tells whether the field itself was hidden, which works although this window is
    // never shown; isVisible() would be false here.
    QVERIFY(!rig.ui().loginName->isHidden());
    QCOMPARE(rig.ui().loginName->text(), QStringLiteral("My Connection"));
    // Created before the click, so that the end of the work cannot be missed.
    QSignalSpy done(rig.window.get(), &WizardWindow::generationDone);
    // With a store the click only starts the work. The page changes after the store has answered,
    // which is when generationDone is sent.
    rig.next();
    // The buttons wait for the store.
    QVERIFY(rig.window->storing());
    QVERIFY(!rig.ui().nextButton->isEnabled());
    QVERIFY(done.wait(2000));
    QCOMPARE(rig.page(), P::AllDone);
    QVERIFY(rig.takeMessages().isEmpty());
    QCOMPARE(store.logins.value(QStringLiteral("My Connection")),
             (Login{QStringLiteral("My Connection"), QStringLiteral("admin"), QStringLiteral("s3cr'et"), QString()}));

    const QByteArray bytes = fileBytes(file);
    QVERIFY(!bytes.isEmpty());
    // Searches the raw bytes of the file for readable remains of the login. The macro is stored
    // encoded, so the checks on the decoded script below are needed besides this one.
    QVERIFY(!bytes.contains("s3cr"));
    QVERIFY(!bytes.contains("admin"));
    const QByteArray script = firstMacro(file);
    QVERIFY(script.contains("username = \"$user:My Connection$\"\r\n"));
    QVERIFY(script.contains("password = \"$password:My Connection$\"\r\n"));
    // Everything else as without the store.
    WizardAnswers plain = rig.window->answers();
    // The placeholders change the text of two lines but add and remove none, so the script has as
    // many lines as the one made without a login name.
    QCOMPARE(ttltest::scriptLines(script.toStdString()).size(),
             ttltest::scriptLines(wizardScript(plain, kTime)).size());
}

// The option cleared, the script is the one the wizard has always written.
void TestWizardWindow::withoutTheOptionThePasswordStaysInTheScript()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lab.VXF"));
    test::MemoryLoginStore store;
    Rig rig({}, &store);
    QTRY_VERIFY(rig.window->loginStoreAvailable());
    // Clearing the option by program has the same effects as a user's click: the warning returns,
    // and the connection page hides the login name.
    rig.ui().keepInLoginStore->setChecked(false);
    QVERIFY(rig.ui().passwordNote->text().startsWith(QStringLiteral("ATTENTION:")));
    walkTelnetWithPassword(rig, file);
    QVERIFY(rig.ui().loginName->isHidden());
    // No login has to be stored, so the whole work is done within the click and there is nothing
    // to wait for.
    rig.next();
    QCOMPARE(rig.page(), P::AllDone);
    QCOMPARE(store.writes, 0);
    QCOMPARE(firstMacro(file), qb(wizardScript(answersOnPath(rig.window->answers()), kTime)));
    QVERIFY(firstMacro(file).contains("password = \"s3cr'et\""));

    // Without any store it is the same script, byte for byte.
    QTemporaryDir other;
    // This wizard gets no login store at all, a different case from one whose option was cleared.
    // Both must lead to the same script.
    Rig bare;
    walkTelnetWithPassword(bare, other.filePath(QStringLiteral("lab.VXF")));
    bare.next();
    QCOMPARE(bare.page(), P::AllDone);
    QCOMPARE(firstMacro(other.filePath(QStringLiteral("lab.VXF"))), firstMacro(file));
}

void TestWizardWindow::loginNameFollowsTheConnectionName()
{
    // Characters a login name may not hold become "_" one for one, also "ü" and "$", while blanks
    // stay. Eighty letters are cut to 64, and a name of blanks only becomes "login", so the
    // suggestion always has text.
    QCOMPARE(WizardWindow::loginNameFor(QStringLiteral("Bob's router")), QStringLiteral("Bob_s router"));
    QCOMPARE(WizardWindow::loginNameFor(QString::fromUtf8("M\u00fcller $1")), QStringLiteral("M_ller _1"));
    QCOMPARE(WizardWindow::loginNameFor(QString(80, u'a')), QString(64, u'a'));
    QCOMPARE(WizardWindow::loginNameFor(QStringLiteral("   ")), QStringLiteral("login"));

    test::MemoryLoginStore store;
    Rig rig({}, &store);
    QTRY_VERIFY(rig.window->loginStoreAvailable());
    QTemporaryDir dir;
    walkTelnetWithPassword(rig, dir.filePath(QStringLiteral("lab.VXF")));
    rig.ui().connectionName->setText(QStringLiteral("Bob's router"));
    QCOMPARE(rig.ui().loginName->text(), QStringLiteral("Bob_s router"));
    // Once the user names the login, it keeps that name.
    rig.ui().loginName->selectAll();
    // Real key presses are needed: they make a QLineEdit send textEdited, which setText() does
    // not, and so count as the user's own change. The selection made before lets them replace the
    // suggested name.
    QTest::keyClicks(rig.ui().loginName, QStringLiteral("lab"));
    rig.ui().connectionName->setText(QStringLiteral("Core switch"));
    QCOMPARE(rig.ui().loginName->text(), QStringLiteral("lab"));
    QSignalSpy done(rig.window.get(), &WizardWindow::generationDone);
    rig.next();
    QVERIFY(done.wait(2000));
    QCOMPARE(store.logins.keys(), QStringList{QStringLiteral("lab")});
    QVERIFY(firstMacro(dir.filePath(QStringLiteral("lab.VXF"))).contains("$password:lab$"));
}

// A store that refuses: a message naming the login, the page and every answer
// stay, nothing is written; the next try goes through.
void TestWizardWindow::loginStoreFailureLosesNothing()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lab.VXF"));
    test::MemoryLoginStore store;
    // A locked store is still offered at the start, so the walk gets as far as the attempt to save
    // the login, which then fails.
    store.failure = LoginStoreStatus::Locked;
    Rig rig({}, &store);
    QTRY_VERIFY(rig.window->loginStoreAvailable());
    walkTelnetWithPassword(rig, file);
    QSignalSpy done(rig.window.get(), &WizardWindow::generationDone);
    rig.next();
    // generationDone ends a failed attempt as well. It says that the work is over, not that a
    // macro exists.
    QVERIFY(done.wait(2000));
    QCOMPARE(rig.page(), P::ConnectionName);
    const QList<MessageRequest> messages = rig.takeMessages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].icon, MessageIcon::Error);
    QCOMPARE(messages[0].text.text(),
             QStringLiteral("The login store did not give the login \"My Connection\": it is locked, or access was "
                            "denied.\r\rThe macro was not created. Try again, or go back and clear \"Keep the "
                            "password in the login store\"."));
    // The login is saved before the file is written. In the other order a refusal would leave a
    // macro that names a login the store does not hold.
    QVERIFY(!QFile::exists(file));
    QVERIFY(store.logins.isEmpty());
    QVERIFY(rig.ui().nextButton->isEnabled());
    QCOMPARE(rig.ui().password->text(), QStringLiteral("s3cr'et"));
    QCOMPARE(rig.ui().loginName->text(), QStringLiteral("My Connection"));

    // The same window tries again with its answers untouched; one click on Next is enough.
    store.failure = LoginStoreStatus::Ok;
    rig.next();
    QVERIFY(done.wait(2000));
    QCOMPARE(rig.page(), P::AllDone);
    QVERIFY(firstMacro(file).contains("$password:My Connection$"));
}

void TestWizardWindow::existingLoginIsReplacedOnlyWhenAsked()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lab.VXF"));
    test::MemoryLoginStore store;
    const Login old{QStringLiteral("My Connection"), QStringLiteral("old"), QStringLiteral("old pw"), QString()};
    // A login with the name the wizard will suggest but with other contents, so a replacement can
    // be told from the old entry.
    store.logins.insert(old.name, old);
    Rig rig({}, &store);
    QTRY_VERIFY(rig.window->loginStoreAvailable());
    walkTelnetWithPassword(rig, file);
    QSignalSpy done(rig.window.get(), &WizardWindow::generationDone);
    rig.dialogs.answerMessage(DialogButton::No);
    rig.next();
    // No wait is needed: the name clash is found, asked about and declined inside the click, and
    // the signal has been sent when next() returns.
    QCOMPARE(done.size(), 1);
    // Takes icon, caption and buttons from an ordinary question and sets only the text, which
    // contains the login's name.
    MessageRequest question = questionOf("");
    question.text = QStringLiteral("The login store already holds a login named \"My Connection\". Replace its user "
                                   "name and password?");
    QCOMPARE(rig.takeMessages(), QList<MessageRequest>{question});
    QCOMPARE(rig.page(), P::ConnectionName);
    QCOMPARE(store.writes, 0);
    QVERIFY(!QFile::exists(file));

    // After a No the wizard remembers nothing and asks again. This time the old password is
    // replaced, and the spy waits for the store.
    rig.dialogs.answerMessage(DialogButton::Yes);
    rig.next();
    QVERIFY(done.wait(2000));
    QCOMPARE(rig.page(), P::AllDone);
    QCOMPARE(store.logins.value(old.name).password, QStringLiteral("s3cr'et"));
    QCOMPARE(rig.takeMessages(), QList<MessageRequest>{question});

    // A second connection of this window with the same login asks no more.
    rig.ui().startButton->click();
    for (int i = 0; i < 12 && rig.page() != P::ConnectionName; ++i)
        rig.next();
    QCOMPARE(rig.page(), P::ConnectionName);
    // The login in the store is now the one this window wrote, so it is used again without a
    // question, and a second connection is added to the tree.
    rig.next();
    QVERIFY(done.wait(2000));
    QCOMPARE(rig.page(), P::AllDone);
    QVERIFY(rig.takeMessages().isEmpty());
    QCOMPARE(readTree(file).size(), std::size_t(2));
}

void TestWizardWindow::invalidLoginName()
{
    test::MemoryLoginStore store;
    Rig rig({}, &store);
    QTRY_VERIFY(rig.window->loginStoreAvailable());
    QTemporaryDir dir;
    walkTelnetWithPassword(rig, dir.filePath(QStringLiteral("lab.VXF")));
    // One name with a character that is not allowed, an empty one, and one of 65 characters, one
    // more than the limit.
    for (const QString &name : {QStringLiteral("a$b"), QString(), QString(65, u'x')}) {
        // A QLineEdit cuts text given to setText() at its maximum length. Without the higher limit
        // the long name might arrive shortened and pass the check.
        rig.ui().loginName->setMaxLength(100);
        rig.ui().loginName->setText(name);
        rig.next();
        QCOMPARE(rig.page(), P::ConnectionName);
        QCOMPARE(rig.takeMessages(),
                 QList<MessageRequest>{warningOf("Invalid login name: use 1 to 64 letters, digits, blanks and the "
                                                 "characters . _ @ -. Please try again.")});
    }
    // The name is checked before the store is used, so none of the three attempts reached it.
    QCOMPARE(store.writes, 0);
}

// GNOME Keyring on this test's own session bus: the login is in the
// keyring, the tree file and the settings hold its name only.
void TestWizardWindow::passwordInTheRealLoginStore()
{
    test::PrivateKeyring keyring;
    QVERIFY2(keyring.start(), qPrintable(keyring.error()));
    // The login store keeps its list of names in this settings store of its own, apart from the
    // one the wizard uses.
    MemorySettingsStore names;
    KeychainLoginStore store(names);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lab.VXF"));
    Rig rig({}, &store);
    QSignalSpy checked(rig.window.get(), &WizardWindow::loginStoreChecked);
    // A real service has to answer here, so the waits are ten times as long as with the store in
    // memory.
    QVERIFY(checked.wait(20000));
    QVERIFY(rig.window->loginStoreAvailable());
    QVERIFY(rig.ui().keepInLoginStore->isChecked());
    walkTelnetWithPassword(rig, file);
    rig.ui().loginName->setText(QStringLiteral("lab net"));
    QSignalSpy done(rig.window.get(), &WizardWindow::generationDone);
    rig.next();
    QVERIFY(done.wait(20000));
    QCOMPARE(rig.page(), P::AllDone);
    QVERIFY(rig.takeMessages().isEmpty());

    // Empty until the callback has run. A failed read sets it to a blank login, so the wait below
    // ends then, too, and the comparisons report the error. The callback writes to this variable,
    // so it has to live until the answer is there.
    std::optional<Login> read;
    store.readLogin(QStringLiteral("lab net"), [&read](LoginStoreStatus status, const Login &login, const QString &) {
        read = status == LoginStoreStatus::Ok ? login : Login{};
    });
    QTRY_VERIFY_WITH_TIMEOUT(read.has_value(), 20000);
    QCOMPARE(read->userName, QStringLiteral("admin"));
    QCOMPARE(read->password, QStringLiteral("s3cr'et"));
    // The list of names comes from the settings, the password from the keyring, so both halves of
    // the stored login are checked.
    QCOMPARE(store.loginNames(), QStringList{QStringLiteral("lab net")});

    const QByteArray macro = firstMacro(file);
    QVERIFY(macro.contains("username = \"$user:lab net$\"\r\npassword = \"$password:lab net$\"\r\n"));
    QVERIFY(!fileBytes(file).contains("s3cr"));
    for (const std::string &value : {std::string("LoginNames"), std::string("LastVXFFile")}) {
        std::string stored;
        names.readString(value, stored);
        QVERIFY(stored.find("s3cr") == std::string::npos);
    }
}

// An empty language stands for running without a translator. Each row gives the texts of one
// button, one option and the quit question, enough to show that the translation was really loaded.
void TestWizardWindow::translatedTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("keep");
    QTest::addColumn<QString>("quit");
    QTest::addRow("en") << QString() << "&Next >" << "Keep the password in the login store"
                        << "Do you really want to quit this wizard without creating a Macro?";
    QTest::addRow("de") << "de" << "&Weiter >" << "Passwort im Anmeldedatenspeicher aufbewahren"
                        << QString::fromUtf8("Möchten Sie den Assistenten wirklich beenden, ohne ein Makro zu erstellen?");
    QTest::addRow("ja") << "ja" << QString::fromUtf8("次へ(&N) >")
                        << QString::fromUtf8("パスワードをログイン ストアに保存する")
                        << QString::fromUtf8("マクロを作成せずにウィザードを終了しますか？");
}

// In Japanese and German every page holds its texts (no button or one-line
// label narrower than its text), while the macro and the values stored stay
// English.
void TestWizardWindow::translatedTexts()
{
    QFETCH(QString, language);
    QFETCH(QString, next);
    QFETCH(QString, keep);
    QFETCH(QString, quit);
    QTemporaryDir qm;
    QTranslator translator;
    if (!language.isEmpty()) {
        const QString file = qm.filePath(QStringLiteral("vantor.qm"));
        QProcess lrelease;
        // Compiles the translation source when the test runs, so the test sees the texts as they
        // stand in the source tree. Both paths are macros set by the build.
        lrelease.start(QStringLiteral(VANTOR_LRELEASE),
                       {QStringLiteral("-silent"),
                        QStringLiteral(VANTOR_TRANSLATIONS_DIR "/vantor_%1.ts").arg(language), QStringLiteral("-qm"), file});
        QVERIFY2(lrelease.waitForFinished(60000) && lrelease.exitCode() == 0, VANTOR_LRELEASE);
        QVERIFY(translator.load(file));
        // Has to come before the Rig, because the window takes its texts when it is made.
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    test::MemoryLoginStore store;
    Rig rig({}, &store);
    rig.window->show();
    // Widths mean something only once the window has been laid out on the screen, so the test
    // waits for that before it looks for clipped texts.
    QVERIFY(QTest::qWaitForWindowExposed(rig.window.get()));
    QTRY_VERIFY(rig.window->loginStoreAvailable());
    QCOMPARE(rig.ui().nextButton->text(), next);
    QCOMPARE(rig.ui().keepInLoginStore->text(), keep);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lab.VXF"));
    QStringList seen;
    // Looks at each page as the walk reaches it. The pending events are handled first so that the
    // layout is up to date, and the findings are collected with their page names instead of
    // failing at the first.
    connect(rig.window.get(), &WizardWindow::pageChanged, this, [&] {
        QCoreApplication::processEvents();
        for (const QString &text : test::clippedTexts(*rig.window))
            seen << QString::fromLatin1(wizardPageName(rig.page())) + QStringLiteral(": ") + text;
    });
    walkTelnetWithPassword(rig, file);
    QSignalSpy done(rig.window.get(), &WizardWindow::generationDone);
    rig.next();
    QVERIFY(done.wait(2000));
    QCOMPARE(rig.page(), P::AllDone);
    WizardAnswers answers = answersOnPath(rig.window->answers());
    // With a login name the reference script gets the same placeholders as the macro in the file,
    // and the two can be compared byte for byte. The name stays "My Connection" in all languages.
    answers.loginName = "My Connection";
    QCOMPARE(firstMacro(file), qb(wizardScript(answers, kTime)));
    QCOMPARE(store.logins.keys(), QStringList{QStringLiteral("My Connection")});

    // The pages of the other ways: SSH with a key file and a password file,
    // and a serial port.
    rig.ui().startButton->click();
    // The test program itself serves as the key file, since it surely exists and so brings up no
    // question.
    const QString existing = QCoreApplication::applicationFilePath();
    rig.next();
    rig.ui().ssh2->click();
    rig.ui().authKey->click();
    rig.ui().keyFile->setText(existing);
    rig.ui().passwordFromFile->click();
    // Steps to the password method and then, in a single click, to the password file. The limit
    // stops the loop if a page does not let it through.
    for (int i = 0; i < 8 && rig.page() != P::PasswordEntryMethod; ++i)
        rig.next();
    QCOMPARE(rig.page(), P::PasswordEntryMethod);
    rig.next();
    QCOMPARE(rig.page(), P::PasswordFileName);
    // Going back shows the pages a second time, and each change is examined again for clipped
    // texts.
    for (int i = 0; i < 8 && rig.page() != P::ConnectionType; ++i)
        rig.back();
    rig.ui().serial->click();
    rig.next();
    rig.next();
    QCOMPARE(rig.page(), P::SerialPortSettings);
    // The collected findings are printed together, one to a line, so one run names all the texts
    // that are too long.
    QVERIFY2(seen.isEmpty(), qPrintable(seen.join(u'\n')));


    rig.dialogs.answerMessage(DialogButton::No);
    rig.window->close();
    const QList<MessageRequest> asked = rig.takeMessages();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].text.text(), quit);
    rig.window->hide();
    // Takes the translator out so that the next row begins in English. If a check fails earlier,
    // the destructor of QTranslator does the same.
    QCoreApplication::removeTranslator(&translator);
}

// The wizard is made of widgets, so the tests need a QApplication. The moc file included below
// belongs to the Q_OBJECT class in this source file and has to come after its definition.
VANTOR_TEST_MAIN_ON_PRIVATE_BUS(TestWizardWindow, QApplication)
#include "tst_wizardwindow.moc"
