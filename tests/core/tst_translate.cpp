// SPDX-License-Identifier: GPL-3.0-or-later
// The core's texts through a translate function, as the programs install one
// behind Qt's translators; without one every text is the English original.
#include "core/Settings.h"
#include "core/Translate.h"
#include "core/TreeFile.h"

#include <QtTest>

#include <map>
#include <utility>

using namespace vantor;

namespace {

// A German catalogue of a few texts, and the contexts asked for.
const std::map<std::pair<std::string, std::string>, std::string> kGerman = {
    {{"TreeFile", "Cannot open file %1."}, "Die Datei %1 kann nicht ge\xC3\xB6" "ffnet werden."},
    {{"TreeFile", "The file has invalid format."}, "Die Datei hat ein ung\xC3\xBCltiges Format."},
    {{"TreeFile", "Successfully loaded file %1"}, "Datei %1 geladen"},
    // The arguments in another order than in English.
    {{"SettingsChecks", "%1 must be from %3 to %4; %2 is not."}, "%2 ist kein Wert f\xC3\xBCr %1 (%3 bis %4)."},
};
// Requests made to german(), in call order, as "context|source text". cleanup() empties the list
// after every data row, so a count taken in one row never includes requests from another.
std::vector<std::string> g_asked;

std::string german(const char *context, const char *sourceText)
{
    // The request is noted before the lookup, so texts that the catalogue lacks are recorded too.
    // doubleClickActions() depends on this: its text has no German entry, yet the test reads the
    // request back.
    g_asked.push_back(std::string(context) + '|' + sourceText);
    const auto it = kGerman.find({context, sourceText});
    // A miss hands back the source text, so a partly filled catalogue gives mixed output instead
    // of blanks.
    return it == kGerman.end() ? std::string(sourceText) : it->second;
}

// The length is passed explicitly, so a zero byte inside the text is kept and compared instead of
// ending it.
QByteArray qb(const std::string &s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

// An environment with fixed answers: the checks touch no disk and do not depend on the fonts of
// the machine that runs the test.
SettingsEnvironment noFiles()
{
    SettingsEnvironment env;
    env.fileExists = [](const std::string &) { return false; };
    env.fontInstalled = [](const std::string &) { return true; };
    return env;
}

} // namespace

class TestTranslate : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and after each data row. The translate function
    // is global state, so without the reset a German row would leak into the next one, and
    // translateFunctionSet() would no longer match the "translated" column.
    void cleanup() { setTranslateFunction(nullptr); g_asked.clear(); }

    void messages_data()
    {
        QTest::addColumn<bool>("translated");
        QTest::addColumn<QByteArray>("invalidFormat");
        QTest::addColumn<QByteArray>("loaded");
        QTest::addColumn<QByteArray>("outOfRange");
        // A name holding a placeholder stays as it is: arguments go in once, after translating.
        QTest::addRow("English") << false << QByteArray("Cannot open file /t/100%2 \xE9.vxf.\rThe file has invalid format.")
                                 << QByteArray("Successfully loaded file /t/100%2 \xE9.vxf")
                                 << QByteArray("\"Font1Size\" must be from 1 to 2147483647; \"-3\" is not.");
        // The range template names its arguments as %2, %1, %3, %4, so "-3" comes first here
        // although it is passed second. The literal is split after \xB6 because a hex escape takes
        // in every hex digit that follows, and the "f" of "ffnet" is one.
        QTest::addRow("German") << true
                                << QByteArray("Die Datei /t/100%2 \xE9.vxf kann nicht ge\xC3\xB6" "ffnet werden.\r"
                                              "Die Datei hat ein ung\xC3\xBCltiges Format.")
                                << QByteArray("Datei /t/100%2 \xE9.vxf geladen")
                                << QByteArray("\"-3\" ist kein Wert f\xC3\xBCr \"Font1Size\" (1 bis 2147483647).");
    }
    void messages()
    {
        QFETCH(bool, translated);
        QFETCH(QByteArray, invalidFormat);
        QFETCH(QByteArray, loaded);
        QFETCH(QByteArray, outOfRange);
        if (translated)
            setTranslateFunction(&german);
        QCOMPARE(translateFunctionSet(), translated);
        const std::string name = "/t/100%2 \xE9.vxf"; // Windows-1252, as the core holds names
        // One call yields two sentences joined by a carriage return. They are looked up as two
        // separate texts, which the counts at the end of this test confirm.
        const TreeFileMessage m = trayReadFailedMessage(TreeReadStatus::BadSignature, name);
        QCOMPARE(m.kind, TreeFileMessageKind::Warning);
        QCOMPARE(qb(m.text), invalidFormat);
        QCOMPARE(qb(trayLoadedMessage(name).text), loaded);
        // -3 lies below the lower bound 1, so the check fails and its error text carries the
        // setting name, the value and both bounds.
        QCOMPARE(qb(checkSettingValue("Font1Size", "-3", noFiles()).error), outOfRange);
        if (translated) {
            // Exactly one request is expected: zero would mean the text bypassed the translator,
            // two that it was translated twice.
            QVERIFY(std::count(g_asked.begin(), g_asked.end(), "TreeFile|Cannot open file %1.") == 1);
            QVERIFY(std::count(g_asked.begin(), g_asked.end(), "TreeFile|The file has invalid format.") == 1);
        }
    }

    // A text the catalogue lacks comes back as it is, arguments in place.
    void untranslatedText()
    {
        setTranslateFunction(&german);
        QCOMPARE(qb(trayFileMissingMessage("a.vxf").text), QByteArray("File a.vxf not found."));
        QCOMPARE(qb(translate("Nowhere", "text")), QByteArray("text"));
    }

    // Lists kept in English for their stored values are shown translated.
    void doubleClickActions()
    {
        QCOMPARE(qb(doubleClickActionText(1)), QByteArray("start Tera Term"));
        // The index one past the last action gives an empty text instead of reading beyond the
        // list.
        QCOMPARE(qb(doubleClickActionText(kDoubleClickActions.size())), QByteArray());
        setTranslateFunction(&german);
        (void)doubleClickActionText(6);
        // The last request is the one that doubleClickActionText(6) just made: the English list
        // entry serves as the lookup key.
        QCOMPARE(QByteArray(g_asked.back().c_str()), QByteArray("DoubleClickAction|start CygWin"));
        QCOMPARE(qb(std::string(kDoubleClickActions[6])), QByteArray("start CygWin"));
    }

    void formatText_data()
    {
        QTest::addColumn<QByteArray>("textTemplate");
        QTest::addColumn<QByteArrayList>("args");
        QTest::addColumn<QByteArray>("text");
        QTest::addRow("in order") << QByteArray("%1 of %2") << QByteArrayList{"a", "b"} << QByteArray("a of b");
        QTest::addRow("reordered, repeated") << QByteArray("%2 %1 %2") << QByteArrayList{"a", "b"} << QByteArray("b a b");
        QTest::addRow("argument with a placeholder") << QByteArray("%1, %2") << QByteArrayList{"%2", "x"}
                                                     << QByteArray("%2, x");
        // With one argument, %3 points past the list and is copied as it stands, while %1 is still
        // replaced.
        QTest::addRow("no such argument") << QByteArray("%1 %3") << QByteArrayList{"a"} << QByteArray("a %3");
        QTest::addRow("other percent signs") << QByteArray("100% %0 %a %") << QByteArrayList{"a"}
                                             << QByteArray("100% %0 %a %");
        // The ninth argument is "9" and the first is "1", so "%9%1" becomes "91". Nine is the
        // highest number a single digit can name.
        QTest::addRow("nine") << QByteArray("%9%1") << QByteArrayList{"1", "2", "3", "4", "5", "6", "7", "8", "9"}
                              << QByteArray("91");
        // Both byte arrays get a length because they hold a zero byte; without it the argument
        // would be empty and the expected text would end after the space.
        QTest::addRow("bytes as they are") << QByteArray("\xE4 %1") << QByteArrayList{QByteArray("\0\xFF", 2)}
                                           << QByteArray("\xE4 \0\xFF", 4);
    }
    void formatText()
    {
        QFETCH(QByteArray, textTemplate);
        QFETCH(QByteArrayList, args);
        QFETCH(QByteArray, text);
        // This owns the bytes that the views refer to. It is filled completely before any view is
        // made, since growth may move the strings and leave views dangling.
        std::vector<std::string> owned;
        for (const QByteArray &a : args)
            owned.emplace_back(a.constData(), static_cast<std::size_t>(a.size()));
        std::vector<std::string_view> views(owned.begin(), owned.end());
        // Padding to nine lets the default branch index views[0] to views[8] whatever the number
        // of arguments.
        while (views.size() < 9)
            views.emplace_back();
        // formatText takes a list; the unused tail is never referred to.
        const std::string_view t(textTemplate.constData(), static_cast<std::size_t>(textTemplate.size()));
        std::string out;
        // The length of a braced list is fixed when compiling, so each argument count in use needs
        // its own call. Passing the padded nine in every case would make %3 a valid argument in
        // the "no such argument" row.
        switch (owned.size()) {
        // The namespace is spelled out because the plain name would find this test's own slot
        // first.
        case 1: out = vantor::formatText(t, {views[0]}); break;
        case 2: out = vantor::formatText(t, {views[0], views[1]}); break;
        default:
            out = vantor::formatText(t, {views[0], views[1], views[2], views[3], views[4], views[5], views[6],
                                         views[7], views[8]});
        }
        QCOMPARE(qb(out), text);
    }
};

QTEST_APPLESS_MAIN(TestTranslate)
#include "tst_translate.moc"
