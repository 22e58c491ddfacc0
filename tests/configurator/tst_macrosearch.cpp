// SPDX-License-Identifier: GPL-3.0-or-later
// Search and replace in a macro editor: the dialog's presets and history,
// whole text or from the caret, the replace confirmation (its texts, its
// place beside the occurrence, a text replaced by itself), and the warning
// when nothing is found.
#include "configurator/MacroSearch.h"
#include "tests/support/ScriptedDialogService.h"

#include <Qsci/qsciscintilla.h>

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QtTest>

using namespace vantor;
using B = DialogButton;

namespace {

// Puts a fresh editor, a scripted dialog service and the search working on them behind one object,
// so no text, caret, history or answer carries over between tests. The search is handed the other
// two when it is initialized, so they must stay declared ahead of it: members are built in
// declaration order and destroyed in reverse.
struct SearchRig {
    SearchRig(const QString &text)
    {
        // The editor is not shown here, so its size is set by hand; the geometry in the replace
        // question depends on it.
        editor.resize(400, 300);
        editor.setText(text);
    }
    QsciScintilla editor;
    ScriptedDialogService dialogs;
    MacroSearch search{editor, dialogs};

    // The positions of the selection.
    QPair<int, int> selection()
    {
        // Scintilla counts bytes, not characters; the two agree for the ASCII texts used here. The
        // start is the smaller position on whichever side the caret stands.
        return {int(editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART)),
                int(editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND))};
    }
    // SCI_SETSEL takes the anchor first and the caret second, so select(4, 7) leaves the caret at
    // 7 and select(6, 6) only places it.
    void select(int start, int end) { editor.SendScintilla(QsciScintillaBase::SCI_SETSEL, start, end); }
    int questions() const
    {
        int n = 0;
        // Counted by caption, because the not-found warning lands in the same message list and
        // must not pass for a question.
        for (const MessageRequest &m : dialogs.messages())
            n += m.caption == "Confirm replace" ? 1 : 0;
        return n;
    }
    bool warnedNotFound() const
    {
        const QList<MessageRequest> m = dialogs.messages();
        // The empty list is ruled out before last() is called. Looking at the last message also
        // requires the warning to come after any questions.
        return !m.isEmpty() && m.last().icon == MessageIcon::Warning && m.last().text == "Search string not found";
    }
};

} // namespace

// Qt Test runs a slot once for each row of the slot of the same name ending in _data, and QFETCH
// reads the row's columns by name and type. A column renamed or retyped in one place must follow
// in the other.
class TestMacroSearch : public QObject
{
    Q_OBJECT
private slots:
    void replaceAnswers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<QList<B>>("answers");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("asked");
        QTest::addColumn<bool>("notFound");
        using L = QList<B>;
        // The questions come in text order: the first "ab" is replaced, the second kept, the third
        // replaced, which leaves "X ab X" after three questions.
        QTest::addRow("yes, no, yes") << "ab ab ab" << "ab" << "X" << false << L{B::Yes, B::No, B::Yes} << "X ab X" << 3
                                      << false;
        // One scripted answer has to serve all three occurrences; a second question would find no
        // answer waiting.
        QTest::addRow("yes to all asks once") << "ab ab ab" << "ab" << "X" << false << L{B::YesToAll} << "X X X" << 1
                                              << false;
        // Cancel does not undo the replacement already made, and the cancelled question counts as
        // asked.
        QTest::addRow("cancel stops") << "ab ab ab" << "ab" << "X" << false << L{B::Yes, B::Cancel} << "X ab ab" << 2
                                      << false;
        // Started at the end, the search offers the third "ab" first; Cancel on the next one
        // leaves the two on the left alone.
        QTest::addRow("backwards from the end") << "ab ab ab" << "ab" << "X" << true << L{B::Yes, B::Cancel}
                                                << "ab ab X" << 2 << false;
        // Declined occurrences do not count as a result: the warning comes although the text was
        // there twice.
        QTest::addRow("all skipped warns") << "ab ab" << "ab" << "X" << false << L{B::No, B::No} << "ab ab" << 2
                                           << true;
        // With nothing to change, the search ends as if it had found nothing: no question, then
        // the warning.
        QTest::addRow("replaced by itself: no question, no change")
            << "ab ab" << "ab" << "ab" << false << L{} << "ab ab" << 0 << true;
        QTest::addRow("not found") << "ab ab" << "zz" << "X" << false << L{} << "ab ab" << 0 << true;
        // The first replacement moves the second "a" from position 2 to 4, so the search has to go
        // on from positions in the changed text.
        QTest::addRow("longer replacement") << "a a" << "a" << "bbb" << false << L{B::YesToAll} << "bbb bbb" << 1
                                            << false;
    }
    void replaceAnswers()
    {
        QFETCH(QString, text);
        QFETCH(QString, search);
        QFETCH(QString, replacement);
        QFETCH(bool, backwards);
        QFETCH(QList<B>, answers);
        QFETCH(QString, result);
        QFETCH(int, asked);
        QFETCH(bool, notFound);
        SearchRig r(text);
        for (B b : answers)
            r.dialogs.answerMessage(b);
        // Queued last because the warning follows the questions.
        if (notFound)
            r.dialogs.answerMessage(B::OK);
        r.search.state().searchText = search;
        r.search.state().replaceText = replacement;
        r.search.searchReplace(true, backwards);
        QCOMPARE(r.editor.text(), result);
        QCOMPARE(r.questions(), asked);
        QCOMPARE(r.warnedNotFound(), notFound);
        // Together with the empty queue checked next, this pins the exact number of messages:
        // neither one too many nor one too few.
        QCOMPARE(r.dialogs.unscripted(), 0);
        QCOMPARE(r.dialogs.pendingAnswers(), std::size_t(0));
    }

    // The question's texts and buttons, and the place it is given.
    void confirmationRequest()
    {
        SearchRig r(QStringLiteral("one\ntwo\nthree two"));
        // No keeps the first occurrence and leads to a second question with a place of its own;
        // Cancel then ends the search, so just two messages are recorded.
        r.dialogs.answerMessage(B::No);
        r.dialogs.answerMessage(B::Cancel);
        r.search.state().searchText = QStringLiteral("two");
        r.search.state().replaceText = QStringLiteral("2");
        r.search.searchReplace(true, false);
        const QList<MessageRequest> shown = r.dialogs.messages();
        QCOMPARE(shown.size(), 2);
        const MessageRequest &m = shown.at(0);
        QCOMPARE(m.caption, std::string("Confirm replace"));
        QCOMPARE(m.icon, MessageIcon::Confirmation);
        QCOMPARE(m.text, std::string("Replace this occurence of \"two\"?"));
        QCOMPARE(m.buttons, (std::vector<B>{B::Yes, B::No, B::Cancel, B::YesToAll}));
        // The captions run parallel to the buttons above, so both lists must keep the same order.
        // The ampersand marks the access key.
        QCOMPARE(m.buttonCaptions, (std::vector<std::string>{"&Yes", "&No", "Cancel", "Yes to &all"}));
        QCOMPARE(m.defaultButton, B::Yes);
        // A failed QVERIFY leaves the test at once, so the two optionals are not dereferenced
        // below when they are empty.
        QVERIFY(m.nearText.has_value());
        QVERIFY(shown.at(1).nearText.has_value());
        // The second occurrence is one line lower, further right.
        const TextAnchor first = *m.nearText;
        const TextAnchor second = *shown.at(1).nearText;
        // The tops of neighbouring lines differ by exactly one line height. The x is larger
        // because "three " stands before the second match.
        QCOMPARE(second.lineTop - first.lineTop, first.lineBottom - first.lineTop);
        QVERIFY(second.x > first.x);
        QCOMPARE(first.editor.size(), r.editor.viewport()->size());
    }

    void placement_data()
    {
        QTest::addColumn<QRect>("editor");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("lineTop");
        QTest::addColumn<QPoint>("expected");
        const QRect editor(100, 200, 600, 300); // two thirds: y 400
        // The line is 16 high and the gap 4, so the window's top is 220 + 16 + 4 = 240. From x 150
        // it ends at 350, well inside the right edge at 700.
        QTest::addRow("narrow, at the text, below the line") << editor << QSize(200, 100) << 150 << 220
                                                             << QPoint(150, 220 + 16 + 4);
        // Starting at 650 the window would end at 850, past the edge at 700, so it is pushed left
        // to 500.
        QTest::addRow("narrow, kept inside the right edge") << editor << QSize(200, 100) << 650 << 220
                                                            << QPoint(100 + 600 - 200, 240);
        // The line's bottom, 390 + 16 = 406, lies below the limit of 400, so the window goes above
        // the line with the same gap: y 286.
        QTest::addRow("low line: above it") << editor << QSize(200, 100) << 150 << 390 << QPoint(150, 390 - 100 - 4);
        // The boundary itself: 384 + 16 is exactly 400 and still counts as high enough for the
        // window to go below.
        QTest::addRow("line bottom at two thirds: below") << editor << QSize(200, 100) << 150 << 384
                                                          << QPoint(150, 404);
        // From equal width on, the text's x no longer matters: 100 + (600 - 600) / 2 = 100.
        QTest::addRow("as wide as the editor: centred") << editor << QSize(600, 100) << 400 << 220 << QPoint(100, 240);
        // Centring may put the window left of the editor: 100 + (600 - 700) / 2 = 50.
        QTest::addRow("wider: centred") << editor << QSize(700, 100) << 400 << 220 << QPoint(50, 240);
    }
    void placement()
    {
        QFETCH(QRect, editor);
        QFETCH(QSize, window);
        QFETCH(int, x);
        QFETCH(int, lineTop);
        QFETCH(QPoint, expected);
        TextAnchor anchor{editor, x, lineTop, lineTop + 16};
        QCOMPARE(placeNearText(anchor, window), expected);
    }

    // The first search after the dialog covers the whole text unless "from
    // caret" was ticked; Find Next continues from the caret.
    void fromCaret_data()
    {
        QTest::addColumn<bool>("fromCaret");
        QTest::addColumn<int>("firstFound");
        // "key" stands at 0, 8 and 16. With the caret at 6 the two settings give different first
        // matches, 0 and 8.
        QTest::addRow("whole text first") << false << 0;
        QTest::addRow("from the caret") << true << 8;
    }
    void fromCaret()
    {
        QFETCH(bool, fromCaret);
        QFETCH(int, firstFound);
        SearchRig r(QStringLiteral("key one key two key"));
        r.select(6, 6); // after "key one"
        // Stands in for the user: it fills in the dialog's fields and returns true as for OK, so
        // no window has to be operated.
        r.search.setDialogRunner([&](SearchDialog &d) {
            d.searchField()->setEditText(QStringLiteral("key"));
            d.fromCaretBox()->setChecked(fromCaret);
            return true;
        });
        r.search.find();
        QCOMPARE(r.selection(), qMakePair(firstFound, firstFound + 3));
        // Set after the first search even when the box was not ticked; without it Find Next would
        // start over from the top.
        QVERIFY(r.search.state().continueFromCaret);
        r.search.findNext();
        // Find Next has to step past the match now selected: from 0 to 8, or from 8 to 16.
        QCOMPARE(r.selection().first, fromCaret ? 16 : 8);
        r.search.findPrevious();
        QCOMPARE(r.selection().first, fromCaret ? 8 : 0);
        QCOMPARE(r.dialogs.messages().size(), 0);
    }

    // Nothing more found: the warning, and the selection collapses in the
    // direction of the search.
    void notFoundCollapses_data()
    {
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<int>("caret");
        QTest::addRow("forwards: to the end") << false << 7;
        QTest::addRow("backwards: to the start") << true << 4;
    }
    void notFoundCollapses()
    {
        QFETCH(bool, backwards);
        QFETCH(int, caret);
        SearchRig r(QStringLiteral("abc abc def"));
        // Selects the second "abc". Its two ends differ, so the check can tell which way the
        // selection collapsed.
        r.select(4, 7);
        r.search.state().searchText = QStringLiteral("zzz");
        // The state is filled directly, without a dialog, as it would stand after an earlier
        // search.
        r.search.state().continueFromCaret = true;
        r.search.searchReplace(false, backwards);
        QVERIFY(r.warnedNotFound());
        QCOMPARE(r.selection(), qMakePair(caret, caret));
    }

    // The search field offers a selection on one line, else the last text.
    void dialogPresets_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("offered");
        // Positions 0 to 5 cover "first" up to but not including the line break; the next row's 0
        // to 9 crosses it and is not offered.
        QTest::addRow("selection on one line") << 0 << 5 << "first";
        QTest::addRow("selection over two lines") << 0 << 9 << "earlier";
        QTest::addRow("no selection") << 2 << 2 << "earlier";
    }
    void dialogPresets()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, offered);
        SearchRig r(QStringLiteral("first\nsecond"));
        r.search.state().searchText = QStringLiteral("earlier");
        r.search.state().searchHistory = {QStringLiteral("earlier"), QStringLiteral("older")};
        r.search.state().wholeWords = true;
        r.search.state().backwards = true;
        r.select(start, end);
        QString seen;
        QStringList list;
        // These start out opposite to what is expected below, so a runner that is not called
        // cannot pass the checks.
        bool wholeWords = false;
        bool backwards = false;
        QString title;
        bool replaceWindow = true;
        r.search.setDialogRunner([&](SearchDialog &d) {
            seen = d.searchField()->currentText();
            for (int i = 0; i < d.searchField()->count(); ++i)
                list << d.searchField()->itemText(i);
            wholeWords = d.wholeWordsBox()->isChecked();
            backwards = d.backwardButton()->isChecked();
            title = d.windowTitle();
            replaceWindow = d.isReplace();
            // False stands for Cancel: the presets are recorded and no search follows.
            return false;
        });
        r.search.find();
        QCOMPARE(title, QStringLiteral("Search Text"));
        QVERIFY(!replaceWindow);
        QCOMPARE(seen, offered);
        // Offering the selection in the field does not add it to the list.
        QCOMPARE(list, (QStringList{"earlier", "older"}));
        QVERIFY(wholeWords);
        QVERIFY(backwards);
    }

    // OK puts the text on top of its history (once, letter case ignored),
    // ten entries at most; the replace window keeps its own.
    void histories()
    {
        SearchRig r(QStringLiteral("alpha beta"));
        QStringList ten;
        for (int i = 0; i < 10; ++i)
            ten << QStringLiteral("t%1").arg(i);
        // The history is already full. "T5" takes the place of "t5" and moves to the top, so the
        // other nine keep their order and nothing drops off.
        r.search.state().searchHistory = ten;
        r.search.state().replaceHistory = {QStringLiteral("Beta"), QStringLiteral("x")};
        QString title;
        r.search.setDialogRunner([&](SearchDialog &d) {
            title = d.windowTitle();
            d.searchField()->setEditText(QStringLiteral("T5"));
            d.replaceField()->setEditText(QStringLiteral("BETA"));
            return true;
        });
        r.search.replace();
        QCOMPARE(title, QStringLiteral("Replace text"));
        const SearchState &s = r.search.state();
        QCOMPARE(s.searchHistory,
                 (QStringList{"T5", "t0", "t1", "t2", "t3", "t4", "t6", "t7", "t8", "t9"}));
        QCOMPARE(s.replaceHistory, (QStringList{"BETA", "x"}));
        QCOMPARE(historyWith(ten, QStringLiteral("new")).size(), 10);
        // "new" matches no entry, so it becomes the eleventh and the oldest, "t9", falls off the
        // end.
        QCOMPARE(historyWith(ten, QStringLiteral("new")).last(), QStringLiteral("t8"));
        QCOMPARE(r.editor.text(), QStringLiteral("alpha beta")); // "T5" is not in the text
        QVERIFY(r.warnedNotFound());
    }

    void optionsReachTheSearch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("wholeWords");
        QTest::addColumn<bool>("regex");
        QTest::addColumn<int>("found");
        QTest::addRow("case ignored") << "x Key key" << "key" << false << false << false << 2;
        // With case kept, "Key" at 2 is passed over for "key" at 6.
        QTest::addRow("case kept") << "x Key key" << "key" << true << false << false << 6;
        // The "key" at 0 is only part of "keys".
        QTest::addRow("whole words") << "keys key" << "key" << false << true << false << 5;
        QTest::addRow("regular expression") << "a1 b22" << "b[0-9]+" << false << false << true << 3;
        // Read as an expression, this pattern would need a digit after the "b" and find nothing; a
        // match at 0 shows the brackets are taken literally.
        QTest::addRow("plain text with regex characters") << "b[0-9] x" << "b[0-9]" << false << false << false << 0;
    }
    void optionsReachTheSearch()
    {
        QFETCH(QString, text);
        QFETCH(QString, search);
        QFETCH(bool, matchCase);
        QFETCH(bool, wholeWords);
        QFETCH(bool, regex);
        QFETCH(int, found);
        SearchRig r(text);
        SearchState &s = r.search.state();
        s.searchText = search;
        s.matchCase = matchCase;
        s.wholeWords = wholeWords;
        s.regularExpression = regex;
        QCOMPARE(r.search.searchReplace(false, false), 1);
        QCOMPARE(r.selection().first, found);
    }

    // The search's facts through the window's rules.
    static CommandStates menuStates(const MacroSearch &search, bool macroPageActive, bool pagesVisible)
    {
        RefreshFacts f;
        search.addFacts(f);
        f.window.currentPage = macroPageActive ? 0 : 1;
        f.window.pagesVisible = pagesVisible;
        return computeCommandStates(f).states;
    }
    void menuStates()
    {
        // Blanks and a line break alone do not count as text to search.
        SearchRig r(QStringLiteral("  \n "));
        QVERIFY(!menuStates(r.search, true, true).find);
        r.editor.setText(QStringLiteral("x"));
        CommandStates s = menuStates(r.search, true, true);
        // Find and Replace need only a text in the editor; Next and Previous also need a search
        // text to repeat.
        QVERIFY(s.find && s.replace && !s.findNext && !s.findPrevious);
        r.search.state().searchText = QStringLiteral("x");
        s = menuStates(r.search, true, true);
        QVERIFY(s.findNext && s.findPrevious);
        QVERIFY(!menuStates(r.search, false, true).find);
        QVERIFY(!menuStates(r.search, true, false).findNext);
    }
};

QTEST_MAIN(TestMacroSearch)
#include "tst_macrosearch.moc"
