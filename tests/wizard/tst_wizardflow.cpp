// SPDX-License-Identifier: GPL-3.0-or-later
// The wizard's Next and Back tables, row by row.
#include "core/WizardFlow.h"

#include <QtTest>

using namespace vantor;

// Four functions decide how the wizard moves: `nextWizardStep`, `backWizardPage`, `wizardPath` and
// `answersOnPath`. The checks feed them fixed sets of answers and compare what comes back, without
// opening a window. For the first three, a `_data` slot fills a table and the slot of the same
// name runs once per row, fetching the columns by name. The last test sets up its answers directly
// and checks which of them survive when their pages are bypassed. The metatype declarations let
// the enums travel through the table columns as variants.
Q_DECLARE_METATYPE(vantor::WizardPage)
Q_DECLARE_METATYPE(vantor::PortLabel)
Q_DECLARE_METATYPE(vantor::NoCredentialsOption)
Q_DECLARE_METATYPE(vantor::ConnectionType)
Q_DECLARE_METATYPE(vantor::SshAuthentication)
Q_DECLARE_METATYPE(vantor::UserNameMethod)
Q_DECLARE_METATYPE(vantor::PasswordMethod)

namespace {

using P = WizardPage;
using T = ConnectionType;
using A = SshAuthentication;
using U = UserNameMethod;
using W = PasswordMethod;

// QtTest releases the text with `delete[]` after printing it, so the name has to be a fresh
// `qstrdup` copy and not the pointer that `wizardPageName` returns.
char *pageText(WizardPage page) { return qstrdup(wizardPageName(page)); }

} // namespace

namespace QTest {
// This specialization makes a failed `QCOMPARE` print page names for both sides. It must sit in
// namespace `QTest` and come before the first comparison of two pages, because a specialization
// declared after its template was already instantiated is ill-formed.
template <> char *toString(const WizardPage &page) { return pageText(page); }
} // namespace QTest

// QtTest runs the private slots in the order they are declared and pairs `next` with `next_data`
// purely by name. Renaming one of a pair without the other leaves the test without rows.
class TestWizardFlow : public QObject
{
    Q_OBJECT

private slots:
    void next_data();
    void next();
    void back_data();
    void back();
    void path_data();
    void path();
    void answersOnPathDropsBypassedAnswers();
};

void TestWizardFlow::next_data()
{
    // Each row below streams its values in the order of these columns: the page being left, four
    // answers, then the expected page, port label and option. The value types must match the
    // column types exactly, or QtTest aborts when the row is added.
    QTest::addColumn<WizardPage>("from");
    QTest::addColumn<ConnectionType>("type");
    QTest::addColumn<SshAuthentication>("auth");
    QTest::addColumn<UserNameMethod>("user");
    QTest::addColumn<PasswordMethod>("password");
    QTest::addColumn<WizardPage>("to");
    QTest::addColumn<PortLabel>("label");
    QTest::addColumn<NoCredentialsOption>("option");

    // `Unchanged` stands for a step that leaves the label or the option as an earlier step set it.
    // Most moves expect both, so the rows that differ stand out.
    const PortLabel L0 = PortLabel::Unchanged;
    const NoCredentialsOption O0 = NoCredentialsOption::Unchanged;
    const NoCredentialsOption Shown = NoCredentialsOption::Shown;
    const NoCredentialsOption Hidden = NoCredentialsOption::Hidden;

    QTest::addRow("welcome") << P::Welcome << T::Unset << A::Unset << U::Unset << W::Unset << P::ConnectionType << L0 << O0;
    // A serial connection has no host, so the host page is skipped and the port page follows at
    // once. The port label is decided here, on leaving the type page, not on reaching the port
    // page.
    QTest::addRow("type serial") << P::ConnectionType << T::Serial << A::Unset << U::Unset << W::Unset << P::PortNumber
                                 << PortLabel::SerialPort << O0;
    QTest::addRow("type telnet") << P::ConnectionType << T::Telnet << A::Unset << U::Unset << W::Unset << P::HostName
                                 << PortLabel::TcpPort << O0;
    QTest::addRow("type ssh1") << P::ConnectionType << T::Ssh1 << A::Unset << U::Unset << W::Unset << P::HostName
                               << PortLabel::TcpPort << O0;
    // With no type chosen the wizard goes on as for a network connection: host page next, TCP
    // label on the port.
    QTest::addRow("type none") << P::ConnectionType << T::Unset << A::Unset << U::Unset << W::Unset << P::HostName
                               << PortLabel::TcpPort << O0;
    // The label stays unchanged here because the step out of the type page has already set it;
    // setting it again would be redundant.
    QTest::addRow("host") << P::HostName << T::Telnet << A::Unset << U::Unset << W::Unset << P::PortNumber << L0 << O0;
    // Telnet has no authentication page, so the user name page is where "no credentials" can be
    // chosen, and the step asks for that option to be shown.
    QTest::addRow("port telnet") << P::PortNumber << T::Telnet << A::Unset << U::Unset << W::Unset
                                 << P::UserNameEntryMethod << L0 << Shown;
    // The option is still untouched here, since the user name page is not next. It is shown one
    // step later, on leaving the serial settings.
    QTest::addRow("port serial") << P::PortNumber << T::Serial << A::Unset << U::Unset << W::Unset
                                 << P::SerialPortSettings << L0 << O0;
    QTest::addRow("port ssh2") << P::PortNumber << T::Ssh2 << A::Unset << U::Unset << W::Unset
                               << P::SshAuthenticationType << L0 << O0;
    // A missing type counts as SSH at this point, not as Telnet: the authentication page follows.
    // Together with "type none" this gives Welcome, ConnectionType, HostName, PortNumber,
    // SshAuthenticationType.
    QTest::addRow("port no type") << P::PortNumber << T::Unset << A::Unset << U::Unset << W::Unset
                                  << P::SshAuthenticationType << L0 << O0;
    QTest::addRow("serial settings") << P::SerialPortSettings << T::Serial << A::Unset << U::Unset << W::Unset
                                     << P::UserNameEntryMethod << L0 << Shown;
    QTest::addRow("auth key") << P::SshAuthenticationType << T::Ssh2 << A::PublicKey << U::Unset << W::Unset
                              << P::KeyFile << L0 << O0;
    // Without credentials there is nothing to ask about user or password, so the step jumps over
    // all those pages to the file name.
    QTest::addRow("auth none") << P::SshAuthenticationType << T::Ssh2 << A::NoCredentials << U::Unset << W::Unset
                               << P::TreeFileName << L0 << O0;
    // The authentication page already offers "no credentials" as an answer, so the user name page
    // hides it. Password, Pageant and an unset answer all behave this way.
    QTest::addRow("auth password") << P::SshAuthenticationType << T::Ssh2 << A::Password << U::Unset << W::Unset
                                   << P::UserNameEntryMethod << L0 << Hidden;
    QTest::addRow("auth pageant") << P::SshAuthenticationType << T::Ssh1 << A::Pageant << U::Unset << W::Unset
                                  << P::UserNameEntryMethod << L0 << Hidden;
    QTest::addRow("auth unset") << P::SshAuthenticationType << T::Ssh1 << A::Unset << U::Unset << W::Unset
                                << P::UserNameEntryMethod << L0 << Hidden;
    // The key file page leads to the same user name page as the password answer does, but here the
    // option is shown instead of hidden.
    QTest::addRow("key file") << P::KeyFile << T::Ssh2 << A::PublicKey << U::Unset << W::Unset
                              << P::UserNameEntryMethod << L0 << Shown;
    QTest::addRow("user none") << P::UserNameEntryMethod << T::Telnet << A::Unset << U::NoCredentials << W::Unset
                               << P::TreeFileName << L0 << O0;
    // With Pageant over SSH a hardcoded user name still has to be typed, so its page comes next.
    // The following row shows that an unset user method goes straight to the file name instead.
    QTest::addRow("user hardcoded ssh pageant") << P::UserNameEntryMethod << T::Ssh2 << A::Pageant << U::Hardcoded
                                                << W::Unset << P::HardcodedUserName << L0 << O0;
    QTest::addRow("user unset ssh pageant") << P::UserNameEntryMethod << T::Ssh2 << A::Pageant << U::Unset
                                            << W::Unset << P::TreeFileName << L0 << O0;
    // An interactive user name over SSH ends the credential questions: neither the user name
    // prompt page nor the password pages follow.
    QTest::addRow("user interactive ssh") << P::UserNameEntryMethod << T::Ssh1 << A::Password << U::Interactive
                                          << W::Unset << P::TreeFileName << L0 << O0;
    // This differs from the interactive case above only in the user method. Unset is not treated
    // as interactive here, and the password method is still asked for.
    QTest::addRow("user unset ssh") << P::UserNameEntryMethod << T::Ssh1 << A::Password << U::Unset << W::Unset
                                    << P::PasswordEntryMethod << L0 << O0;
    // `Pageant` is a leftover from an earlier SSH choice. The authentication answer counts only
    // when the type is SSH, so Telnet goes on to the user name prompt as if it were unset.
    QTest::addRow("user interactive telnet") << P::UserNameEntryMethod << T::Telnet << A::Pageant << U::Interactive
                                             << W::Unset << P::UserNamePrompt << L0 << O0;
    // Pageant takes the place of a password, so the password pages are skipped once the user name
    // is known. The next row has another authentication answer and does go to the password method.
    QTest::addRow("hardcoded user ssh pageant") << P::HardcodedUserName << T::Ssh1 << A::Pageant << U::Hardcoded
                                                << W::Unset << P::TreeFileName << L0 << O0;
    QTest::addRow("hardcoded user ssh") << P::HardcodedUserName << T::Ssh2 << A::Challenge << U::Hardcoded
                                        << W::Unset << P::PasswordEntryMethod << L0 << O0;
    // The same leftover Pageant answer on a serial line must not cut the path short. The user name
    // prompt page follows, because a script on a serial line waits for prompt text.
    QTest::addRow("hardcoded user serial, stale pageant") << P::HardcodedUserName << T::Serial << A::Pageant
                                                          << U::Hardcoded << W::Unset << P::UserNamePrompt << L0 << O0;
    QTest::addRow("user prompt") << P::UserNamePrompt << T::Telnet << A::Unset << U::Interactive << W::Unset
                                 << P::PasswordEntryMethod << L0 << O0;
    QTest::addRow("password none") << P::PasswordEntryMethod << T::Telnet << A::Unset << U::Hardcoded
                                   << W::NotRequired << P::TreeFileName << L0 << O0;
    // The method picks the page that collects its value: a typed password goes to
    // `HardcodedPassword`, a stored one to `PasswordFileName`.
    QTest::addRow("password hardcoded") << P::PasswordEntryMethod << T::Ssh2 << A::Password << U::Hardcoded
                                        << W::Hardcoded << P::HardcodedPassword << L0 << O0;
    QTest::addRow("password file") << P::PasswordEntryMethod << T::Telnet << A::Unset << U::Hardcoded
                                   << W::FromFile << P::PasswordFileName << L0 << O0;
    // Over SSH the interactive choice needs no further data and ends at the file name. Telnet, in
    // the next row, still needs the prompt text and visits `PasswordPrompt`.
    QTest::addRow("password interactive ssh") << P::PasswordEntryMethod << T::Ssh2 << A::Password << U::Hardcoded
                                              << W::Interactive << P::TreeFileName << L0 << O0;
    QTest::addRow("password interactive telnet") << P::PasswordEntryMethod << T::Telnet << A::Unset << U::Hardcoded
                                                 << W::Interactive << P::PasswordPrompt << L0 << O0;
    // An unset password method on a serial line moves on exactly as the interactive one does on
    // Telnet.
    QTest::addRow("password unset serial") << P::PasswordEntryMethod << T::Serial << A::Unset << U::Hardcoded
                                           << W::Unset << P::PasswordPrompt << L0 << O0;
    // The four rows from here on share one rule: once the password source is given, SSH is
    // finished, while serial and Telnet must still ask for the prompt text.
    QTest::addRow("password file page ssh") << P::PasswordFileName << T::Ssh1 << A::Password << U::Hardcoded
                                            << W::FromFile << P::TreeFileName << L0 << O0;
    QTest::addRow("password file page serial") << P::PasswordFileName << T::Serial << A::Unset << U::Hardcoded
                                               << W::FromFile << P::PasswordPrompt << L0 << O0;
    QTest::addRow("hardcoded password ssh") << P::HardcodedPassword << T::Ssh2 << A::Password << U::Hardcoded
                                            << W::Hardcoded << P::TreeFileName << L0 << O0;
    QTest::addRow("hardcoded password telnet") << P::HardcodedPassword << T::Telnet << A::Unset << U::Hardcoded
                                               << W::Hardcoded << P::PasswordPrompt << L0 << O0;
    QTest::addRow("password prompt") << P::PasswordPrompt << T::Telnet << A::Unset << U::Hardcoded << W::Interactive
                                     << P::TreeFileName << L0 << O0;
    QTest::addRow("tree file") << P::TreeFileName << T::Telnet << A::Unset << U::Hardcoded << W::Interactive
                               << P::ConnectionName << L0 << O0;
    QTest::addRow("connection name") << P::ConnectionName << T::Telnet << A::Unset << U::Hardcoded << W::Interactive
                                     << P::AllDone << L0 << O0;
    // `Last` is the result of Next on the closing page, so it marks the end of the wizard.
    QTest::addRow("all done finish") << P::AllDone << T::Telnet << A::Unset << U::Hardcoded << W::Interactive
                                     << P::Last << L0 << O0;
}

void TestWizardFlow::next()
{
    QFETCH(WizardPage, from);
    QFETCH(ConnectionType, type);
    QFETCH(SshAuthentication, auth);
    QFETCH(UserNameMethod, user);
    QFETCH(PasswordMethod, password);
    QFETCH(WizardPage, to);
    QFETCH(PortLabel, label);
    QFETCH(NoCredentialsOption, option);
    // The braced list hands over only the four answers that choose a way; typed texts such as the
    // host play no part. All three fields of the step are compared, so a right page with a wrong
    // label or option still fails.
    const WizardStep step = nextWizardStep(from, {type, auth, user, password});
    QCOMPARE(step.page, to);
    QCOMPARE(step.portLabel, label);
    QCOMPARE(step.noCredentials, option);
}

void TestWizardFlow::back_data()
{
    // There are no label or option columns here, because `backWizardPage` returns just a page.
    QTest::addColumn<WizardPage>("from");
    QTest::addColumn<ConnectionType>("type");
    QTest::addColumn<SshAuthentication>("auth");
    QTest::addColumn<UserNameMethod>("user");
    QTest::addColumn<PasswordMethod>("password");
    QTest::addColumn<WizardPage>("to");

    QTest::addRow("type") << P::ConnectionType << T::Telnet << A::Unset << U::Unset << W::Unset << P::Welcome;
    QTest::addRow("host") << P::HostName << T::Telnet << A::Unset << U::Unset << W::Unset << P::ConnectionType;
    // Back must follow the way that was walked: serial never saw the host page, so it returns to
    // the type page. Telnet and an unset type return to the host.
    QTest::addRow("port serial") << P::PortNumber << T::Serial << A::Unset << U::Unset << W::Unset << P::ConnectionType;
    QTest::addRow("port telnet") << P::PortNumber << T::Telnet << A::Unset << U::Unset << W::Unset << P::HostName;
    QTest::addRow("port no type") << P::PortNumber << T::Unset << A::Unset << U::Unset << W::Unset << P::HostName;
    QTest::addRow("serial settings") << P::SerialPortSettings << T::Serial << A::Unset << U::Unset << W::Unset
                                     << P::PortNumber;
    QTest::addRow("auth") << P::SshAuthenticationType << T::Ssh2 << A::Unset << U::Unset << W::Unset << P::PortNumber;
    QTest::addRow("key") << P::KeyFile << T::Ssh2 << A::PublicKey << U::Unset << W::Unset << P::SshAuthenticationType;
    // `PublicKey` is stale here and in the serial row below, and is ignored since the type is not
    // SSH. With SSH the same answer leads back to `KeyFile`.
    QTest::addRow("user telnet") << P::UserNameEntryMethod << T::Telnet << A::PublicKey << U::Unset << W::Unset
                                 << P::PortNumber;
    QTest::addRow("user serial") << P::UserNameEntryMethod << T::Serial << A::PublicKey << U::Unset << W::Unset
                                 << P::SerialPortSettings;
    QTest::addRow("user ssh key") << P::UserNameEntryMethod << T::Ssh1 << A::PublicKey << U::Unset << W::Unset
                                  << P::KeyFile;
    QTest::addRow("user ssh password") << P::UserNameEntryMethod << T::Ssh1 << A::Password << U::Unset << W::Unset
                                       << P::SshAuthenticationType;
    QTest::addRow("hardcoded user") << P::HardcodedUserName << T::Telnet << A::Unset << U::Hardcoded << W::Unset
                                    << P::UserNameEntryMethod;
    // The user name prompt page can be reached from two pages, so the user method decides which
    // one Back returns to.
    QTest::addRow("user prompt hardcoded") << P::UserNamePrompt << T::Telnet << A::Unset << U::Hardcoded << W::Unset
                                           << P::HardcodedUserName;
    QTest::addRow("user prompt interactive") << P::UserNamePrompt << T::Telnet << A::Unset << U::Interactive
                                             << W::Unset << P::UserNameEntryMethod;
    // SSH skips the user name prompt page on the way forward, so Back skips it too and lands on
    // the hardcoded name, or on the method page when no name was typed.
    QTest::addRow("password method ssh hardcoded") << P::PasswordEntryMethod << T::Ssh2 << A::Password << U::Hardcoded
                                                   << W::Unset << P::HardcodedUserName;
    QTest::addRow("password method ssh unset user") << P::PasswordEntryMethod << T::Ssh2 << A::Password << U::Unset
                                                    << W::Unset << P::UserNameEntryMethod;
    // Off SSH the prompt page lies directly before the password method, whatever the user method
    // is set to.
    QTest::addRow("password method telnet") << P::PasswordEntryMethod << T::Telnet << A::Unset << U::Hardcoded
                                            << W::Unset << P::UserNamePrompt;
    QTest::addRow("password file") << P::PasswordFileName << T::Telnet << A::Unset << U::Hardcoded << W::FromFile
                                   << P::PasswordEntryMethod;
    QTest::addRow("hardcoded password") << P::HardcodedPassword << T::Telnet << A::Unset << U::Hardcoded
                                        << W::Hardcoded << P::PasswordEntryMethod;
    QTest::addRow("password prompt hardcoded") << P::PasswordPrompt << T::Telnet << A::Unset << U::Hardcoded
                                               << W::Hardcoded << P::HardcodedPassword;
    // Back is not a strict mirror of Next. The file page leads forward to the prompt, yet from the
    // prompt Back goes to the method page; only a hardcoded password returns to its own entry
    // page.
    QTest::addRow("password prompt file") << P::PasswordPrompt << T::Telnet << A::Unset << U::Hardcoded
                                          << W::FromFile << P::PasswordEntryMethod;
    QTest::addRow("password prompt interactive") << P::PasswordPrompt << T::Serial << A::Unset << U::Hardcoded
                                                 << W::Interactive << P::PasswordEntryMethod;
    // Back from the file-name page, rule by rule.
    QTest::addRow("file 1 ssh no credentials") << P::TreeFileName << T::Ssh2 << A::NoCredentials << U::Interactive
                                               << W::Hardcoded << P::SshAuthenticationType;
    // The numbered rules are tried in order and the first match wins. The hardcoded password is
    // set but was bypassed, so Back must not lead to its page.
    QTest::addRow("file 2 ssh interactive user") << P::TreeFileName << T::Ssh1 << A::Password << U::Interactive
                                                 << W::Hardcoded << P::UserNameEntryMethod;
    QTest::addRow("file 3 user none") << P::TreeFileName << T::Telnet << A::Unset << U::NoCredentials << W::Hardcoded
                                      << P::UserNameEntryMethod;
    // With Pageant the password method is ignored and the user method alone picks the page: the
    // typed name if hardcoded, the method page otherwise.
    QTest::addRow("file 4 pageant hardcoded") << P::TreeFileName << T::Ssh2 << A::Pageant << U::Hardcoded
                                              << W::Hardcoded << P::HardcodedUserName;
    QTest::addRow("file 4 pageant unset user") << P::TreeFileName << T::Ssh2 << A::Pageant << U::Unset
                                               << W::Hardcoded << P::UserNameEntryMethod;
    // Rule 4 needs SSH as well as Pageant. On Telnet the row falls past it to the last rule and
    // gets the prompt page.
    QTest::addRow("file 4 stale pageant on telnet") << P::TreeFileName << T::Telnet << A::Pageant << U::Hardcoded
                                                    << W::Interactive << P::PasswordPrompt;
    QTest::addRow("file 5 password none") << P::TreeFileName << T::Telnet << A::Unset << U::Hardcoded
                                          << W::NotRequired << P::PasswordEntryMethod;
    // For SSH with a password, the page before the file name is the one that collected the value.
    // The interactive choice collected none, so it returns to the method page.
    QTest::addRow("file 6 ssh hardcoded") << P::TreeFileName << T::Ssh2 << A::Password << U::Hardcoded
                                          << W::Hardcoded << P::HardcodedPassword;
    QTest::addRow("file 6 ssh from file") << P::TreeFileName << T::Ssh2 << A::Password << U::Hardcoded << W::FromFile
                                          << P::PasswordFileName;
    QTest::addRow("file 6 ssh interactive") << P::TreeFileName << T::Ssh1 << A::Challenge << U::Hardcoded
                                            << W::Interactive << P::PasswordEntryMethod;
    // Here the password source no longer matters: off SSH the prompt is the final credential page,
    // even with a password file.
    QTest::addRow("file 7 telnet") << P::TreeFileName << T::Telnet << A::Unset << U::Hardcoded << W::FromFile
                                   << P::PasswordPrompt;
    QTest::addRow("connection name") << P::ConnectionName << T::Telnet << A::Unset << U::Hardcoded << W::Unset
                                     << P::TreeFileName;
    // There is no page before the first one, so Back returns the page it was given.
    QTest::addRow("welcome stays") << P::Welcome << T::Telnet << A::Unset << U::Unset << W::Unset << P::Welcome;
}

void TestWizardFlow::back()
{
    QFETCH(WizardPage, from);
    QFETCH(ConnectionType, type);
    QFETCH(SshAuthentication, auth);
    QFETCH(UserNameMethod, user);
    QFETCH(PasswordMethod, password);
    QFETCH(WizardPage, to);
    QCOMPARE(backWizardPage(from, {type, auth, user, password}), to);
}

void TestWizardFlow::path_data()
{
    QTest::addColumn<ConnectionType>("type");
    QTest::addColumn<SshAuthentication>("auth");
    QTest::addColumn<UserNameMethod>("user");
    QTest::addColumn<PasswordMethod>("password");
    QTest::addColumn<QList<WizardPage>>("pages");

    // The walk chains the single Next steps. It starts at `Welcome` and ends at `ConnectionName`,
    // so `AllDone` is not part of the path.
    QTest::addRow("telnet") << T::Telnet << A::Unset << U::Hardcoded << W::Interactive
                            << QList<WizardPage>{P::Welcome, P::ConnectionType, P::HostName, P::PortNumber,
                                                 P::UserNameEntryMethod, P::HardcodedUserName, P::UserNamePrompt,
                                                 P::PasswordEntryMethod, P::PasswordPrompt, P::TreeFileName,
                                                 P::ConnectionName};
    // User and password are both filled in but have no effect, because the authentication answer
    // jumps from its own page to the file name.
    QTest::addRow("ssh2 no credentials") << T::Ssh2 << A::NoCredentials << U::Hardcoded << W::Hardcoded
                                         << QList<WizardPage>{P::Welcome, P::ConnectionType, P::HostName,
                                                              P::PortNumber, P::SshAuthenticationType,
                                                              P::TreeFileName, P::ConnectionName};
    // Two leftovers are tested at once: Pageant on a serial line and a password behind "no
    // credentials". Neither adds a page.
    QTest::addRow("serial none") << T::Serial << A::Pageant << U::NoCredentials << W::Hardcoded
                                 << QList<WizardPage>{P::Welcome, P::ConnectionType, P::PortNumber,
                                                      P::SerialPortSettings, P::UserNameEntryMethod, P::TreeFileName,
                                                      P::ConnectionName};
}

void TestWizardFlow::path()
{
    QFETCH(ConnectionType, type);
    QFETCH(SshAuthentication, auth);
    QFETCH(UserNameMethod, user);
    QFETCH(PasswordMethod, password);
    QFETCH(QList<WizardPage>, pages);
    // The vector is copied into a `QList` so that both sides of the comparison have the same type,
    // and a failure can name the first index that differs.
    const std::vector<WizardPage> walked = wizardPath({type, auth, user, password});
    QCOMPARE(QList<WizardPage>(walked.begin(), walked.end()), pages);
}

void TestWizardFlow::answersOnPathDropsBypassedAnswers()
{
    // A password typed on an earlier pass, then an interactive SSH user name:
    // the password page is no longer on the way and its answer must not
    // reach the script.
    WizardAnswers a;
    a.connectionType = T::Ssh2;
    a.authentication = A::Password;
    a.userNameMethod = U::Interactive;
    a.passwordMethod = W::Hardcoded;
    a.password = "secret";
    a.userName = "root";
    // The way is now SshAuthenticationType, UserNameEntryMethod, TreeFileName. Answers from
    // visited pages stay, which is why the user method and the authentication survive. The
    // password method falls back to `Unset`, and both typed texts become empty, the user name
    // because its own page was not visited either.
    const WizardAnswers kept = answersOnPath(a);
    QCOMPARE(kept.passwordMethod, W::Unset);
    QCOMPARE(kept.password, std::string());
    QCOMPARE(kept.userName, std::string());
    QCOMPARE(kept.userNameMethod, U::Interactive);
    QCOMPARE(kept.authentication, A::Password);

    // On the way, everything stays.
    a.userNameMethod = U::Hardcoded;
    // Only the user method was changed since the first call, so this also relies on `a` still
    // holding its password and name. The way now passes HardcodedUserName, PasswordEntryMethod and
    // HardcodedPassword, and nothing is dropped.
    const WizardAnswers all = answersOnPath(a);
    QCOMPARE(all.passwordMethod, W::Hardcoded);
    QCOMPARE(all.password, std::string("secret"));
    QCOMPARE(all.userName, std::string("root"));
}

QTEST_APPLESS_MAIN(TestWizardFlow)
#include "tst_wizardflow.moc"
