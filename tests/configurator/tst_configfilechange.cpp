// SPDX-License-Identifier: GPL-3.0-or-later
// A tree file changed by another program while the configuration utility has
// it open: Save and AutoSave ask before writing over it, a change seen while
// nothing is pending offers to reload, and the utility's own saves and a
// mere touch ask nothing. The other program is the wizard's own saver.
#include "tests/configurator/ShellRig.h"
#include "core/LocalTime.h"
#include "core/TreeFile.h"
#include "core/WizardScript.h"
#include "tests/support/FakeMessageBus.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TreeFileBuilder.h"
#include "wizard/ConnectionSaver.h"

#include <QtTest>

#include <utime.h>

using namespace vantor;
using namespace vantor::test;
using vantor::testsupport::treeFileBytes;
using B = DialogButton;

Q_DECLARE_METATYPE(vantor::DialogButton)

namespace {

NodeRecord named(const std::string &name)
{
    NodeRecord r;
    r.name = name;
    return r;
}

struct Fixture {
    Fixture() : bus(hub, QStringLiteral("alice"), 100), rig(bus)
    {
        file = rig.path(QStringLiteral("lab.vxf"));
        writeFile(file, treeFileBytes({{1, "web01"}}));
        rig.settings.writeString("LastVXFFile", file.toStdString());
    }

    // The wizard adds "New box" to the file, as it does from its last page.
    void wizardAdds()
    {
        FakeMessageHub otherHub;
        FakeMessageBus otherBus(otherHub, QStringLiteral("alice"), 200);
        MemorySettingsStore otherSettings;
        ConnectionSaver saver(otherSettings, otherBus);
        const NodeRecord record = wizardNodeRecord("New box", "connect 'box'\r\n", LocalTime{});
        QCOMPARE(int(saver.save(file, record, false).outcome), int(ConnectionSaver::Outcome::Saved));
    }

    FakeMessageHub hub;
    FakeMessageBus bus;
    ShellRig rig;
    QString file;
};

const std::string kChangedQuestion = "The file '" + std::string("lab.vxf") + "' was changed by another program since "
                                     "it was opened here.\rReload it and lose the changes made here, or save over "
                                     "the other program's changes?";

} // namespace

class TestConfigFileChange : public QObject
{
    Q_OBJECT

private slots:
    void saveAsksWhenAnotherProgramWroteTheFile_data()
    {
        QTest::addColumn<DialogButton>("answer");
        QTest::addColumn<QStringList>("onDisk");
        QTest::addColumn<QStringList>("inTree");
        QTest::addColumn<bool>("modified");
        // Reload: the wizard's node is there, the edit made here is dropped by choice.
        QTest::newRow("reload") << B::Yes << QStringList{"web01", "New box"} << QStringList{"web01", "New box"} << false;
        // Save over it: the user chose to drop the wizard's node.
        QTest::newRow("save over it") << B::No << QStringList{"web01", "db01"} << QStringList{"web01", "db01"} << false;
        // Cancel: nothing written, the edit still pending.
        QTest::newRow("cancel") << B::Cancel << QStringList{"web01", "New box"} << QStringList{"web01", "db01"} << true;
        QTest::newRow("closed") << B::None << QStringList{"web01", "New box"} << QStringList{"web01", "db01"} << true;
    }
    void saveAsksWhenAnotherProgramWroteTheFile()
    {
        QFETCH(DialogButton, answer);
        QFETCH(QStringList, onDisk);
        QFETCH(QStringList, inTree);
        QFETCH(bool, modified);
        Fixture f;
        ConfigurationShell &shell = f.rig.start();
        shell.tree().addChild(shell.tree().top(), named("db01"));
        shell.setFileModified(true);
        f.wizardAdds();

        f.rig.dialogs.answerMessage(answer == B::None ? B::Cancel : answer);
        shell.save();
        QCOMPARE(f.rig.dialogs.messages().size(), 1);
        const MessageRequest asked = f.rig.dialogs.messages().front();
        QCOMPARE(asked.text.text(), QString::fromStdString(kChangedQuestion));
        QCOMPARE(asked.icon, MessageIcon::Warning);
        QCOMPARE(asked.buttons, (std::vector<DialogButton>{B::Yes, B::No, B::Cancel}));
        QCOMPARE(asked.buttonCaptions, (std::vector<std::string>{"&Reload", "&Save over it"}));
        QCOMPARE(asked.defaultButton, B::Cancel);
        QCOMPARE(storedNames(f.file), onDisk);
        QCOMPARE(treeNames(shell.tree()), inTree);
        QCOMPARE(shell.isFileModified(), modified);

        // Once answered, the next save of the same state asks no more.
        if (answer == B::No) {
            shell.tree().addChild(shell.tree().top(), named("db02"));
            shell.setFileModified(true);
            shell.save();
            QCOMPARE(f.rig.dialogs.messages().size(), 1);
            QCOMPARE(storedNames(f.file), (QStringList{"web01", "db01", "db02"}));
        }
    }

    // Saving on close without prompting never writes over the change silently.
    void autoSaveAsksToo()
    {
        Fixture f;
        f.rig.settings.writeDword("AutoSave", 1);
        f.rig.processes.addProcess(QStringLiteral("vantor"), QStringLiteral("alice"));
        ConfigurationShell &shell = f.rig.start();
        shell.tree().addChild(shell.tree().top(), named("db01"));
        shell.setFileModified(true);
        f.wizardAdds();
        f.rig.dialogs.answerMessage(B::Cancel);
        QVERIFY(!shell.closeQuery());
        QCOMPARE(f.rig.dialogs.messages().size(), 1);
        QCOMPARE(f.rig.dialogs.messages().front().text.text(), QString::fromStdString(kChangedQuestion));
        QCOMPARE(storedNames(f.file), (QStringList{"web01", "New box"}));
    }

    // A touch, or another program writing the very same bytes, is no change.
    void sameBytesAreNoChange()
    {
        Fixture f;
        ConfigurationShell &shell = f.rig.start();
        const QByteArray before = slurp(f.file);
        QVERIFY(writeFile(f.file, before));
        struct utimbuf later = {time(nullptr) + 120, time(nullptr) + 120};
        QCOMPARE(utime(QFile::encodeName(f.file).constData(), &later), 0);
        shell.tree().addChild(shell.tree().top(), named("db01"));
        shell.setFileModified(true);
        shell.save();
        QVERIFY(f.rig.dialogs.messages().empty());
        QCOMPARE(storedNames(f.file), (QStringList{"web01", "db01"}));
    }

    // With nothing pending, a change on disk offers to reload; the
    // utility's own saves offer nothing.
    void aChangeOffersToReload()
    {
        Fixture f;
        ConfigurationShell &shell = f.rig.start();
        shell.tree().addChild(shell.tree().top(), named("db01"));
        shell.setFileModified(true);
        shell.save();
        QTest::qWait(800);
        QVERIFY(f.rig.dialogs.messages().empty());

        f.rig.dialogs.answerMessage(B::Yes);
        f.wizardAdds();
        QTRY_COMPARE_WITH_TIMEOUT(f.rig.dialogs.messages().size(), 1u, 5000);
        const MessageRequest asked = f.rig.dialogs.messages().front();
        QCOMPARE(asked.text.text(), QStringLiteral("The file 'lab.vxf' was changed by another program.\rDo you want to reload it?"));
        QCOMPARE(asked.buttons, (std::vector<DialogButton>{B::Yes, B::No}));
        QCOMPARE(treeNames(shell.tree()), (QStringList{"web01", "db01", "New box"}));

        // No: the utility keeps its tree and asks again only at the next change.
        f.rig.dialogs.answerMessage(B::No);
        f.wizardAdds();
        QTRY_COMPARE_WITH_TIMEOUT(f.rig.dialogs.messages().size(), 2u, 5000);
        QCOMPARE(treeNames(shell.tree()), (QStringList{"web01", "db01", "New box"}));
        QTest::qWait(800);
        QCOMPARE(f.rig.dialogs.messages().size(), 2u);
        // Save then writes without asking: the user has seen the change.
        shell.setFileModified(true);
        shell.save();
        QCOMPARE(f.rig.dialogs.messages().size(), 2u);
    }

    // While edits are pending, the change is asked about at Save only.
    void pendingEditsWaitForSave()
    {
        Fixture f;
        ConfigurationShell &shell = f.rig.start();
        shell.tree().addChild(shell.tree().top(), named("db01"));
        shell.setFileModified(true);
        f.wizardAdds();
        QTest::qWait(800);
        QVERIFY(f.rig.dialogs.messages().empty());
    }
};

QTEST_MAIN(TestConfigFileChange)
#include "tst_configfilechange.moc"
