// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration utility's shell without its window: the caption, the
// prompts that protect unsaved work, the File commands on real files, recent
// files, closing, the command-state rules, the stored window placement and
// the start-up refusals.
#include "tests/configurator/ShellRig.h"

#include "configurator/CommandStates.h"
#include "configurator/MainWindow.h"
#include "configurator/RecentFiles.h"
#include "configurator/WindowPlacement.h"
#include "core/TreeFile.h"
#include "tests/support/FileNameTable.h"
#include "tests/support/FakeInstanceLock.h"
#include "tests/support/FakeMessageBus.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TreeFileBuilder.h"

#include <QFile>

#include <map>
#include <QSignalSpy>
#include <QtTest>

using namespace vantor;
using namespace vantor::test;
using vantor::testsupport::storedRecord;
using vantor::testsupport::treeFileBytes;
using B = DialogButton;

// Tests ConfigurationShell through ShellRig, whose dialogs, node pages and message bus are doubles
// that record what they are asked, while the tree files are real files in the rig's folder. A test
// usually writes settings and files, calls rig.start(), which loads them, queues the dialog
// answers and then calls the shell. It compares the tree, the modified marks, the questions asked
// and the contents on disk. Answers must be queued before the call that asks for them. Rules
// without state, such as computeCommandStates(), are called directly with facts made up for each
// row.
Q_DECLARE_METATYPE(vantor::RefreshFacts)
Q_DECLARE_METATYPE(vantor::FocusTarget)
Q_DECLARE_METATYPE(vantor::DialogButton)

namespace {

// The two blanks before the name and the one before the question mark belong to the expected text,
// since the tests compare it character for character.
const std::string kApplyWeb01 = "Do you want to apply the changes made to  'web01' ?";
const std::string kSaveNoname = "Do you want to save the changes made to Noname.VXF?";

// Collects message boxes in the order they were shown and leaves out file dialogs. The text is
// taken as Windows-1252, so tests with names from other scripts compare the Unicode text instead.
std::vector<std::string> texts(const ScriptedDialogService &dialogs)
{
    std::vector<std::string> out;
    for (const MessageRequest &m : dialogs.messages())
        out.push_back(m.text.windows1252());
    return out;
}

// The macro goes into the record as given, without encodeField(). Left out, it gives a node with a
// blank macro.
NodeRecord named(const std::string &name, const std::string &macro = {})
{
    NodeRecord r;
    r.name = name;
    r.macro = macro;
    return r;
}

// A shell on the fake bus.
struct Fixture {
    // The rig is built here but not started. Tests first write settings such as LastVXFFile and
    // create the files they name, because start() acts on them. The members are declared in the
    // order in which they depend on each other.
    Fixture() : bus(hub, QStringLiteral("alice"), 100), rig(bus) {}
    FakeMessageHub hub;
    FakeMessageBus bus;
    ShellRig rig;
};

// One node of level focused and selected, the tree has the focus.
RefreshFacts oneFocusedInTheTree(int level)
{
    // treeHasFocus and focusTarget describe the same focus and are set together. A row that moves
    // the focus elsewhere has to change both, or its facts contradict each other.
    RefreshFacts f;
    f.treeHasFocus = true;
    f.focusTarget = FocusTarget::Tree;
    f.hasFocusedNode = true;
    f.focusedLevel = level;
    f.selectedCount = 1;
    return f;
}

// A second-level node that can run, focused in the tree: it and an ancestor
// have macros, Tera Term is there.
RefreshFacts runnableInTheTree()
{
    // Level 2 matters: a first-level node can run but has no branch to run, which other rows check
    // by changing the level.
    RefreshFacts f = oneFocusedInTheTree(2);
    f.ancestorHasMacro = true;
    f.macroBlank = false;
    f.teraTermUsable = true;
    return f;
}

// The names of the states that are on, in table order, space-separated.
template <std::size_t N>
QString namesOfTheOn(const std::pair<const char *, bool> (&states)[N])
{
    // Turns a table of flags into one string, so a failed comparison shows the names that differ.
    // With run on, copy off and cut on, the result is "run cut". The expected strings must
    // therefore keep the order of the table and use single blanks.
    QStringList on;
    for (const auto &[name, state] : states) {
        if (state)
            on << QString::fromLatin1(name);
    }
    return on.join(QLatin1Char(' '));
}

} // namespace

// Qt Test calls the private slots as tests. A slot ending in _data fills the table for its
// namesake, which then runs once per row. Each test that needs a shell builds its own Fixture, so
// no state passes from one test to the next.
class TestConfigShell : public QObject
{
    Q_OBJECT

private slots:
    // --- Caption --------------------------------------------------------------
    void captionRule_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QString>("caption");
        // The asterisk for unsaved changes stands directly after the file name, inside the
        // brackets.
        QTest::addRow("new tree") << "Noname.VXF" << false << "Vantor Configuration - [Noname.VXF]";
        QTest::addRow("new tree changed") << "Noname.VXF" << true << "Vantor Configuration - [Noname.VXF*]";
        QTest::addRow("named file changed") << "lab.vxf" << true << "Vantor Configuration - [lab.vxf*]";
    }
    void captionRule()
    {
        QFETCH(QString, label);
        QFETCH(bool, modified);
        QFETCH(QString, caption);
        QCOMPARE(ConfigurationShell::captionFor(label, modified), caption);
    }

    void captionFollowsTheFileAndTheMark()
    {
        Fixture f;
        ConfigurationShell &shell = f.rig.start();
        // The spy is attached after start(), and the check below takes the last signal, so the
        // number of caption changes in between does not matter.
        QSignalSpy captions(&shell, &ConfigurationShell::captionChanged);
        QCOMPARE(shell.caption(), QStringLiteral("Vantor Configuration - [Noname.VXF]"));
        shell.tree().addChild(shell.tree().top(), named("web01"));
        shell.setFileModified(true);
        QCOMPARE(captions.last().at(0).toString(), QStringLiteral("Vantor Configuration - [Noname.VXF*]"));
        // Queued before saveAs(), which asks for the name during the call. A successful save both
        // gives the caption its new name and removes the asterisk.
        f.rig.dialogs.answerFile(f.rig.path("lab.vxf"));
        shell.saveAs();
        QCOMPARE(shell.caption(), QStringLiteral("Vantor Configuration - [lab.vxf]"));
        QVERIFY(!shell.isFileModified());
    }

    // --- AskToKeepChanges and ClearTreeIfAllowed -----------------------------------
    void askToKeepChanges_data()
    {
        // The first two columns set the marks and answers is the queue of replies. The others are
        // expectations: the questions in order, the returned button, the number of Apply calls and
        // the node mark afterwards.
        QTest::addColumn<bool>("nodeModified");
        QTest::addColumn<bool>("fileModified");
        QTest::addColumn<QList<DialogButton>>("answers");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<DialogButton>("result");
        QTest::addColumn<int>("applied");
        QTest::addColumn<bool>("nodeModifiedAfter");
        const QString apply = QString::fromStdString(kApplyWeb01);
        const QString save = QString::fromStdString(kSaveNoname);
        // With nothing to keep, the result is No without a question, the same value as when the
        // user declines to save.
        QTest::addRow("nothing changed") << false << false << QList<B>{} << QStringList{} << B::No << 0 << false;
        QTest::addRow("file changed, save") << false << true << QList<B>{B::Yes} << QStringList{save} << B::Yes << 0
                                            << false;
        QTest::addRow("file changed, cancel") << false << true << QList<B>{B::Cancel} << QStringList{save}
                                              << B::Cancel << 0 << false;
        // The file mark starts off. Yes to the first question applies the edit, which sets that
        // mark, so the save question follows after all. Its answer, No, is the result, and the
        // node mark is gone.
        QTest::addRow("node changed, apply then save")
            << true << false << QList<B>{B::Yes, B::No} << QStringList{apply, save} << B::No << 1 << false;
        // No to the apply question drops the edit and clears the node mark. The file itself is
        // unchanged, so there is no second question.
        QTest::addRow("node changed, drop the edit")
            << true << false << QList<B>{B::No} << QStringList{apply} << B::No << 0 << false;
        // Cancel ends the sequence at once. The save question is not asked although the file mark
        // is on, and the node mark stays, so the edit is still there.
        QTest::addRow("node changed, cancel") << true << true << QList<B>{B::Cancel} << QStringList{apply}
                                              << B::Cancel << 0 << true;
        // Both questions are asked, and the answer to the last one is returned: No for the edit,
        // then Yes for the file gives Yes.
        QTest::addRow("both, apply question first then save question")
            << true << true << QList<B>{B::No, B::Yes} << QStringList{apply, save} << B::Yes << 0 << false;
    }
    void askToKeepChanges()
    {
        QFETCH(bool, nodeModified);
        QFETCH(bool, fileModified);
        QFETCH(QList<DialogButton>, answers);
        QFETCH(QStringList, asked);
        QFETCH(DialogButton, result);
        QFETCH(int, applied);
        QFETCH(bool, nodeModifiedAfter);
        Fixture f;
        ConfigurationShell &shell = f.rig.start();
        TreeNode *web01 = shell.tree().addChild(shell.tree().top(), named("web01"));
        // The apply question names the focused node, so web01 must have the focus before the
        // question is asked.
        f.rig.focus(web01);
        // Apply writes into the tree, which marks the file.
        f.rig.pages.onApply = [&] {
            // The pages are a double, so this hook supplies what applying does to the marks.
            // Without it the node mark would stay on after Yes.
            shell.setNodeModified(false);
            shell.setFileModified(true);
        };
        shell.setFileModified(fileModified);
        shell.setNodeModified(nodeModified);
        for (B answer : answers)
            f.rig.dialogs.answerMessage(answer);

        QCOMPARE(shell.askToKeepChanges(), result);
        QStringList shown;
        for (const MessageRequest &m : f.rig.dialogs.messages()) {
            shown << QString::fromStdString(m.text.windows1252());
            QCOMPARE(m.icon, MessageIcon::Warning);
            QCOMPARE(m.buttons, (std::vector<B>{B::Yes, B::No, B::Cancel}));
        }
        QCOMPARE(shown, asked);
        QCOMPARE(f.rig.pages.applied, applied);
        QCOMPARE(shell.isNodeModified(), nodeModifiedAfter);
        // Counts requests that found no queued answer. Zero means that the shell asked nothing
        // beyond what the row provides for.
        QCOMPARE(f.rig.dialogs.unscripted(), 0);
    }

    void noApplyQuestionForTheTopNode()
    {
        Fixture f;
        ConfigurationShell &shell = f.rig.start();
        f.rig.focus(shell.tree().top());
        // The node mark alone would normally bring up the apply question. For the top node it is
        // skipped, and as the file is unmodified there is no save question either.
        shell.setNodeModified(true);
        QCOMPARE(shell.askToKeepChanges(), B::No);
        QVERIFY(f.rig.dialogs.messages().isEmpty());
    }

    void newAsksAndCancelLeavesEverything_data()
    {
        QTest::addColumn<QList<DialogButton>>("answers");
        QTest::addRow("cancel at the apply question") << QList<B>{B::Cancel};
        QTest::addRow("cancel at the save question") << QList<B>{B::No, B::Cancel};
    }
    void newAsksAndCancelLeavesEverything()
    {
        QFETCH(QList<DialogButton>, answers);
        Fixture f;
        ConfigurationShell &shell = f.rig.start();
        TreeNode *web01 = shell.tree().addChild(shell.tree().top(), named("web01"));
        f.rig.focus(web01);
        shell.setFileModified(true);
        shell.setNodeModified(true);
        for (B answer : answers)
            f.rig.dialogs.answerMessage(answer);
        QVERIFY(!shell.clearTreeIfAllowed());
        QCOMPARE(treeNames(shell.tree()), QStringList{"web01"});
        QVERIFY(shell.isFileModified());
        // The number of answers tells the rows apart. With one answer, Cancel came at the apply
        // question and the edit is kept. With two, No had already dropped the edit before Cancel
        // stopped the save question, so the node mark is off.
        QCOMPARE(shell.isNodeModified(), answers.size() == 1);
        QCOMPARE(texts(f.rig.dialogs).front(), kApplyWeb01);
    }

    void yesOnANewTreeThenCancelledSaveAsKeepsTheTree()
    {
        Fixture f;
        ConfigurationShell &shell = f.rig.start();
        shell.tree().addChild(shell.tree().top(), named("web01"));
        shell.setFileModified(true);
        f.rig.dialogs.answerMessage(B::Yes);
        // An empty optional stands for a cancelled file dialog. The tree has no file yet, so Yes
        // to saving leads to Save as, and cancelling there must also cancel New.
        f.rig.dialogs.answerFile(std::nullopt);
        shell.newFile();
        QCOMPARE(treeNames(shell.tree()), QStringList{"web01"});
        QVERIFY(shell.isFileModified());
        QCOMPARE(f.rig.dialogs.shown().size(), 2);
        // The message box is entry 0 and the file dialog entry 1, because shown() keeps both kinds
        // in one sequence.
        const FileRequest &asked = f.rig.dialogs.shown().at(1).file;
        QCOMPARE(asked.caption, std::string("Save Vantor file as"));
        QCOMPARE(asked.nameFilters, (QStringList{"Vantor file (*.VXF)", "All files (*.*)"}));
        QCOMPARE(asked.defaultExtension, std::string("vxf"));
        QVERIFY(asked.overwritePrompt);
    }

    void newWithNoClearsTheTreeAndForgetsTheFile()
    {
        Fixture f;
        const QString file = f.rig.path("lab.vxf");
        QVERIFY(writeFile(file, treeFileBytes({{1, "web01"}, {1, "db01"}})));
        // start() opens the file named here, so the test begins with a loaded tree and a current
        // file that New then has to forget.
        f.rig.settings.writeString("LastVXFFile", file.toStdString());
        ConfigurationShell &shell = f.rig.start();
        QCOMPARE(treeNames(shell.tree()), (QStringList{"web01", "db01"}));
        shell.setFileModified(true);
        f.rig.dialogs.answerMessage(B::No);
        QVERIFY(shell.clearTreeIfAllowed());
        QVERIFY(shell.tree().empty());
        QCOMPARE(shell.currentFile(), QString());
        QCOMPARE(shell.caption(), QStringLiteral("Vantor Configuration - [Noname.VXF]"));
        QCOMPARE(texts(f.rig.dialogs), std::vector<std::string>{"Do you want to save the changes made to lab.vxf?"});
        // The pages must be emptied together with the tree, since they would otherwise go on
        // showing a node that is gone.
        QCOMPARE(f.rig.pages.cleared, 1);
        // The file on disk is what it was.
        QCOMPARE(storedNames(file), (QStringList{"web01", "db01"}));
    }

    // --- Files ------------------------------------------------------------------
    void saveAsWritesTheTreeAndOpenReadsItBack()
    {
        Fixture f;
        ConfigurationShell &shell = f.rig.start();
        TreeNode *lab = shell.tree().addChild(shell.tree().top(), named("Lab"));
        shell.tree().addChild(lab, named("web01", "connect"));
        shell.tree().addChild(shell.tree().top(), named("db01"));
        shell.setFileModified(true);
        const QString file = f.rig.path("lab.vxf");
        f.rig.dialogs.answerFile(file);
        shell.saveAs();

        QCOMPARE(storedNames(file), (QStringList{"Lab", "web01", "db01"}));
        QVERIFY(!shell.isFileModified());
        QCOMPARE(shell.currentFile(), file);
        // A successful save has several effects, checked one after the other: the mark, the
        // current file, the recent files, the stored last file and the message on the bus.
        QCOMPARE(shell.recentFiles().files(), QStringList{file});
        std::string stored;
        f.rig.settings.readString("LastVXFFile", stored);
        QCOMPARE(QString::fromStdString(stored), file);
        // The tray launcher is told to reread.
        QVERIFY(f.hub.sent().contains(
            FakeMessageHub::Sent{QStringLiteral("aliceVantorRereadConfigMessage"), 0, 0, 100}));
        // No temporary file of the save is left beside it.
        QCOMPARE(QDir(f.rig.folder).entryList(QDir::Files | QDir::Hidden), QStringList{"lab.vxf"});
        // Keeps the read bits of group and others and expects none of them, so the saved file is
        // not readable beyond its owner.
        QCOMPARE(QFile::permissions(file) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());

        // New, then Open brings it back.
        shell.newFile();
        // No answer was queued for the New command. The save had cleared the file mark, so the
        // tree is emptied without a question.
        QVERIFY(shell.tree().empty());
        f.rig.dialogs.answerFile(file);
        shell.openFile();
        QCOMPARE(treeNames(shell.tree()), (QStringList{"Lab", "web01", "db01"}));
        QCOMPARE(shell.caption(), QStringLiteral("Vantor Configuration - [lab.vxf]"));
        const FileRequest &asked = f.rig.dialogs.shown().last().file;
        QCOMPARE(asked.caption, std::string("Open Vantor file"));
        QCOMPARE(asked.defaultExtension, std::string("vxf"));
        // The Open dialog is given no suggested file name, even though the same file was saved
        // just before.
        QCOMPARE(asked.fileName, QString());
        QCOMPARE(f.rig.dialogs.unscripted(), 0);
        // Saving and then opening the same file leaves one entry in the stored list, not two.
        f.rig.settings.readString("MRU", stored);
        QCOMPARE(QString::fromStdString(stored), file);
    }

    // File names with characters of any script, blanks, quotes and "%":
    // Open, Save as, the recent files and the messages naming a file all
    // keep the name as the file system has it.
    void filesOfAnyName_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        for (const testsupport::AwkwardName &n : testsupport::awkwardNames())
            QTest::addRow("%s", n.row) << n.folder << n.file;
    }
    void filesOfAnyName()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        Fixture f;
        QVERIFY(QDir().mkpath(f.rig.path(folder)));
        // Both paths share the awkward folder and name, so opening reads one such path and saving
        // creates another beside it.
        const QString file = f.rig.path(folder + QLatin1Char('/') + name);
        const QString copy = f.rig.path(folder + QStringLiteral("/copy ") + name);
        QVERIFY(writeFile(file, treeFileBytes({{1, "web01"}})));
        // The settings hold the name as bytes in the file system's encoding. decodeName() turns
        // them back into a QString, which can then be compared with the path the test built.
        const auto stored = [&f](const char *value) {
            std::string bytes;
            f.rig.settings.readString(value, bytes);
            return QFile::decodeName(QByteArray::fromStdString(bytes));
        };
        {
            ConfigurationShell &shell = f.rig.start();
            f.rig.dialogs.answerFile(file);
            shell.openFile();
            QCOMPARE(treeNames(shell.tree()), QStringList{"web01"});
            QCOMPARE(shell.caption(), QStringLiteral("Vantor Configuration - [") + name + u']');
            QCOMPARE(stored("LastVXFFile"), file);
            f.rig.dialogs.answerFile(copy);
            shell.saveAs();
            QCOMPARE(storedNames(copy), QStringList{"web01"});
            QCOMPARE(shell.currentFile(), copy);
            QCOMPARE(stored("LastVXFFile"), copy);
            // The newest comes first: file was opened, then copy was saved, so copy is at index 0
            // and file at index 1. The stored list keeps this order, joined with CR LF.
            QCOMPARE(shell.recentFiles().files(), (QStringList{copy, file}));
            QVERIFY(f.rig.dialogs.messages().isEmpty());
            shell.saveSettingsAndNotify();
            QCOMPARE(stored("MRU"), copy + QStringLiteral("\r\n") + file);
        }
        // The next start finds both in its recent files.
        f.rig.shell.reset();
        // The block above has ended the life of the first shell reference, so the old shell could
        // be destroyed. The new one starts from the same settings store, as after a restart of the
        // program.
        ConfigurationShell &shell = f.rig.start();
        QCOMPARE(shell.recentFiles().files(), (QStringList{copy, file}));
        QCOMPARE(shell.currentFile(), copy);
        // Index 1 still refers to this file, so deleting it makes openRecent(1) meet an entry
        // without a file behind it.
        QVERIFY(QFile::remove(file));
        shell.openRecent(1);
        QCOMPARE(f.rig.dialogs.messages().size(), 1);
        // Compares the Unicode text, because a name from another script has no place in
        // Windows-1252. This message gives the full path, whereas the one for a damaged file gives
        // the bare name.
        QCOMPARE(f.rig.dialogs.messages().front().text.text(),
                 QStringLiteral("The file '") + file + QStringLiteral("' does not exist."));
        // A damaged file is named as it is.
        f.rig.dialogs.clear();
        // The same name is used again, now with contents that are no tree. The earlier messages
        // were cleared first, so the count of one below belongs to this open.
        QVERIFY(writeFile(file, "not a tree"));
        f.rig.dialogs.answerFile(file);
        shell.openFile();
        QCOMPARE(f.rig.dialogs.messages().size(), 1);
        QCOMPARE(f.rig.dialogs.messages().front().text.text(),
                 QStringLiteral("Cannot open file ") + name + QStringLiteral(".\rThe file has invalid format."));
    }

    void saveWritesTheCurrentFileWithoutAsking()
    {
        Fixture f;
        const QString file = f.rig.path("lab.vxf");
        QVERIFY(writeFile(file, treeFileBytes({{1, "web01"}})));
        f.rig.settings.writeString("LastVXFFile", file.toStdString());
        ConfigurationShell &shell = f.rig.start();
        shell.tree().addChild(shell.tree().top(), named("db01"));
        shell.setFileModified(true);
        shell.save();
        QCOMPARE(storedNames(file), (QStringList{"web01", "db01"}));
        QVERIFY(!shell.isFileModified());
        // shown() covers both message boxes and file dialogs, so an empty list rules out a
        // question and a Save as dialog alike.
        QVERIFY(f.rig.dialogs.shown().isEmpty());
    }

    void badFilesGiveAClearMessage_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("nodes");
        // A valid file with two records, from which the damaged variants below are made.
        const QByteArray good = treeFileBytes({{1, "web01"}, {1, "db01"}});
        // Contents that are not recognised as a tree file give a warning and load nothing. Damage
        // met while reading records gives an error instead, and the nodes read up to that point
        // stay in the tree.
        QTest::addRow("not a tree file") << QByteArray("hello world") << int(MessageIcon::Warning)
                                         << "Cannot open file broken.vxf.\rThe file has invalid format."
                                         << QStringList{};
        QTest::addRow("empty file") << QByteArray() << int(MessageIcon::Warning)
                                    << "Cannot open file broken.vxf.\rThe file has invalid format." << QStringList{};
        // Three bytes are missing at the end, which falls into the second record. web01 is
        // complete and is kept, db01 is not.
        QTest::addRow("cut in the second record")
            << good.left(good.size() - 3) << int(MessageIcon::Error)
            << "Error reading the file. It contains inconsistent data." << QStringList{"web01"};
        QByteArray huge = good;
        // Overwrites the four bytes from offset 5 with a little-endian count of 1000000 while the
        // file still holds two records. Both are read before the missing rest is noticed, so both
        // names are expected in the tree.
        huge.replace(5, 4, le32(1000000));
        QTest::addRow("count larger than the file") << huge << int(MessageIcon::Error)
                                                    << "Error reading the file. It contains inconsistent data."
                                                    << QStringList{"web01", "db01"};
    }
    void badFilesGiveAClearMessage()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, icon);
        QFETCH(QString, text);
        QFETCH(QStringList, nodes);
        Fixture f;
        ConfigurationShell &shell = f.rig.start();
        const QString file = f.rig.path("broken.vxf");
        QVERIFY(writeFile(file, bytes));
        f.rig.dialogs.answerFile(file);
        shell.openFile();
        QCOMPARE(f.rig.dialogs.messages().size(), 1);
        QCOMPARE(int(f.rig.dialogs.messages().front().icon), icon);
        QCOMPARE(QString::fromStdString(f.rig.dialogs.messages().front().text.windows1252()), text);
        QCOMPARE(treeNames(shell.tree()), nodes);
        // Opening must not change the file, however it is damaged, so its bytes are compared with
        // those written above.
        QCOMPARE(slurp(file), bytes);
        // A damaged file never becomes the file Save writes to.
        QCOMPARE(shell.currentFile(), QString());
        QVERIFY(shell.recentFiles().files().isEmpty());
    }

    void aPartlyReadFileIsNotOverwrittenBySave()
    {
        Fixture f;
        const QByteArray good = treeFileBytes({{1, "web01"}, {1, "db01"}});
        const QString file = f.rig.path("broken.vxf");
        QVERIFY(writeFile(file, good.left(good.size() - 3)));
        f.rig.settings.writeString("LastVXFFile", file.toStdString());
        ConfigurationShell &shell = f.rig.start();
        // The start loads what can be read, so the tree looks usable although it is incomplete.
        // Writing it back to the same path would lose the part of the file that could not be read.
        QCOMPARE(treeNames(shell.tree()), QStringList{"web01"});
        shell.tree().addChild(shell.tree().top(), named("new"));
        shell.setFileModified(true);
        // The damaged file did not become the current one, so save() has to ask for a name. The
        // dialog is cancelled, which leaves the file as it was and the mark on.
        f.rig.dialogs.answerFile(std::nullopt);
        shell.save();
        QCOMPARE(f.rig.dialogs.shown().last().kind, ScriptedDialogService::Kind::SaveFile);
        QCOMPARE(slurp(file), good.left(good.size() - 3));
        QVERIFY(shell.isFileModified());
    }

    void aFailedSaveKeepsTheMarkAndTheOldFile()
    {
        Fixture f;
        const QString sub = f.rig.path("gone/");
        QVERIFY(QDir().mkpath(sub));
        const QString file = sub + QStringLiteral("lab.vxf");
        QVERIFY(writeFile(file, treeFileBytes({{1, "web01"}})));
        f.rig.settings.writeString("LastVXFFile", file.toStdString());
        ConfigurationShell &shell = f.rig.start();
        // Done after start() has loaded the file. With its folder gone the save cannot create
        // anything there, whatever rights the test process has.
        QVERIFY(QDir(sub).removeRecursively());
        shell.tree().addChild(shell.tree().top(), named("db01"));
        shell.setFileModified(true);
        // Forgets what was sent so far, so the check at the end is about this save alone. After a
        // failed save no other program may be told to reread the file.
        f.hub.clearSent();
        shell.save();
        QCOMPARE(texts(f.rig.dialogs), std::vector<std::string>{"Error writing file " + file.toStdString() + "."});
        QCOMPARE(f.rig.dialogs.messages().front().icon, MessageIcon::Error);
        QVERIFY(shell.isFileModified());
        QVERIFY(f.hub.sent().isEmpty());
    }

    void recentFileThatIsGoneIsDropped()
    {
        Fixture f;
        const QString kept = f.rig.path("kept.vxf");
        const QString gone = f.rig.path("gone.vxf");
        QVERIFY(writeFile(kept, treeFileBytes({{1, "web01"}})));
        // The missing file is stored first, so index 0 refers to it until it is dropped.
        f.rig.settings.writeString("MRU", (gone + "\r\n" + kept).toStdString());
        ConfigurationShell &shell = f.rig.start();
        QCOMPARE(shell.recentFiles().count(), 2);
        shell.openRecent(0);
        QCOMPARE(texts(f.rig.dialogs), std::vector<std::string>{"The file '" + gone.toStdString() + "' does not exist."});
        QCOMPARE(f.rig.dialogs.messages().front().icon, MessageIcon::Warning);
        QCOMPARE(shell.recentFiles().files(), QStringList{kept});
        // The same index now opens a different file: with the missing entry removed, kept.vxf has
        // moved from position 1 to 0.
        shell.openRecent(0);
        QCOMPARE(treeNames(shell.tree()), QStringList{"web01"});
        QCOMPARE(shell.currentFile(), kept);
    }

    void recentFilesList()
    {
        // The empty entry is skipped, and of the two equal paths the first one stays, so four
        // stored pieces give two files.
        RecentFiles list = RecentFiles::fromStored("/a/one.vxf\r\n\r\n/a/two.vxf\r\n/a/one.vxf");
        QCOMPARE(list.files(), (QStringList{"/a/one.vxf", "/a/two.vxf"}));
        // Each add() puts its file in front and the list holds four. After 3, 4 and 5 it reads 5,
        // 4, 3, one, with two.vxf pushed out. Adding two.vxf again puts it in front and pushes out
        // one.vxf.
        for (const char *name : {"/b/3.vxf", "/b/4.vxf", "/b/5.vxf", "/a/two.vxf"})
            list.add(QString::fromLatin1(name));
        QCOMPARE(list.files(), (QStringList{"/a/two.vxf", "/b/5.vxf", "/b/4.vxf", "/b/3.vxf"}));
        QCOMPARE(list.toStored(), std::string("/a/two.vxf\r\n/b/5.vxf\r\n/b/4.vxf\r\n/b/3.vxf"));
        // The flag chooses between the bare name and the full path as the caption. With the bare
        // name the hint supplies the path; with the full path there is nothing left to add and the
        // hint is empty.
        QCOMPARE(RecentFiles::caption("/b/5.vxf", false), QStringLiteral("5.vxf"));
        QCOMPARE(RecentFiles::hint("/b/5.vxf", false), QStringLiteral("/b/5.vxf"));
        QCOMPARE(RecentFiles::caption("/b/5.vxf", true), QStringLiteral("/b/5.vxf"));
        QCOMPARE(RecentFiles::hint("/b/5.vxf", true), QString());
    }

    // --- Closing ------------------------------------------------------------------
    void closing_data()
    {
        QTest::addColumn<bool>("autoSave");
        QTest::addColumn<bool>("named");
        QTest::addColumn<bool>("trayRunning");
        QTest::addColumn<QList<DialogButton>>("answers");
        QTest::addColumn<bool>("saveDialogAnswered");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("trayStarted");
        // The current file is known, so the save needs neither a question nor a dialog, and
        // closing is allowed.
        QTest::addRow("autosave, named: saved silently") << true << true << true << QList<B>{} << false << true
                                                         << true << false;
        // Saving automatically still needs a name. Cancelling the dialog refuses the close, and as
        // no tray launcher runs here, one is started.
        QTest::addRow("autosave, unnamed, save as cancelled") << true << false << false << QList<B>{} << false
                                                              << false << false << true;
        QTest::addRow("asked, yes") << false << true << true << QList<B>{B::Yes} << false << true << true << false;
        // No gives up the changes: closing goes ahead while the file keeps its single record.
        QTest::addRow("asked, no") << false << true << true << QList<B>{B::No} << false << true << false << false;
        QTest::addRow("asked, cancel, tray launcher runs")
            << false << true << true << QList<B>{B::Cancel} << false << false << false << false;
        // Differs from the row above only in the missing tray launcher. The program stays open
        // after the refused close, and the launcher is started again for it.
        QTest::addRow("asked, cancel, tray launcher gone")
            << false << true << false << QList<B>{B::Cancel} << false << false << false << true;
    }
    void closing()
    {
        QFETCH(bool, autoSave);
        QFETCH(bool, named);
        QFETCH(bool, trayRunning);
        QFETCH(QList<DialogButton>, answers);
        QFETCH(bool, allowed);
        QFETCH(bool, saved);
        QFETCH(bool, trayStarted);
        Fixture f;
        const QString file = f.rig.path("lab.vxf");
        if (named) {
            QVERIFY(writeFile(file, treeFileBytes({{1, "web01"}})));
            f.rig.settings.writeString("LastVXFFile", file.toStdString());
        }
        f.rig.settings.writeDword("AutoSave", autoSave ? 1 : 0);
        // The owner matches the user name the bus was built with. The start-up rows show that a
        // launcher running under another name does not count.
        if (trayRunning)
            f.rig.processes.addProcess(QStringLiteral("vantor"), QStringLiteral("alice"));
        ConfigurationShell &shell = f.rig.start();
        shell.tree().addChild(shell.tree().top(), named ? named_("db01") : named_("web01"));
        shell.setFileModified(true);
        for (B answer : answers)
            f.rig.dialogs.answerMessage(answer);
        // Without a file, saving falls back to the Save as dialog, which these rows cancel.
        if (!named)
            f.rig.dialogs.answerFile(std::nullopt);

        QCOMPARE(shell.closeQuery(), allowed);
        QCOMPARE(shell.isClosing(), allowed);
        // The file begins with web01 alone. The added db01 brings it to two records if it was
        // saved, so the count tells a save from no save.
        if (named)
            QCOMPARE(storedNames(file).size(), saved ? 2 : 1);
        if (autoSave)
            QVERIFY(f.rig.dialogs.messages().isEmpty());
        QCOMPARE(f.rig.launcher.starts().size(), trayStarted ? 1 : 0);
        if (trayStarted) {
            QCOMPARE(f.rig.launcher.starts().front().program, f.rig.path("vantor"));
            QCOMPARE(f.rig.launcher.starts().front().parameters, QString());
        }
        if (allowed) {
            // Called after closeQuery() has agreed, as the second step of closing. It cleans up
            // the temporary files once and empties the tree.
            shell.closeDown();
            QCOMPARE(f.rig.tempCleanups, 1);
            QVERIFY(shell.tree().empty());
        }
    }

    void autoSaveAsksAboutEditsStillOnThePages_data()
    {
        QTest::addColumn<DialogButton>("answer");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<int>("applied");
        QTest::addColumn<bool>("applies");
        // The last column says whether the pages take the edit. The rows run with AutoSave on,
        // which replaces the save question but not the one about the edit.
        QTest::addRow("apply") << B::Yes << true << 1 << true;
        // The pages refused (a text the file cannot hold): nothing is given up.
        QTest::addRow("apply refused") << B::Yes << false << 1 << false;
        QTest::addRow("drop the edit") << B::No << true << 0 << true;
        QTest::addRow("cancel") << B::Cancel << false << 0 << true;
    }
    void autoSaveAsksAboutEditsStillOnThePages()
    {
        QFETCH(DialogButton, answer);
        QFETCH(bool, allowed);
        QFETCH(int, applied);
        QFETCH(bool, applies);
        Fixture f;
        const QString file = f.rig.path("lab.vxf");
        QVERIFY(writeFile(file, treeFileBytes({{1, "web01"}})));
        f.rig.settings.writeString("LastVXFFile", file.toStdString());
        f.rig.settings.writeDword("AutoSave", 1);
        f.rig.processes.addProcess(QStringLiteral("vantor"), QStringLiteral("alice"));
        ConfigurationShell &shell = f.rig.start();
        // Without the hook Apply is called, yet the node mark stays on. closeQuery() must take
        // that as a refusal and keep the program open.
        if (applies)
            f.rig.pages.onApply = [&shell] { shell.setNodeModified(false); };
        // Focuses web01, the node loaded from the file, since the question names the focused node.
        f.rig.focus(shell.tree().top()->child(0));
        shell.tree().addChild(shell.tree().top(), named("db01"));
        shell.setFileModified(true);
        shell.setNodeModified(true);
        f.rig.dialogs.answerMessage(answer);
        QCOMPARE(shell.closeQuery(), allowed);
        QCOMPARE(texts(f.rig.dialogs), std::vector<std::string>{kApplyWeb01});
        QCOMPARE(f.rig.pages.applied, applied);
        // db01 was added to the tree without going through the pages. It reaches the file when
        // closing is allowed, even where the edit itself was dropped.
        QCOMPARE(storedNames(file).size(), allowed ? 2 : 1);
    }

    // --- Command states -----------------------------------------------------------
    void commandStates_data()
    {
        QTest::addColumn<RefreshFacts>("facts");
        QTest::addColumn<QString>("enabled");
        // A runnable second-level node, focused in the tree.
        RefreshFacts node = runnableInTheTree();
        // The node has a sibling before it and none after, so moveUp is on and moveDown is off.
        node.focusedHasPreviousSibling = true;
        node.topHasChildren = true;
        QTest::addRow("node in the tree")
            << node << "newFile saveAs moveUp deleteSelected copy cut run runToCursor runBranch "
                       "runBranchToCursor addChild addSibling";
        // Three more facts add three commands to the base row: save for the file mark, apply for
        // the node mark and paste for the tree data.
        RefreshFacts modified = node;
        modified.fileModified = true;
        modified.nodeModified = true;
        modified.clipboardHasTreeData = true;
        QTest::addRow("unsaved, edited, tree data on the clipboard")
            << modified << "newFile saveAs save moveUp deleteSelected paste copy cut run runToCursor runBranch "
                           "runBranchToCursor apply addChild addSibling";
        // Without a usable Tera Term the four run commands go off together, and the editing
        // commands stay as they were.
        RefreshFacts noTeraTerm = node;
        noTeraTerm.teraTermUsable = false;
        QTest::addRow("no Tera Term") << noTeraTerm << "newFile saveAs moveUp deleteSelected copy cut addChild addSibling";
        // An orphan still runs by itself, with or without the cursor limit. Only the two branch
        // commands go off, although an ancestor has a macro.
        RefreshFacts orphan = node;
        orphan.orphanChecked = true;
        QTest::addRow("orphan runs no branch")
            << orphan << "newFile saveAs moveUp deleteSelected copy cut run runToCursor addChild addSibling";
        // Built from default facts instead of the base row, so the tree counts as empty and there
        // is nothing to save, copy or delete. Adding a child is what remains.
        RefreshFacts top;
        top.treeHasFocus = true;
        top.focusTarget = FocusTarget::Tree;
        top.hasFocusedNode = true;
        top.focusedIsTop = true;
        top.selectedCount = 1;
        top.topSelected = true;
        QTest::addRow("top node of an empty tree") << top << "addChild";
        // With several nodes selected, commands for a single node such as moveUp, addChild and run
        // go off. Copy, cut and delete work on the whole selection, and runAllSelected takes the
        // place of the single runs.
        RefreshFacts several = node;
        several.selectedCount = 3;
        several.selectedAllRunnable = true;
        QTest::addRow("three runnable nodes selected")
            << several << "newFile saveAs deleteSelected copy cut runAllSelected";
        // A separator can be moved, copied and deleted like a node, but it cannot run or have
        // children, so addSibling is the one way left to add a node.
        RefreshFacts separator = node;
        separator.focusedIsSeparator = true;
        QTest::addRow("separator") << separator << "newFile saveAs moveUp deleteSelected copy cut addSibling";
        // With the focus in a text field, undo, copy and cut follow the editor's facts and paste
        // follows the text on the clipboard. The commands that change the tree go off, while the
        // run commands remain.
        RefreshFacts macro = node;
        macro.treeHasFocus = false;
        macro.focusTarget = FocusTarget::MacroEditor;
        macro.editor.undoAvailable = true;
        macro.editor.hasSelection = true;
        macro.clipboardHasText = true;
        QTest::addRow("typing in the macro editor")
            << macro << "newFile saveAs paste undo copy cut specialChars wordWrap run runToCursor runBranch "
                        "runBranchToCursor";
        // Copied from the macro editor row without its selection, so copy and cut go off.
        // specialChars and wordWrap are off too, because they belong to the macro editor.
        RefreshFacts popup = macro;
        popup.focusTarget = FocusTarget::PopupEditor;
        popup.editor.hasSelection = false;
        QTest::addRow("popup editor") << popup << "newFile saveAs paste undo run runToCursor runBranch runBranchToCursor";
        // Starts from the macro editor row, so a selection is still there and allows copy and cut,
        // while undo was switched off on purpose.
        RefreshFacts schedule = macro;
        schedule.focusTarget = FocusTarget::ScheduleHour;
        schedule.editor.undoAvailable = false;
        QTest::addRow("schedule field") << schedule << "newFile saveAs paste copy cut run runToCursor runBranch "
                                                       "runBranchToCursor";
        // Text on the clipboard is enough for paste, but a box without a selection offers nothing
        // to copy or cut.
        RefreshFacts box = node;
        box.treeHasFocus = false;
        box.focusTarget = FocusTarget::OptionBox;
        box.clipboardHasText = true;
        QTest::addRow("option box") << box << "newFile saveAs paste run runToCursor runBranch runBranchToCursor";
    }
    void commandStates()
    {
        QFETCH(RefreshFacts, facts);
        QFETCH(QString, enabled);
        const RefreshOutcome outcome = computeCommandStates(facts);
        // A stopped refresh has no valid command states, so this is checked before they are read.
        QVERIFY(!outcome.stopped);
        const CommandStates &s = outcome.states;
        // The order of this table is the order in which the rows must name the commands.
        const std::pair<const char *, bool> all[] = {
            {"newFile", s.newFile}, {"saveAs", s.saveAs}, {"save", s.save}, {"moveUp", s.moveUp},
            {"moveDown", s.moveDown}, {"deleteSelected", s.deleteSelected}, {"paste", s.paste}, {"undo", s.undo},
            {"copy", s.copy}, {"cut", s.cut}, {"specialChars", s.specialChars}, {"wordWrap", s.wordWrap},
            {"run", s.run}, {"runAllSelected", s.runAllSelected}, {"runToCursor", s.runToCursor},
            {"runBranch", s.runBranch}, {"runBranchToCursor", s.runBranchToCursor}, {"apply", s.apply},
            {"addChild", s.addChild}, {"addSibling", s.addSibling},
        };
        QCOMPARE(namesOfTheOn(all), enabled);
    }

    // The menus' own items (File, View, Help) and the context menu's make-up.
    void menuStates_data()
    {
        QTest::addColumn<RefreshFacts>("facts");
        QTest::addColumn<QString>("enabled");
        // One node focused in the tree, its Macro page showing, everything found.
        RefreshFacts node = oneFocusedInTheTree(1);
        node.window.pagesVisible = true;
        node.window.templateCount = 2;
        node.window.printerKnown = true;
        node.window.teraTermFileExists = true;
        node.window.helpFileExists = true;
        node.window.macroHelpFileExists = true;
        QTest::addRow("node on the macro page")
            << node << "importConnection importFromPrograms exportToPrograms exportConnection importMacro "
                       "importTemplates printerSetup teraTermConfig pageMenu page1 page2 page3 treeHide treeMaximize "
                       "help macroHelp contextNodeCommands contextAddSeparator copyTouchedNodePath";
        // Edits waiting for Apply block the two connection and program imports as well as
        // exportToPrograms. exportConnection stays on for a single node.
        RefreshFacts unapplied = node;
        unapplied.window.applyEnabled = true;
        QTest::addRow("edits not applied yet")
            << unapplied << "exportConnection importMacro importTemplates printerSetup teraTermConfig pageMenu page1 "
                            "page2 page3 treeHide treeMaximize help macroHelp contextNodeCommands contextAddSeparator "
                            "copyTouchedNodePath";
        // Leaving the Macro page switches importMacro off and page0 on, while page2 goes off as
        // the current page. The missing printer, files and templates take their own commands with
        // them.
        RefreshFacts colors = node;
        colors.window.currentPage = 2;
        colors.window.templateCount = 0;
        colors.window.printerKnown = false;
        colors.window.teraTermFileExists = false;
        colors.window.helpFileExists = false;
        colors.window.macroHelpFileExists = false;
        QTest::addRow("colors page, nothing found")
            << colors << "importConnection importFromPrograms exportToPrograms exportConnection pageMenu page0 page1 "
                         "page3 treeHide treeMaximize contextNodeCommands contextAddSeparator copyTouchedNodePath";
        // Isolates one fact: compared with the first row, importTemplates is the one name that
        // disappears.
        RefreshFacts noTemplates = node;
        noTemplates.window.templateCount = 0;
        QTest::addRow("no templates")
            << noTemplates << "importConnection importFromPrograms exportToPrograms exportConnection importMacro "
                              "printerSetup teraTermConfig pageMenu page1 page2 page3 treeHide treeMaximize help "
                              "macroHelp contextNodeCommands contextAddSeparator copyTouchedNodePath";
        // Starts from the first row, so page 0 is still the current one. Several selected nodes
        // keep their context commands but lose adding a separator and copying the touched node's
        // path.
        RefreshFacts several = node;
        several.selectedCount = 3;
        several.window.pagesVisible = false;
        several.window.printerKnown = false;
        several.window.teraTermFileExists = false;
        several.window.helpFileExists = false;
        several.window.macroHelpFileExists = false;
        QTest::addRow("three selected")
            << several << "importConnection importFromPrograms exportToPrograms exportConnection page1 page2 page3 "
                          "treeHide treeMaximize contextNodeCommands";
        // The same waiting edits as above, but with several nodes selected exportConnection is off
        // as well.
        RefreshFacts severalUnapplied = several;
        severalUnapplied.window.applyEnabled = true;
        QTest::addRow("three selected, edits not applied")
            << severalUnapplied << "page1 page2 page3 treeHide treeMaximize contextNodeCommands";
        // Hiding the tree turns off the connection and program transfers. treeHide is replaced by
        // treeRestore, and treeMaximize stays available.
        RefreshFacts hidden = colors;
        hidden.window.currentPage = 0;
        hidden.window.treePanelVisible = false;
        QTest::addRow("tree hidden")
            << hidden << "importMacro pageMenu page1 page2 page3 treeMaximize treeRestore contextNodeCommands "
                         "contextAddSeparator copyTouchedNodePath";
        // The opposite arrangement: the pages are away, so importMacro, the page menu and
        // exportConnection go off, and treeRestore replaces treeMaximize.
        RefreshFacts maximized = colors;
        maximized.window.currentPage = 0;
        maximized.window.pagesPanelVisible = false;
        QTest::addRow("tree maximized")
            << maximized << "importConnection importFromPrograms exportToPrograms page1 page2 page3 treeHide "
                            "treeRestore contextNodeCommands contextAddSeparator";
        // The context commands for nodes need the focus in the tree, so they go off. The View and
        // File items do not depend on it and stay.
        RefreshFacts editor = colors;
        editor.treeHasFocus = false;
        editor.focusTarget = FocusTarget::MacroEditor;
        QTest::addRow("the macro editor has the focus")
            << editor << "importConnection importFromPrograms exportToPrograms exportConnection pageMenu page0 page1 "
                         "page3 treeHide treeMaximize copyTouchedNodePath";
        // A separator cannot be exported and has no path to copy, but the context menu can still
        // add another separator beside it.
        RefreshFacts separator = colors;
        separator.focusedIsSeparator = true;
        separator.window.pagesVisible = false;
        QTest::addRow("separator")
            << separator << "importConnection importFromPrograms exportToPrograms page0 page1 page3 treeHide "
                            "treeMaximize contextNodeCommands contextAddSeparator";
        // The refresh stops here; the menus open all the same.
        RefreshFacts none;
        none.treeHasFocus = true;
        none.focusTarget = FocusTarget::Tree;
        QTest::addRow("no focused node")
            << none << "importConnection importFromPrograms exportToPrograms page1 page2 page3 treeHide treeMaximize "
                       "contextNodeCommands";
    }
    void menuStates()
    {
        QFETCH(RefreshFacts, facts);
        QFETCH(QString, enabled);
        // Takes the menu part without looking at stopped, because the last row stops the refresh
        // on purpose and still expects valid menus.
        const MenuStates s = computeCommandStates(facts).menus;
        const std::pair<const char *, bool> all[] = {
            {"importConnection", s.importConnection},
            {"importFromPrograms", s.importFromPrograms},
            {"exportToPrograms", s.exportToPrograms},
            {"exportConnection", s.exportConnection},
            {"importMacro", s.importMacro},
            {"importTemplates", s.importTemplates},
            {"printerSetup", s.printerSetup},
            {"teraTermConfig", s.teraTermConfig},
            {"pageMenu", s.pageMenu},
            {"page0", s.pageItems[0]},
            {"page1", s.pageItems[1]},
            {"page2", s.pageItems[2]},
            {"page3", s.pageItems[3]},
            {"treeHide", s.treeHide},
            {"treeMaximize", s.treeMaximize},
            {"treeRestore", s.treeRestore},
            {"help", s.help},
            {"macroHelp", s.macroHelp},
            {"contextNodeCommands", s.contextNodeCommands},
            {"contextAddSeparator", s.contextAddSeparator},
            {"copyTouchedNodePath", s.copyTouchedNodePath},
        };
        QCOMPARE(namesOfTheOn(all), enabled);
    }

    // The commands without a toolbar button, the popup and export commands,
    // the favourites, Restore and the batch in progress.
    void windowCommandStates_data()
    {
        QTest::addColumn<RefreshFacts>("facts");
        QTest::addColumn<QString>("enabled");
        // A runnable second-level node, focused and selected, its Macro page showing.
        RefreshFacts node = runnableInTheTree();
        // The selection facts matter here as well as the focus: several of these commands act on a
        // node that is both focused and selected.
        node.focusedSelected = true;
        node.popupBlank = false;
        node.window.pagesVisible = true;
        QTest::addRow("node on the macro page")
            << node << "run runBranch showPopup exportMacro addSeparator duplicate rename expandAll collapseAll "
                       "selectFromRoot copyNodePath addFavourite";
        // addFavourite gives way to removeFavourite, so the two are not offered together. The
        // existing backup is what adds restore.
        RefreshFacts favourite = node;
        favourite.focusedIsFavourite = true;
        favourite.teraTermBackupExists = true;
        QTest::addRow("a favourite, a backup there")
            << favourite << "run runBranch showPopup exportMacro addSeparator duplicate rename expandAll "
                            "collapseAll selectFromRoot copyNodePath removeFavourite restore";
        // Three facts change at once and three commands go off: showPopup, exportMacro and rename.
        // The rest matches the base row.
        RefreshFacts otherPage = node;
        otherPage.window.currentPage = 1;
        otherPage.popupBlank = true;
        otherPage.nameBeingEdited = true;
        QTest::addRow("popup page, empty popup, name being edited")
            << otherPage << "run runBranch addSeparator duplicate expandAll collapseAll selectFromRoot copyNodePath "
                            "addFavourite";
        // While Apply is running, apply itself is off despite the node mark. collapseAll and
        // selectFromRoot go off too, while expandAll stays.
        RefreshFacts applying = node;
        applying.nodeModified = true;
        applying.applyRunning = true;
        QTest::addRow("while an Apply runs")
            << applying << "run runBranch showPopup exportMacro addSeparator duplicate rename expandAll copyNodePath "
                           "addFavourite";
        // The edit is waiting but no Apply is running, so apply is on here. The commands that need
        // a visible tree or page are off.
        RefreshFacts edited = node;
        edited.nodeModified = true;
        edited.window.treePanelVisible = false;
        edited.window.pagesPanelVisible = false;
        QTest::addRow("edits not applied, tree hidden, pages maximized away")
            << edited << "run runBranch addSeparator rename addFavourite apply";
        // The favourite fact is set on purpose: a separator gets neither addFavourite nor
        // removeFavourite, whatever that fact says.
        RefreshFacts separator = node;
        separator.focusedIsSeparator = true;
        separator.focusedIsFavourite = true;
        QTest::addRow("separator: no favourite")
            << separator << "showPopup exportMacro addSeparator duplicate rename expandAll collapseAll "
                            "selectFromRoot copyNodePath";
        // The macro is not blank, and still nothing can be run, exported, renamed or duplicated,
        // because the node is the top one.
        RefreshFacts top = oneFocusedInTheTree(0);
        top.focusedIsTop = true;
        top.focusedSelected = true;
        top.topSelected = true;
        top.macroBlank = false;
        top.window.pagesVisible = true;
        QTest::addRow("top node") << top << "addSeparator expandAll collapseAll copyNodePath";
        // showPopup and exportMacro still refer to the focused node, so they stay on beside
        // runAllSelected.
        RefreshFacts batch = node;
        batch.selectedCount = 3;
        batch.selectedAllRunnable = true;
        QTest::addRow("three runnable nodes") << batch << "runAllSelected showPopup exportMacro expandAll collapseAll "
                                                          "selectFromRoot copyNodePath addFavourite";
        // The running batch takes away runAllSelected and nothing else, so a second batch cannot
        // be started on top of the first.
        RefreshFacts running = batch;
        running.batchRunning = true;
        QTest::addRow("while a batch runs") << running << "showPopup exportMacro expandAll collapseAll "
                                                          "selectFromRoot copyNodePath addFavourite";
        // The base row's ancestorHasMacro is still set, so runBranch is off because of the level.
        // addSeparator needs the focus in the tree and goes off with it.
        RefreshFacts firstLevel = node;
        firstLevel.focusedLevel = 1;
        firstLevel.treeHasFocus = false;
        firstLevel.focusTarget = FocusTarget::MacroEditor;
        QTest::addRow("first level, typing in the macro editor")
            << firstLevel << "run showPopup exportMacro duplicate rename expandAll collapseAll selectFromRoot "
                             "copyNodePath addFavourite";
    }
    void windowCommandStates()
    {
        QFETCH(RefreshFacts, facts);
        QFETCH(QString, enabled);
        const RefreshOutcome outcome = computeCommandStates(facts);
        QVERIFY(!outcome.stopped);
        const CommandStates &s = outcome.states;
        const std::pair<const char *, bool> all[] = {
            {"run", s.run},
            {"runBranch", s.runBranch},
            {"runAllSelected", s.runAllSelected},
            {"showPopup", s.showPopup},
            {"exportMacro", s.exportMacro},
            {"addSeparator", s.addSeparator},
            {"duplicate", s.duplicate},
            {"rename", s.rename},
            {"expandAll", s.expandAll},
            {"collapseAll", s.collapseAll},
            {"selectFromRoot", s.selectFromRoot},
            {"copyNodePath", s.copyNodePath},
            {"addFavourite", s.addFavourite},
            {"removeFavourite", s.removeFavourite},
            {"restore", s.restore},
            {"apply", s.apply},
        };
        QCOMPARE(namesOfTheOn(all), enabled);
    }

    void refreshStopsWhenTheTreeHasNoFocusedNode()
    {
        // hasFocusedNode keeps its default of false. Together with the focus in the tree this is
        // the case in which no command states can be worked out.
        RefreshFacts facts;
        facts.treeHasFocus = true;
        facts.focusTarget = FocusTarget::Tree;
        QVERIFY(computeCommandStates(facts).stopped);
    }

    void hintsAndCaretFollowTheToggles()
    {
        RefreshFacts facts;
        // The caret text is filled while a text editor has the focus. With the tree as the target
        // it must be empty again, as checked further down.
        facts.focusTarget = FocusTarget::MacroEditor;
        facts.editor.caretLine = 3;
        facts.editor.caretColumn = 7;
        CommandStates s = computeCommandStates(facts).states;
        QCOMPARE(s.caretText, QStringLiteral("Ln. 3, Col. 7"));
        QCOMPARE(s.specialCharsHint, QStringLiteral("Show special characters"));
        QCOMPARE(s.wordWrapHint, QStringLiteral("Turn wordwrap on"));
        // The hints name what the next click does, not the present state: once special characters
        // are shown, the hint offers to hide them.
        facts.specialCharsChecked = true;
        facts.wordWrapChecked = true;
        facts.focusTarget = FocusTarget::Tree;
        facts.treeHasFocus = true;
        facts.hasFocusedNode = true;
        s = computeCommandStates(facts).states;
        QCOMPARE(s.caretText, QString());
        QCOMPARE(s.specialCharsHint, QStringLiteral("Hide special characters"));
        QCOMPARE(s.wordWrapHint, QStringLiteral("Turn wordwrap off"));
    }

    void refreshIsCoalescedWhileTheTreeHasTheFocus()
    {
        Fixture f;
        ConfigurationShell &shell = f.rig.start();
        TreeNode *web01 = shell.tree().addChild(shell.tree().top(), named("web01"));
        f.rig.focus(web01);
        // Attached after the focus change, so refreshes caused by preparing the tree are not
        // counted.
        QSignalSpy refreshed(&shell, &ConfigurationShell::statesChanged);
        f.rig.pages.target = FocusTarget::Tree;
        shell.requestRefresh();
        shell.requestRefresh();
        QVERIFY(shell.refreshTimer().isActive());
        QCOMPARE(shell.refreshTimer().interval(), 200);
        // Nothing has been refreshed yet: both requests wait for the one 200 ms timer. When it
        // fires they count as a single refresh, so moving quickly through the tree does not
        // recompute the states at each step.
        QCOMPARE(refreshed.count(), 0);
        QTRY_COMPARE(refreshed.count(), 1);
        QVERIFY(shell.states().newFile);
        // A text field refreshes at once, so Undo and Copy follow each key.
        f.rig.pages.target = FocusTarget::MacroEditor;
        f.rig.pages.editor.undoAvailable = true;
        shell.requestRefresh();
        // Compared right after the request without waiting, which shows that this refresh did not
        // go through the timer.
        QCOMPARE(refreshed.count(), 2);
        QVERIFY(shell.states().undo);
        // Nothing while closing.
        f.rig.dialogs.answerMessage(B::No);
        shell.setFileModified(true);
        // Declining to save allows the close and marks the shell as closing. The request that
        // follows is then dropped, and the count stays at 2.
        QVERIFY(shell.closeQuery());
        shell.requestRefresh();
        QCOMPARE(refreshed.count(), 2);
    }

    void refreshFollowsTheTreesFocusAndSelection_data()
    {
        QTest::addColumn<QStringList>("selected"); // first: focused
        QTest::addColumn<QString>("enabled");
        // web01 has a sibling after it and none before, so moveDown is on without moveUp.
        // runBranch is on because its parent Lab has a macro.
        QTest::addRow("first child of a parent with a macro")
            << QStringList{"web01"} << "newFile saveAs moveDown deleteSelected copy run runBranch addChild addSibling";
        QTest::addRow("middle child")
            << QStringList{"db01"}
            << "newFile saveAs moveUp moveDown deleteSelected copy run runBranch addChild addSibling";
        QTest::addRow("first-level node runs no branch")
            << QStringList{"Lab"} << "newFile saveAs deleteSelected copy run addChild addSibling";
        QTest::addRow("a separator") << QStringList{"-----"} << "newFile saveAs moveUp deleteSelected copy addSibling";
        QTest::addRow("top node") << QStringList{"top"} << "newFile saveAs addChild";
        QTest::addRow("two selected") << QStringList{"web01", "db01"}
                                      << "newFile saveAs deleteSelected copy runAllSelected";
        // The top node cannot be copied, deleted or run, so its presence in the selection switches
        // these off for web01 too.
        QTest::addRow("top node among the selected") << QStringList{"web01", "top"} << "newFile saveAs";
    }
    void refreshFollowsTheTreesFocusAndSelection()
    {
        QFETCH(QStringList, selected);
        QFETCH(QString, enabled);
        Fixture f;
        const QString teraTerm = f.rig.path("ttermpro.exe");
        // A file at the configured path is enough for the run commands to count Tera Term as
        // usable; nothing is started in this test.
        QVERIFY(writeFile(teraTerm, "MZ"));
        f.rig.settings.writeString("Path2TeraTerm", teraTerm.toStdString());
        ConfigurationShell &shell = f.rig.start();
        NodeTree &tree = shell.tree();
        TreeNode *lab = tree.addChild(tree.top(), storedRecord({1, "Lab", "connect 'jump'"}));
        // Maps the names used in the rows to nodes, so a row can give its focus and selection as
        // plain text. "top" stands for the tree's top node.
        std::map<QString, TreeNode *> nodes{{"top", tree.top()}, {"Lab", lab}};
        nodes["web01"] = tree.addChild(lab, storedRecord({2, "web01", "sendln 'a'"}));
        nodes["db01"] = tree.addChild(lab, storedRecord({2, "db01", "sendln 'b'"}));
        nodes["-----"] = tree.addChild(lab, storedRecord({2, "----- separator line -----"}));
        TreeNode *focused = nodes.at(selected.front());
        QVERIFY(shell.editor().focusNode(focused));
        // The remaining names are added to the selection while the focus stays on the first, which
        // gives the rows with several selected nodes.
        for (const QString &name : selected.mid(1))
            shell.editor().setSelected(nodes.at(name), true);
        // The pages show the focused node's macro.
        f.rig.pages.macro = focused->isTop() ? std::string() : decodeField(focused->record().macro);
        f.rig.pages.target = FocusTarget::Tree;
        shell.refreshCommandStates();
        const CommandStates &s = shell.states();
        // This table is shorter than the one for commandStates(): cut and the commands that run to
        // the cursor are not in it, so the rows say nothing about them.
        const std::pair<const char *, bool> all[] = {
            {"newFile", s.newFile}, {"saveAs", s.saveAs}, {"save", s.save}, {"moveUp", s.moveUp},
            {"moveDown", s.moveDown}, {"deleteSelected", s.deleteSelected}, {"paste", s.paste}, {"undo", s.undo},
            {"copy", s.copy}, {"run", s.run}, {"runAllSelected", s.runAllSelected}, {"runBranch", s.runBranch},
            {"apply", s.apply}, {"addChild", s.addChild}, {"addSibling", s.addSibling},
        };
        QCOMPARE(namesOfTheOn(all), enabled);
        QVERIFY(f.rig.pages.shown > 0);
    }

    // --- Window placement and toolbars --------------------------------------------------
    void windowPlacement_data()
    {
        QTest::addColumn<QStringList>("values"); // name=value
        QTest::addColumn<bool>("applied");
        QTest::addColumn<QRect>("normal");
        QTest::addColumn<int>("show");
        // NormPos holds left, top, right and bottom, not a size: 810 - 10 gives the width 800 and
        // 620 - 20 the height 600.
        QTest::addRow("stored at this DPI") << QStringList{"PixelsPerInch=96", "NormPos=10,20,810,620", "ShowCmd=1"}
                                            << true << QRect(10, 20, 800, 600) << int(WindowShow::Normal);
        // The numbers may be separated by blanks as well as commas. The show command 3 means
        // maximised and leaves the normal rectangle unchanged.
        QTest::addRow("maximised") << QStringList{"PixelsPerInch=96", "NormPos=10 20 810 620", "ShowCmd=3"} << true
                                   << QRect(10, 20, 800, 600) << int(WindowShow::Maximized);
        QTest::addRow("minimised, odd show command")
            << QStringList{"PixelsPerInch=96", "NormPos=10,20,810,620", "ShowCmd=7"} << true
            << QRect(10, 20, 800, 600) << int(WindowShow::Minimized);
        QTest::addRow("unknown show command is normal")
            << QStringList{"PixelsPerInch=96", "NormPos=10,20,810,620", "ShowCmd=x"} << true
            << QRect(10, 20, 800, 600) << int(WindowShow::Normal);
        // Only the left edge, 5, can be read. The rest comes from the current rectangle at 100,
        // 200 with size 700 by 440: top 200, right 800, bottom 640. That gives the width 800 - 5 =
        // 795 and the height 640 - 200 = 440.
        QTest::addRow("fields missing take the current geometry")
            << QStringList{"PixelsPerInch=96", "NormPos=5,x"} << true << QRect(5, 200, 795, 440)
            << int(WindowShow::Normal);
        // Positions stored at 120 pixels per inch are not converted for a screen at 96; the whole
        // placement is ignored.
        QTest::addRow("other DPI") << QStringList{"PixelsPerInch=120", "NormPos=10,20,810,620"} << false << QRect()
                                   << 0;
        // The right edge 10 lies left of the left edge 810. Such a rectangle is rejected as a
        // whole and not put in order.
        QTest::addRow("left not before right") << QStringList{"PixelsPerInch=96", "NormPos=810,20,10,620"} << false
                                               << QRect() << 0;
        QTest::addRow("no positions") << QStringList{"PixelsPerInch=96", "ShowCmd=1"} << false << QRect() << 0;
        QTest::addRow("no key") << QStringList{} << false << QRect() << 0;
    }
    void windowPlacement()
    {
        QFETCH(QStringList, values);
        QFETCH(bool, applied);
        QFETCH(QRect, normal);
        QFETCH(int, show);
        MemoryRegistryStore registry;
        for (const QString &v : values) {
            // Splits name from value at the equals sign, so a value in the rows must not contain
            // one itself.
            const QStringList parts = v.split(QLatin1Char('='));
            QCOMPARE(registry.writeString(kPlacementKey, parts[0].toStdString(), parts[1].toStdString()),
                     RegStatus::Ok);
        }
        // The rectangle is the current geometry, from which missing positions are filled. It is
        // chosen so that each edge differs and a mix-up would show.
        const auto restored = readWindowPlacement(registry, 96, QRect(100, 200, 700, 440));
        QCOMPARE(restored.has_value(), applied);
        if (applied) {
            QCOMPARE(restored->normal, normal);
            QCOMPARE(int(restored->show), show);
        }
    }

    void windowPlacementRoundTrip()
    {
        MemoryRegistryStore registry;
        WindowPlacement p;
        p.showCmd = 3;
        p.left = 30;
        p.top = 40;
        p.right = 730;
        p.bottom = 480;
        // Minus one in all four fields; they are stored as written and play no part in the
        // rectangle read back below.
        p.minX = p.minY = p.maxX = p.maxY = -1;
        QVERIFY(writeWindowPlacement(registry, p));
        std::string text;
        registry.readString(kPlacementKey, "NormPos", text);
        QCOMPARE(text, std::string("30,40,730,480"));
        registry.readString(kPlacementKey, "MinMaxPos", text);
        QCOMPARE(text, std::string("-1,-1,-1,-1"));
        registry.readString(kPlacementKey, "Visible", text);
        QCOMPARE(text, std::string("1"));
        // An empty current rectangle is enough because all four positions are stored. The DPI
        // check passes although p was given no value, so its default must agree with 96.
        const auto restored = readWindowPlacement(registry, 96, QRect());
        QVERIFY(restored);
        QCOMPARE(restored->normal, QRect(30, 40, 700, 440));
        QCOMPARE(restored->show, WindowShow::Maximized);
    }

    void toolbarRowsFollowTheStoredDocks()
    {
        // File and Tree on row 1 in swapped order, Edit alone on row 2, Action first on row 1.
        const std::vector<ToolbarDock> docks{{1, 2, true}, {1, 1, true}, {2, 0, true}, {1, 0, false}};
        // A dock's index is the toolbar's number. Its first value is the row and its second the
        // place within it: in row 1, bar 3 has place 0, bar 1 place 1 and bar 0 place 2, which
        // gives 3, 1, 0. The false flag of bar 3 does not remove it from the row.
        QCOMPARE(toolbarRows(docks), (std::vector<std::vector<int>>{{3, 1, 0}, {2}}));
        const std::vector<ToolbarDock> defaults{{1, 0, true}, {1, 1, true}, {1, 2, true}, {1, 3, true}};
        QCOMPARE(toolbarRows(defaults), (std::vector<std::vector<int>>{{0, 1, 2, 3}}));
    }

    // --- Start-up ------------------------------------------------------------------------
    void startupRefusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("processes"); // name:owner
        QTest::addColumn<int>("lock");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("handedOver");
        const QString standalone =
            QStringLiteral("ERROR: Vantorc.exe is extension of Vantor.exe and cannot run as standalone program.");
        // The enum values travel through the table as int, because no metatype is declared for
        // them here. The test casts the lock state back before using it.
        const int acquired = int(InstanceLock::State::Acquired);
        const int held = int(InstanceLock::State::HeldByOther);
        using V = SuiteCoordinator::StartVerdict;
        QTest::addRow("no arguments") << QStringList{} << QStringList{"vantor:alice"} << acquired << int(V::Refused)
                                      << standalone << false;
        QTest::addRow("-open alone") << QStringList{"-open"} << QStringList{"vantor:alice"} << acquired
                                     << int(V::Refused) << standalone << false;
        // The option is compared with its case, so this spelling is refused like a missing option,
        // even though an argument follows it.
        QTest::addRow("-OPEN is not -open") << QStringList{"-OPEN", "x"} << QStringList{"vantor:alice"} << acquired
                                            << int(V::Refused) << standalone << false;
        QTest::addRow("no tray launcher") << QStringList{"-open", "-new_file"} << QStringList{} << acquired
                                          << int(V::Refused) << standalone << false;
        // The process exists but belongs to someone else, which counts the same as no tray
        // launcher at all.
        QTest::addRow("tray launcher of another user") << QStringList{"-open", "-new_file"}
                                                       << QStringList{"vantor:bob"} << acquired << int(V::Refused)
                                                       << standalone << false;
        QTest::addRow("runs") << QStringList{"-open", "/t/a.vxf"} << QStringList{"vantor:alice"} << acquired
                              << int(V::Run) << QString() << false;
        // The arguments and the tray launcher are fine and another copy holds the lock. The
        // request goes to that copy over the bus, and the user sees no error.
        QTest::addRow("second copy hands over") << QStringList{"-open", "/t/a.vxf"} << QStringList{"vantor:alice"}
                                                << held << int(V::HandedOver) << QString() << true;
    }
    void startupRefusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, processes);
        QFETCH(int, lock);
        QFETCH(int, verdict);
        QFETCH(QString, box);
        QFETCH(bool, handedOver);
        Fixture f;
        for (const char *exe : {"vantor", "vantorc", "vantori", "vantorv"})
            QVERIFY(writeFile(f.rig.path(QString::fromLatin1(exe)), QByteArray()));
        for (const QString &p : processes) {
            // "vantor:alice" becomes the process name and its owner. A row without processes skips
            // the loop, and no tray launcher exists.
            const QStringList parts = p.split(QLatin1Char(':'));
            f.rig.processes.addProcess(parts[0], parts[1]);
        }
        FakeInstanceLock instanceLock(static_cast<InstanceLock::State>(lock));
        QCOMPARE(int(f.rig.coordinator.startDependentProgram(arguments, instanceLock)), verdict);
        const QList<MessageRequest> boxes = f.rig.dialogs.messages();
        QCOMPARE(boxes.size(), box.isEmpty() ? 0 : 1);
        if (!box.isEmpty()) {
            QCOMPARE(QString::fromStdString(boxes.front().text.windows1252()), box);
            QCOMPARE(boxes.front().icon, MessageIcon::Error);
        }
        // Compared in both directions: the message must be there when a running copy takes over,
        // and must be missing when the start is refused or goes ahead.
        QCOMPARE(f.hub.sent().contains(FakeMessageHub::Sent{QStringLiteral("aliceVantorConfigMessage"), 0, 0, 100}),
                 handedOver);
    }

private:
    // In closing() the fetched variable named hides the function of the same name. This wrapper
    // keeps the function within reach there.
    static NodeRecord named_(const std::string &name) { return named(name); }
};

// Supplies main() with an application object. The moc output is included afterwards because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestConfigShell)
#include "tst_configshell.moc"
