// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the macro from the real main window to PDF files (read back with
// pdftotext): the two header lines, the branch text with its orphan stop,
// the toolbar print; the preview's page buttons and zoom; the printer
// set-up and the hints without a printer.
#include "tests/configurator/DocumentRig.h"

#include "configurator/PrintPreviewWindow.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QComboBox>
#include <QGraphicsView>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QShortcut>
#include <QStandardPaths>
#include <QtTest>

using namespace vantor;
using namespace vantor::test;
using testsupport::NodeRow;
using Kind = ScriptedDialogService::Kind;

namespace {

// Rows are listed parent first and the number is the depth: web01 (3) hangs under Lab (2), which
// hangs under Servers (1); db01 (2) goes back under Servers, and Solo starts a new first-level
// branch. Each node has its own macro text, so a word found in a printed PDF tells which node it
// came from. Keep the texts distinct when adding nodes.
const std::vector<NodeRow> kTree{
    {1, "Servers", "connect 'jump'"},
    {2, "Lab", "lab_step", flagBit(NodeFlag::Orphan)},
    {3, "web01", "web_macro"},
    {2, "db01", "db_macro"},
    {1, "Solo", "solo_macro"},
};

// The text of a PDF file, or a null string when pdftotext is missing.
QString pdfText(const QString &pdf)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return QString();
    QProcess process;
    // The last "-" sends the text to standard output, where it is read back without a second file.
    // "-layout" keeps what stands side by side on the page on one text line, which the header
    // checks rely on.
    process.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Also false when the process could not start. The marker is not empty, so a caller's check
    // for text passes and the next content check fails with the marker in its message.
    if (!process.waitForFinished(30000))
        return QStringLiteral("<pdftotext did not finish>");
    // The PDF may set "fl" or "fi" of a file name as one ligature glyph.
    return QString::fromUtf8(process.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

// This has to be a macro: QSKIP returns from the function it is written in, so from a helper it
// would leave only the helper and the test would go on. Use it directly in the test function,
// before the rig is built.
#define REQUIRE_PDFTOTEXT()                                                                                            \
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())                                        \
    QSKIP("pdftotext (Debian package poppler-utils, installed by scripts/deps) is missing: PDF contents not checked")

// The positions of the parts in text, in order; -1 where a part is missing
// or out of order.
bool inOrder(const QString &text, const QStringList &parts)
{
    // Each search starts behind the previous match, so a part listed twice must occur twice. For
    // "a b" and the parts "b", "a": "b" is found at 2, the search goes on from 3, "a" is not found
    // there and the result is false. An empty list gives true.
    qsizetype from = 0;
    for (const QString &part : parts) {
        const qsizetype at = text.indexOf(part, from);
        if (at < 0)
            return false;
        from = at + part.size();
    }
    return true;
}

} // namespace

// Each test builds its own DocumentRig, so printer state, settings and scripted dialog answers
// don't leak from one test or data row into the next. The slots ending in _data supply the rows
// for the slot of the same name without that ending.
class TestMacroPrint : public QObject
{
    Q_OBJECT
private slots:
    // Typing refreshes the print commands from the printer list as last
    // read: the list is read again only when a printer dialog has closed.
    void typingReadsNoPrinters()
    {
        DocumentRig r;
        MainWindow &window = r.start(kTree);
        r.focus({"Solo"});
        window.macroEditor()->setText(QString());
        // Lets a refresh set off by clearing the editor run before the count is taken, so that it
        // can't be mistaken for one caused by typing.
        QTest::qWait(50);
        const int before = r.printerQueries;
        // Shows that the counter works at all; with a counter stuck at 0 the comparison after
        // typing would pass without proving anything.
        QVERIFY(before >= 1);
        const QString typed = QStringLiteral("sendln 'typed by hand, fifty keys in all.........'");
        QCOMPARE(typed.size(), 50);
        QTest::keyClicks(window.macroEditor(), typed);
        QTest::qWait(300); // the delayed refresh after the last key
        QCOMPARE(window.macroEditor()->text(), typed);
        QVERIFY(window.actions().printPreview->isEnabled());
        QCOMPARE(r.printerQueries, before);

        // The answer has to be in place before the command is triggered, because the dialog is
        // answered while trigger() is still running.
        r.rig.dialogs.answerPrint(true);
        window.actions().printerSetup->trigger();
        QVERIFY(r.printerQueries > before);
    }

    void printsToPdf_data()
    {
        QTest::addColumn<bool>("branch");
        QTest::addColumn<QStringList>("focus");
        QTest::addColumn<QStringList>("expected"); // in this order
        QTest::addColumn<QStringList>("absent");
        // The focus column is the path from the first level down to the node. With the branch
        // setting off, not even the parents' texts are printed.
        QTest::addRow("editor text only") << false << QStringList{"Servers", "Lab", "web01"}
                                          << QStringList{"EDITOR_TEXT"}
                                          << QStringList{"lab_step", "jump", "web_macro"};
        // Lab is an orphan: its own text is still printed, but the walk up ends there, so "jump"
        // from Servers stays out. "web_macro" is absent because the editor's text stands in for
        // the stored macro of the focused node.
        QTest::addRow("branch, orphan parent stops the walk")
            << true << QStringList{"Servers", "Lab", "web01"} << QStringList{"lab_step", "EDITOR_TEXT"}
            << QStringList{"jump", "web_macro"};
        QTest::addRow("branch of two levels") << true << QStringList{"Servers", "db01"}
                                              << QStringList{"connect 'jump'", "EDITOR_TEXT"}
                                              << QStringList{"db_macro", "lab_step"};
        QTest::addRow("branch of a first-level node") << true << QStringList{"Solo"} << QStringList{"EDITOR_TEXT"}
                                                      << QStringList{"solo_macro", "jump"};
        // The focused node is itself the orphan, so the walk ends at once and only the editor's
        // text is left.
        QTest::addRow("branch of an orphan") << true << QStringList{"Servers", "Lab"} << QStringList{"EDITOR_TEXT"}
                                             << QStringList{"jump", "lab_step"};
    }
    void printsToPdf()
    {
        REQUIRE_PDFTOTEXT();
        QFETCH(bool, branch);
        QFETCH(QStringList, focus);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, absent);
        DocumentRig r;
        MainWindow &window = r.start(kTree);
        window.shell().settings().PrintBranch = branch;
        std::vector<std::string> names;
        for (const QString &name : focus)
            names.push_back(name.toStdString());
        r.focus(names);
        // Set after the focus, so that the text belongs to the focused node and replaces its
        // stored macro in the editor.
        window.macroEditor()->setText(QStringLiteral("EDITOR_TEXT"));
        // Brings the commands up to date at once instead of waiting for the delayed refresh.
        r.commands->refreshPrintCommands();
        QAction *print = window.actions().print;
        QVERIFY(print->isEnabled());

        r.rig.dialogs.answerPrint(true);
        print->trigger();
        QCOMPARE(r.rig.dialogs.shown().size(), 1);
        QCOMPARE(r.rig.dialogs.shown().at(0).kind, Kind::Print);
        QCOMPARE(r.rig.dialogs.shown().at(0).print.caption, std::string("Print Macro"));
        QCOMPARE(r.commands->printing().job().docName(), QStringLiteral("lab.vxf"));

        // Printing to a file is ticked the first time: the PDF lands in HOME.
        const QString text = pdfText(r.homePath(QStringLiteral("lab.pdf")));
        // The tool is known to exist at this point, so empty text means there was no PDF to read.
        QVERIFY2(!text.isEmpty(), "no PDF printed");
        // Builds the expected header path: for Servers, Lab, web01 it starts with \Servers and
        // appends the rest, giving \Servers\Lab\web01.
        QString path = QStringLiteral("\\Servers");
        for (const QString &name : focus.mid(1))
            path += QLatin1Char('\\') + name;
        if (focus == QStringList{"Solo"})
            path = QStringLiteral("\\Solo");
        QVERIFY2(text.contains(QStringLiteral("File: ") + r.file), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Page 1 of 1")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Macro: ") + path), qPrintable(text));
        // "File: " goes in front of the expected parts, so the header must come before the macro
        // text, and a parent's text before that of its child.
        QVERIFY2(inOrder(text, QStringList{QStringLiteral("File: ")} + expected), qPrintable(text));
        for (const QString &part : absent)
            QVERIFY2(!text.contains(part), qPrintable(part + QStringLiteral(" in\n") + text));
    }

    // A new tree: "File: " with nothing after it, "Noname.VXF" as the
    // document; the toolbar's button prints without the dialog, and with no
    // printer at all the job goes to a PDF file.
    void toolbarPrintOfNewTree()
    {
        REQUIRE_PDFTOTEXT();
        DocumentRig r;
        MainWindow &window = r.start({});
        TreeNode *node = window.shell().tree().addChild(window.shell().tree().top(),
                                                        testsupport::storedRecord({1, "fresh", "x"}));
        window.shell().editor().focusNode(node);
        QString many;
        // Enough lines to need more than one page, which the page count check below depends on.
        for (int i = 1; i <= 150; ++i)
            many += QStringLiteral("sendln 'line %1'\n").arg(i);
        window.macroEditor()->setText(many);
        r.printer = PrinterState{true, true, QStringLiteral("Print to File (PDF)"), {}};
        // Changing the rig's printer has no effect on the commands until the list is read again.
        r.commands->rereadPrinters();
        QVERIFY(r.commands->toolbarPrint()->isEnabled());
        r.commands->toolbarPrint()->trigger();
        QCOMPARE(r.rig.dialogs.shown().size(), 0);
        QCOMPARE(r.commands->printing().job().docName(), QStringLiteral("Noname.VXF"));
        const int pages = r.commands->printing().job().lastPageCount();
        QVERIFY2(pages > 1, qPrintable(QString::number(pages)));
        const QString text = pdfText(r.homePath(QStringLiteral("Noname.pdf")));
        // The spaces directly after "File:" up to the page number show that no file name was
        // printed. With 3 pages the pattern is "File: +Page 1 of 3".
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("File: +Page 1 of %1").arg(pages))),
                 qPrintable(text.left(400)));
        // A single arg() fills both places marked %1, so this looks for the last page, such as
        // "Page 3 of 3".
        QVERIFY(text.contains(QStringLiteral("Page %1 of %1").arg(pages)));
        QVERIFY(inOrder(text, {QStringLiteral("'line 1'"), QStringLiteral("'line 75'"), QStringLiteral("'line 150'")}));
    }

    void previewPageButtons_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("several");
        QTest::addRow("one page") << 3 << false;
        QTest::addRow("several pages") << 200 << true;
    }
    void previewPageButtons()
    {
        QFETCH(int, lines);
        QFETCH(bool, several);
        DocumentRig r;
        MainWindow &window = r.start(kTree);
        r.focus({"Solo"});
        QString text;
        for (int i = 1; i <= lines; ++i)
            text += QStringLiteral("sendln 'line %1'\n").arg(i);
        window.macroEditor()->setText(text);
        r.commands->refreshPrintCommands();
        QAction *previewCommand = window.actions().printPreview;
        QVERIFY(previewCommand->isEnabled());

        // A failed QCOMPARE inside the lambda leaves only the lambda. The counter, checked after
        // the trigger, proves that the runner was called, and exactly once.
        int shown = 0;
        // The runner takes the place of showing the window and must be set before the preview
        // command is triggered. It captures locals by reference, which works because it runs
        // within trigger().
        r.commands->printing().setPreviewRunner([&](PrintPreviewWindow &preview) {
            ++shown;
            QCOMPARE(preview.windowTitle(), QStringLiteral("Vantor Macro Print Preview"));
            QCOMPARE(preview.printAction()->toolTip(), QStringLiteral("Print [Lab printer]"));
            QCOMPARE(preview.page(), 1);
            const int count = preview.pageCount();
            QCOMPARE(count > 1, several);
            QCOMPARE(preview.pagePanel()->text(), QStringLiteral(" Page 1 of %1").arg(count));
            QCOMPARE(preview.firstAction()->isEnabled(), false);
            QCOMPARE(preview.previousAction()->isEnabled(), false);
            QCOMPARE(preview.nextAction()->isEnabled(), several);
            QCOMPARE(preview.lastAction()->isEnabled(), several);
            // With one page there is nowhere to go; the steps below need at least two.
            if (!several)
                return;
            preview.nextAction()->trigger();
            QCOMPARE(preview.page(), 2);
            QCOMPARE(preview.firstAction()->isEnabled(), true);
            preview.lastAction()->trigger();
            QCOMPARE(preview.page(), count);
            QCOMPARE(preview.pagePanel()->text(), QStringLiteral(" Page %1 of %1").arg(count));
            QCOMPARE(preview.nextAction()->isEnabled(), false);
            QCOMPARE(preview.lastAction()->isEnabled(), false);
            QCOMPARE(preview.previousAction()->isEnabled(), true);
            // Called directly because the action is disabled here, and a disabled QAction ignores
            // trigger(); only the method's own limit is tested this way.
            preview.nextPage(); // not past the last
            QCOMPARE(preview.page(), count);
            preview.firstAction()->trigger();
            QCOMPARE(preview.page(), 1);
            preview.previousPage(); // not below the first
            QCOMPARE(preview.page(), 1);
        });
        previewCommand->trigger();
        QCOMPARE(shown, 1);
    }

    // F1 in the preview opens its help topic.
    void previewHelp()
    {
        DocumentRig r;
        r.start(kTree);
        // The help page is put in place before the shortcut fires, and the address expected below
        // points to this same file.
        QVERIFY(writeFile(r.rig.path(QStringLiteral("help/index.html")), "<html></html>"));
        auto *shortcut = r.commands->printing().previewWindow().findChild<QShortcut *>();
        QVERIFY(shortcut);
        QCOMPARE(shortcut->key(), QKeySequence(Qt::Key_F1));
        // Emitting the signal runs the connected code without a shown, active window, which a real
        // key press would need.
        emit shortcut->activated();
        QCOMPARE(r.rig.launcher.opened(),
                 QStringList{QUrl::fromLocalFile(r.rig.path(QStringLiteral("help/index.html"))).toString()
                             + QStringLiteral("#context-6100")});
    }

    // Start and expected are indexes into the zoom list: 0 is Whole Page, 1 fits the width, 2 to 8
    // are percentages. A left click goes one up, a right click one down, and both stop at the
    // ends.
    void zoomClicks_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("expected");
        QTest::addRow("right on Whole Page keeps it") << 0 << int(Qt::RightButton) << 0;
        // addRow() takes a printf format, so "%%" is needed to get a single percent sign in the
        // row's name.
        QTest::addRow("left on 400%% keeps it") << 8 << int(Qt::LeftButton) << 8;
        QTest::addRow("left zooms in") << 4 << int(Qt::LeftButton) << 5;
        QTest::addRow("right zooms out") << 4 << int(Qt::RightButton) << 3;
        QTest::addRow("left on Whole Page") << 0 << int(Qt::LeftButton) << 1;
        QTest::addRow("middle changes nothing") << 3 << int(Qt::MiddleButton) << 3;
    }
    void zoomClicks()
    {
        QFETCH(int, start);
        QFETCH(int, button);
        QFETCH(int, expected);
        DocumentRig r;
        // Stored before the start, so that the window finds it among its settings.
        r.rig.settings.writeDword("PrintPreviewScale", start);
        MainWindow &window = r.start(kTree);
        PrintPreviewWindow &preview = r.commands->printing().previewWindow();
        preview.prepare(); // as showing does
        QCOMPARE(preview.zoomList()->count(), 9);
        QCOMPARE(preview.zoomList()->itemText(0), QStringLiteral("Whole Page"));
        QCOMPARE(preview.zoomList()->itemText(8), QStringLiteral("400%"));
        QCOMPARE(preview.zoomIndex(), start);
        // A real click into the page.
        auto *view = preview.previewWidget()->findChild<QGraphicsView *>();
        QVERIFY(view);
        // Mouse events of a scroll area arrive at its viewport, so the click goes there and not to
        // the view itself.
        QTest::mouseClick(view->viewport(), Qt::MouseButton(button), {}, QPoint(10, 10));
        QCOMPARE(preview.zoomIndex(), expected);
        const QPrintPreviewWidget::ZoomMode mode = preview.previewWidget()->zoomMode();
        QCOMPARE(mode, expected == 0   ? QPrintPreviewWidget::FitInView
                       : expected == 1 ? QPrintPreviewWidget::FitToWidth
                                       : QPrintPreviewWidget::CustomZoom);
        // Only the percentage entries have a fixed factor; in the two fitting modes it depends on
        // the window size. Rounding absorbs floating point error, so a factor of 1.5 compares as
        // 150.
        if (expected > 1)
            QCOMPARE(qRound(preview.previewWidget()->zoomFactor() * 100), PreviewPager::zoomPercent(expected));
        // The new index is also written back to the settings, and stays as it was where the click
        // changed nothing.
        QCOMPARE(window.shell().settings().PrintPreviewScale, expected);
    }

    void withoutPrinter_data()
    {
        QTest::addColumn<QStringList>("printers");
        QTest::addColumn<bool>("setupShown");
        // What decides is whether printers are installed, not whether one is current: with an
        // empty list the set-up command gives an error message, with two printers it opens the
        // set-up dialog.
        QTest::addRow("none installed") << QStringList{} << false;
        QTest::addRow("installed, none current") << QStringList{"lp0", "lp1"} << true;
    }
    void withoutPrinter()
    {
        QFETCH(QStringList, printers);
        QFETCH(bool, setupShown);
        DocumentRig r;
        r.printer = PrinterState{false, false, QString(), printers};
        MainWindow &window = r.start(kTree);
        r.focus({"Solo"});
        window.macroEditor()->setText(QStringLiteral("x"));
        r.commands->refreshPrintCommands();
        QCOMPARE(r.commands->toolbarPrint()->toolTip(), QStringLiteral("No default printer."));
        QVERIFY(!window.actions().printPreview->isEnabled());
        // Both ways of printing report failure by returning false and open no dialog, as the count
        // of 0 below confirms.
        QVERIFY(!r.commands->printing().printWithDialog());
        QVERIFY(!r.commands->printing().printNow());
        QCOMPARE(r.rig.dialogs.shown().size(), 0);

        r.rig.dialogs.answerPrint(true);
        window.actions().printerSetup->trigger();
        QCOMPARE(r.rig.dialogs.shown().size(), 1);
        if (setupShown) {
            QCOMPARE(r.rig.dialogs.shown().at(0).kind, Kind::PrinterSetup);
            QCOMPARE(r.rig.dialogs.shown().at(0).print.caption, std::string("Printer setup"));
        } else {
            const MessageRequest &m = r.rig.dialogs.shown().at(0).message;
            QCOMPARE(r.rig.dialogs.shown().at(0).kind, Kind::Message);
            QCOMPARE(m.icon, MessageIcon::Error);
            QCOMPARE(m.text, std::string("ERROR: Default printer not set. Failed to open Printer setup window."));
        }

        // The printer is back: the hint and the commands follow once the
        // list is read again.
        r.printer = PrinterState{true, false, QStringLiteral("lp0"), printers};
        // A plain refresh works from the printer state read last, so the old hint remains although
        // the rig already has a printer.
        r.commands->refreshPrintCommands();
        QCOMPARE(r.commands->toolbarPrint()->toolTip(), QStringLiteral("No default printer."));
        r.commands->rereadPrinters();
        QCOMPARE(r.commands->toolbarPrint()->toolTip(), QStringLiteral("Print"));
        QVERIFY(window.actions().printPreview->isEnabled());
    }

    void previewStates_data()
    {
        QTest::addColumn<bool>("blank");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("top");
        QTest::addColumn<bool>("macroPage");
        QTest::addColumn<bool>("printer");
        QTest::addColumn<bool>("enabled");
        // The one row where every condition holds. Each following row changes a single condition,
        // so a failing row names the condition that is not respected.
        QTest::addRow("all hold") << false << 1 << false << true << true << true;
        QTest::addRow("blank macro") << true << 1 << false << true << true << false;
        QTest::addRow("two selected") << false << 2 << false << true << true << false;
        QTest::addRow("top selected") << false << 1 << true << true << true << false;
        QTest::addRow("other page") << false << 1 << false << false << true << false;
        QTest::addRow("no printer") << false << 1 << false << true << false << false;
    }
    void previewStates()
    {
        QFETCH(bool, blank);
        QFETCH(int, selected);
        QFETCH(bool, top);
        QFETCH(bool, macroPage);
        QFETCH(bool, printer);
        QFETCH(bool, enabled);
        // The states are computed from plain facts, so this test needs neither a rig nor a window.
        RefreshFacts f;
        f.macroSpacesOnly = blank;
        f.selectedCount = selected;
        f.topSelected = top;
        f.window.pagesVisible = true;
        // Page 0 is the macro page; 1 stands for another page, on which printing is disabled.
        f.window.currentPage = macroPage ? 0 : 1;
        f.printerAvailable = printer;
        QCOMPARE(computeCommandStates(f).states.print, enabled);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its generated moc code has to be included
// here, after the class.
QTEST_MAIN(TestMacroPrint)
#include "tst_macroprint.moc"
