// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Ascii.h"
#include "core/SuitePrograms.h"

#include <QtTest>

#include <set>

using namespace vantor;

// Lets the id type be a test column for addColumn and QFETCH. The macro specialises a Qt template,
// so it must stand at global scope and before the first use.
Q_DECLARE_METATYPE(vantor::SuiteProgramId)

namespace {

// Test rows hold QStringList because Qt can store and print it, while the functions under test
// take standard strings. The conversion goes through UTF-8 and keeps order and duplicates.
std::vector<std::string> toStd(const QStringList &list)
{
    std::vector<std::string> out;
    for (const QString &item : list)
        out.push_back(item.toStdString());
    return out;
}

// The way back, so that QCOMPARE can compare whole lists and report the first element that
// differs.
QStringList fromStd(const std::vector<std::string> &list)
{
    QStringList out;
    for (const std::string &item : list)
        out << QString::fromStdString(item);
    return out;
}

// True if the program registers this message with exactly this perUser flag. The same name may be
// registered once per flag, so a match on the name alone does not end the search.
bool listens(const SuiteProgram &program, const char *name, bool perUser)
{
    for (const MessageRegistration &message : program.messages) {
        // The string_view makes == compare the characters. Comparing two const char pointers would
        // compare addresses.
        if (std::string_view(message.name) == name && message.perUser == perUser)
            return true;
    }
    return false;
}

} // namespace

// Pins the program table and the rules built on it: who locks, who listens, which files must be
// present, which arguments are taken and what is handed to a running copy. The expected values are
// spelled out in the rows instead of being read from the table, so a changed table entry shows up
// as a failure.
class TestSuitePrograms : public QObject
{
    Q_OBJECT
private slots:
    void tableIsIndexedByIdAndFoundByFileName()
    {
        // A sixth program fails here first, a reminder to extend the rows below as well.
        QCOMPARE(suitePrograms().size(), std::size_t(5));
        for (const SuiteProgram &program : suitePrograms()) {
            // Addresses are compared, so both lookups have to return the table's own entry and not
            // an equal copy. This also ties an entry's id to its place in the table.
            QCOMPARE(&suiteProgramOf(program.id), &program);
            QCOMPARE(findSuiteProgram(program.executable), &program);
            // File names are found regardless of ASCII letter case.
            QCOMPARE(findSuiteProgram(asciiUpper(program.executable)), &program);
        }
        QCOMPARE(findSuiteProgram("VANTORC"), &suiteProgramOf(SuiteProgramId::Vantorc));
        // The lookup wants the bare name: an .exe suffix is not stripped, and an empty name finds
        // nothing instead of the first entry.
        QCOMPARE(findSuiteProgram("vantorc.exe"), nullptr);
        QCOMPARE(findSuiteProgram(""), nullptr);
    }

    // An empty semaphore means the program takes no lock, and an empty handOver that it has no
    // message for a running copy. Both are empty strings, not null, because the test turns them
    // into QString and compares them with "".
    void programsAndTheirLocks_data()
    {
        QTest::addColumn<SuiteProgramId>("id");
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("semaphore");
        QTest::addColumn<bool>("checksInstallation");
        QTest::addColumn<bool>("needsTrayLauncher");
        QTest::addColumn<QString>("handOver");
        // The tray launcher cannot need itself, so needsTrayLauncher is false here, although it
        // does check the installation.
        QTest::addRow("tray launcher") << SuiteProgramId::Vantor << "vantor" << "VantorSemaphore" << true << false << "";
        QTest::addRow("configuration utility")
            << SuiteProgramId::Vantorc << "vantorc" << "VantorcSemaphore" << true << true << "VantorConfigMessage";
        QTest::addRow("adapter details")
            << SuiteProgramId::Vantori << "vantori" << "VantorIPSemaphore" << true << true << "VantorIPMessage";
        QTest::addRow("version details")
            << SuiteProgramId::Vantorv << "vantorv" << "VantorVSemaphore" << true << true << "VantorVerMessage";
        // The wizard stands apart from the suite: no lock, no installation check, no tray launcher
        // and no hand-over.
        QTest::addRow("wizard") << SuiteProgramId::Scriptsmith << "scriptsmith" << "" << false << false << "";
    }
    void programsAndTheirLocks()
    {
        QFETCH(SuiteProgramId, id);
        QFETCH(QString, executable);
        QFETCH(QString, semaphore);
        QFETCH(bool, checksInstallation);
        QFETCH(bool, needsTrayLauncher);
        QFETCH(QString, handOver);
        // The reference points into the program table, so nothing is copied and the checks below
        // see the live entry.
        const SuiteProgram &program = suiteProgramOf(id);
        QCOMPARE(QString::fromLatin1(program.executable), executable);
        QCOMPARE(QString::fromLatin1(program.semaphore), semaphore);
        QCOMPARE(program.checksInstallation, checksInstallation);
        QCOMPARE(program.needsTrayLauncher, needsTrayLauncher);
        QCOMPARE(QString::fromLatin1(program.handOverMessage), handOver);
        // Only the configuration utility refuses bad arguments before it
        // looks for a running copy.
        QCOMPARE(program.argumentsBeforeLock, id == SuiteProgramId::Vantorc);
    }

    // Checks the registrations in both directions: messages a program must hear and messages it
    // must not, since a wrong listener would react to another program's hand-over.
    void whoListensToWhat()
    {
        const SuiteProgram &tray = suiteProgramOf(SuiteProgramId::Vantor);
        const SuiteProgram &config = suiteProgramOf(SuiteProgramId::Vantorc);
        const SuiteProgram &adapter = suiteProgramOf(SuiteProgramId::Vantori);
        const SuiteProgram &version = suiteProgramOf(SuiteProgramId::Vantorv);
        const SuiteProgram &wizard = suiteProgramOf(SuiteProgramId::Scriptsmith);
        // These four hear the shutdown message in both forms, with and without the user prefix
        // flag, so two registrations are expected for one name.
        for (const SuiteProgram *program : {&tray, &config, &adapter, &version}) {
            QVERIFY(listens(*program, kShutdownMessage, false));
            QVERIFY(listens(*program, kShutdownMessage, true));
            // Looks at the first character, so an empty name skips the check. That is the case for
            // the tray launcher. The others must listen to their own hand-over message, or a
            // second start could not reach the first copy.
            if (*program->handOverMessage)
                QVERIFY(listens(*program, program->handOverMessage, true));
        }
        QVERIFY(!listens(wizard, kShutdownMessage, false));
        QVERIFY(!listens(wizard, kShutdownMessage, true));
        // The tray launcher also hears the messages meant for the other programs. The name is
        // passed as failure text because the loop would otherwise not tell which one was not
        // found.
        for (const char *name : {kVantorMessage, kKillMessage, kConfigMessage, kRereadConfigMessage,
                                 kCheck4UpdatesMessage, kIPMessage, kVerMessage})
            QVERIFY2(listens(tray, name, true), name);
        // The two detail windows must not answer each other's hand-over message.
        QVERIFY(!listens(adapter, kVerMessage, true));
        QVERIFY(!listens(version, kIPMessage, true));
        QVERIFY(listens(version, kCheck4UpdatesMessage, true));
        // Together with the next check this proves that the wizard listens to the reread message
        // and to nothing else.
        QCOMPARE(wizard.messages.size(), std::size_t(1));
        QVERIFY(listens(wizard, kRereadConfigMessage, true));
    }

    // Siblings are the other lock-holding programs, never the program itself and never the wizard.
    // The order is part of the check because lists are compared element by element.
    void installationSiblings_data()
    {
        QTest::addColumn<SuiteProgramId>("id");
        QTest::addColumn<QStringList>("siblings");
        QTest::addRow("tray launcher") << SuiteProgramId::Vantor << QStringList{"vantorc", "vantori", "vantorv"};
        QTest::addRow("configuration utility") << SuiteProgramId::Vantorc << QStringList{"vantor", "vantori", "vantorv"};
        QTest::addRow("adapter details") << SuiteProgramId::Vantori << QStringList{"vantor", "vantorc", "vantorv"};
        QTest::addRow("version details") << SuiteProgramId::Vantorv << QStringList{"vantor", "vantorc", "vantori"};
    }
    void installationSiblings()
    {
        QFETCH(SuiteProgramId, id);
        QFETCH(QStringList, siblings);
        QCOMPARE(fromStd(vantor::installationSiblings(suiteProgramOf(id))), siblings);
    }

    // The column present names the files that exist, and ownName is the name the program was
    // started under. Both conditions count: the own name must fit and the siblings must exist.
    void installationComplete_data()
    {
        QTest::addColumn<SuiteProgramId>("id");
        QTest::addColumn<QString>("ownName");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<bool>("complete");
        const QStringList all{"vantor", "vantorc", "vantori", "vantorv"};
        QTest::addRow("complete") << SuiteProgramId::Vantorc << "vantorc" << all << true;
        // The own name is compared without regard to letter case, so VantorV passes for vantorv.
        QTest::addRow("own name in other letter case") << SuiteProgramId::Vantorv << "VantorV" << all << true;
        QTest::addRow("wizard not needed") << SuiteProgramId::Vantor << "vantor" << all << true;
        QTest::addRow("tray launcher missing")
            << SuiteProgramId::Vantorc << "vantorc" << QStringList{"vantorc", "vantori", "vantorv"} << false;
        QTest::addRow("adapter details missing")
            << SuiteProgramId::Vantor << "vantor" << QStringList{"vantor", "vantorc", "vantorv"} << false;
        // The file vantori is not in the list, yet the result is true: a running program is proof
        // enough of its own file.
        QTest::addRow("own file need not be looked up")
            << SuiteProgramId::Vantori << "vantori" << QStringList{"vantor", "vantorc", "vantorv"} << true;
        // A renamed copy fails even though the whole suite is present. The same goes for an added
        // .exe and for a sibling's name in the next rows.
        QTest::addRow("running under another name") << SuiteProgramId::Vantor << "vantor-2.0" << all << false;
        QTest::addRow("running with the Windows name") << SuiteProgramId::Vantor << "Vantor.exe" << all << false;
        QTest::addRow("running under a sibling's name") << SuiteProgramId::Vantor << "vantorc" << all << false;
    }
    void installationComplete()
    {
        QFETCH(SuiteProgramId, id);
        QFETCH(QString, ownName);
        QFETCH(QStringList, present);
        QFETCH(bool, complete);
        const std::vector<std::string> files = toStd(present);
        const std::set<std::string> existing(files.begin(), files.end());
        // The callback answers from the set, so this rule can be tested without creating files. It
        // matches names exactly, so siblings have to be asked for in lower case as the table
        // spells them.
        QCOMPARE(vantor::installationComplete(suiteProgramOf(id), ownName.toStdString(),
                                      [&](const std::string &name) { return existing.count(name) > 0; }),
                 complete);
    }

    // The rows are grouped by program: c needs -open and at least one more argument, i needs -show
    // and exactly one more, v needs -show alone. The tray launcher and the wizard accept whatever
    // they get.
    void startArguments_data()
    {
        QTest::addColumn<SuiteProgramId>("id");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("accepted");
        using P = SuiteProgramId;
        QTest::addRow("c: -open and a file") << P::Vantorc << QStringList{"-open", "/home/a/x.vxf"} << true;
        QTest::addRow("c: -open -new_file") << P::Vantorc << QStringList{"-open", "-new_file"} << true;
        // A path with a blank arrives as two arguments when it was passed without quotes, so more
        // than two must be accepted here.
        QTest::addRow("c: -open and more") << P::Vantorc << QStringList{"-open", "/home/a/my", "file.vxf"} << true;
        QTest::addRow("c: none") << P::Vantorc << QStringList{} << false;
        QTest::addRow("c: -open alone") << P::Vantorc << QStringList{"-open"} << false;
        QTest::addRow("c: letter case counts") << P::Vantorc << QStringList{"-Open", "x"} << false;
        QTest::addRow("c: other switch") << P::Vantorc << QStringList{"-edit", "x"} << false;
        QTest::addRow("i: -show and index") << P::Vantori << QStringList{"-show", "3"} << true;
        // Only the shape is checked at this stage. Text that is no number is turned down later,
        // when handOverParameter parses it.
        QTest::addRow("i: index not checked here") << P::Vantori << QStringList{"-show", "abc"} << true;
        QTest::addRow("i: -show alone") << P::Vantori << QStringList{"-show"} << false;
        QTest::addRow("i: one too many") << P::Vantori << QStringList{"-show", "3", "4"} << false;
        QTest::addRow("i: index first") << P::Vantori << QStringList{"3", "-show"} << false;
        QTest::addRow("v: -show") << P::Vantorv << QStringList{"-show"} << true;
        QTest::addRow("v: none") << P::Vantorv << QStringList{} << false;
        QTest::addRow("v: one too many") << P::Vantorv << QStringList{"-show", "1"} << false;
        QTest::addRow("v: letter case counts") << P::Vantorv << QStringList{"-SHOW"} << false;
        QTest::addRow("tray: anything") << P::Vantor << QStringList{"-whatever"} << true;
        QTest::addRow("wizard: anything") << P::Scriptsmith << QStringList{"x", "y"} << true;
    }
    void startArguments()
    {
        QFETCH(SuiteProgramId, id);
        QFETCH(QStringList, arguments);
        QFETCH(bool, accepted);
        QCOMPARE(startArgumentsAccepted(suiteProgramOf(id), toStd(arguments)), accepted);
    }

    // Where valid is false the index column is only a filler, since the test does not read a
    // result then.
    void adapterIndex_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("index");
        QTest::addRow("plain") << "12" << true << 12;
        QTest::addRow("zero") << "0" << true << 0;
        QTest::addRow("leading zeros") << "007" << true << 7;
        QTest::addRow("plus") << "+5" << true << 5;
        // Negative numbers parse. Whether such an adapter exists is not for the parser to decide.
        QTest::addRow("minus") << "-5" << true << -5;
        QTest::addRow("largest") << "2147483647" << true << 2147483647;
        // The LL suffix gives the digits a 64-bit type before the minus is applied, because
        // 2147483648 alone does not fit an int.
        QTest::addRow("smallest") << "-2147483648" << true << int(-2147483648LL);
        // One above the largest int is refused instead of wrapping round to a negative index.
        QTest::addRow("too large") << "2147483648" << false << 0;
        QTest::addRow("empty") << "" << false << 0;
        QTest::addRow("sign alone") << "+" << false << 0;
        QTest::addRow("two signs") << "+-5" << false << 0;
        // The whole text has to be the number: blanks before it and characters after it are
        // refused, where atoi would take both.
        QTest::addRow("blank") << " 5" << false << 0;
        QTest::addRow("trailing text") << "5x" << false << 0;
        QTest::addRow("hexadecimal") << "0x10" << false << 0;
    }
    void adapterIndex()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, index);
        const auto parsed = parseAdapterIndex(text.toStdString());
        QCOMPARE(parsed.has_value(), valid);
        // An empty optional must not be dereferenced, so the value is compared only for rows that
        // expect one.
        if (valid)
            QCOMPARE(*parsed, index);
    }

    // The parameter is the number sent along with the hand-over message. No value means that there
    // is nothing valid to send, which is different from sending 0.
    void handOverParameter_data()
    {
        QTest::addColumn<SuiteProgramId>("id");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<qint64>("argument");
        using P = SuiteProgramId;
        QTest::addRow("adapter index") << P::Vantori << QStringList{"-show", "17"} << true << qint64(17);
        // The index is the second argument, and the first is not looked at. Checking for -show
        // belongs to startArgumentsAccepted.
        QTest::addRow("index with any first argument") << P::Vantori << QStringList{"x", "4"} << true << qint64(4);
        QTest::addRow("index not a number") << P::Vantori << QStringList{"-show", "eth0"} << false << qint64(0);
        QTest::addRow("index missing") << P::Vantori << QStringList{"-show"} << false << qint64(0);
        // Version details has no number to pass on, so 0 is sent, and it counts as valid even
        // without arguments.
        QTest::addRow("version details") << P::Vantorv << QStringList{} << true << qint64(0);
        // The 5 looks like an index but is ignored, because reading one is particular to adapter
        // details.
        QTest::addRow("configuration utility") << P::Vantorc << QStringList{"-open", "5"} << true << qint64(0);
    }
    void handOverParameter()
    {
        QFETCH(SuiteProgramId, id);
        QFETCH(QStringList, arguments);
        QFETCH(bool, valid);
        QFETCH(qint64, argument);
        const auto parameter = vantor::handOverParameter(suiteProgramOf(id), toStd(arguments));
        QCOMPARE(parameter.has_value(), valid);
        if (valid)
            QCOMPARE(*parameter, argument);
    }

    // These builders have to agree with the startArguments rows: what they produce must be
    // accepted by the program it is meant for.
    void startParameters()
    {
        // No path means a new file, and -new_file then takes the place of the path.
        QCOMPARE(configUtilityParameters(""), std::string("-open -new_file"));
        // Unquoted on purpose: the utility takes everything after "-open " as the
        // path, so blanks need no quotes.
        QCOMPARE(configUtilityParameters("/home/a/My Trees/x.vxf"), std::string("-open /home/a/My Trees/x.vxf"));
        QCOMPARE(adapterDetailsParameters(3), std::string("-show 3"));
        // Seven digits show that no thousands separators get in, which would make the index
        // unparsable.
        QCOMPARE(adapterDetailsParameters(1234567), std::string("-show 1234567"));
        QCOMPARE(versionDetailsParameters(), std::string("-show"));
    }

    // A usable service address is put in front of a fixed path. Anything else silently gives the
    // built-in page, so the caller always has an address to open in these cases.
    void downloadPage_data()
    {
        QTest::addColumn<QString>("serviceAddress");
        QTest::addColumn<QString>("page");
        QTest::addRow("set") << "https://downloads.example.org" << "https://downloads.example.org/freeware/Vantor.php";
        QTest::addRow("with port") << "http://127.0.0.1:8080" << "http://127.0.0.1:8080/freeware/Vantor.php";
        QTest::addRow("unset") << "" << "http://www.vantor.example/freeware/Vantor.php";
        QTest::addRow("invalid") << "javascript:alert(1)" << "http://www.vantor.example/freeware/Vantor.php";
        // An address that already has a path is refused as a whole. The path is neither cut off
        // nor extended.
        QTest::addRow("with a path") << "http://a.example/x" << "http://www.vantor.example/freeware/Vantor.php";
    }
    void downloadPage()
    {
        QFETCH(QString, serviceAddress);
        QFETCH(QString, page);
        QCOMPARE(QString::fromStdString(downloadPageAddress(serviceAddress.toStdString())), page);
    }

    // The user name is put directly in front with no separator, and an empty name leaves the
    // message name as it is.
    void userPrefix()
    {
        QCOMPARE(userPrefixed("alice", kShutdownMessage), std::string("aliceVantorShutdownMessage"));
        QCOMPARE(userPrefixed("", kShutdownMessage), std::string("VantorShutdownMessage"));
    }
};

// No application object is created, so the slots must not depend on an event loop or on windows.
QTEST_APPLESS_MAIN(TestSuitePrograms)

#include "tst_suiteprograms.moc"
