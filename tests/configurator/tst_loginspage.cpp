// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window's logins page on a login store in memory: list, add,
// change, rename, delete; a stored password never comes back into the form;
// the questions count the nodes whose macros name the login; a store that
// refuses loses nothing.
#include "configurator/settings/LoginsPage.h"
#include "services/ProxyCrypto.h"
#include "tests/support/FakeShellIntegration.h"
#include "tests/support/MemoryLoginStore.h"
#include "tests/support/ScriptedDialogService.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace vantor;

namespace {

// The order of the members matters. The folder comes first because the key file path and the
// context are made from it, and the page comes after the context and the store, so that it is
// destroyed before them.
struct PageRig {
    QTemporaryDir dir;
    ScriptedDialogService dialogs;
    FakeShellIntegration shell;
    ProxyCrypto crypto{dir.filePath(QStringLiteral("proxy.key"))};
    test::MemoryLoginStore store;
    // The macro texts of the open tree, one entry per node. The context reads them through a
    // lambda when asked, so a test can fill them after the page has been built.
    std::vector<std::string> macros;
    SettingsPageContext context{dialogs, shell, crypto, QStringLiteral("alice"), dir.path() + u'/',
                                QStringLiteral("DejaVu Sans"), false, &store, [this] { return macros; }};
    std::unique_ptr<LoginsPage> page;
    Settings settings;

    // The store is filled before the page exists, because load() brings the names into the list.
    // "web" has no key file, "lab" has all four values. Tests that check the number of logins
    // start from these two.
    PageRig()
    {
        store.logins.insert(QStringLiteral("lab"), {QStringLiteral("lab"), QStringLiteral("ann"),
                                                    QStringLiteral("old pw"), QStringLiteral("/k/id")});
        store.logins.insert(QStringLiteral("web"), {QStringLiteral("web"), QStringLiteral("www"),
                                                    QStringLiteral("w pw"), QString()});
        page = std::make_unique<LoginsPage>(context);
        page->load(settings);
    }
    // Keeps the order of the list widget, so that comparing with a fixed list checks the sorting
    // too.
    QStringList names() const
    {
        QStringList list;
        for (int i = 0; i < page->list()->count(); ++i)
            list << page->list()->item(i)->text();
        return list;
    }
    // Chooses a login in the list and waits for the form.
    bool choose(const QString &name)
    {
        // The spy is created before the selection changes, and wait() reports only a signal that
        // arrives while it runs. The page must therefore answer through the event loop; an answer
        // given during setCurrentItem() itself would end in the timeout.
        QSignalSpy answered(page.get(), &LoginsPage::storeAnswered);
        const QList<QListWidgetItem *> items = page->list()->findItems(name, Qt::MatchExactly);
        if (items.isEmpty())
            return false;
        page->list()->setCurrentItem(items.front());
        return answered.wait(2000) && page->selectedLogin() == name;
    }
    // For clicks that reach the store: it waits up to 2 seconds for the answer and returns false
    // without one. Where a question is declined or the name is invalid no answer is due, and the
    // tests call click() on the button directly.
    bool click(QPushButton *button)
    {
        QSignalSpy answered(page.get(), &LoginsPage::storeAnswered);
        button->click();
        return answered.wait(2000);
    }
    QList<MessageRequest> takeMessages() { return dialogs.takeMessages(); }
};

MessageRequest question(const QString &text) { return questionRequest(text); }

} // namespace

// Each test compares the form, the recorded messages and the store contents, because a wrong save
// may show in just one of them.
class TestLoginsPage : public QObject
{
    Q_OBJECT

private slots:
    // Walks through three states of the form: nothing chosen, with Delete off; a stored login
    // chosen; and New pressed, which drops the choice and empties the form, including the hint
    // about a stored password.
    void listAndForm()
    {
        PageRig r;
        QCOMPARE(r.names(), (QStringList{QStringLiteral("lab"), QStringLiteral("web")}));
        QVERIFY(r.page->selectedLogin().isEmpty());
        QVERIFY(!r.page->deleteButton()->isEnabled());
        QVERIFY(r.choose(QStringLiteral("lab")));
        QCOMPARE(r.page->nameField()->text(), QStringLiteral("lab"));
        QCOMPARE(r.page->userNameField()->text(), QStringLiteral("ann"));
        QCOMPARE(r.page->keyFileField()->text(), QStringLiteral("/k/id"));
        // The password is never shown again.
        QCOMPARE(r.page->passwordField()->text(), QString());
        QCOMPARE(r.page->passwordField()->placeholderText(), QStringLiteral("(stored; leave empty to keep it)"));
        QCOMPARE(r.page->passwordField()->echoMode(), QLineEdit::Password);
        QVERIFY(r.page->deleteButton()->isEnabled());
        r.page->newButton()->click();
        QVERIFY(r.page->selectedLogin().isEmpty());
        QCOMPARE(r.page->userNameField()->text(), QString());
        QCOMPARE(r.page->passwordField()->placeholderText(), QString());
    }

    // With nothing chosen in the list, Save adds a login. The blank in the name and the apostrophe
    // in the password must reach the store unchanged. Afterwards the new login is chosen, stands
    // in sorted place before "lab", and the password field is empty again.
    void addLogin()
    {
        PageRig r;
        r.page->nameField()->setText(QStringLiteral("core 1"));
        r.page->userNameField()->setText(QStringLiteral("root"));
        r.page->passwordField()->setText(QStringLiteral("n3w'pw"));
        QVERIFY(r.click(r.page->saveButton()));
        QCOMPARE(r.store.logins.value(QStringLiteral("core 1")),
                 (Login{QStringLiteral("core 1"), QStringLiteral("root"), QStringLiteral("n3w'pw"), QString()}));
        QCOMPARE(r.names(), (QStringList{QStringLiteral("core 1"), QStringLiteral("lab"), QStringLiteral("web")}));
        QCOMPARE(r.page->selectedLogin(), QStringLiteral("core 1"));
        QCOMPARE(r.page->passwordField()->text(), QString());
        QVERIFY(r.takeMessages().isEmpty());
    }

    // Changing the user name with the password field left empty keeps the
    // password; a typed one replaces it.
    void changeKeepsOrReplacesThePassword()
    {
        PageRig r;
        QVERIFY(r.choose(QStringLiteral("lab")));
        r.page->userNameField()->setText(QStringLiteral("bob"));
        QVERIFY(r.click(r.page->saveButton()));
        QCOMPARE(r.store.logins.value(QStringLiteral("lab")),
                 (Login{QStringLiteral("lab"), QStringLiteral("bob"), QStringLiteral("old pw"), QStringLiteral("/k/id")}));
        // The login stays chosen after the first save, so this second save changes the same entry;
        // the count of 2 at the end shows that no copy was added.
        r.page->passwordField()->setText(QStringLiteral("fresh"));
        QVERIFY(r.click(r.page->saveButton()));
        QCOMPARE(r.store.logins.value(QStringLiteral("lab")).password, QStringLiteral("fresh"));
        QCOMPARE(r.store.logins.size(), 2);
        QVERIFY(r.takeMessages().isEmpty());
    }

    void renameSaysHowManyNodesUseIt()
    {
        PageRig r;
        // The expected count is 2. The first macro names "lab" twice but is one node, the second
        // counts although its marker is in capitals, the third has no marker and the fourth names
        // "web".
        r.macros = {"sendln '$user:lab$'\r\nsendln '$password:lab$'", "connect '/user=$USER:lab$'", "sendln 'x'",
                    "; $password:web$"};
        QVERIFY(r.choose(QStringLiteral("lab")));
        r.page->nameField()->setText(QStringLiteral("lab2"));
        // The answer must be queued before the click, since the question is asked while the click
        // is being handled.
        r.dialogs.answerMessage(DialogButton::No);
        r.page->saveButton()->click();
        QCOMPARE(r.takeMessages(),
                 QList<MessageRequest>{question(QStringLiteral(
                     "The macros of 2 node(s) of the open tree name the login \"lab\". They keep that name and "
                     "cannot log in until you change them. Rename the login anyway?"))});
        QVERIFY(r.store.logins.contains(QStringLiteral("lab")));
        QVERIFY(!r.store.logins.contains(QStringLiteral("lab2")));

        // After No the login is still chosen and the field still holds "lab2", so the same button
        // asks again and this time the rename goes through.
        r.dialogs.answerMessage(DialogButton::Yes);
        QVERIFY(r.click(r.page->saveButton()));
        r.takeMessages();
        QVERIFY(!r.store.logins.contains(QStringLiteral("lab")));
        // The stored password moved with it.
        QCOMPARE(r.store.logins.value(QStringLiteral("lab2")),
                 (Login{QStringLiteral("lab2"), QStringLiteral("ann"), QStringLiteral("old pw"), QStringLiteral("/k/id")}));
        QCOMPARE(r.names(), (QStringList{QStringLiteral("lab2"), QStringLiteral("web")}));
        QCOMPARE(r.page->selectedLogin(), QStringLiteral("lab2"));
    }

    // With a user the question gives the count, without one it is the plain question. The row
    // "web" has no marker in the macros of the test.
    void deleteSaysHowManyNodesUseIt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addRow("used") << "lab"
                              << "The login \"lab\" is used by 1 node(s) of the open tree. Delete it anyway?";
        QTest::addRow("unused") << "web" << "Delete the login \"web\"?";
    }
    void deleteSaysHowManyNodesUseIt()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        PageRig r;
        // Just the first macro names "lab". "lab2" and "labs" merely begin with it, so a search
        // for the bare beginning would wrongly count 3 nodes.
        r.macros = {"sendln '$password:lab$'", "$password:lab2$", "$user:labs$"};
        QVERIFY(r.choose(name));
        r.dialogs.answerMessage(DialogButton::No);
        r.page->deleteButton()->click();
        QCOMPARE(r.takeMessages(), QList<MessageRequest>{question(text)});
        QVERIFY(r.store.logins.contains(name));
        r.dialogs.answerMessage(DialogButton::Yes);
        QVERIFY(r.click(r.page->deleteButton()));
        QVERIFY(!r.store.logins.contains(name));
        QVERIFY(!r.names().contains(name));
        QCOMPARE(r.store.logins.size(), 1);
    }

    // No login is chosen, so this is an add and not a change, and a name already taken needs
    // consent. After No the write counter must be 0, which also rules out writing the old value
    // again.
    void addingAnExistingNameAsks()
    {
        PageRig r;
        r.page->nameField()->setText(QStringLiteral("web"));
        r.page->passwordField()->setText(QStringLiteral("other"));
        r.dialogs.answerMessage(DialogButton::No);
        r.page->saveButton()->click();
        QCOMPARE(r.takeMessages(), QList<MessageRequest>{question(QStringLiteral(
                                       "The login store already holds a login named \"web\". Replace it?"))});
        QCOMPARE(r.store.writes, 0);
    }

    // The length rule and the character rule are both covered. A dollar sign is refused, as it
    // closes the markers such as $user:lab$ in which macros name a login.
    void invalidName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addRow("empty") << "";
        QTest::addRow("dollar") << "a$b";
        QTest::addRow("non-ascii") << QString::fromUtf8("b\u00e4r");
    }
    void invalidName()
    {
        QFETCH(QString, name);
        PageRig r;
        r.page->nameField()->setText(name);
        r.page->saveButton()->click();
        const QList<MessageRequest> messages = r.takeMessages();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].icon, MessageIcon::Warning);
        QCOMPARE(messages[0].text.text(),
                 QStringLiteral("Invalid login name: use 1 to 64 letters, digits, blanks and the characters . _ @ -."));
        QCOMPARE(r.store.writes, 0);
    }

    // A store that refuses: the message names the login, the form keeps what
    // was typed, the store what it held.
    void refusingStoreLosesNothing()
    {
        PageRig r;
        // The failure is switched on after the rig has loaded the page, so the list is filled and
        // just the save meets the locked store.
        r.store.failure = LoginStoreStatus::Locked;
        r.page->nameField()->setText(QStringLiteral("new"));
        r.page->passwordField()->setText(QStringLiteral("typed"));
        // A refusal is also announced through storeAnswered, so the wait succeeds here. The Save
        // button must be on again afterwards for another attempt.
        QVERIFY(r.click(r.page->saveButton()));
        const QList<MessageRequest> messages = r.takeMessages();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].icon, MessageIcon::Error);
        QVERIFY(messages[0].text.text().contains(QStringLiteral("\"new\"")));
        QCOMPARE(r.page->nameField()->text(), QStringLiteral("new"));
        QCOMPARE(r.page->passwordField()->text(), QStringLiteral("typed"));
        QCOMPARE(r.store.logins.size(), 2);
        QVERIFY(r.page->saveButton()->isEnabled());
    }

    void withoutAStoreTheFormIsOff()
    {
        PageRig r;
        // The store is taken out of the context and a second page is built on it. Without a store
        // the page must load an empty list and turn its controls off instead of reaching through
        // the null pointer.
        r.context.logins = nullptr;
        LoginsPage page(r.context);
        page.load(r.settings);
        QCOMPARE(page.list()->count(), 0);
        QVERIFY(!page.saveButton()->isEnabled());
        QVERIFY(!page.nameField()->isEnabled());
    }
};

QTEST_MAIN(TestLoginsPage)
#include "tst_loginspage.moc"
