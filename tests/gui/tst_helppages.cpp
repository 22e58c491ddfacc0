// SPDX-License-Identifier: GPL-3.0-or-later
// The help pages by context: the page that holds a context's anchor, the
// fallbacks, and F1 in a program's window, on real page files.
#include "gui/HelpPages.h"

#include "tests/support/FileBytes.h"
#include "tests/support/RecordingProgramLauncher.h"
#include "tests/support/ScriptedDialogService.h"

#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

using namespace vantor;

// Writes a small set of help pages once and lets the other slots look contexts up in them. The
// lookup is checked directly through helpPageFor(), then from a window where addHelpKey() has
// installed F1. The launcher and the dialog service are recording doubles, so opening a page and
// reporting a missing one leave traces to compare and start nothing. The anchors are spread over
// the pages on purpose, so changing one page can change several expected rows.
class TestHelpPages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Ends in a slash because page names are appended to it directly.
    QString folder() const { return m_dir.path() + QStringLiteral("/help/"); }

private slots:
    // QtTest runs this slot once before the others, and a failure here stops the whole class.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir().mkpath(folder()));
        // index.html first, the others by name: the anchor 7000 on two pages
        // opens the index, the anchor 7100 on two others the first by name.
        QVERIFY(writeFile(folder() + "index.html", "<h1 id=\"context-5000\">x</h1><p id=\"context-7000\"></p>"));
        QVERIFY(writeFile(folder() + "a-tray.html", "<h2 id=\"context-7100\">t</h2><h2 id=\"context-7000\"></h2>"));
        QVERIFY(writeFile(folder() + "b-editor.html", "<h2 id=\"context-6050\">e</h2><h2 id=\"context-7100\"></h2>"));
        // Only an attribute counts, not the text of a page.
        QVERIFY(writeFile(folder() + "c-notes.html", "<p>context-7200, id=context-7200</p>"));
    }

    void pageOfContext_data()
    {
        QTest::addColumn<int>("context");
        QTest::addColumn<int>("fallback");
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("anchor");
        QTest::addRow("on the index") << 5000 << 5000 << "index.html" << 5000;
        QTest::addRow("on another page") << 6050 << 6050 << "b-editor.html" << 6050;
        QTest::addRow("index before the others") << 7000 << 7000 << "index.html" << 7000;
        QTest::addRow("the others by name") << 7100 << 7100 << "a-tray.html" << 7100;
        // 7200 occurs only as text in c-notes.html, so the lookup moves on to 6050, and the
        // fragment follows the fallback.
        QTest::addRow("missing: the fallback's page") << 7200 << 6050 << "b-editor.html" << 6050;
        // Context and fallback are the same missing number, so the index is opened with that
        // fragment although it has no such anchor.
        QTest::addRow("missing: the index at the anchor") << 7200 << 7200 << "index.html" << 7200;
        // The fragment is the fallback's 7400, not the 7300 first asked for.
        QTest::addRow("fallback missing too") << 7300 << 7400 << "index.html" << 7400;
    }

    void pageOfContext()
    {
        QFETCH(int, context);
        QFETCH(int, fallback);
        QFETCH(QString, page);
        QFETCH(int, anchor);
        QUrl expected = QUrl::fromLocalFile(folder() + page);
        expected.setFragment(QStringLiteral("context-%1").arg(anchor));
        QCOMPARE(helpPageFor(folder(), context, fallback), expected);
    }

    void helpKey()
    {
        RecordingProgramLauncher launcher;
        ScriptedDialogService dialogs;
        QWidget window;
        // Receives the folder above the help pages, so the help/ part is added by the code under
        // test.
        addHelpKey(window, 7100, m_dir.path() + QLatin1Char('/'), launcher, dialogs);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::keyClick(&window, Qt::Key_F1);
        QUrl expected = QUrl::fromLocalFile(folder() + "a-tray.html");
        expected.setFragment(QStringLiteral("context-7100"));
        QCOMPARE(launcher.opened(), QStringList{expected.toString()});
        QVERIFY(dialogs.messages().isEmpty());
    }

    void helpKeyWithoutPages()
    {
        RecordingProgramLauncher launcher;
        ScriptedDialogService dialogs;
        QWidget window;
        // This folder is never created, so no page can be found there.
        const QString programs = m_dir.path() + QStringLiteral("/elsewhere/");
        addHelpKey(window, 7100, programs, launcher, dialogs);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::keyClick(&window, Qt::Key_F1);
        QVERIFY(launcher.opened().isEmpty());
        const QList<MessageRequest> shown = dialogs.messages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.front().icon, MessageIcon::Error);
        // The message names the index page, even though the window's own context was 7100.
        QCOMPARE(shown.front().text, "Help file '" + (programs + "help/index.html").toStdString() + "' not found.");
    }
};

QTEST_MAIN(TestHelpPages)
#include "tst_helppages.moc"
