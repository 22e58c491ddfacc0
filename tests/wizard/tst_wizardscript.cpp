// SPDX-License-Identifier: GPL-3.0-or-later
// The wizard's generated scripts (against golden files), the page checks,
// the new record and the unique-name rule.
#include "core/LoginMarkers.h"
#include "core/NodeText.h"
#include "core/TtlText.h"
#include "core/WizardFlow.h"
#include "core/WizardScript.h"
#include "tests/support/TtlTokenizer.h"

#include <QtTest>

using namespace vantor;

// Checks the wizard's script generator, its input checks and the record it builds by feeding them
// prepared values and comparing the results. Generated scripts are checked in two ways: whole,
// byte for byte, against golden files, or split into tokens by the ttltest helpers so that the
// decoded strings can be compared with the answers that went in. Tests that generate a script
// start from base() and the fixed kTime, so the output does not depend on the day of the run. The
// smaller rules for quoting, host names, ports, file extensions and unique names are tables of
// input and expected result.
Q_DECLARE_METATYPE(vantor::WizardAnswers)

namespace {

// The size is passed on, so a zero byte inside the text does not cut it short. QCOMPARE can then
// show differing bytes in a failure message.
QByteArray qb(const std::string &s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

// A fixed moment, so the date line in the script header never changes: it reads "14-Dec-2026 at
// 10:41". The time of day in that line comes as a ready text beside the numbers. The last number
// is the weekday, where 1 stands for Monday.
const ScriptTime kTime{{2026, 12, 14, 10, 41, 33, 1}, "10:41"};

// Answers that are the same for each connection type. The methods for user name and password, the
// authentication and the login name keep their defaults, so a test must set the ones its script
// depends on.
WizardAnswers base(ConnectionType type)
{
    WizardAnswers a;
    a.connectionType = type;
    a.hostName = "router.example";
    // For a serial connection the port field holds the number of the serial port, not a TCP port:
    // "1" ends up as "/C=1" in the connect line.
    a.port = type == ConnectionType::Telnet ? "23" : type == ConnectionType::Serial ? "1" : "22";
    a.baudRate = "19200";
    a.connectionName = "My Connection";
    a.userNamePrompt = "ogin:";
    a.passwordPrompt = "assword:";
    return a;
}

// Fills only the level and the name, which are the two fields the uniqueName rows vary.
NodeRecord node(int level, const std::string &name)
{
    NodeRecord r;
    r.level = level;
    r.name = name;
    return r;
}

// The words a generated line may begin with: the commands and variables
// the generator writes. A line beginning with anything else came from an
// answer.
const QSet<QByteArray> kScriptWords = {"showtt",   "timeout",  "testlink",    "if",          "elseif",
                                       "endif",    "messagebox", "end",       "sprintf",     "setsync",
                                       "connect",  "username", "password",    "inputbox",    "passwordbox",
                                       "wait",     "sendln",   "getpassword", "connectstr",  "strconcat",
                                       "setbaud"};

// Every line of script read as Tera Term reads it; a failure names the line.
// The strings of each line, decoded, in order.
QList<QList<QByteArray>> readScript(const std::string &script, QString *failure)
{
    // Gets one entry per script line, an empty list for a line without strings, so its size is the
    // number of lines. answersReadBack relies on this to notice an added line.
    QList<QList<QByteArray>> strings;
    int number = 0;
    for (const std::string &text : ttltest::scriptLines(script)) {
        ++number;
        const ttltest::Line line = ttltest::tokenizeLine(text);
        // The failure text is written only when something is wrong and is not cleared first, so
        // the caller has to pass an empty string and test it before using the result.
        if (!line.error.empty()) {
            *failure = QStringLiteral("line %1 (%2): %3").arg(number).arg(qb(text)).arg(qb(line.error));
            return {};
        }
        // Lines without tokens, such as comments, pass. This check catches an answer that breaks
        // out of its quotes: the pasted row of answersReadBack would otherwise begin a line with
        // exec, which is not in the set.
        if (!line.tokens.empty() && !kScriptWords.contains(qb(line.tokens.front().text))) {
            *failure = QStringLiteral("line %1 (%2) is not one the generator writes").arg(number).arg(qb(text));
            return {};
        }
        QList<QByteArray> values;
        for (const ttltest::Token &t : line.tokens)
            if (t.kind == ttltest::Token::String)
                values << qb(t.text);
        strings << values;
    }
    return strings;
}

// The strings of the first line that begins with word.
QList<QByteArray> stringsOf(const std::string &script, const QByteArray &word, int skip = 0)
{
    // Lines the tokenizer rejects are passed over here; readScript is the one that reports them.
    for (const std::string &text : ttltest::scriptLines(script)) {
        const ttltest::Line line = ttltest::tokenizeLine(text);
        // The countdown must stay last in the condition, because it may run only for lines that
        // begin with word. With skip = 1 the first match sees 1 and lowers it to 0, and the second
        // match sees 0 and is taken.
        if (line.error.empty() && !line.tokens.empty() && qb(line.tokens.front().text) == word && skip-- == 0) {
            QList<QByteArray> values;
            for (const ttltest::Token &t : line.tokens)
                if (t.kind == ttltest::Token::String)
                    values << qb(t.text);
            return values;
        }
    }
    // A missing command gives an empty list, which differs from the one-string lists the tests
    // expect, so it fails the comparison instead of passing unnoticed.
    return {};
}

// The value of an option ("/user=") in a Tera Term command line, as its
// parser hands it over; a key file's apostrophes are its own quotes.
QByteArray optionValue(const QByteArray &commandLine, const QByteArray &option)
{
    // The first option with the given beginning wins. The option argument includes the slash and
    // the equals sign, so what is left after cutting it off is the bare value.
    for (const std::string &o : ttltest::commandLineOptions(commandLine.toStdString())) {
        QByteArray value = qb(o);
        if (!value.startsWith(option))
            continue;
        value = value.mid(option.size());
        // The length check keeps a lone apostrophe from counting as both the opening and the
        // closing quote. The apostrophes go only as a pair, so a key file name that merely
        // contains one stays whole.
        if (option == "/keyfile=" && value.size() >= 2 && value.startsWith('\'') && value.endsWith('\''))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    // A text that no test expects, so that an absent option can be told from one with an empty
    // value.
    return "<missing " + option + ">";
}

} // namespace

// Qt Test runs each private slot and pairs it by name with the slot ending in _data, so both have
// to be renamed together. A test with a table runs once per row; itemsAreJoinedByCrLf and record
// have no table and run once.
class TestWizardScript : public QObject
{
    Q_OBJECT

private slots:
    void golden_data();
    void golden();
    void itemsAreJoinedByCrLf();
    void answersReadBack_data();
    void answersReadBack();
    void loginStoreMarkers_data();
    void loginStoreMarkers();
    void quotingForms_data();
    void quotingForms();
    void hostName_data();
    void hostName();
    void port_data();
    void port();
    void extension_data();
    void extension();
    void record();
    void uniqueName_data();
    void uniqueName();
    void allDoneText_data();
    void allDoneText();
};

void TestWizardScript::golden_data()
{
    // A column can hold WizardAnswers because the type is declared to the meta-type system at the
    // top. Column names and types must match the QFETCH lines in golden().
    QTest::addColumn<WizardAnswers>("answers");
    QTest::addColumn<QString>("file");

    // Each row stores a copy of the answers, so the same variable can be reused. Assigning base()
    // again clears the previous row's choices.
    WizardAnswers a = base(ConnectionType::Telnet);
    a.userNameMethod = UserNameMethod::Hardcoded;
    a.userName = "admin";
    a.passwordMethod = PasswordMethod::Interactive;
    QTest::addRow("telnet, hardcoded user, interactive password") << a << "telnet_hardcoded_user.ttl";

    a = base(ConnectionType::Ssh2);
    a.authentication = SshAuthentication::PublicKey;
    a.keyFile = "/home/ann/.ssh/id_rsa";
    a.userNameMethod = UserNameMethod::Hardcoded;
    a.userName = "ann";
    a.passwordMethod = PasswordMethod::NotRequired;
    QTest::addRow("ssh2, public key") << a << "ssh2_public_key.ttl";

    a = base(ConnectionType::Ssh1);
    a.authentication = SshAuthentication::Pageant;
    a.userNameMethod = UserNameMethod::Hardcoded;
    a.userName = "bob";
    QTest::addRow("ssh1, pageant") << a << "ssh1_pageant.ttl";

    a = base(ConnectionType::Ssh2);
    a.authentication = SshAuthentication::Password;
    a.userNameMethod = UserNameMethod::Hardcoded;
    a.userName = "carol";
    a.passwordMethod = PasswordMethod::FromFile;
    a.passwordFile = "/home/carol/tt-passwords.dat";
    QTest::addRow("ssh2, password file") << a << "ssh2_password_file.ttl";

    a = base(ConnectionType::Serial);
    a.port = "3";
    a.baudRate = "115200";
    a.userNameMethod = UserNameMethod::NoCredentials;
    a.passwordMethod = PasswordMethod::Hardcoded; // not asked for on this way
    QTest::addRow("serial, no credentials") << a << "serial_no_credentials.ttl";

    a = base(ConnectionType::Serial);
    a.userNameMethod = UserNameMethod::Hardcoded;
    a.userName = "console";
    a.passwordMethod = PasswordMethod::FromFile;
    a.passwordFile = "/srv/pw.dat";
    a.connectionName = "Switch 'core'";
    QTest::addRow("serial, password file") << a << "serial_password_file.ttl";

    a = base(ConnectionType::Telnet);
    a.userNameMethod = UserNameMethod::Interactive;
    a.passwordMethod = PasswordMethod::Hardcoded;
    // The double quote inside the password makes the script use apostrophes around the text:
    // 's3cr"et'.
    a.password = "s3cr\"et";
    a.userNamePrompt = "Username:";
    a.passwordPrompt = "Password:";
    QTest::addRow("telnet, interactive user, hardcoded password") << a << "telnet_interactive_user.ttl";

    a = base(ConnectionType::Ssh2);
    a.port = "2222";
    a.authentication = SshAuthentication::Challenge;
    a.userNameMethod = UserNameMethod::Hardcoded;
    a.userName = "dave";
    a.passwordMethod = PasswordMethod::Hardcoded;
    a.password = "pw";
    QTest::addRow("ssh2, challenge, hardcoded password") << a << "ssh2_challenge_password.ttl";
    // Builds on the row before without a new base(): port 2222, the user dave and the password
    // stay, and only the authentication and the login name change.
    a.authentication = SshAuthentication::Password;
    a.loginName = "lab";
    QTest::addRow("ssh2, password, login store") << a << "ssh2_login_store.ttl";

    a = base(ConnectionType::Serial);
    a.userNameMethod = UserNameMethod::Interactive;
    a.passwordMethod = PasswordMethod::NotRequired;
    QTest::addRow("serial, interactive user, no password") << a << "serial_interactive_user.ttl";

    a = base(ConnectionType::Telnet);
    a.userNameMethod = UserNameMethod::Hardcoded;
    a.userName = "admin";
    a.passwordMethod = PasswordMethod::Hardcoded;
    a.password = "s3cret";
    a.loginName = "My Connection";
    QTest::addRow("telnet, login store") << a << "telnet_login_store.ttl";

}

void TestWizardScript::golden()
{
    QFETCH(WizardAnswers, answers);
    QFETCH(QString, file);
    const QByteArray script = qb(wizardScript(answers, kTime));
    const QString path = QStringLiteral(VANTOR_TEST_DATA "/wizard/") + file;
    // With this variable set the golden file is overwritten by the current output and then
    // compared with itself. Such a run renews the files but proves nothing about the generator, so
    // the changed files have to be read through before they are kept.
    if (qEnvironmentVariableIsSet("VANTOR_WRITE_GOLDEN")) {
        // The file object lives only in this block. Its destructor flushes and closes the file
        // before it is opened again for reading below.
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(script);
    }
    QFile expected(path);
    // Opened without the text flag, so line ends are compared as they are: a golden file whose CR
    // LF was changed by an editor or a checkout fails.
    QVERIFY2(expected.open(QIODevice::ReadOnly), qPrintable(path));
    QCOMPARE(script, expected.readAll());
}

void TestWizardScript::itemsAreJoinedByCrLf()
{
    WizardAnswers a = base(ConnectionType::Serial);
    a.userNameMethod = UserNameMethod::NoCredentials;
    const std::vector<std::string> items = wizardScriptItems(a, kTime);
    // Header (8), start (2), setbaud, connect fragment, setsync, end fragment.
    QCOMPARE(items.size(), std::size_t(14));
    // With the counts above, the header takes the items 0 to 7, the start 8 and 9, setbaud 10, the
    // connect fragment 11, setsync 12 and the end fragment 13.
    QCOMPARE(qb(items[0]), QByteArray("; " + QByteArray(84, '*')));
    QCOMPARE(qb(items[1]), QByteArray("; This script was generated by \"Tera Term Scriptsmith for Vantor\","));
    QCOMPARE(qb(items[5]), QByteArray("; This script was created on 14-Dec-2026 at 10:41"));
    QCOMPARE(qb(items[6]), QByteArray("; This build of Scriptsmith supports Tera Term versions 4.70 and higher."));
    QCOMPARE(qb(items[10]), QByteArray("setbaud 19200"));
    // One item can hold several script lines. Inside an item they are parted by a single CR, and
    // CR LF appears only where items are joined.
    QVERIFY(qb(items[11]).startsWith("connect \"/C=1\"\rtestlink\rif result = 0 then\r"));
    QVERIFY(!qb(items[11]).contains('\n'));
    QCOMPARE(qb(items[13]), QByteArray("showtt 1\rend\r; End of generated script"));
    const QByteArray joined = qb(joinScriptItems(items));
    QVERIFY(joined.endsWith("showtt 1\rend\r; End of generated script\r\n"));
    // Fourteen and not thirteen: the last item gets its CR LF too.
    QCOMPARE(joined.count("\r\n"), 14);
}

// Each row is a text that could be damaged or misread on its way through the quoting. They are
// byte arrays because an answer need not be valid UTF-8.
void TestWizardScript::answersReadBack_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addRow("both quotes") << QByteArray("ab'c\"d");
    QTest::addRow("double quotes") << QByteArray("\"quoted\"");
    QTest::addRow("apostrophe") << QByteArray("it's");
    QTest::addRow("backslash") << QByteArray("C:\\keys\\a b");
    QTest::addRow("percent") << QByteArray("100% %Y%m");
    QTest::addRow("blanks") << QByteArray("  a  b ");
    QTest::addRow("semicolon and hash") << QByteArray("a;b #34 /* c */");
    // The quote and the line break try to end the string and start a command of their own; the
    // text has to come back as plain data.
    QTest::addRow("pasted line breaks") << QByteArray("u\"\nexec \"touch /tmp/x\"\r\n;");
    QTest::addRow("tab") << QByteArray("a\tb");
    // Single bytes above 127, which are not valid UTF-8 here. A conversion through a Unicode
    // string on the way would change them.
    QTest::addRow("windows-1252 letters") << QByteArray("caf\xe9 \x80");
}

// Every answer that reaches the script, in every place it goes, reads back
// as the typed text; and no answer adds a line of its own.
void TestWizardScript::answersReadBack()
{
    QFETCH(QByteArray, text);
    const std::string t = text.toStdString();
    // Compares a script holding the difficult text with one made from the same choices and
    // harmless values. It returns a message, empty on success, because QVERIFY and QCOMPARE leave
    // a function without a value and so do not fit in a lambda that returns a string.
    const auto check = [](const WizardAnswers &answers, const WizardAnswers &plain) {
        const std::string script = wizardScript(answers, kTime);
        QString failure;
        const QList<QList<QByteArray>> strings = readScript(script, &failure);
        if (!failure.isEmpty())
            return failure;
        // One entry per line makes the two sizes comparable. An answer with a raw line break in
        // the script would make the first one larger, even if the added line began with a
        // permitted word.
        if (strings.size() != qsizetype(ttltest::scriptLines(wizardScript(plain, kTime)).size()))
            return QStringLiteral("the answer changed the number of lines");
        return QString();
    };

    // Telnet: every text the prompted login writes.
    WizardAnswers a = base(ConnectionType::Telnet);
    a.userNameMethod = UserNameMethod::Hardcoded;
    a.passwordMethod = PasswordMethod::Hardcoded;
    WizardAnswers plain = a;
    plain.userName = plain.password = "x";
    // The two prompts are set only here, while plain keeps "ogin:" and "assword:" from base().
    a.userName = a.password = a.userNamePrompt = a.passwordPrompt = t;
    QString failure = check(a, plain);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    std::string script = wizardScript(a, kTime);
    QCOMPARE(stringsOf(script, "username"), QList<QByteArray>{text});
    QCOMPARE(stringsOf(script, "password"), QList<QByteArray>{text});
    QCOMPARE(stringsOf(script, "wait"), QList<QByteArray>{text});
    // The script waits first for the user name prompt and then for the password prompt, so the
    // second wait line holds the latter.
    QCOMPARE(stringsOf(script, "wait", 1), QList<QByteArray>{text});

    // The password file line, with the connection name in its prompt.
    a.passwordMethod = PasswordMethod::FromFile;
    a.passwordFile = a.connectionName = t;
    plain.passwordMethod = PasswordMethod::FromFile;
    plain.passwordFile = "/srv/pw.dat";
    failure = check(a, plain);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // The getpassword line has two strings, the path of the password file and the prompt. The
    // answer is only a part of the second one, so it must be quoted together with the fixed words
    // before it.
    QCOMPARE(stringsOf(wizardScript(a, kTime), "getpassword"), (QList<QByteArray>{text, "Enter password for " + text}));

    // SSH: the answers as options of the connection text.
    a = base(ConnectionType::Ssh2);
    a.authentication = SshAuthentication::PublicKey;
    a.userNameMethod = UserNameMethod::Hardcoded;
    a.passwordMethod = PasswordMethod::Hardcoded;
    plain = a;
    plain.keyFile = plain.userName = plain.password = "x";
    a.keyFile = a.userName = a.password = t;
    failure = check(a, plain);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    const QList<QByteArray> connect = stringsOf(wizardScript(a, kTime), "connect");
    // Exactly one string: a text with both kinds of quotes is written in several joined pieces,
    // and these must decode to one value.
    QCOMPARE(connect.size(), 1);
    // The text is unpacked twice, first as a script string and then as a command line. An answer
    // has to survive both layers of quoting to come back unchanged.
    const std::vector<std::string> options = ttltest::commandLineOptions(connect[0].toStdString());
    QCOMPARE(qb(options.at(0)), QByteArray("router.example:22"));
    QCOMPARE(optionValue(connect[0], "/keyfile="), text);
    QCOMPARE(optionValue(connect[0], "/user="), text);
    QCOMPARE(optionValue(connect[0], "/passwd="), text);

    // SSH with the password from a file: the connection text ends in the
    // option the password is appended to.
    a.passwordMethod = plain.passwordMethod = PasswordMethod::FromFile;
    a.passwordFile = t;
    plain.passwordFile = "x";
    failure = check(a, plain);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    const QList<QByteArray> connectstr = stringsOf(wizardScript(a, kTime), "connectstr");
    QCOMPARE(connectstr.size(), 1);
    QVERIFY(connectstr[0].endsWith(" /passwd="));
    QCOMPARE(optionValue(connectstr[0], "/user="), text);

    // Serial: the interactive boxes and the prompts.
    a = base(ConnectionType::Serial);
    a.userNameMethod = UserNameMethod::Interactive;
    a.passwordMethod = PasswordMethod::Interactive;
    plain = a;
    a.userNamePrompt = a.passwordPrompt = t;
    failure = check(a, plain);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(stringsOf(wizardScript(a, kTime), "wait", 1), QList<QByteArray>{text});
}

void TestWizardScript::loginStoreMarkers_data()
{
    QTest::addColumn<QByteArray>("secret");
    QTest::addRow("plain") << QByteArray("s3cret");
    QTest::addRow("blanks") << QByteArray(" a b ");
    QTest::addRow("apostrophe and semicolon") << QByteArray("it's;#34");
    QTest::addRow("percent and backslash") << QByteArray("100%\\n");
}

// With a login name the script holds neither the user name nor the password,
// only the markers; once a run has put the login in their place, Tera Term
// reads exactly the texts a script without the login store holds.
void TestWizardScript::loginStoreMarkers()
{
    QFETCH(QByteArray, secret);
    const std::string s = secret.toStdString();
    // The different beginnings let a mixed-up user name and password show. They also put a blank
    // into each value, so that each one needs quotes as an option, the plain row included.
    const std::map<std::string, LoginSecret> logins{{"lab 1", {"u " + s, "p " + s}}};
    // Hardcoded user name and password, kept as the login "lab 1".
    const auto withLogin = [&s](ConnectionType type) {
        WizardAnswers a = base(type);
        a.userNameMethod = UserNameMethod::Hardcoded;
        a.passwordMethod = PasswordMethod::Hardcoded;
        a.userName = "u " + s;
        a.password = "p " + s;
        a.loginName = "lab 1";
        return a;
    };
    const auto substituted = [&logins](const WizardAnswers &answers) {
        // The answers go through answersOnPath first, because that step decides whether the login
        // name still applies to the chosen methods.
        std::string script = wizardScript(answersOnPath(answers), kTime);
        const QByteArray bytes = qb(script);
        if (bytes.contains(qb("u " + logins.at("lab 1").userName)) || bytes.contains("p " + qb(logins.at("lab 1").password)))
            return std::string("<secret in the script>");
        // The script is changed in place, and a result that is not empty means a marker had no
        // login. The text returned then is no script, so the callers' comparisons fail on it.
        if (!substituteLogins(script, logins).empty())
            return std::string("<login missing>");
        return script;
    };

    // Telnet and serial: the variables get the texts.
    for (const ConnectionType type : {ConnectionType::Telnet, ConnectionType::Serial}) {
        WizardAnswers a = withLogin(type);
        const std::string script = substituted(a);
        QCOMPARE(stringsOf(script, "username"), QList<QByteArray>{qb("u " + s)});
        QCOMPARE(stringsOf(script, "password"), QList<QByteArray>{qb("p " + s)});
        QString failure;
        readScript(script, &failure);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        // Everything else as without the login store.
        WizardAnswers plain = a;
        plain.loginName.clear();
        // Putting the login in place must not add or remove a line, even for secrets with quotes
        // or semicolons.
        QCOMPARE(ttltest::scriptLines(script).size(), ttltest::scriptLines(wizardScript(plain, kTime)).size());

        // An interactive user name: only the password comes from the store.
        a.userNameMethod = UserNameMethod::Interactive;
        const std::string interactive = substituted(a);
        QCOMPARE(stringsOf(interactive, "password"), QList<QByteArray>{qb("p " + s)});
        QVERIFY(!qb(interactive).contains("$user:"));
    }

    // SSH: the options of the connection text.
    WizardAnswers a = withLogin(ConnectionType::Ssh2);
    a.authentication = SshAuthentication::Password;
    const QList<QByteArray> connect = stringsOf(substituted(a), "connect");
    QCOMPARE(connect.size(), 1);
    QCOMPARE(optionValue(connect[0], "/user="), qb("u " + s));
    QCOMPARE(optionValue(connect[0], "/passwd="), qb("p " + s));

    // A password the walk does not ask for keeps no login: the script is the
    // one without the login store, byte for byte.
    a.passwordMethod = PasswordMethod::FromFile;
    a.passwordFile = "/srv/pw.dat";
    WizardAnswers plain = a;
    plain.loginName.clear();
    QCOMPARE(qb(wizardScript(answersOnPath(a), kTime)), qb(wizardScript(answersOnPath(plain), kTime)));
}

void TestWizardScript::quotingForms_data()
{
    // The same text in its two forms: ttl is a string in the script, option is a value inside the
    // connection text.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("ttl");
    QTest::addColumn<QByteArray>("option");
    QTest::addRow("plain") << QByteArray("admin") << QByteArray("\"admin\"") << QByteArray("admin");
    // An empty value still needs a pair of quotes in both forms.
    QTest::addRow("empty") << QByteArray() << QByteArray("\"\"") << QByteArray("\"\"");
    // The script string switches to apostrophes, while the option is enclosed in double quotes
    // with the inner one doubled.
    QTest::addRow("double quote") << QByteArray("a\"b") << QByteArray("'a\"b'") << QByteArray("\"a\"\"b\"");
    QTest::addRow("apostrophe") << QByteArray("a'b") << QByteArray("\"a'b\"") << QByteArray("a'b");
    // Neither quote can enclose the whole script string, so it is split: "ab'c", then #34 for the
    // double quote by its character code, then "d". The option form needs no split.
    QTest::addRow("both") << QByteArray("ab'c\"d") << QByteArray("\"ab'c\"#34\"d\"") << QByteArray("\"ab'c\"\"d\"");
    QTest::addRow("leading quote") << QByteArray("\"'") << QByteArray("#34\"'\"") << QByteArray("\"\"\"'\"");
    // Line breaks leave the quoted part of a script string as #13#10, so the string stays on one
    // line. The option form keeps them raw, since it is itself placed in a script string
    // afterwards.
    QTest::addRow("line break") << QByteArray("a\r\nb") << QByteArray("\"a\"#13#10\"b\"") << QByteArray("a\r\nb");
    QTest::addRow("blank") << QByteArray("a b") << QByteArray("\"a b\"") << QByteArray("\"a b\"");
    // A semicolon makes the option need quotes, even without a blank.
    QTest::addRow("semicolon") << QByteArray("a;b") << QByteArray("\"a;b\"") << QByteArray("\"a;b\"");
}

// The forms themselves: the script's golden files rely on a plain text
// keeping its old form.
void TestWizardScript::quotingForms()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, ttl);
    QFETCH(QByteArray, option);
    QCOMPARE(qb(ttlString(text.toStdString())), ttl);
    QCOMPARE(qb(teraTermOptionValue(text.toStdString())), option);
}

void TestWizardScript::hostName_data()
{
    QTest::addColumn<QByteArray>("host");
    QTest::addColumn<bool>("valid");
    QTest::addRow("letters digits and signs") << QByteArray("my-host_01.example.com") << true;
    QTest::addRow("ipv4") << QByteArray("192.168.1.10") << true;
    QTest::addRow("ipv6 colons") << QByteArray("fe80::1") << true;
    QTest::addRow("empty") << QByteArray("") << false;
    QTest::addRow("blank inside") << QByteArray("my host") << false;
    QTest::addRow("leading blank") << QByteArray(" host") << false;
    QTest::addRow("trailing blank") << QByteArray("host ") << false;
    QTest::addRow("only blanks") << QByteArray("   ") << false;
    QTest::addRow("slash") << QByteArray("host/1") << false;
    QTest::addRow("non-ascii byte") << QByteArray("h\xe9st") << false;
    // This row and the next mark the limit: 255 characters are accepted, 256 are not.
    QTest::addRow("255 characters") << QByteArray(255, 'a') << true;
    QTest::addRow("256 characters") << QByteArray(256, 'a') << false;
}

void TestWizardScript::hostName()
{
    QFETCH(QByteArray, host);
    QFETCH(bool, valid);
    QCOMPARE(isValidHostName(host.toStdString()), valid);
}

void TestWizardScript::port_data()
{
    QTest::addColumn<QByteArray>("text");
    // Chooses the range: 1 to 65535 for TCP and 1 to 256 for a serial port.
    QTest::addColumn<bool>("serial");
    QTest::addColumn<bool>("valid");
    QTest::addRow("tcp 0") << QByteArray("0") << false << false;
    QTest::addRow("tcp 1") << QByteArray("1") << false << true;
    QTest::addRow("tcp 65535") << QByteArray("65535") << false << true;
    QTest::addRow("tcp 65536") << QByteArray("65536") << false << false;
    QTest::addRow("tcp not a number") << QByteArray("telnet") << false << false;
    QTest::addRow("tcp empty") << QByteArray("") << false << false;
    QTest::addRow("tcp negative") << QByteArray("-23") << false << false;
    QTest::addRow("tcp blank") << QByteArray(" 23") << false << false;
    // Larger than a 64-bit number can hold, so the check must refuse it and not let it wrap round
    // to a value within the range.
    QTest::addRow("tcp huge") << QByteArray("99999999999999999999") << false << false;
    QTest::addRow("serial 0") << QByteArray("0") << true << false;
    QTest::addRow("serial 256") << QByteArray("256") << true << true;
    QTest::addRow("serial 257") << QByteArray("257") << true << false;
    QTest::addRow("serial leading zero") << QByteArray("007") << true << true;
}

void TestWizardScript::port()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, serial);
    QFETCH(bool, valid);
    QCOMPARE(isValidPortNumber(text.toStdString(), serial), valid);
}

void TestWizardScript::extension_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("result");
    // An extension is added only if the path does not already end in it, in upper or lower case,
    // and an existing one keeps its spelling.
    QTest::addRow("none") << "/tmp/lab" << "/tmp/lab.VXF";
    QTest::addRow("upper") << "/tmp/lab.VXF" << "/tmp/lab.VXF";
    QTest::addRow("lower") << "/tmp/lab.vxf" << "/tmp/lab.vxf";
    QTest::addRow("mixed") << "/tmp/lab.VxF" << "/tmp/lab.VxF";
    QTest::addRow("other") << "/tmp/lab.txt" << "/tmp/lab.txt.VXF";
    // Only the file name counts; a matching extension on a folder must not stop the addition.
    QTest::addRow("dot in folder") << "/tmp/my.vxf/lab" << "/tmp/my.vxf/lab.VXF";
    QTest::addRow("longer extension") << "/tmp/lab.vxfx" << "/tmp/lab.vxfx.VXF";
}

void TestWizardScript::extension()
{
    QFETCH(QString, path);
    QFETCH(QString, result);
    QCOMPARE(QString::fromStdString(withTreeFileExtension(path.toStdString())), result);
}

void TestWizardScript::record()
{
    // The typed texts go in unencoded, and the record holds them in the stored form.
    const NodeRecord r = wizardNodeRecord("Bob's \"lab\"", "a b\r\n", {2026, 12, 14, 9, 5, 7, 1});
    QCOMPARE(qb(r.name), QByteArray("Bob%27s %22lab%22"));
    // The macro is encoded differently from the name: a blank becomes a plus sign here, while the
    // name keeps its blank.
    QCOMPARE(qb(r.macro), QByteArray("a+b%0D%0A"));
    QCOMPARE(qb(r.popup), QByteArray());
    QCOMPARE(qb(r.schedule), QByteArray("* * * * *"));
    // Hour, minute and second are filled up to two digits, and the weekday name comes from the
    // last number of the time.
    QCOMPARE(qb(r.updated), QByteArray("Monday, 14-Dec-2026 09:05:07"));
    QCOMPARE(qb(r.colors),
             QByteArray("0:0:0:255:255:216:0:0:255:255:255:216:0:255:255:255:255:216:255:255:216:0:0:0:255:0:255:255:255:216"));
    QCOMPARE(r.imageIndex, 6);
    QCOMPARE(r.level, 1);
    QCOMPARE(r.flags, std::uint8_t(0));
}

void TestWizardScript::uniqueName_data()
{
    // The lists run in parallel: the level and the name at the same index make one existing node.
    QTest::addColumn<QList<int>>("levels");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");

    QTest::addRow("no clash") << QList<int>{1, 1} << QStringList{"A", "B"} << "Lab" << "Lab";
    QTest::addRow("first clash") << QList<int>{1} << QStringList{"Lab"} << "Lab" << "Lab (2)";
    // "Lab" is taken and so is "Lab (2)", so the count goes on to 3.
    QTest::addRow("Lab and Lab (2)") << QList<int>{1, 1} << QStringList{"Lab", "Lab (2)"} << "Lab" << "Lab (3)";
    QTest::addRow("order does not matter") << QList<int>{1, 1, 1} << QStringList{"Lab (3)", "Lab (2)", "Lab"} << "Lab"
                                           << "Lab (4)";
    // The new node goes in at level 1, so a node at level 2 with the same name is no clash.
    QTest::addRow("second level is no sibling") << QList<int>{1, 2} << QStringList{"Top", "Lab"} << "Lab" << "Lab";
    QTest::addRow("case matters") << QList<int>{1} << QStringList{"lab"} << "Lab" << "Lab";
    QTest::addRow("stored form compared") << QList<int>{1} << QStringList{"Bob%27s"} << "Bob%27s" << "Bob%27s (2)";
    // A typed suffix is part of the count: on a clash "(1)" is replaced, giving "Lab (2)" and not
    // "Lab (1) (2)".
    QTest::addRow("typed (1) is the first") << QList<int>{1} << QStringList{"Lab (1)"} << "Lab (1)" << "Lab (2)";
    // Only the suffix at the end is replaced; a number inside the name stays.
    QTest::addRow("number inside the name") << QList<int>{1, 1} << QStringList{"Rack (2) Lab", "Rack (2) Lab (2)"}
                                            << "Rack (2) Lab" << "Rack (2) Lab (3)";
}

void TestWizardScript::uniqueName()
{
    QFETCH(QList<int>, levels);
    QFETCH(QStringList, names);
    QFETCH(QString, name);
    QFETCH(QString, stored);
    NodeList data;
    for (qsizetype i = 0; i < names.size(); ++i)
        data.push_back(node(levels.at(i), names.at(i).toStdString()));
    // Kept to prove that adding a node leaves the existing ones and their order untouched.
    const NodeList before = data;
    const bool renamed = appendWithUniqueName(data, node(1, name.toStdString()));
    QCOMPARE(data.size(), before.size() + 1);
    // Safe to read only after the size check above: std::equal takes the length from the first
    // range and would run past the end of a shorter list.
    QVERIFY(std::equal(before.begin(), before.end(), data.begin()));
    QCOMPARE(QString::fromStdString(data.back().name), stored);
    // The return value must say whether the name was changed, as the closing message depends on
    // it.
    QCOMPARE(renamed, stored != name);
}

void TestWizardScript::allDoneText_data()
{
    QTest::addColumn<bool>("renamed");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("text");
    QTest::addRow("kept") << false << QByteArray("Lab") << QByteArray("The Macro script has been created.");
    // The message shows the name in its stored form, with %27 left as it is, and parts its two
    // sentences with a single CR.
    QTest::addRow("renamed") << true << QByteArray("Bob%27s (2)")
                             << QByteArray("The Macro script has been created.\rConnection was renamed to \"Bob%27s "
                                           "(2)\" to avoid having duplicate names among sibling nodes.");
}

void TestWizardScript::allDoneText()
{
    QFETCH(bool, renamed);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, text);
    // The namespace is needed because the test slot has the same name and would hide the function.
    QCOMPARE(qb(vantor::allDoneText(renamed, name.toStdString())), text);
}

// Creates no application object, so a test added here cannot rely on an event loop or on qApp.
QTEST_APPLESS_MAIN(TestWizardScript)
#include "tst_wizardscript.moc"
