// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/TrayStartup.h"

#include "tests/support/FakeInstanceLock.h"
#include "tests/support/FakeMessageBus.h"
#include "tests/support/FakeProcessFinder.h"
#include "core/MemorySettingsStore.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace vantor;

namespace {
// Sender id given to the fake bus. run() compares it with the id on each recorded broadcast, so a
// changed value must reach both places through this constant.
constexpr qint64 kOwnHandle = 4242;
// Serves as the prefix of broadcast names and as the owner of a running vantorc. A row that passes
// kUser as owner therefore means "the editor runs for this same user", while "bob" means it runs
// for somebody else.
const QString kUser = QStringLiteral("alice");

// Argument lists name their file "FILE" (exists) or "MISSING" (does not).
QStringList expand(const QStringList &arguments, const QString &file, const QString &missing)
{
    // Data rows are built before run() creates its temporary folder, so they can only hold
    // placeholders. Anything that is neither placeholder passes unchanged: {"-open", "FILE", "x"}
    // becomes "-open", the path of the real file, "x".
    QStringList out;
    for (const QString &a : arguments)
        out << (a == QLatin1String("FILE") ? file : a == QLatin1String("MISSING") ? missing : a);
    return out;
}
} // namespace

// Drives TrayStartup::run() with fakes for settings, bus, process list and lock, and reads the
// outcome from three places: the returned TrayStartupResult, the broadcasts kept by the hub, and
// the values left in the settings store. The lock state says whether this is a first or second
// start. On a second start "Kill2ndInstance" decides between handing over to the running copy and
// replacing it. Each test slot builds its own fakes, so no state passes from one row to the next.
class TestTrayStartup : public QObject
{
    Q_OBJECT
private slots:
    // policy: -1 "Kill2ndInstance" not stored, 0 false, 1 true.
    // sent: "name:argument" per broadcast, names without the user prefix.
    void run_data()
    {
        // QFETCH looks columns up by name and needs the same type as declared here, while the rows
        // below fill them by position. A new column therefore means a new value at the same
        // position in each row.
        QTest::addColumn<int>("policy");
        QTest::addColumn<int>("lock");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("vantorcOwner");
        QTest::addColumn<bool>("runs");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QString>("lastFile");
        QTest::addColumn<QString>("fileToEdit");
        QTest::addColumn<QString>("flags"); // s started at logon, e open configuration, a announce, p lock pending

        // Kept as int to match the "lock" column; run() casts the value back to the enum.
        const int first = int(InstanceLock::State::Acquired);
        const int second = int(InstanceLock::State::HeldByOther);
        const int noLock = int(InstanceLock::State::Unavailable);
        const QStringList none;

        // The rows with a free lock store policy 1 and still expect no broadcast: the replace
        // policy has no effect when there is no other copy to replace.
        QTest::addRow("first, no arguments") << 1 << first << none << "" << true << none << "" << "" << "";
        QTest::addRow("first, -startup") << 1 << first << QStringList{"-startup"} << "" << true << none << "" << ""
                                         << "s";
        // "-startup" counts as a logon start only when it is the sole argument. With "x" behind it
        // the "s" flag is expected to be missing.
        QTest::addRow("first, -startup not alone") << 1 << first << QStringList{"-startup", "x"} << "" << true
                                                   << none << "" << "" << "";
        QTest::addRow("first, -open file") << 1 << first << QStringList{"-open", "FILE"} << "" << true << none
                                           << "FILE" << "" << "a";
        QTest::addRow("first, -edit file") << 1 << first << QStringList{"-edit", "FILE"} << "" << true << none
                                           << "FILE" << "" << "e";
        // A file that does not exist makes the start equal to one without arguments: "LastVXFFile"
        // keeps its old value and no flag is set.
        QTest::addRow("first, -open missing file") << 1 << first << QStringList{"-open", "MISSING"} << "" << true
                                                   << none << "" << "" << "";
        QTest::addRow("first, switch in other case") << 1 << first << QStringList{"-Open", "FILE"} << "" << true
                                                     << none << "" << "" << "";
        QTest::addRow("first, unknown switch") << 1 << first << QStringList{"-print", "FILE"} << "" << true << none
                                               << "" << "" << "";
        QTest::addRow("first, three arguments") << 1 << first << QStringList{"-open", "FILE", "x"} << "" << true
                                                << none << "" << "" << "";
        // Only HeldByOther makes a second start. A lock that cannot be used must not keep the
        // program from running, so this row expects the same as "first, -open file".
        QTest::addRow("no lock here counts as first") << 1 << noLock << QStringList{"-open", "FILE"} << "" << true
                                                      << none << "FILE" << "" << "a";

        // With policy 0 the new process does not run and tells the running copy what to do through
        // the message argument: 1 without a usable file, 3 for -open, 6 for -edit. For 3 and 6 the
        // path itself travels through "LastVXFFile".
        QTest::addRow("switch, no arguments") << 0 << second << none << "" << false
                                              << QStringList{"VantorMessage:1"} << "" << "" << "";
        QTest::addRow("switch, -open") << 0 << second << QStringList{"-open", "FILE"} << "" << false
                                       << QStringList{"VantorMessage:3"} << "FILE" << "" << "";
        QTest::addRow("switch, -edit") << 0 << second << QStringList{"-edit", "FILE"} << "" << false
                                       << QStringList{"VantorMessage:6"} << "FILE" << "" << "";
        // When this user's editor runs, the file goes to it instead: the path is stored in
        // "VXFFile2Edit", "LastVXFFile" stays as it was, and -open and -edit give the same
        // message.
        QTest::addRow("switch, -open, editor runs") << 0 << second << QStringList{"-open", "FILE"} << kUser << false
                                                    << QStringList{"VantorConfigMessage:1"} << "" << "FILE" << "";
        QTest::addRow("switch, -edit, editor runs") << 0 << second << QStringList{"-edit", "FILE"} << kUser << false
                                                    << QStringList{"VantorConfigMessage:1"} << "" << "FILE" << "";
        QTest::addRow("switch, editor of another user") << 0 << second << QStringList{"-open", "FILE"} << "bob"
                                                        << false << QStringList{"VantorMessage:3"} << "FILE" << ""
                                                        << "";
        QTest::addRow("switch, -open missing file") << 0 << second << QStringList{"-open", "MISSING"} << "" << false
                                                    << QStringList{"VantorMessage:1"} << "" << "" << "";
        // An unknown switch followed by an existing file sends nothing at all, unlike -open with a
        // missing file, which still sends argument 1. The process ends in both cases.
        QTest::addRow("switch, unknown switch with file") << 0 << second << QStringList{"-print", "FILE"} << ""
                                                          << false << none << "" << "" << "";
        // On this path arguments behind the file are ignored and -open still works. On a first
        // start the same three arguments make the switch count for nothing, see "first, three
        // arguments".
        QTest::addRow("switch, arguments after the file") << 0 << second << QStringList{"-open", "FILE", "x"} << ""
                                                          << false << QStringList{"VantorMessage:3"} << "FILE" << ""
                                                          << "";

        // A missing "Kill2ndInstance" acts like 1: the new process asks the other copy to quit,
        // runs itself, and reports the lock as pending because the other copy held it at the
        // check.
        QTest::addRow("replace by default") << -1 << second << none << "" << true
                                            << QStringList{"VantorKillMessage:0"} << "" << "" << "p";
        QTest::addRow("replace, -open") << 1 << second << QStringList{"-open", "FILE"} << "" << true
                                        << QStringList{"VantorKillMessage:0"} << "FILE" << "" << "ap";
        QTest::addRow("replace, -edit") << 1 << second << QStringList{"-edit", "FILE"} << "" << true
                                        << QStringList{"VantorKillMessage:0"} << "FILE" << "" << "ep";
        // The broadcasts are compared in order, so the kill message has to go out before the one
        // to the editor. The "e" flag is absent because the running editor already gets the file.
        QTest::addRow("replace, -edit, editor runs")
            << 1 << second << QStringList{"-edit", "FILE"} << kUser << true
            << QStringList{"VantorKillMessage:0", "VantorConfigMessage:1"} << "" << "FILE" << "p";
        QTest::addRow("replace, -startup is no first start") << 1 << second << QStringList{"-startup"} << "" << true
                                                             << QStringList{"VantorKillMessage:0"} << "" << ""
                                                             << "p";
    }
    void run()
    {
        QFETCH(int, policy);
        QFETCH(int, lock);
        QFETCH(QStringList, arguments);
        QFETCH(QString, vantorcOwner);
        QFETCH(bool, runs);
        QFETCH(QStringList, sent);
        QFETCH(QString, lastFile);
        QFETCH(QString, fileToEdit);
        QFETCH(QString, flags);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The space in the name makes the path comparisons below fail if a path were split at
        // blanks on its way through the settings.
        const QString file = dir.filePath(QStringLiteral("My Tree.vxf"));
        const QString missing = dir.filePath(QStringLiteral("gone.vxf"));
        {
            // The block closes the file before the start-up code looks for it. It stays empty,
            // since only its existence is tested.
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }

        MemorySettingsStore settings;
        // A known earlier value lets the checks tell "left alone" from "cleared" or "overwritten".
        settings.putString("LastVXFFile", "/old/tree.vxf");
        // For -1 the key must stay absent. Without this test the cast would store 4294967295, a
        // value that is present and not zero, and the default would go untested.
        if (policy >= 0)
            settings.putDword("Kill2ndInstance", std::uint32_t(policy));
        FakeMessageHub hub;
        FakeMessageBus bus(hub, kUser, kOwnHandle);
        FakeProcessFinder processes;
        if (!vantorcOwner.isEmpty())
            processes.addProcess(QStringLiteral("vantorc"), vantorcOwner);
        FakeInstanceLock instanceLock(static_cast<InstanceLock::State>(lock));

        // The file test is passed in as a function; isFile() makes a folder of the same name count
        // as missing.
        TrayStartup startup(settings, bus, processes, instanceLock,
                            [](const QString &path) { return QFileInfo(path).isFile(); });
        const TrayStartupResult result = startup.run(expand(arguments, file, missing));

        QCOMPARE(result.run, runs);
        QStringList actual;
        for (const FakeMessageHub::Sent &m : hub.sent()) {
            QVERIFY2(m.name.startsWith(kUser), qPrintable(m.name));
            // The running copy acts on it; this process, hearing it too, does not.
            QCOMPARE(m.senderId, kOwnHandle);
            // Strips the user prefix and appends the argument: "aliceVantorMessage" with argument
            // 3 becomes "VantorMessage:3", the form used in the rows.
            actual << m.name.mid(kUser.size()) + u':' + QString::number(m.argument);
        }
        QCOMPARE(actual, sent);

        const QString expectedLast = lastFile == QLatin1String("FILE") ? file : QStringLiteral("/old/tree.vxf");
        QCOMPARE(QString::fromStdString(settings.stringValue("LastVXFFile")), expectedLast);
        QCOMPARE(QString::fromStdString(settings.stringValue("VXFFile2Edit")),
                 fileToEdit == QLatin1String("FILE") ? file : QString());

        // Each flag is compared both ways: a letter in the row expects true, and a letter left out
        // expects false. "ep" thus also asserts that neither s nor a is set.
        QCOMPARE(result.startedAtLogon, flags.contains(u's'));
        QCOMPARE(result.openConfigurationAfterStart, flags.contains(u'e'));
        QCOMPARE(result.announceNextLoad, flags.contains(u'a'));
        QCOMPARE(result.lockPending, flags.contains(u'p'));
        QCOMPARE(result.secondStart, lock == int(InstanceLock::State::HeldByOther));
    }

    // "-run": a first start runs the node itself; a second start always
    // hands it over, whatever "Kill2ndInstance" says, after the requests
    // that wait already.
    void runByName_data()
    {
        QTest::addColumn<int>("policy");
        QTest::addColumn<bool>("secondStart");
        QTest::addColumn<QStringList>("arguments");
        // QByteArray columns need an explicit QByteArray() in the rows, because a plain string
        // literal is streamed into test data as a QString.
        QTest::addColumn<QByteArray>("waiting"); // "RunNodePaths" before
        QTest::addColumn<bool>("runs");
        QTest::addColumn<QString>("runPath");
        QTest::addColumn<QByteArray>("requests"); // "RunNodePaths" after
        const QStringList run{QStringLiteral("-run"), QStringLiteral("\\Lab servers\\web01")};
        QTest::addRow("first start runs it") << 1 << false << run << QByteArray() << true
                                             << "\\Lab servers\\web01" << QByteArray();
        // A request is one line with a tab before the node path. No file was named here, so the
        // text before the tab is empty.
        QTest::addRow("second start, replace policy") << 1 << true << run << QByteArray() << false
                                                      << "\\Lab servers\\web01" << QByteArray("\t\\Lab servers\\web01");
        QTest::addRow("second start, switch policy") << 0 << true << run << QByteArray() << false
                                                     << "\\Lab servers\\web01" << QByteArray("\t\\Lab servers\\web01");
        // A new request is appended behind a line break of CR and LF. The one already waiting must
        // survive, or the running copy would lose it.
        QTest::addRow("after a waiting request")
            << 1 << true << run << QByteArray("/t/a.vxf\t/A") << false << "\\Lab servers\\web01"
            << QByteArray("/t/a.vxf\t/A\r\n\t\\Lab servers\\web01");
        // Falls back to an ordinary second start: under policy 1 the process runs, and no request
        // is stored.
        QTest::addRow("-run without a path is no -run")
            << 1 << true << QStringList{QStringLiteral("-run")} << QByteArray() << true << "" << QByteArray();
    }
    void runByName()
    {
        QFETCH(int, policy);
        QFETCH(bool, secondStart);
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, waiting);
        QFETCH(bool, runs);
        QFETCH(QString, runPath);
        QFETCH(QByteArray, requests);
        MemorySettingsStore settings;
        settings.putDword("Kill2ndInstance", std::uint32_t(policy));
        if (!waiting.isEmpty())
            settings.putString("RunNodePaths", waiting.toStdString());
        FakeMessageHub hub;
        FakeMessageBus bus(hub, kUser, kOwnHandle);
        FakeProcessFinder processes;
        FakeInstanceLock lock(secondStart ? InstanceLock::State::HeldByOther : InstanceLock::State::Acquired);
        TrayStartup startup(settings, bus, processes, lock, [](const QString &) { return false; });
        const TrayStartupResult result = startup.run(arguments);
        QCOMPARE(result.run, runs);
        QCOMPARE(result.runPath, runPath);
        QCOMPARE(QByteArray::fromStdString(settings.stringValue("RunNodePaths")), requests);
        const bool handedOver = !runs;
        // The last row is the reason for "secondStart" here: that process runs, yet it has sent
        // one message to the copy it replaces. Only for a hand-over is the argument checked, which
        // must be 8.
        QCOMPARE(hub.sent().size(), handedOver || secondStart ? 1 : 0);
        if (handedOver)
            QCOMPARE(hub.sent().front().argument, qint64(8));
    }

    // The start-up code listens for its three messages before anything else
    // can arrive.
    void registersStartupMessages()
    {
        MemorySettingsStore settings;
        FakeMessageHub hub;
        FakeMessageBus bus(hub, kUser, kOwnHandle);
        FakeProcessFinder processes;
        FakeInstanceLock lock;
        TrayStartup startup(settings, bus, processes, lock, [](const QString &) { return false; });
        QVERIFY(startup.run({}).run);
        for (const char *name : {"VantorMessage", "VantorKillMessage", "VantorConfigMessage"})
            QVERIFY2(bus.isRegistered(kUser + QLatin1String(name)), name);
        // The test never takes the lock itself, so run() has to have done it and still hold it
        // after returning.
        QVERIFY(lock.held());
    }
};

// Provides a QCoreApplication only, so the test needs no display. The .moc include below is
// required because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestTrayStartup)
#include "tst_traystartup.moc"
