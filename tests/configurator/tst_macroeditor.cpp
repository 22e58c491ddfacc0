// SPDX-License-Identifier: GPL-3.0-or-later
// The TTL editing of the configuration utility's macro editor on the real
// main window (offscreen platform): the editors set up from the settings, the
// keyword and completion files beside the program, completion, Ctrl+F1
// context help into the shipped help pages, the key word value tip, the
// lexer's attributes in the registry, and every help id of the shipped
// keyword file having its page.
#include "tests/configurator/ShellRig.h"

#include "configurator/EditorText.h"
#include "configurator/MacroEditorSupport.h"
#include "configurator/ConfiguratorActions.h"
#include "configurator/ConfiguratorCommands.h"
#include "configurator/MainWindow.h"
#include "configurator/NodeEditorPanel.h"
#include "core/TtlKeywords.h"
#include "gui/ColorValue.h"
#include "configurator/TtlLexer.h"
#include "platform/Windows1252.h"
#include "platform/registry/RegistrySettingsKey.h"
#include "tests/support/FakeMessageBus.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TreeFileBuilder.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QtTest>

using namespace vantor;
using namespace vantor::test;
using vantor::testsupport::treeFileBytes;

namespace {

// The data folder of the source tree, given by the build as a macro. Tests copy from it or read
// it, and do not write to it.
const QString kSourceData = QStringLiteral(VANTOR_SOURCE_DATA);

// A test writes its settings and files first, then calls start() or one of the functions built on
// it. Before that there is no window, and support(), editor() and focus() would dereference a null
// pointer.
struct EditorRig {
    EditorRig() : bus(hub, QStringLiteral("alice"), 100), rig(bus) {}

    // The program's data files beside it, as an installation has them.
    void installDataFiles(bool help = true)
    {
        // QFile::copy() does not overwrite, so a second call on the same rig would fail. A test
        // wanting a different file removes the copied one first, as keywordFileLoad() does.
        for (const char *name : {"KeyFile.ini", "SynComp.pro"})
            QVERIFY(QFile::copy(kSourceData + QLatin1Char('/') + QLatin1String(name), rig.path(QLatin1String(name))));
        if (!help)
            return;
        // copy() does not create folders, so the help folder has to exist before the pages go in.
        QVERIFY(QDir().mkpath(rig.path(QStringLiteral("help"))));
        const QDir pages(kSourceData + QStringLiteral("/help"));
        for (const QString &page : pages.entryList({QStringLiteral("*.html")}, QDir::Files))
            QVERIFY(QFile::copy(pages.filePath(page), rig.path(QStringLiteral("help/") + page)));
    }

    MainWindow &start()
    {
        // The window receives a factory for its shell, through which the services of the rig come
        // in. The lambda keeps a pointer to this rig, so the rig must stay where it was built.
        window = std::make_unique<MainWindow>(
            [this](NodePages &pages) { return new ConfigurationShell(rig.services(), pages); });
        window->shell().start();
        window->applySettings();
        return *window;
    }

    // The pages are enabled only for a node: a tree of one node, focused.
    MainWindow &startOnANode()
    {
        const QString file = rig.path(QStringLiteral("lab.vxf"));
        // QVERIFY expands to a plain return, which does not compile in a function returning a
        // reference. The lambda gives it a void function to return from; after a failure the rest
        // of this function still runs.
        [&] { QVERIFY(writeFile(file, treeFileBytes({{1, "web01"}}))); }();
        // The name must be in the settings before start(), which opens this file as the last one
        // used.
        rig.settings.writeString("LastVXFFile", file.toStdString());
        MainWindow &w = start();
        focus({0});
        return w;
    }

    // The window with the data files beside the program, on a node, shown
    // and active.
    MainWindow &shownOnANode()
    {
        installDataFiles();
        MainWindow &w = startOnANode();
        support().loadDataFiles();
        w.show();
        [&] { QVERIFY(QTest::qWaitForWindowExposed(&w)); }();
        // Without an active window the editor cannot take the keyboard focus, and the tests that
        // wait for hasFocus() would time out.
        QApplication::setActiveWindow(&w);
        return w;
    }

    // The two shortcuts are valid once start() has created the window.
    MacroEditorSupport &support() { return window->macroEditorSupport(); }
    QsciScintilla &editor() { return *window->macroEditor(); }

    // Focuses the node at row path (from the top node) and shows it.
    TreeNode *focus(std::initializer_list<int> rows)
    {
        // The path counts from 0 below the invisible top node: {0} is the first node of the tree,
        // {0, 0} its first child. A row that does not exist is not checked for.
        ConfigurationShell &shell = window->shell();
        TreeNode *node = shell.tree().top();
        for (int row : rows)
            node = node->child(row);
        // Selects the node in the tree view and then shows it in the panel, so that the view and
        // the editors agree on the node a test works with.
        shell.editor().selectionModel()->setCurrentIndex(shell.model().index(node),
                                                         QItemSelectionModel::ClearAndSelect);
        window->nodePanel()->showFocusedNode(node);
        return node;
    }

    // The order matters: the bus is built on the hub and the shell rig on the bus. The window
    // comes last and is thus destroyed first, while the services it uses still exist.
    FakeMessageHub hub;
    FakeMessageBus bus;
    ShellRig rig;
    std::unique_ptr<MainWindow> window;
};

// Shortens calls to Scintilla. Numbers go in as they are; a string argument is passed as its
// address cast to long.
long send(QsciScintilla &e, unsigned int message, unsigned long w = 0, long l = 0)
{
    return e.SendScintilla(message, w, l);
}

// The viewport point of a byte position in the editor.
QPoint pointOf(QsciScintilla &e, long position)
{
    // Scintilla takes the position as the second argument here, the first being unused. The small
    // offsets move the point from the corner of the character into it, so a click hits that
    // character and not its neighbour.
    const int x = static_cast<int>(send(e, QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, position));
    const int y = static_cast<int>(send(e, QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, position));
    return {x + 2, y + 4};
}

} // namespace

// Tests go through the real key, mouse and Scintilla paths wherever the behaviour depends on them,
// and call the support object directly where only its answer counts.
class TestMacroEditor : public QObject
{
    Q_OBJECT

private slots:
    // Blank as the command states see it, read from the editor's own bytes.
    void editorBlank_data()
    {
        // The two columns differ where a character is white space in Unicode but not one of blank,
        // tab, CR and LF: form feed and no-break space are blank in the second sense only. The
        // ideographic space before a letter checks that the scan goes on after a character of
        // several bytes.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ascii");
        QTest::addColumn<bool>("unicode");
        QTest::addRow("empty") << QString() << true << true;
        QTest::addRow("blanks, tabs, line breaks") << QStringLiteral(" \t\r\n  \n") << true << true;
        QTest::addRow("a word after blanks") << QStringLiteral("  \r\n\tsendln") << false << false;
        QTest::addRow("form feed") << QStringLiteral(" \f ") << false << true;
        QTest::addRow("no-break space") << QStringLiteral(" \u00a0") << false << true;
        QTest::addRow("ideographic space, then a letter") << QStringLiteral("\u3000\u00e9") << false << false;
        QTest::addRow("a letter beyond ASCII") << QStringLiteral("\n\u00e9") << false << false;
    }
    void editorBlank()
    {
        QFETCH(QString, text);
        QFETCH(bool, ascii);
        QFETCH(bool, unicode);
        QsciScintilla editor;
        // In UTF-8 mode a character beyond ASCII takes several bytes, which the check has to
        // decode from the editor's buffer.
        editor.setUtf8(true);
        editor.setText(text);
        QCOMPARE(vantor::editorBlank(editor, BlankChars::Ascii), ascii);
        QCOMPARE(vantor::editorBlank(editor, BlankChars::Unicode), unicode);
        // As the whole-text checks it stands for.
        QCOMPARE(unicode, text.trimmed().isEmpty());
        QCOMPARE(ascii, toWindows1252(text).find_first_not_of(" \t\r\n") == std::string::npos);
    }

    // QtTest runs this once before the other tests and skips them if it fails, so a wrong data
    // folder gives one clear failure instead of many.
    void initTestCase()
    {
        QVERIFY(QFileInfo(kSourceData + QStringLiteral("/KeyFile.ini")).isFile());
    }

    // The last column shows how the settings combine. Without AllowTAB the line stays empty. A
    // width of 3 gives three blanks. Smart tabs ignore the width of 4 and go to column 7, where
    // 'x' begins below "sendln 'x'". With an empty line above there is no such column and the
    // width of 2 counts.
    void editorsFollowTheSettings_data()
    {
        QTest::addColumn<bool>("lineNumbers");
        QTest::addColumn<bool>("allowTab");
        QTest::addColumn<bool>("tabToSpaces");
        QTest::addColumn<bool>("smartTabs");
        QTest::addColumn<int>("tabWidth");
        QTest::addColumn<QString>("previousLine");
        QTest::addColumn<QString>("afterTab"); // the second line after Tab at its start

        QTest::addRow("defaults: no tabs, line numbers")
            << true << false << false << false << 4 << "send 'x'" << "";
        QTest::addRow("tabs kept as tabs") << false << true << false << false << 8 << "send 'x'" << "\t";
        QTest::addRow("tabs as spaces") << true << true << true << false << 3 << "send 'x'" << "   ";
        QTest::addRow("smart tab to the next word above")
            << true << true << true << true << 4 << "sendln 'x'" << "       ";
        QTest::addRow("smart tab without a word above falls back")
            << true << true << true << true << 2 << "" << "  ";
    }

    void editorsFollowTheSettings()
    {
        QFETCH(bool, lineNumbers);
        QFETCH(bool, allowTab);
        QFETCH(bool, tabToSpaces);
        QFETCH(bool, smartTabs);
        QFETCH(int, tabWidth);
        QFETCH(QString, previousLine);
        QFETCH(QString, afterTab);

        EditorRig r;
        // All values are written before the window starts, which is when the editors are set up
        // from them.
        MemorySettingsStore &s = r.rig.settings;
        s.writeDword("ShowLineNumbers", lineNumbers);
        s.writeDword("AllowTAB", allowTab);
        s.writeDword("TAB2Space", tabToSpaces);
        s.writeDword("SmartTabs", smartTabs);
        s.writeDword("SpacePerTAB", static_cast<std::uint32_t>(tabWidth));
        s.writeString("Font1Name", "DejaVu Sans Mono");
        s.writeDword("Font1Size", 13);
        s.writeDword("EditorActLineColor", 0x00FF00);      // green, 0x00BBGGRR
        s.writeDword("EditorSelectionBackground", 0x0000FF); // red
        MainWindow &window = r.startOnANode();
        QsciScintilla &macro = r.editor();
        QsciScintilla &popup = *window.popupEditor();

        QCOMPARE(macro.marginLineNumbers(0), lineNumbers);
        QCOMPARE(macro.marginWidth(0) > 0, lineNumbers);
        QCOMPARE(macro.marginWidth(1), 0);
        // Indenting with tabs follows TAB2Space alone: in the first row AllowTAB is off, yet this
        // is still true.
        QCOMPARE(macro.indentationsUseTabs(), !tabToSpaces);
        QCOMPARE(macro.tabWidth(), tabWidth);
        QCOMPARE(macro.backspaceUnindents(), smartTabs);
        QVERIFY(macro.autoIndent());
        QCOMPARE(send(macro, QsciScintillaBase::SCI_GETMOUSESELECTIONRECTANGULARSWITCH), 1L);
        QCOMPARE(send(macro, QsciScintillaBase::SCI_GETCARETLINEVISIBLE), 1L);
        // The setting and Scintilla both keep red in the lowest byte, so the stored number can be
        // compared without swapping bytes.
        QCOMPARE(send(macro, QsciScintillaBase::SCI_GETCARETLINEBACK), 0x00FF00L);
        QCOMPARE(static_cast<QsciLexer &>(r.support().lexer()).defaultFont().family(), QStringLiteral("DejaVu Sans Mono"));
        QCOMPARE(static_cast<QsciLexer &>(r.support().lexer()).defaultFont().pointSize(), 13);
        QCOMPARE(macro.lexer(), &r.support().lexer());

        // The popup editor: no lexer, no gutter, tabs as spaces, same font.
        QCOMPARE(popup.lexer(), nullptr);
        // The three margins are checked one by one, as each has a width of its own.
        for (int margin = 0; margin < 3; ++margin)
            QCOMPARE(popup.marginWidth(margin), 0);
        QVERIFY(!popup.indentationsUseTabs());
        QCOMPARE(popup.font().family(), QStringLiteral("DejaVu Sans Mono"));

        // Tab at the start of the second line.
        macro.setText(previousLine + QStringLiteral("\n"));
        // Line and column count from 0, so this is the start of the second line, with previousLine
        // above it for the smart tab to align to.
        macro.setCursorPosition(1, 0);
        QTest::keyClick(&macro, Qt::Key_Tab);
        QCOMPARE(macro.text(1), afterTab);

        // The gutter grows with the line count.
        if (lineNumbers) {
            const int narrow = macro.marginWidth(0);
            // 12000 line breaks bring the line numbers to five digits, against one digit before,
            // so a gutter of fixed width would fail.
            macro.setText(QString(12000, QLatin1Char('\n')));
            QVERIFY(macro.marginWidth(0) > narrow);
        }
    }

    // No setting is written, so AllowTAB has its default, off. Tab must then leave the text alone
    // and pass the focus on as in any other field.
    void tabMovesTheFocusOnWhenTabsAreOff()
    {
        EditorRig r;
        MainWindow &window = r.startOnANode();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        QsciScintilla &macro = r.editor();
        macro.setFocus();
        QTRY_VERIFY(macro.hasFocus());
        QTest::keyClick(&macro, Qt::Key_Tab);
        QCOMPARE(macro.text(), QString());
        QVERIFY(!macro.hasFocus());
    }

    void colouringModes()
    {
        EditorRig r;
        // In the 0x00BBGGRR order this is full red and full green, hence the QColor(255, 255, 0)
        // expected below.
        r.rig.settings.writeDword("EditorBgColor", 0x00FFFF); // yellow paper
        MainWindow &window = r.start();
        MacroEditorSupport &support = r.support();
        QsciScintilla &macro = r.editor();
        // Highlighting: the lexer, the white-space background over the text area.
        QCOMPARE(macro.lexer(), &support.lexer());
        QCOMPARE(static_cast<QsciLexer &>(support.lexer()).defaultPaper(), QGuiApplication::palette().color(QPalette::Base));
        // The background of the Space attribute wins over EditorBgColor, which is why the paper
        // was the palette's base colour above. Once the attribute has no colour the setting shows
        // through, after applyColors().
        support.lexer().setBackgroundValue(TtlLexer::SpaceAttribute, kNoColorValue);
        support.applyColors();
        QCOMPARE(static_cast<QsciLexer &>(support.lexer()).defaultPaper(), QColor(255, 255, 0));

        // Connection colours: no lexer, the node's Normal colours.
        window.shell().settings().UseColorsInEditor = true;
        // The first three numbers are the text colour, the next three the background. 10:20:30
        // becomes 10 + 20 * 256 + 30 * 65536 = 1971210 in Scintilla's order.
        support.setConnectionColors(QStringLiteral(
            "10:20:30:40:50:60:0:0:255:255:255:216:0:255:255:255:255:216:255:255:216:0:0:0:255:0:255:255:255:216"));
        QCOMPARE(macro.lexer(), nullptr);
        QCOMPARE(send(macro, QsciScintillaBase::SCI_STYLEGETFORE, QsciScintillaBase::STYLE_DEFAULT),
                 long(10 | 20 << 8 | 30 << 16));
        QCOMPARE(send(macro, QsciScintillaBase::SCI_STYLEGETBACK, QsciScintillaBase::STYLE_DEFAULT),
                 long(40 | 50 << 8 | 60 << 16));
        // Checking style 0 and the keyword style besides the default one shows that no colours of
        // the removed lexer are left behind.
        QCOMPARE(send(macro, QsciScintillaBase::SCI_STYLEGETBACK, 0), long(40 | 50 << 8 | 60 << 16));
        QCOMPARE(send(macro, QsciScintillaBase::SCI_STYLEGETFORE,
                      static_cast<unsigned long>(TtlLexer::styleOfAttribute(TtlLexer::KeywordAttribute))),
                 long(10 | 20 << 8 | 30 << 16));
        // An unusable string: the scheme every node falls back to (black on light).
        support.setConnectionColors(QStringLiteral("1:2"));
        // Two numbers are too few for a scheme, so the background must become 255, 255, 216 and
        // not keep the one set before.
        QCOMPARE(send(macro, QsciScintillaBase::SCI_STYLEGETBACK, QsciScintillaBase::STYLE_DEFAULT),
                 long(255 | 255 << 8 | 216 << 16));
        // Back to highlighting: the lexer again.
        window.shell().settings().UseColorsInEditor = false;
        support.applyColors();
        QCOMPARE(macro.lexer(), &support.lexer());
    }

    // The last two rows mark the limit: four lines are refused although they hold a command and a
    // variable, and the same lines with a fifth are accepted. An empty file counts as a failure
    // just as a missing one does.
    void keywordFileLoad_data()
    {
        QTest::addColumn<QByteArray>("keyFile"); // "-": no file
        QTest::addColumn<bool>("loaded");

        QTest::addRow("shipped file") << QByteArray("shipped") << true;
        QTest::addRow("missing") << QByteArray("-") << false;
        QTest::addRow("empty") << QByteArray() << false;
        QTest::addRow("four lines") << QByteArray("[COMMANDS]\r\nwait = 92100\r\n[SYSVARS]\r\nresult = 91004")
                                    << false;
        QTest::addRow("five lines")
            << QByteArray("[COMMANDS]\r\nwait = 92100\r\n[SYSVARS]\r\nresult = 91004\r\n[VXFKEYWORDS]") << true;
    }

    void keywordFileLoad()
    {
        QFETCH(QByteArray, keyFile);
        QFETCH(bool, loaded);
        EditorRig r;
        r.installDataFiles();
        // Removed first because neither row may find the installed copy: "-" needs the file gone,
        // and QFile::copy() would refuse to replace it.
        QFile::remove(r.rig.path(QStringLiteral("KeyFile.ini")));
        if (keyFile == "shipped")
            QVERIFY(QFile::copy(kSourceData + QStringLiteral("/KeyFile.ini"), r.rig.path(QStringLiteral("KeyFile.ini"))));
        else if (keyFile != "-")
            QVERIFY(writeFile(r.rig.path(QStringLiteral("KeyFile.ini")), keyFile));
        r.start();
        // The return value, the lexer's highlighting flag and the message must agree, so that a
        // failed load cannot leave half of the functions on.
        QCOMPARE(r.support().loadDataFiles(), loaded);
        QCOMPARE(r.support().lexer().isHighlightingEnabled(), loaded);
        const QList<MessageRequest> shown = r.rig.dialogs.messages();
        if (loaded) {
            QVERIFY(shown.isEmpty());
            QCOMPARE(r.support().contextHelpId(QStringLiteral("wait")), 92100);
            return;
        }
        // One warning for the load as a whole. Help still has a target afterwards: the id is 0,
        // and the target falls back to topic 6050.
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.front().icon, MessageIcon::Warning);
        QCOMPARE(shown.front().text, std::string("Error loading 'KeyFile.ini' file.\r"
                                                 "Syntax highlighting and context sensitive help functions will be "
                                                 "disabled."));
        QCOMPARE(shown.front().buttons, std::vector<DialogButton>{DialogButton::OK});
        // Without keywords every word opens the macro editor's topic, and no tip shows.
        QCOMPARE(r.support().contextHelpId(QStringLiteral("wait")), 0);
        QCOMPARE(r.support().contextHelpTarget(QStringLiteral("wait")).fragment(), QStringLiteral("context-6050"));
        QCOMPARE(r.support().keywordTip(QStringLiteral("$name$")), QString());
    }

    void completion()
    {
        EditorRig r;
        r.installDataFiles();
        MainWindow &window = r.startOnANode();
        MacroEditorSupport &support = r.support();
        support.loadDataFiles();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        // The typed part is matched from the start of an entry and without regard to case. An
        // empty one gives the full list, an unknown one an empty list.
        QCOMPARE(support.proposalsFor(QStringLiteral("WAITR")),
                 (QStringList{QStringLiteral("waitrecv   communication command"),
                              QStringLiteral("waitregex   communication command")}));
        QCOMPARE(support.proposalsFor(QString()).size(),
                 static_cast<qsizetype>(support.completionList().displayTexts().size()));
        QVERIFY(support.proposalsFor(QStringLiteral("nosuchcommand")).isEmpty());

        // Ctrl+Space after "if": the chosen entry's insert text replaces the
        // typed word, its <CR> a line break.
        QsciScintilla &macro = r.editor();
        macro.setText(QStringLiteral("x = 1\r\n  if"));
        // Column 4 is right behind "if", the word to be replaced; the two blanks before it have to
        // stay.
        macro.setCursorPosition(1, 4);
        QTest::keyClick(&macro, Qt::Key_Space, Qt::ControlModifier);
        QVERIFY(macro.isListActive());
        // Selects by the beginning of an entry's display text, here "if ...". The next message
        // accepts it as Enter would. The inserted second line starts at column 0, although the
        // "if" is indented.
        send(macro, QsciScintillaBase::SCI_AUTOCSELECT, 0, reinterpret_cast<long>("if ..."));
        send(macro, QsciScintillaBase::SCI_AUTOCCOMPLETE);
        QVERIFY(!macro.isListActive());
        QCOMPARE(macro.text(), QStringLiteral("x = 1\r\n  if  then\r\nendif"));
        QVERIFY(r.rig.dialogs.messages().isEmpty());

        // A "." opens the list by itself after its delay.
        macro.setText(QString());
        macro.setFocus();
        QTRY_VERIFY(macro.hasFocus());
        QTest::keyClicks(&macro, QStringLiteral("."));
        // Directly after the key the list must still be closed; a list without the delay would
        // fail here. The next line waits for it for up to 3 seconds.
        QVERIFY(!macro.isListActive());
        QTRY_VERIFY_WITH_TIMEOUT(macro.isListActive(), 3000);
    }

    // "$user:" and "$password:" offer the stored login names (kept beside
    // the settings); the chosen one closes the marker.
    void loginMarkerCompletion()
    {
        // The caret stands at index 9, the end of the text, with no letter of the name typed yet;
        // that already counts as being in a name.
        QCOMPARE(loginMarkerNameAt(QStringLiteral("x '$user:"), 9), true);
        int start = -1;
        // The marker word may have mixed case, and a name may contain blanks. The name "lab n"
        // starts at index 11, right after the colon, which is what the start pointer receives.
        QVERIFY(loginMarkerNameAt(QStringLiteral("'$PassWord:lab n"), 16, &start));
        QCOMPARE(start, 11);
        // Three ways out of a marker: the caret behind the closing dollar sign, an apostrophe
        // before the caret, and a word that merely begins like "user".
        QVERIFY(!loginMarkerNameAt(QStringLiteral("'$user:lab$"), 11));
        QVERIFY(!loginMarkerNameAt(QStringLiteral("'$user:a'b"), 10));
        QVERIFY(!loginMarkerNameAt(QStringLiteral("$users:"), 7));

        EditorRig r;
        // The names are kept as one string with semicolons between them and must be set before the
        // window starts.
        r.rig.settings.putString("LoginNames", "lab;Lab two;web");
        r.shownOnANode();
        MacroEditorSupport &support = r.support();
        // The match ignores case while the order does not: "Lab two" comes before "lab" because
        // capitals sort first.
        QCOMPARE(support.loginProposalsFor(QStringLiteral("LA")), (QStringList{QStringLiteral("Lab two"), QStringLiteral("lab")}));

        QsciScintilla &macro = r.editor();
        macro.setText(QString());
        macro.setFocus();
        QTRY_VERIFY(macro.hasFocus());
        // The colon opens the list at once, unlike the "." in completion(), which waits. The "w"
        // typed next narrows it to "web", and accepting that adds the closing dollar sign.
        QTest::keyClicks(&macro, QStringLiteral("sendln '$password:"));
        QVERIFY(macro.isListActive());
        QTest::keyClicks(&macro, QStringLiteral("w"));
        send(macro, QsciScintillaBase::SCI_AUTOCCOMPLETE);
        QCOMPARE(macro.text(), QStringLiteral("sendln '$password:web$"));

        // Ctrl+Space within a marker's name: the names, not the commands.
        macro.setText(QStringLiteral("sendln '$user:la'"));
        // Column 16 is behind "la" and before the apostrophe. The result must complete the name
        // and put the closing dollar sign in front of that apostrophe.
        macro.setCursorPosition(0, 16);
        QTest::keyClick(&macro, Qt::Key_Space, Qt::ControlModifier);
        QVERIFY(macro.isListActive());
        send(macro, QsciScintillaBase::SCI_AUTOCSELECT, 0, reinterpret_cast<long>("lab"));
        send(macro, QsciScintillaBase::SCI_AUTOCCOMPLETE);
        QCOMPARE(macro.text(), QStringLiteral("sendln '$user:lab$'"));
        QVERIFY(r.rig.dialogs.messages().isEmpty());
    }

    // The list shows four rows at a time and fits its widest entry: no
    // horizontal scroll bar.
    void completionListShowsFourRows()
    {
        EditorRig r;
        MainWindow &window = r.shownOnANode();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QsciScintilla &macro = r.editor();
        macro.setFocus();
        QTest::keyClick(&macro, Qt::Key_Space, Qt::ControlModifier);
        QVERIFY(macro.isListActive());
        QListWidget *list = nullptr;
        // The completion list is not reached through the editor, so it is picked from the widgets
        // of the application: a visible list with more than four entries, since a shorter one
        // could not show that the height is limited.
        for (QWidget *w : QApplication::allWidgets())
            if (auto *l = qobject_cast<QListWidget *>(w); l && l->isVisible() && l->count() > 4)
                list = l;
        QVERIFY(list);
        QTRY_VERIFY(list->isVisible());
        QVERIFY(!list->horizontalScrollBar()->isVisible());
        const int row = list->sizeHintForRow(0);
        QVERIFY(row > 0);
        // The division drops a remainder, so the viewport may be a little higher than four rows
        // but not as high as five.
        QCOMPARE(list->viewport()->height() / row, 4);
        const int widest = list->sizeHintForColumn(0);
        QVERIFY2(list->viewport()->width() >= widest,
                 qPrintable(QStringLiteral("%1 < %2").arg(list->viewport()->width()).arg(widest)));
    }

    void completionWithoutItsFile()
    {
        EditorRig r;
        r.installDataFiles();
        QFile::remove(r.rig.path(QStringLiteral("SynComp.pro")));
        r.startOnANode();
        r.support().loadDataFiles();
        // Ctrl+Space twice leaves two messages in all and no open list: the warning does not turn
        // the key off after its first use.
        for (int i = 0; i < 2; ++i)
            QTest::keyClick(&r.editor(), Qt::Key_Space, Qt::ControlModifier);
        QVERIFY(!r.editor().isListActive());
        const QList<MessageRequest> shown = r.rig.dialogs.messages();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.back().text, std::string("SynComp.pro file not found. Completion Proposal is disabled."));
        QCOMPARE(shown.back().icon, MessageIcon::Warning);
    }

    // Carets inside a word and right behind it both find it. A word that is not a keyword opens
    // the editor's own topic 6050, but a caret among blanks opens nothing, not even that topic.
    void contextHelp_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");  // index in the line; -1: select all
        QTest::addColumn<QString>("page"); // empty: nothing opens
        QTest::addColumn<int>("context");

        QTest::addRow("command") << "  wait 'login:'" << 4 << "ttl-commands.html" << 92100;
        QTest::addRow("caret right after the word") << "waitln 'x'" << 6 << "ttl-commands.html" << 92102;
        QTest::addRow("any letter case") << "SendLn 'x'" << 1 << "ttl-commands.html" << 92078;
        QTest::addRow("system variable") << "if result=0 end" << 5 << "ttl-commands.html" << 91004;
        QTest::addRow("Vantor key word") << "sendln '$CONNECTION$'" << 10 << "ttl-commands.html" << 9001;
        QTest::addRow("selection") << "endif" << -1 << "ttl-commands.html" << 92050;
        QTest::addRow("not a keyword") << "myvariable = 1" << 2 << "node-pages.html" << 6050;
        QTest::addRow("no word at the caret") << "wait   'x'" << 6 << "" << 0;
    }

    void contextHelp()
    {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QString, page);
        QFETCH(int, context);
        EditorRig r;
        MainWindow &window = r.shownOnANode();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QsciScintilla &macro = r.editor();
        macro.setText(text);
        if (caret < 0)
            macro.selectAll();
        else
            macro.setCursorPosition(0, caret);
        macro.setFocus();
        QTRY_VERIFY(macro.hasFocus());
        QTest::keyClick(&macro, Qt::Key_F1, Qt::ControlModifier);
        if (page.isEmpty()) {
            QVERIFY(r.rig.launcher.opened().isEmpty());
        } else {
            // The expected address is built by hand from the copied help folder, so it also proves
            // that the pages beside the program are used and not those in the source tree.
            QUrl expected = QUrl::fromLocalFile(r.rig.path(QStringLiteral("help/") + page));
            expected.setFragment(QStringLiteral("context-%1").arg(context));
            QCOMPARE(r.rig.launcher.opened(), QStringList{expected.toString()});
        }
        // Plain F1 in the editor: its own topic, not the window's help.
        QTest::keyClick(&macro, Qt::Key_F1);
        // Holds for the last row too, where Ctrl+F1 opened nothing. In the other rows plain F1
        // adds a second address, so the last one is compared.
        QVERIFY(!r.rig.launcher.opened().isEmpty());
        QUrl editorTopic = QUrl::fromLocalFile(r.rig.path(QStringLiteral("help/node-pages.html")));
        editorTopic.setFragment(QStringLiteral("context-6050"));
        QCOMPARE(r.rig.launcher.opened().back(), editorTopic.toString());
        QVERIFY(r.rig.dialogs.messages().isEmpty());
    }

    void contextHelpWithoutHelpPages()
    {
        EditorRig r;
        // Copies the keyword files without the help folder: the word "wait" at the caret is known,
        // and just its page is lacking. The message names index.html, the entry page, whichever
        // topic was asked for.
        r.installDataFiles(false);
        r.startOnANode();
        r.support().loadDataFiles();
        r.editor().setText(QStringLiteral("wait 'x'"));
        QTest::keyClick(&r.editor(), Qt::Key_F1, Qt::ControlModifier);
        QVERIFY(r.rig.launcher.opened().isEmpty());
        const QList<MessageRequest> shown = r.rig.dialogs.messages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.front().icon, MessageIcon::Error);
        QCOMPARE(shown.front().text, "Help file '" + r.rig.path(QStringLiteral("help/index.html")).toStdString()
                                         + "' not found.");
    }

    // The texts have a blank on both sides as a margin in the label. The spelling of $connection$
    // matters: in small letters it gives the first word of "Web 1", in capitals the whole name.
    // The phone number loses blanks and brackets: "+49 (30) 123" becomes "+4930123".
    void valueTip_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("tip");

        QTest::addRow("connection, first word") << "$connection$" << " Web ";
        QTest::addRow("CONNECTION, whole name") << "$CONNECTION$" << " Web 1 ";
        QTest::addRow("parent") << "$parent$" << " Servers ";
        QTest::addRow("name, any spelling") << "$Name$" << " Alice Smith ";
        QTest::addRow("phone, reduced") << "$phone$" << " +4930123 ";
        QTest::addRow("computer name") << "$COMPUTERNAME$" << " pc1 ";
        QTest::addRow("key word without a preview") << "$hide$" << " [Not set] ";
        QTest::addRow("empty setting: no tip") << "$email$" << "";
        QTest::addRow("command: no tip") << "wait" << "";
        QTest::addRow("unknown token: no tip") << "$foo$" << "";
    }

    void valueTip()
    {
        QFETCH(QString, word);
        QFETCH(QString, tip);
        EditorRig r;
        r.installDataFiles();
        const QString file = r.rig.path(QStringLiteral("lab.vxf"));
        // The second node, at level 2, lies below "Servers". Focusing {0, 0} therefore makes "Web
        // 1" the connection and "Servers" its parent. No e-mail value is written, which is the row
        // with the empty setting.
        QVERIFY(writeFile(file, treeFileBytes({{1, "Servers"}, {2, "Web 1", "connect 'web'"}})));
        r.rig.settings.writeString("LastVXFFile", file.toStdString());
        r.rig.settings.writeString("VarName", "Alice Smith");
        r.rig.settings.writeString("VarPhone", "+49 (30) 123");
        r.start();
        r.support().loadDataFiles();
        r.focus({0, 0});
        QCOMPARE(r.support().keywordTip(word), tip);
    }

    void valueTipOnControlClick()
    {
        EditorRig r;
        r.installDataFiles();
        r.rig.settings.writeString("VarName", "Alice");
        MainWindow &window = r.startOnANode();
        r.support().loadDataFiles();
        window.resize(800, 500);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QsciScintilla &macro = r.editor();
        macro.setText(QStringLiteral("sendln $name$\nsendln 'x'"));
        QWidget *viewport = macro.viewport();
        QLabel *label = r.support().keywordTipLabel();
        // Byte 8 is the "n" of $name$: "sendln" takes 0 to 5, the blank 6 and the dollar sign 7.
        const QPoint onName = pointOf(macro, 8);

        QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, onName);
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), QStringLiteral(" Alice "));
        QVERIFY(label->y() >= 0 && label->geometry().right() <= macro.width());
        // The interval is compared here, and the wait at the end allows 5 seconds, so a slow
        // machine has 2 seconds to spare before the test fails.
        QVERIFY(window.shell().keywordTipTimer().isActive());
        QCOMPARE(window.shell().keywordTipTimer().interval(), 3000);
        // A press without Ctrl hides it; Ctrl on a command shows nothing.
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, onName);
        QVERIFY(!label->isVisible());
        // Position 2 lies within "sendln", a command and not a key word with a value.
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, pointOf(macro, 2));
        QVERIFY(!label->isVisible());
        // The timer hides a shown tip.
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, onName);
        QVERIFY(label->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!label->isVisible(), 5000);
    }

    void attributesRoundTripThroughTheRegistry()
    {
        EditorRig first;
        first.start();
        TtlLexer &lexer = first.support().lexer();
        lexer.setForegroundValue(TtlLexer::CommentAttribute, 0x123456);
        // Italic and underline together are stored as 6. The keyword attribute lives under the key
        // "Text", as the check of that value below shows.
        lexer.setStyleBits(TtlLexer::KeywordAttribute, TtlLexer::Italic | TtlLexer::Underline);
        lexer.setBackgroundValue(TtlLexer::SpaceAttribute, 0x00FFFF);
        first.window->shell().saveSettingsAndNotify();
        const RegistryStore &stored = first.rig.registry;
        std::uint32_t value = 0;
        QCOMPARE(stored.readDword("Software\\Vantor\\Comment", "Foreground", value), RegStatus::Ok);
        QCOMPARE(value, 0x123456u);
        QCOMPARE(stored.readDword("Software\\Vantor\\Text", "Style", value), RegStatus::Ok);
        QCOMPARE(value, 6u);
        QCOMPARE(stored.readDword("Software\\Vantor\\Space", "Background", value), RegStatus::Ok);
        QCOMPARE(value, 0x00FFFFu);
        // This attribute was not changed, yet its default is in the registry as well: saving
        // writes the complete set, three values for each attribute.
        QCOMPARE(stored.readDword("Software\\Vantor\\SysVars", "Foreground", value), RegStatus::Ok);
        QCOMPARE(value, 32896u);
        std::vector<std::string> values;
        for (int i = 0; i < TtlLexer::AttributeCount; ++i) {
            QCOMPARE(stored.listValues(ttlAttributeKey(i), values), RegStatus::Ok);
            QCOMPARE(values.size(), std::size_t(3));
        }

        // Another start over that registry, with some values gone or of
        // another type: those keep their defaults.
        EditorRig second;
        for (int i = 0; i < TtlLexer::AttributeCount; ++i) {
            for (const char *name : {"Background", "Foreground", "Style"}) {
                // The two rigs have separate registries, so the values are copied over by hand
                // before the second start reads them.
                QVERIFY(first.rig.registry.readDword(ttlAttributeKey(i), name, value) == RegStatus::Ok);
                second.rig.registry.writeDword(ttlAttributeKey(i), name, value);
            }
        }
        // Three kinds of damage: one value deleted, one stored as text instead of a number, and
        // one whole key gone. Each must cost just the values concerned, so the comment colour
        // still arrives.
        second.rig.registry.deleteValue("Software\\Vantor\\Text", "Style");
        second.rig.registry.writeString("Software\\Vantor\\Space", "Background", "yellow");
        second.rig.registry.deleteKey("Software\\Vantor\\Labels");
        second.start();
        const TtlLexer &loaded = second.support().lexer();
        QCOMPARE(loaded.foregroundValue(TtlLexer::CommentAttribute), 0x123456u);
        QCOMPARE(loaded.styleBits(TtlLexer::CommentAttribute), int(TtlLexer::Italic));
        QCOMPARE(loaded.styleBits(TtlLexer::KeywordAttribute), int(TtlLexer::Bold));
        QCOMPARE(loaded.backgroundValue(TtlLexer::SpaceAttribute), kWindowColorValue);
        // 16711680 is 0xFF0000, which is blue in the 0x00BBGGRR order, the default for labels. It
        // shows that a deleted key does not end in black.
        QCOMPARE(loaded.foregroundValue(TtlLexer::LabelAttribute), 16711680u);
        QCOMPARE(second.editor().lexer(), &loaded);
    }

    void everyHelpIdOfTheKeywordFileHasItsPage()
    {
        QFile keyFile(kSourceData + QStringLiteral("/KeyFile.ini"));
        QVERIFY(keyFile.open(QIODevice::ReadOnly));
        TtlKeywords keywords;
        QVERIFY(keywords.load(keyFile.readAll().toStdString()));
        const QString helpFolder = kSourceData + QStringLiteral("/help/");
        QStringList missing;
        int checked = 0;
        // Keys and help ids are parallel lists, so one index serves both. An id of 0 or less means
        // that the entry has no topic.
        for (std::size_t i = 0; i < keywords.keys().size(); ++i) {
            const int id = keywords.helpIds()[i];
            if (id <= 0)
                continue;
            ++checked;
            const QUrl page = helpPageFor(helpFolder, id);
            if (page.fragment() != QStringLiteral("context-%1").arg(id))
                missing << QString::fromStdString(keywords.keys()[i]);
        }
        // Guards against a file that loads but yields hardly any ids, with which the loop would
        // report nothing.
        QVERIFY(checked > 200);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
        // The macro editor's own topic is there too, on the page of the node pages.
        QCOMPARE(helpPageFor(helpFolder, 6050).fileName(), QStringLiteral("node-pages.html"));
        // An id no page has falls back to that topic.
        const QUrl unknown = helpPageFor(helpFolder, 8999, 6050);
        QCOMPARE(unknown.fileName(), QStringLiteral("node-pages.html"));
        QCOMPARE(unknown.fragment(), QStringLiteral("context-6050"));
    }

    // The target is the column where the next word begins, from inside a word as well as from the
    // blanks before it. In "wait 'x'" columns 0 and 2 both lead to 5. -1 means that no further
    // word starts, which includes a column beyond the end of the line.
    void smartTabColumns_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("target");
        QTest::addRow("from the start to the second word") << "wait 'x'" << 0 << 5;
        QTest::addRow("inside a word") << "wait 'x'" << 2 << 5;
        QTest::addRow("in the blanks") << "a    b" << 2 << 5;
        QTest::addRow("past the last word") << "wait 'x'" << 6 << -1;
        QTest::addRow("beyond the line") << "wait" << 10 << -1;
        QTest::addRow("indented line") << "    if a then" << 0 << 4;
    }

    void smartTabColumns()
    {
        QFETCH(QString, line);
        QFETCH(int, column);
        QFETCH(int, target);
        QCOMPARE(smartTabColumn(line, column), target);
    }
};

// The tests need widgets, so QTEST_MAIN has to create a full QApplication before the first rig is
// built.
QTEST_MAIN(TestMacroEditor)
#include "tst_macroeditor.moc"
