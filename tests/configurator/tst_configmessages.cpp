// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration utility's messages on a real session bus (the test runs
// itself inside dbus-run-session): coming to the front, opening the file the
// tray launcher hands over, and closing on the shutdown messages.
#include "tests/support/FileNameTable.h"
#include "tests/support/PrivateSessionBus.h"

#include "tests/configurator/ShellRig.h"

#include "core/TreeFile.h"
#include "platform/linux/DBusMessageBus.h"
#include "tests/support/FakeInstanceLock.h"
#include "tests/support/FakeMessageBus.h"
#include "tests/support/FakeProcessFinder.h"
#include "tests/support/FileBytes.h"
#include "tray/TrayStartup.h"
#include "tests/support/TreeFileBuilder.h"

#include <QDBusConnection>
#include <QSignalSpy>
#include <QtTest>

using namespace vantor;
using namespace vantor::test;
using vantor::testsupport::treeFileBytes;
using B = DialogButton;

namespace {

// The receiving shell on the session bus, and a second connection that
// stands for the other programs of the suite.
struct BusRig {
    // Both ends speak for the user alice but use separate connections, so what they exchange
    // really crosses the bus.
    BusRig()
        : bus(QStringLiteral("alice"))
        , rig(bus)
        , otherConnection(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("other")))
        , other(QStringLiteral("alice"), otherConnection)
    {
        // Only the reread message is registered here. It shows up in heard under its full name,
        // with the user in front: "aliceVantorRereadConfigMessage".
        other.registerUserMessage(QString::fromLatin1(kRereadConfigMessage));
        QObject::connect(&other, &MessageBus::received, &other,
                         [this](const QString &name, qint64, qint64) { heard << name; });
    }
    // Qt keeps connections by name for the whole process. Without this, the next BusRig would be
    // given the old "other" connection instead of a new one.
    ~BusRig() { QDBusConnection::disconnectFromBus(QStringLiteral("other")); }

    // Sends and lets it arrive (the bus answers in order, so a message the
    // sender sends to itself after it has reached the receiver).
    void send(const QString &name, qint64 senderId, qint64 argument)
    {
        other.broadcast(name, senderId, argument);
    }

    // Must stay above rig, which holds a reference to it.
    DBusMessageBus bus;
    ShellRig rig;
    // Must stay above other, whose constructor takes it.
    QDBusConnection otherConnection;
    DBusMessageBus other;
    QStringList heard;
};

} // namespace

// Each test function below builds its own BusRig and thereby starts with empty settings, a new
// folder and a new shell. The argument of the config message selects the action: 0 only asks for
// the front, 1 also opens the file named in "VXFFile2Edit".
class TestConfigMessages : public QObject
{
    Q_OBJECT

private slots:
    // When this check fails, Qt Test skips the test functions, so a missing bus shows as one clear
    // failure and not as a row of timeouts.
    void initTestCase() { QVERIFY(QDBusConnection::sessionBus().isConnected()); }

    void configMessageBringsToFront()
    {
        BusRig r;
        ConfigurationShell &shell = r.rig.start();
        QSignalSpy front(&shell, &ConfigurationShell::bringToFrontRequested);
        r.send(QStringLiteral("aliceVantorConfigMessage"), 0, 0);
        QTRY_COMPARE(front.count(), 1);
        // Another user's message and an unknown argument do nothing.
        r.send(QStringLiteral("bobVantorConfigMessage"), 0, 0);
        r.send(QStringLiteral("aliceVantorConfigMessage"), 0, 5);
        // A valid message sent last marks the end of the sequence. Once it has raised the count
        // from 1 to 2, the two before it have been handled, and a count of 2 means that neither
        // added anything.
        r.send(QStringLiteral("aliceVantorConfigMessage"), 0, 0);
        QTRY_COMPARE(front.count(), 2);
        // Leaves time for a surplus signal to turn up, which the wait above would miss because it
        // stops as soon as it sees 2.
        QTest::qWait(50);
        QCOMPARE(front.count(), 2);
        QVERIFY(r.rig.dialogs.shown().isEmpty());
    }

    void configMessageOpensTheHandedOverFile()
    {
        BusRig r;
        const QString file = r.rig.path("handed.vxf");
        QVERIFY(writeFile(file, treeFileBytes({{1, "web01"}, {2, "db01"}})));
        ConfigurationShell &shell = r.rig.start();
        // Written after the start but before the message, so the shell can only learn of the file
        // by reading the setting when the message arrives.
        r.rig.settings.writeString("VXFFile2Edit", file.toStdString());
        QSignalSpy front(&shell, &ConfigurationShell::bringToFrontRequested);
        r.send(QStringLiteral("aliceVantorConfigMessage"), 0, 1);
        QTRY_COMPARE(treeNames(shell.tree()), (QStringList{"web01", "db01"}));
        QCOMPARE(front.count(), 1);
        QCOMPARE(shell.currentFile(), file);
        QCOMPARE(shell.recentFiles().files(), QStringList{file});
        std::string last;
        r.rig.settings.readString("LastVXFFile", last);
        // The reply has to travel back over the bus to the second connection, so it is waited for,
        // unlike the shell's own state above.
        QCOMPARE(QString::fromStdString(last), file);
        // The tray launcher is told to reread.
        QTRY_VERIFY(r.heard.contains(QStringLiteral("aliceVantorRereadConfigMessage")));
        QVERIFY(!shell.isFileModified());
    }

    // "vantor -edit FILE" while vantorc runs: the tray launcher's start hands
    // the file over through "VXFFile2Edit", whatever its name holds.
    void trayHandsOverFilesOfAnyName_data()
    {
        QTest::addColumn<QString>("name");
        // The row name goes through "%s" because addRow() takes a printf format, and a percent
        // sign in the name would otherwise be read as a conversion.
        for (const testsupport::AwkwardName &n : testsupport::awkwardNames())
            QTest::addRow("%s", n.row) << n.folder + u'/' + n.file;
    }
    void trayHandsOverFilesOfAnyName()
    {
        QFETCH(QString, name);
        BusRig r;
        const QString file = r.rig.path(name);
        // The name includes a folder, which the rig's empty temporary folder does not have yet.
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        QVERIFY(writeFile(file, treeFileBytes({{1, "web01"}})));
        ConfigurationShell &shell = r.rig.start();

        FakeProcessFinder processes;
        // A running vantorc of the same user and a lock held by another instance make up the
        // situation in which the second start hands its file over.
        processes.addProcess(QStringLiteral("vantorc"), QStringLiteral("alice"));
        FakeInstanceLock lock(InstanceLock::State::HeldByOther);
        FakeMessageHub hub;
        FakeMessageBus trayBus(hub, QStringLiteral("alice"), 4242);
        // Uses the receiving shell's settings, so the file name stored by the tray side is the one
        // the shell reads. Its messages go to the fake hub, which only records them.
        TrayStartup second(r.rig.settings, trayBus, processes, lock,
                           [](const QString &path) { return QFileInfo(path).isFile(); });
        second.run({QStringLiteral("-edit"), file});
        // What it sent travels over the session bus, as from another process.
        for (const FakeMessageHub::Sent &m : hub.sent())
            r.send(m.name, 0, m.argument);
        QTRY_COMPARE(shell.currentFile(), file);
        QCOMPARE(treeNames(shell.tree()), QStringList{"web01"});
        QCOMPARE(shell.caption(), QStringLiteral("Vantor Configuration - [") + QFileInfo(file).fileName() + u']');
        QCOMPARE(shell.recentFiles().files(), QStringList{file});
        QVERIFY(r.rig.dialogs.messages().isEmpty());
    }

    void aFileThatCannotBeLoadedIsStillNamed()
    {
        BusRig r;
        ConfigurationShell &shell = r.rig.start();
        // Only the path is made; no file is written there.
        const QString missing = r.rig.path("missing.vxf");
        r.rig.settings.writeString("VXFFile2Edit", missing.toStdString());
        r.send(QStringLiteral("aliceVantorConfigMessage"), 0, 1);
        QTRY_COMPARE(r.rig.dialogs.messages().size(), 1);
        QCOMPARE(r.rig.dialogs.messages().front().text, "The file '" + missing.toStdString() + "' does not exist.");
        std::string last;
        r.rig.settings.readString("LastVXFFile", last);
        // The setting takes the new name even though loading failed, while the tree stays empty.
        QCOMPARE(QString::fromStdString(last), missing);
        QVERIFY(shell.tree().empty());
    }

    void cancellingTheSaveQuestionKeepsTheTree()
    {
        BusRig r;
        const QString file = r.rig.path("handed.vxf");
        QVERIFY(writeFile(file, treeFileBytes({{1, "web01"}})));
        ConfigurationShell &shell = r.rig.start();
        NodeRecord mine;
        mine.name = "mine";
        // No file was loaded at the start, so this is the only node, and the question below calls
        // the unsaved tree Noname.VXF.
        shell.tree().addChild(shell.tree().top(), mine);
        shell.setFileModified(true);
        r.rig.settings.writeString("VXFFile2Edit", file.toStdString());
        // Queued before the message is sent, because the question comes up while the shell handles
        // it.
        r.rig.dialogs.answerMessage(B::Cancel);
        r.send(QStringLiteral("aliceVantorConfigMessage"), 0, 1);
        QTRY_COMPARE(r.rig.dialogs.messages().size(), 1);
        QCOMPARE(r.rig.dialogs.messages().front().text,
                 std::string("Do you want to save the changes made to Noname.VXF?"));
        QCOMPARE(treeNames(shell.tree()), QStringList{"mine"});
        QVERIFY(shell.isFileModified());
    }

    // closes and fronts count what the shutdown message alone must cause. The front request that
    // the test adds at the end is not included.
    void shutdown_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ownHandle");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<int>("closes");
        QTest::addColumn<int>("fronts");
        QTest::addRow("per-user, from the tray launcher") << "aliceVantorShutdownMessage" << false << false << 1 << 0;
        QTest::addRow("plain") << "VantorShutdownMessage" << false << false << 1 << 0;
        QTest::addRow("unsaved work comes to the front first")
            << "aliceVantorShutdownMessage" << false << true << 1 << 1;
        // The sender id is the shell's own handle, which is how a window tells its own broadcast
        // from one sent by another program. The name alone would match the first row.
        QTest::addRow("sent by this window itself") << "aliceVantorShutdownMessage" << true << false << 0 << 0;
        QTest::addRow("another user's") << "bobVantorShutdownMessage" << false << false << 0 << 0;
    }
    void shutdown()
    {
        QFETCH(QString, name);
        QFETCH(bool, ownHandle);
        QFETCH(bool, modified);
        QFETCH(int, closes);
        QFETCH(int, fronts);
        BusRig r;
        ConfigurationShell &shell = r.rig.start();
        shell.setFileModified(modified);
        // The spies only record the requests. Nothing here acts on closeRequested, so the shell
        // lives on and can answer the message that follows.
        QSignalSpy close(&shell, &ConfigurationShell::closeRequested);
        QSignalSpy front(&shell, &ConfigurationShell::bringToFrontRequested);
        r.send(name, ownHandle ? r.bus.ownHandle() : 4242, 0);
        // A front message after it shows that it has been handled.
        r.send(QStringLiteral("aliceVantorConfigMessage"), 0, 0);
        // The added message accounts for the 1: with unsaved work the count must reach 1 + 1 = 2,
        // in the other rows 0 + 1 = 1. By then the shutdown message has been dealt with, so the
        // close count needs no wait, even where it must be 0.
        QTRY_COMPARE(front.count(), fronts + 1);
        QCOMPARE(close.count(), closes);
    }
};

// Written out in place of QTEST_MAIN because the move to the private bus has to come before the
// application object and before the first use of sessionBus(), whose connection Qt keeps for the
// life of the process.
int main(int argc, char **argv)
{
    vantor::test::ReexecOnPrivateSessionBus(argc, argv);
    QApplication app(argc, argv);
    TestConfigMessages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_configmessages.moc"
