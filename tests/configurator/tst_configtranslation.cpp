// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration utility in the user's language: the Japanese and German
// translations built from translations/*.ts with lrelease, loaded with a
// QTranslator. Without a translator every text is the English one; with one
// the settings window, its lists and the messages come out translated, the
// values stored stay English, and the settings pages hold the longer texts.
#include "tests/configurator/ShellRig.h"

#include "configurator/ConfiguratorActions.h"
#include "configurator/ConfiguratorTexts.h"
#include "configurator/ImportExportCommands.h"
#include "configurator/MainWindow.h"
#include "configurator/NodeEditorPanel.h"
#include "configurator/settings/SettingsLists.h"
#include "configurator/settings/SettingsWindow.h"
#include "configurator/settings/TrayPage.h"
#include "services/ProxyCrypto.h"
#include "tests/support/ClippedTexts.h"
#include "tests/support/FakeMessageBus.h"
#include "tests/support/FakeShellIntegration.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TreeFileBuilder.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QProcess>
#include <QTabWidget>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using namespace vantor;
using namespace vantor::test;

namespace {

// The settings window over a shell on the fake bus.
struct WindowRig {
    // The initializers run in the order the members are declared, not in the order written here,
    // and they use members declared further up: bus takes hub, rig takes bus, context takes rig,
    // fake and crypto. Keep the declarations in that order.
    WindowRig()
        : bus(hub, QStringLiteral("alice"), 100)
        , rig(bus)
        , crypto(rig.path(QStringLiteral("proxy.key")))
        , context{rig.dialogs, fake, crypto, QStringLiteral("alice"), rig.folder, QStringLiteral("DejaVu Sans"), false,
                  nullptr, {}, nullptr}
    {
        rig.start();
        window = std::make_unique<SettingsWindow>(*rig.shell, context);
        window->load();
    }

    // Reads from the settings store under the shell, not from the shell's own settings()
    // structure. The read status is dropped, so compare the result with a non-empty text if a
    // failed read has to show.
    std::string stored(const char *name)
    {
        std::string value;
        rig.settings.readString(name, value);
        return value;
    }

    // Destruction runs backwards through this list: the window goes first and the hub last, so the
    // window is gone before the shell, context and bus it was built over.
    FakeMessageHub hub;
    FakeMessageBus bus;
    ShellRig rig;
    FakeShellIntegration fake;
    ProxyCrypto crypto;
    SettingsPageContext context;
    std::unique_ptr<SettingsWindow> window;
};


// The iterator walks the tree depth first, a parent before its children, so the positions the
// tests compare follow the order of the page list from top to bottom.
QStringList pageCaptions(const SettingsWindow &w)
{
    QStringList captions;
    for (QTreeWidgetItemIterator it(w.pageTree()); *it; ++it)
        captions << (*it)->text(0);
    return captions;
}

} // namespace

class TestConfigTranslation : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests, and QtTest skips them all if it fails. For "ja" it turns
    // vantor_ja.ts into vantor_ja.qm in the temporary folder; load() puts together the same name,
    // so the two patterns have to stay alike.
    void initTestCase()
    {
        QVERIFY(m_qm.isValid());
        for (const char *language : {"ja", "de"}) {
            const QString ts = QStringLiteral(VANTOR_TRANSLATIONS_DIR "/vantor_%1.ts").arg(QLatin1String(language));
            const QString qm = m_qm.filePath(QStringLiteral("vantor_%1.qm").arg(QLatin1String(language)));
            QProcess lrelease;
            lrelease.start(QStringLiteral(VANTOR_LRELEASE), {QStringLiteral("-silent"), ts, QStringLiteral("-qm"), qm});
            // False both when lrelease could not be started and when it ran past 60 seconds. There
            // may be no error output then, so the message is the program's path.
            QVERIFY2(lrelease.waitForFinished(60000), VANTOR_LRELEASE);
            // The exit code means something only after a normal exit, so the exit status is
            // checked first.
            QVERIFY2(lrelease.exitStatus() == QProcess::NormalExit && lrelease.exitCode() == 0,
                     lrelease.readAllStandardError().constData());
        }
    }

    // QtTest calls this after each test function and each data row, failed ones too, so a language
    // does not carry over into the tests that expect English.
    void cleanup() { unload(); }

    // No translator: the English texts, byte for byte.
    void englishWithoutTranslator()
    {
        WindowRig r;
        QCOMPARE(r.window->windowTitle(), QStringLiteral(" Vantor Settings"));
        // Compares the first three captions only, so pages further down the list can change
        // without touching this test.
        QCOMPARE(pageCaptions(*r.window).mid(0, 3), (QStringList{QStringLiteral("General"),
                                                                 QStringLiteral("Configuration Utility"),
                                                                 QStringLiteral("Tray Application")}));
        QCOMPARE(ImportExportCommands::renamedMessage(3),
                 QStringLiteral("3 imported items were renamed to avoid duplicate names among siblings."));
        // The line breaks are two carriage returns, not newlines. They belong to the compared
        // text, as do the doubled blank before 'web01' and the blank at the end of the proxy entry
        // below.
        QCOMPARE(invalidPortMessage(QStringLiteral("0")),
                 QStringLiteral("Port number '0' is invalid.\r\rEnter the number within the range 1-65535"));
        QCOMPARE(applyChangesQuestion("web01"), QStringLiteral("Do you want to apply the changes made to  'web01' ?"));
        QCOMPARE(proxyTypeEntries().at(1), QStringLiteral("Default Proxy (use web browser settings) "));
    }

    // Japanese: page captions, the window's caption, messages and lists.
    void japaneseTexts()
    {
        // Comes before the rig is built, because tr() looks a text up at the moment it is called.
        load("ja");
        WindowRig r;
        QCOMPARE(r.window->windowTitle(), QStringLiteral(" Vantor の設定"));
        const QStringList captions = pageCaptions(*r.window);
        QCOMPARE(captions.at(0), QStringLiteral("全般"));
        QCOMPARE(captions.at(1), QStringLiteral("設定ユーティリティ"));
        QCOMPARE(ConfigurationShell::captionFor(QStringLiteral("lab.vxf"), true),
                 QStringLiteral("Vantor 設定 - [lab.vxf*]"));
        // Japanese has a single plural form, so one number is enough here; germanPlural checks a
        // language with two.
        QCOMPARE(ImportExportCommands::renamedMessage(3),
                 QStringLiteral("兄弟ノードとの名前の重複を避けるため、インポートした 3 個の項目の名前を変更しました。"));
        QCOMPARE(invalidPortMessage(QStringLiteral("0")),
                 QStringLiteral("ポート番号「0」は無効です。\r\r1～65535 の範囲の数値を入力してください。"));
        QCOMPARE(applyChangesQuestion("web01"), QStringLiteral("「web01」に加えた変更を適用しますか?"));
        QCOMPARE(charSetName(128), QStringLiteral("日本語"));
    }

    // Dialog captions travel as bytes: Windows-1252 for every text the code
    // page holds (English and German as before), UTF-8 for the others.
    void dialogCaptionBytes()
    {
        QCOMPARE(dialogBytes(QStringLiteral("Open Vantor file")), std::string("Open Vantor file"));
        // The last three special characters tell Windows-1252 from Latin-1: the dash is 0x96 and
        // the quotes are 0x84 and 0x93, where Latin-1 has control codes. The literal is split
        // after \xF6 because the "ff" of "öffnen" would otherwise be read as more hex digits.
        QCOMPARE(dialogBytes(QStringLiteral("Vantor-Datei öffnen – „neu“")),
                 std::string("Vantor-Datei \xF6""ffnen \x96 \x84neu\x93"));
        QCOMPARE(dialogBytes(QStringLiteral("Vantor ファイルを開く")),
                 QStringLiteral("Vantor ファイルを開く").toUtf8().toStdString());
    }

    // German plurals take their two forms.
    void germanPlural()
    {
        load("de");
        // The form for one spells the number out as "Ein", while the form for 4 below carries the
        // digit, so a mixed-up choice of form shows in either comparison.
        QCOMPARE(ImportExportCommands::renamedMessage(1),
                 QStringLiteral("Ein importiertes Element wurde umbenannt, um doppelte Namen unter Nachbarknoten zu "
                                "vermeiden."));
        QCOMPARE(ImportExportCommands::renamedMessage(4),
                 QStringLiteral("4 importierte Elemente wurden umbenannt, um doppelte Namen unter Nachbarknoten zu "
                                "vermeiden."));
    }

    // The double-click action shows translated and is stored as the tray
    // launcher reads it: the English text.
    void storedValuesStayEnglish_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("shown");
        QTest::addRow("ja") << "ja" << QStringLiteral("デスクトップを表示");
        QTest::addRow("de") << "de" << QStringLiteral("Desktop anzeigen");
    }
    void storedValuesStayEnglish()
    {
        QFETCH(QString, language);
        QFETCH(QString, shown);
        load(language.toLatin1().constData());
        WindowRig r;
        // Puts the English value in behind the window's back. The rig has already loaded the
        // window once, so load() has to run again before the box can follow, and index 1 then
        // shows that the English value was found among translated entries.
        r.rig.shell->settings().DblClickActionStr = "start Tera Term";
        r.window->load();
        QComboBox *box = r.window->trayPage()->doubleClickBox();
        QCOMPARE(box->currentIndex(), 1);
        box->setCurrentIndex(3);
        // setCurrentIndex() does not emit activated(), which Qt sends only for a choice made by
        // the user. It is emitted by hand so that whatever listens for such a choice runs too.
        emit box->activated(3);
        QCOMPARE(box->currentText(), shown);
        QVERIFY(r.window->apply());
        // Checked in both places after apply(): the settings store here, the shell's own structure
        // on the next line.
        QCOMPARE(r.stored("DblClickActionStr"), std::string("show desktop"));
        QCOMPARE(r.rig.shell->settings().DblClickActionStr, std::string("show desktop"));
    }

    // Every page shown: no caption, label or button narrower than its text,
    // and the page list as wide as its longest caption.
    void pagesHoldTranslatedTexts_data()
    {
        QTest::addColumn<QString>("language");
        // An empty language stands for no translator: the tests skip load() for it, as no .qm file
        // is built for English.
        QTest::addRow("en") << QString();
        QTest::addRow("de") << "de";
        QTest::addRow("ja") << "ja";
    }
    void pagesHoldTranslatedTexts()
    {
        QFETCH(QString, language);
        if (!language.isEmpty())
            load(language.toLatin1().constData());
        WindowRig r;
        SettingsWindow &w = *r.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTreeWidget *tree = w.pageTree();
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            tree->setCurrentItem(*it);
            // Lets the pending layout and paint events of the page just chosen run, so that the
            // sizes measured below are settled.
            QCoreApplication::processEvents();
            const QRect caption = tree->visualItemRect(*it);
            // The left edge includes the item's indentation, so a nested page has less room for
            // its caption. With an indent of 20 and a text 150 wide, the viewport has to be at
            // least 170 wide.
            const int textRight = caption.left() + tree->fontMetrics().horizontalAdvance((*it)->text(0));
            QVERIFY2(textRight <= tree->viewport()->width(), qPrintable((*it)->text(0)));
            QCOMPARE(clippedTexts(w), QStringList());
        }
    }

    // The node's pages and option boxes in the main window, at its
    // smallest, hold their texts, as do the tab captions.
    void nodePanelHoldsTranslatedTexts_data() { pagesHoldTranslatedTexts_data(); }
    void nodePanelHoldsTranslatedTexts()
    {
        QFETCH(QString, language);
        if (!language.isEmpty())
            load(language.toLatin1().constData());
        FakeMessageHub hub;
        FakeMessageBus bus(hub, QStringLiteral("alice"), 100);
        ShellRig rig(bus);
        const QString file = rig.path(QStringLiteral("lab.vxf"));
        QVERIFY(writeFile(file, vantor::testsupport::treeFileBytes({{1, "web01", "sendln 'x'"}})));
        // Written before the shell starts, so that the start finds the tree file and web01 exists
        // when it is fetched below.
        rig.settings.writeString("LastVXFFile", file.toStdString());
        // The function captures rig by reference, so rig has to be declared before the window and
        // outlive it.
        MainWindow w([&rig](NodePages &pages) { return new ConfigurationShell(rig.services(), pages); });
        w.shell().start();
        w.applySettings();
        ConfigurationShell &shell = w.shell();
        TreeNode *web01 = shell.tree().top()->child(0);
        shell.editor().selectionModel()->setCurrentIndex(shell.model().index(web01), QItemSelectionModel::ClearAndSelect);
        w.nodePanel()->showFocusedNode(web01);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Shrinks the window to its tightest layout, where a longer translation is the first to be
        // cut off.
        w.resize(w.minimumSizeHint());
        NodeEditorPanel *panel = w.nodePanel();
        QTabWidget *tabs = panel->pages();
        // A tab widget shows one page at a time, so the pages are brought up in turn before their
        // texts are measured.
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            QCoreApplication::processEvents();
            QCOMPARE(clippedTexts(*panel), QStringList());
        }
    }

    // The window's menus, commands, hints, toolbars and status panels;
    // without a translator they read as before, byte for byte.
    void windowCommandsTranslated_data()
    {
        QTest::addColumn<QString>("language");
        // Eight texts in the order in which windowCommandsTranslated collects them; a new entry
        // goes into the same place in all three rows and in that list.
        QTest::addColumn<QStringList>("texts");
        QTest::addRow("en") << QString()
                            << QStringList{"&File", "Save as ...", "Apply changes", "Apply", "Apply changes (F12)",
                                           "Turn wordwrap on", "Action Commands", "Ln. 3, Col. 7"};
        QTest::addRow("de") << "de"
                            << QStringList{"&Datei", "Speichern unter ...", "Änderungen übernehmen", "Übernehmen",
                                           "Änderungen übernehmen (F12)", "Zeilenumbruch einschalten",
                                           "Aktionsbefehle", "Z. 3, Sp. 7"};
        QTest::addRow("ja") << "ja"
                            << QStringList{"ファイル(&F)", "名前を付けて保存...", "変更を適用", "適用",
                                           "変更を適用 (F12)", "折り返しをオンにする", "アクション コマンド",
                                           "3 行、7 列"};
    }
    void windowCommandsTranslated()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        if (!language.isEmpty())
            load(language.toLatin1().constData());
        FakeMessageHub hub;
        FakeMessageBus bus(hub, QStringLiteral("alice"), 100);
        ShellRig rig(bus);
        MainWindow w([&rig](NodePages &pages) { return new ConfigurationShell(rig.services(), pages); });
        w.shell().start();
        const ConfiguratorActions &a = w.actions();
        // The apply command gives three different texts: "Apply changes" as its text, "Apply" as
        // its icon text and "Apply changes (F12)" as its hint. The caret text takes the line
        // first, so 3 and 7 give "Ln. 3, Col. 7".
        const QStringList shown{a.fileMenu->title(),   a.saveAs->text(),       a.apply->text(),
                                a.apply->iconText(),   a.apply->toolTip(),     a.wordWrap->toolTip(),
                                w.toolBar(3)->windowTitle(), caretPositionText(3, 7)};
        QCOMPARE(shown, texts);
    }

private:
    void load(const char *language)
    {
        // Qt asks the installed translators in turn, the newest first, so an older language left
        // in place would fill the gaps of the new one.
        unload();
        m_translator = std::make_unique<QTranslator>();
        QVERIFY(m_translator->load(m_qm.filePath(QStringLiteral("vantor_%1.qm").arg(QLatin1String(language)))));
        // The application does not take ownership of the translator; m_translator keeps it alive
        // until unload().
        QVERIFY(QCoreApplication::installTranslator(m_translator.get()));
    }
    void unload()
    {
        // Nothing is installed after an English test or on the first load(), so unload() has to
        // cope with an empty pointer. The translator is taken out of the application before it is
        // deleted.
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }

    // Holds the .qm files for the whole run and deletes them with the test object. Declared before
    // m_translator, it is destroyed after it.
    QTemporaryDir m_qm;
    std::unique_ptr<QTranslator> m_translator;
};

QTEST_MAIN(TestConfigTranslation)
#include "tst_configtranslation.moc"
