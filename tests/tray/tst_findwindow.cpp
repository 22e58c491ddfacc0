// SPDX-License-Identifier: GPL-3.0-or-later
// The find window driven by keys: type, choose, Enter runs the node as its
// menu item does, Ctrl+D keeps a favourite, Esc closes, quick connect runs a
// folder's login for a typed host. The tray launcher's main window runs on
// fake services, except that nodes really start the Tera Term stand-in,
// which records the macro it was given.
#include "core/MemorySettingsStore.h"
#include "core/Settings.h"
#include "core/SuitePrograms.h"
#include "gui/SuiteCoordinator.h"
#include "platform/linux/SystemProgramLauncher.h"
#include "tests/support/FakeFileVersionReader.h"
#include "tests/support/FakeGlobalHotkey.h"
#include "tests/support/FakeInstanceLock.h"
#include "tests/support/FakeMessageBus.h"
#include "tests/support/FakeProcessFinder.h"
#include "tests/support/FakeSystemInfo.h"
#include "tests/support/FakeTrayIconView.h"
#include "tests/support/FileBytes.h"
#include "tests/support/RecordingDesktopActions.h"
#include "tests/support/ScriptedDialogService.h"
#include "tests/support/TreeFileBuilder.h"
#include "tray/FindWindow.h"
#include "tray/TrayController.h"
#include "tray/TrayMenu.h"

#include <QAction>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

using namespace vantor;
using vantor::testsupport::treeFileBytes;

namespace {

const QString kUser = QStringLiteral("alice");

struct Rig {
    QTemporaryDir dir;
    MemorySettingsStore settings;
    FakeMessageHub hub;
    FakeMessageBus bus{hub, kUser, 100};
    ScriptedDialogService dialogs;
    FakeTrayIconView icon;
    FakeInstanceLock lock;
    FakeSystemInfo system;
    SystemProgramLauncher launcher;
    FakeFileVersionReader versions;
    FakeGlobalHotkey hotkey;
    FakeGlobalHotkey findHotkey;
    FakeProcessFinder processes;
    RecordingDesktopActions desktop;
    std::optional<SuiteCoordinator> coordinator;
    std::unique_ptr<TrayController> form;

    Rig()
    {
        // Temporary macros go to data/; the installation is not looked at.
        system.setLocalDataFolder(path("data/"));
        system.setProgramPath(path("inst/vantor"));
        system.setProgramFolder(path("inst/"));
        system.setUserName(kUser);
        const QString teraTerm = path("tt/ttermpro.exe");
        QDir().mkpath(path("tt"));
        QFile::copy(QStringLiteral(VANTOR_STANDIN), teraTerm);
        QFile::setPermissions(teraTerm, kExecutableFile);
        writeFile(path("tt/teraterm.ini"), "[Tera Term]\r\nVTColor=255,255,255,0,0,0\r\n");
        qputenv("VANTOR_STANDIN_RECORD", QFile::encodeName(path("runs.jsonl")));
        settings.putString("Path2TeraTerm", teraTerm.toStdString());
        settings.putString("ShowWelcomeBalloon", "no");
        const QString tree = path("Lab.vxf");
        writeFile(tree, treeFileBytes({{1, "Jump", "connect 'jump:22'"},
                                       {2, "Lab servers", "sendln 'ssh admin@$connection$'"},
                                       {3, "web01", "sendln 'uptime 1'"},
                                       {3, "web02", "sendln 'uptime 2'"},
                                       {1, "Web proxy", "connect 'proxy'"}}));
        settings.putString("LastVXFFile", tree.toStdString());
        coordinator.emplace(suiteProgramOf(SuiteProgramId::Vantor), system, processes, bus, launcher, dialogs,
                            settings);
        lock.tryAcquire();
    }

    QString path(const QString &relative) const { return dir.filePath(relative); }

    TrayController &create()
    {
        SettingsEnvironment env;
        env.fileExists = [](const std::string &p) { return QFileInfo(QString::fromStdString(p)).isFile(); };
        TrayServices services{
            settings, env, bus, dialogs, icon, lock, system, launcher, versions, hotkey, *coordinator, desktop,
            [] { return LocalTime{}; }, [] { return QFont(QStringLiteral("DejaVu Sans"), 10); },
            [] { return QPoint(40, 30); },
        };
        services.findHotkey = &findHotkey;
        form = std::make_unique<TrayController>(services, TrayStartupResult{true});
        form->start();
        return *form;
    }

    FindWindow *openFind()
    {
        form->menu().item(QStringLiteral("pmnFind"))->trigger();
        return form->findWindow();
    }

    QStringList rows() const
    {
        QStringList out;
        const QListWidget *list = form->findWindow()->list();
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }

    QList<QJsonObject> runs() const
    {
        QList<QJsonObject> out;
        QFile f(path("runs.jsonl"));
        if (f.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : f.readAll().split('\n'))
                if (!line.trimmed().isEmpty())
                    out << QJsonDocument::fromJson(line).object();
        }
        return out;
    }
    QString lastMacro() const
    {
        const QList<QJsonObject> all = runs();
        return all.isEmpty() ? QString()
                             : all.last().value(QStringLiteral("macro")).toObject().value(QStringLiteral("text")).toString();
    }
};

} // namespace

class TestFindWindow : public QObject
{
    Q_OBJECT
private slots:
    void typeChooseAndRun()
    {
        Rig rig;
        rig.create();
        FindWindow *find = rig.openFind();
        QVERIFY(find);
        QVERIFY(find->isVisible());
        QLineEdit *text = find->textField();

        QTest::keyClicks(text, QStringLiteral("web"));
        QCOMPARE(rig.rows(), QStringList({QStringLiteral("web01    \\Jump\\Lab servers\\web01"),
                                          QStringLiteral("web02    \\Jump\\Lab servers\\web02"),
                                          QStringLiteral("Web proxy    \\Web proxy")}));
        QCOMPARE(find->countText(), QStringLiteral("3 of 3"));
        QTest::keyClick(text, Qt::Key_Down);
        QTest::keyClick(text, Qt::Key_Down);
        QTest::keyClick(text, Qt::Key_Down); // stays on the last row
        QTest::keyClick(text, Qt::Key_Up);
        QCOMPARE(find->list()->currentRow(), 1);
        QTest::keyClick(text, Qt::Key_Return);
        QVERIFY(!find->isVisible());

        // The stand-in got the node's macro with its ancestors', as from the menu.
        QTRY_COMPARE_WITH_TIMEOUT(rig.runs().size(), 1, 20000);
        QCOMPARE(rig.lastMacro(),
                 QStringLiteral("connect 'jump:22'\r\nsendln 'ssh admin@Lab'\r\nsendln 'uptime 2'\r\n"));
        QCOMPARE(rig.form->traySettings().values.Counter, 1);
        std::uint32_t counter = 0;
        QVERIFY(rig.settings.readDword("Counter", counter) == SettingsStore::ReadStatus::Ok);
        QCOMPARE(counter, 1u);
        QCOMPARE(rig.settings.stringValue("RecentNodes"), std::string("\\Jump\\Lab servers\\web02"));
        // ... and it is now the recent node above the tree.
        QCOMPARE(rig.form->menu().quickItems().value(0)->objectName(), QStringLiteral("R_3"));

        // Opened again, the old text is selected: typing replaces it. A path
        // as typed finds the node too; Esc closes without running.
        rig.openFind();
        QVERIFY(find->isVisible());
        QTest::keyClicks(text, QStringLiteral("\\Jump\\lab serv"));
        QCOMPARE(find->list()->count(), 3); // the folder and its two children
        QTest::keyClick(text, Qt::Key_Escape);
        QVERIFY(!find->isVisible());
        QTest::qWait(200);
        QCOMPARE(rig.runs().size(), 1);
        QVERIFY(rig.dialogs.messages().isEmpty());
    }

    // As from the menu: the popup question first (cancelled here: no run,
    // but counted), and the node's file position stored with "SelectLast".
    void popupQuestionAndSelectLast()
    {
        Rig rig;
        writeFile(rig.path("Lab.vxf"), treeFileBytes({{1, "first", "x"}, {1, "asks", "sendln 'a'", 0, "", "Sure?"}}));
        rig.create();
        rig.dialogs.answerMessage(DialogButton::Cancel);
        FindWindow *find = rig.openFind();
        QTest::keyClicks(find->textField(), QStringLiteral("asks"));
        QTest::keyClick(find->textField(), Qt::Key_Return);
        QCOMPARE(rig.dialogs.messages().size(), 1);
        QVERIFY(rig.dialogs.messages().front().text.text().contains(QStringLiteral("Sure?")));
        QCOMPARE(rig.settings.dwordValue("Counter"), 1u);
        QCOMPARE(rig.settings.dwordValue("SelectedNodeIndex"), 2u);
        QTest::qWait(300);
        QVERIFY(rig.runs().isEmpty());
    }

    // A reload while the window is open: the new tree is searched, and the
    // text typed so far stays as it is.
    void reloadKeepsTheText()
    {
        Rig rig;
        rig.create();
        FindWindow *find = rig.openFind();
        QTest::keyClicks(find->textField(), QStringLiteral("web0"));
        QCOMPARE(rig.rows().size(), 2);
        writeFile(rig.path("Lab.vxf"), treeFileBytes({{1, "web07", "x"}}));
        FakeMessageBus peer(rig.hub, kUser, 200);
        peer.broadcast(kUser + QStringLiteral("VantorRereadConfigMessage"), 200, 0);
        QTRY_COMPARE_WITH_TIMEOUT(rig.rows(), QStringList(QStringLiteral("web07    \\web07")), 5000);
        QTest::keyClick(find->textField(), Qt::Key_7);
        QCOMPARE(find->textField()->text(), QStringLiteral("web07"));
        QCOMPARE(rig.rows().size(), 1);
    }

    void favouriteWithCtrlD()
    {
        Rig rig;
        rig.create();
        FindWindow *find = rig.openFind();
        QTest::keyClicks(find->textField(), QStringLiteral("proxy"));
        QTest::keyClick(find->textField(), Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(rig.settings.stringValue("FavouriteNodes"), std::string("\\Web proxy"));
        QCOMPARE(rig.rows(), QStringList(QStringLiteral("\u2605 Web proxy    \\Web proxy")));
        QCOMPARE(find->textField()->text(), QStringLiteral("proxy")); // Ctrl+D types nothing
        const QList<QAction *> quick = rig.form->menu().quickItems();
        QCOMPARE(quick.value(0)->objectName(), QStringLiteral("F_4"));
        QCOMPARE(quick.value(0)->text(), QStringLiteral("Web proxy"));
        // Again: no longer a favourite.
        QTest::keyClick(find->textField(), Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(rig.settings.stringValue("FavouriteNodes"), std::string());
        QVERIFY(rig.form->menu().quickItems().isEmpty());
    }

    // A host without a node, run with the inherited login of the folder.
    void quickConnect()
    {
        Rig rig;
        rig.create();
        FindWindow *find = rig.openFind();
        QTest::keyClicks(find->textField(), QStringLiteral("db7.lab"));
        QCOMPARE(rig.rows(), QStringList(QStringLiteral("Connect to db7.lab with the login of Lab servers")));
        QTest::keyClick(find->textField(), Qt::Key_Enter);
        QTRY_COMPARE_WITH_TIMEOUT(rig.runs().size(), 1, 20000);
        QCOMPARE(rig.lastMacro(), QStringLiteral("connect 'jump:22'\r\n\r\nsendln 'ssh admin@db7.lab'\r\n"));
        QCOMPARE(rig.settings.stringValue("QuickConnectFolder"), std::string("\\Jump\\Lab servers"));
        QCOMPARE(rig.form->nodes().size(), std::size_t(5)); // the tree is as it was
        QCOMPARE(rig.settings.stringValue("RecentNodes"), std::string());

        // A text that could change the macro is not offered.
        rig.openFind();
        QTest::keyClicks(find->textField(), QStringLiteral("x' /auth=none"));
        QVERIFY(rig.rows().isEmpty());
        QCOMPARE(find->countText(), QStringLiteral("No connection found"));
        // Alt+Enter offers it beside matching nodes, and chooses the offer.
        find->textField()->clear();
        QTest::keyClicks(find->textField(), QStringLiteral("web01"));
        QCOMPARE(rig.rows().size(), 1);
        QTest::keyClick(find->textField(), Qt::Key_Return, Qt::AltModifier);
        QCOMPARE(rig.rows().size(), 2);
        QCOMPARE(find->list()->currentItem()->text(),
                 QStringLiteral("Connect to web01 with the login of Lab servers"));
    }

    // Paths that name no node any more drop out silently; "RecentCount"
    // limits the recent ones shown (0: none).
    void recentAndFavouritesAboveTheTree_data()
    {
        QTest::addColumn<int>("recentCount"); // -1: not stored (5)
        QTest::addColumn<QString>("items");
        QTest::addRow("default") << -1 << "F_2 | R_4 R_0 |";
        QTest::addRow("one") << 1 << "F_2 | R_4 |";
        QTest::addRow("none") << 0 << "F_2 |";
    }
    void recentAndFavouritesAboveTheTree()
    {
        QFETCH(int, recentCount);
        QFETCH(QString, items);
        Rig rig;
        rig.settings.putString("RecentNodes", "\\Gone\r\n\\Web proxy\r\n\\Jump");
        rig.settings.putString("FavouriteNodes", "\\Jump\\Lab servers\\web01\r\n\\Nope");
        if (recentCount >= 0)
            rig.settings.putDword("RecentCount", std::uint32_t(recentCount));
        rig.create();
        QStringList names;
        for (QAction *a : rig.form->menu().quickItems())
            names << (a->isSeparator() ? QStringLiteral("|") : a->objectName());
        QCOMPARE(names.join(u' '), items);
        // Above the tree, below the fixed items.
        const QList<QAction *> all = rig.form->menu().menu()->actions();
        QCOMPARE(all.value(all.indexOf(rig.form->menu().item(QStringLiteral("pmnIPaddress"))) + 2)->objectName(),
                 QStringLiteral("F_2"));
        QCOMPARE(rig.settings.stringValue("RecentNodes"), std::string("\\Gone\r\n\\Web proxy\r\n\\Jump"));
    }

    // The window as the help page shows it (data/help/pictures/find-window.png):
    // VANTOR_FIND_PICTURE=file writes the picture there.
    void picture()
    {
        Rig rig;
        rig.settings.putString("FavouriteNodes", "\\Jump\\Lab servers\\web02");
        rig.create();
        FindWindow *find = rig.openFind();
        find->resize(520, 220);
        QTest::keyClicks(find->textField(), QStringLiteral("web"));
        const QImage image = find->grab().toImage();
        QCOMPARE(image.size(), QSize(520, 220) * find->devicePixelRatio());
        // Something is drawn: the picture is not of one colour.
        QVERIFY(image.pixel(5, 5) != image.pixel(60, 70) || image.pixel(5, 5) != image.pixel(30, 20));
        const QByteArray target = qgetenv("VANTOR_FIND_PICTURE");
        if (!target.isEmpty())
            QVERIFY(image.save(QString::fromLocal8Bit(target)));
    }

    void ownHotkey()
    {
        Rig rig;
        rig.settings.putDword("FindHotKeyValue", 0xC046); // Ctrl+Alt+F
        rig.settings.putDword("HotKeyValue", 0x4041);     // Ctrl+A
        rig.create();
        QCOMPARE(rig.findHotkey.current(), 0xC046u);
        QCOMPARE(rig.hotkey.current(), 0x4041u);
        rig.findHotkey.press();
        QVERIFY(rig.form->findWindow() && rig.form->findWindow()->isVisible());
        QVERIFY(!rig.form->menu().menu()->isVisible());
    }

    // Off by default; one key cannot serve both.
    void noHotkeyByDefaultNorTheMenusKey()
    {
        Rig rig;
        rig.create();
        QCOMPARE(rig.findHotkey.current(), 0u);
        Rig same;
        same.settings.putDword("FindHotKeyValue", 0x4041);
        same.settings.putDword("HotKeyValue", 0x4041);
        same.create();
        QCOMPARE(same.findHotkey.current(), 0u);
        QCOMPARE(same.hotkey.current(), 0x4041u);
    }
};

QTEST_MAIN(TestFindWindow)
#include "tst_findwindow.moc"
