// SPDX-License-Identifier: GPL-3.0-or-later
// The Info window over a loaded and a new tree, the About window (version
// line, tabs, links), the splash window's version lines, and the help
// pages: every help context of the suite lands on the page of its topic.
#include "tests/configurator/DocumentRig.h"

#include "configurator/AboutWindow.h"
#include "configurator/InfoWindow.h"
#include "configurator/StartupSplash.h"
#include "core/HelpContexts.h"
#include "gui/HelpPages.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QSet>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QtTest>

#ifndef VANTOR_SOURCE_DIR
#error "VANTOR_SOURCE_DIR is needed for the help pages"
#endif

using namespace vantor;
using namespace vantor::test;
using testsupport::NodeRow;

// The slots share no members. A slot that opens a window builds its own rig, so tests can be added
// or reordered freely. QtTest pairs a slot with the one of the same name plus "_data" and runs it
// once per row, so a data slot must be renamed together with its test.
class TestInfoAbout : public QObject
{
    Q_OBJECT
private slots:
    // The macro lengths average to a half in each row, which pins rounding to the even neighbour:
    // 1 and 2 bytes give 1.5, shown as 2; 2 and 3 give 2.5, also 2; 3 and 4 give 3.5, shown as 4.
    // The shorter macro must come first, because the test takes the first one as the shortest and
    // the last one as the longest.
    void infoOfLoadedTree_data()
    {
        QTest::addColumn<QStringList>("macros");
        QTest::addColumn<QString>("average");
        QTest::addRow("1.5 goes to 2") << QStringList{"a", "bb"} << "2 bytes";
        QTest::addRow("2.5 goes to 2") << QStringList{"aa", "bbb"} << "2 bytes";
        QTest::addRow("3.5 goes to 4") << QStringList{"aaa", "bbbb"} << "4 bytes";
    }
    void infoOfLoadedTree()
    {
        QFETCH(QStringList, macros);
        QFETCH(QString, average);
        DocumentRig r;
        // The separator carries a popup text but no macro. It therefore counts as a node, a
        // separator line and a popup message, and not as a macro script.
        std::vector<NodeRow> rows{{1, "-", "", 0, "", "separator popup"}};
        for (const QString &m : macros)
            rows.push_back({1, "n", m.toStdString()});
        // At level 2 the snippet hangs below the last macro node. Its macro is empty, so it must
        // not pull the average or the shortest length towards 0.
        rows.push_back({2, "snip", "", flagBit(NodeFlag::Snippet)});
        MainWindow &window = r.start(rows, QStringLiteral("info.vxf"));
        int shown = 0;
        // The runner has to be in place before the action is triggered. A failing QCOMPARE in the
        // lambda returns from the lambda alone: the failure is recorded, but the test goes on, so
        // the count is checked separately afterwards.
        r.commands->setModalRunner([&](QDialog &dialog) {
            ++shown;
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Information"));
        });
        window.actions().info->trigger();
        QCOMPARE(shown, 1);
        const InfoWindow &info = r.commands->infoWindow();
        const QFileInfo file(r.file);
        QCOMPARE(info.value("File Name:"), QStringLiteral("info.vxf"));
        QCOMPARE(info.locationTooltip(), file.absolutePath() + QLatin1Char('/'));
        QCOMPARE(info.value("File Size:"), QStringLiteral("%1 bytes").arg(file.size()));
        QVERIFY(info.value("File Last Updated:") != QStringLiteral("Never"));
        // With two macros the tree has 4 nodes: the two macro nodes, the separator and the
        // snippet. The next line still expects 2 scripts.
        QCOMPARE(info.value("Number of Tree Nodes:"), QString::number(macros.size() + 2));
        QCOMPARE(info.value("Number of Macro Scripts:"), QString::number(macros.size()));
        QCOMPARE(info.value("Average Macro Length:"), average);
        QCOMPARE(info.value("The Longest Macro Lengh:"), QStringLiteral("%1 bytes").arg(macros.last().size()));
        QCOMPARE(info.value("The Shortest Macro Length:"), QStringLiteral("%1 bytes").arg(macros.first().size()));
        QCOMPARE(info.value("Number of Snippets:"), QStringLiteral("1"));
        QCOMPARE(info.value("Number of Separator Lines:"), QStringLiteral("1"));
        QCOMPARE(info.value("Number of Popup Messages:"), QStringLiteral("1"));
        QCOMPARE(info.value("Number of Orphans:"), QStringLiteral("0"));
    }

    // Covers the values that have nothing to be computed from: without a file there is no
    // location, size or date, and without macros the average and the shortest length must come out
    // as 0 bytes.
    void infoOfNewTree()
    {
        DocumentRig r;
        r.start({});
        // An empty runner lets showInfo() return at once; the test needs only the values the
        // window was filled with.
        r.commands->setModalRunner([](QDialog &) {});
        r.commands->showInfo();
        const InfoWindow &info = r.commands->infoWindow();
        QCOMPARE(info.value("File Name:"), QStringLiteral("Noname.VXF"));
        QCOMPARE(info.value("File Location:"), QStringLiteral("Not saved yet"));
        QCOMPARE(info.locationTooltip(), QString());
        QCOMPARE(info.value("File Size:"), QStringLiteral("0 bytes"));
        QCOMPARE(info.value("File Last Updated:"), QStringLiteral("Never"));
        QCOMPARE(info.value("Number of Tree Nodes:"), QStringLiteral("0"));
        QCOMPARE(info.value("Average Macro Length:"), QStringLiteral("0 bytes"));
        QCOMPARE(info.value("The Shortest Macro Length:"), QStringLiteral("0 bytes"));
    }

    // A release number of 0 is shown as "(Beta)", another one as "(Release n)", with two blanks
    // before the bracket. The last row uses the numbers that ownVersionOf() falls back to, so a
    // program without version data also reads as a beta.
    void versionLine_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("release");
        QTest::addColumn<QString>("line");
        QTest::addRow("release") << 2 << 5 << 3 << "Version 2.5  (Release 3)";
        QTest::addRow("beta") << 1 << 0 << 0 << "Version 1.0  (Beta)";
        QTest::addRow("no version") << 99999 << 99999 << 0 << "Version 99999.99999  (Beta)";
    }
    void versionLine()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, release);
        QFETCH(QString, line);
        // The namespace is needed because the slot versionLine() hides the free function of that
        // name inside this class. The fourth number, 7, must leave no trace in the line.
        QCOMPARE(vantor::versionLine(OwnVersion{major, minor, release, 7}), line);
    }

    // A file that exists but holds no version data and a path that leads to no file must give the
    // same fallback value, so callers need not tell the two apart.
    void ownVersionFallsBack()
    {
        QTemporaryDir dir;
        const QString plain = dir.filePath(QStringLiteral("plain"));
        QVERIFY(writeFile(plain, "not a program"));
        // The brackets around OwnVersion{...} are required: braces do not protect commas in a
        // macro call, and the preprocessor would split the value into several arguments.
        QCOMPARE(ownVersionOf(plain), (OwnVersion{99999, 99999, 0, 0}));
        QCOMPARE(ownVersionOf(dir.filePath(QStringLiteral("missing"))), (OwnVersion{99999, 99999, 0, 0}));
    }

    // The input has the form of the compiler's __DATE__, which pads a day below 10 with a blank.
    // The padding must go and the parts change places: "Feb  6 2014" becomes "6-Feb-2014".
    void buildDate_data()
    {
        QTest::addColumn<QString>("compiler");
        QTest::addColumn<QString>("shown");
        QTest::addRow("one-digit day") << "Feb  6 2014" << "6-Feb-2014";
        QTest::addRow("two-digit day") << "Dec 15 2026" << "15-Dec-2026";
    }
    void buildDate()
    {
        QFETCH(QString, compiler);
        QFETCH(QString, shown);
        QCOMPARE(buildDateText(compiler.toLatin1().constData()), shown);
    }

    void aboutWindow()
    {
        DocumentRig r;
        MainWindow &window = r.start({});
        int shown = 0;
        r.commands->setModalRunner([&](QDialog &) { ++shown; });
        AboutWindow &about = r.commands->aboutWindow();
        // Leaving the window on the history tab first gives the later check its meaning: the About
        // tab can be current afterwards only if opening the window through the action selects it.
        about.tabs()->setCurrentIndex(AboutWindow::kHistoryTab);
        window.actions().about->trigger();
        QCOMPARE(shown, 1);
        QCOMPARE(about.windowTitle(), QStringLiteral("About Vantor"));
        QCOMPARE(about.tabs()->currentIndex(), AboutWindow::kAboutTab);
        QCOMPARE(about.tabs()->count(), 3);
        QCOMPARE(about.tabs()->tabText(0), QStringLiteral("About"));
        QCOMPARE(about.tabs()->tabText(1), QStringLiteral("Freeware License"));
        QCOMPARE(about.tabs()->tabText(2), QStringLiteral("What's New"));
        QCOMPARE(about.versionLabel()->text(), vantor::versionLine(ownVersion()));
        QVERIFY(about.buildLabel()->text().contains(QRegularExpression(QStringLiteral("^Build: \\d{1,2}-[A-Z][a-z]{2}-\\d{4}$"))));
        QVERIFY(about.licenseText()->isReadOnly());
        QVERIFY(about.licenseText()->toPlainText().contains(QStringLiteral("GPL-3.0-or-later")));
        QVERIFY(about.historyText()->toPlainText().startsWith(QStringLiteral("Development history")));
        // Its newest entry is the version the programs are built as, which
        // the About page shows.
        const QStringList version = QStringLiteral(VANTOR_PROJECT_VERSION).split(QLatin1Char('.'));
        // QStringList::value() gives an empty string for a part that is not there, and toInt()
        // turns that into 0. A project version of "2.5" therefore reads as major 2, minor 5,
        // release 0.
        const OwnVersion built{version.value(0).toInt(), version.value(1).toInt(), version.value(2).toInt(), 0};
        // MultilineOption lets ^ and $ match at line ends inside the text, and match() stops at
        // the first hit. The newest entry must therefore stand above the older ones in the
        // history.
        const QRegularExpressionMatch newest =
            QRegularExpression(QStringLiteral("^Version \\d+\\.\\d+$"), QRegularExpression::MultilineOption)
                .match(about.historyText()->toPlainText());
        QVERIFY(newest.hasMatch());
        // The added blank ends the number: "Version 2.5 " does not match the start of "Version
        // 2.51  (Beta)", which the bare "Version 2.5" would.
        QVERIFY2(vantor::versionLine(built).startsWith(newest.captured() + QLatin1Char(' ')),
                 qPrintable(newest.captured() + " / " + vantor::versionLine(built)));

        // The licence link switches tabs; the others open their address.
        about.activateLink(QStringLiteral("#license"));
        // The launcher must still be empty here, since a link to a tab is handled inside the
        // window. The forum address then brings the count to exactly one.
        QCOMPARE(about.tabs()->currentIndex(), AboutWindow::kLicenseTab);
        QVERIFY(r.rig.launcher.opened().isEmpty());
        const QString forum = window.shell().supportForumAddress();
        about.activateLink(forum);
        QCOMPARE(r.rig.launcher.opened().size(), 1);
        QVERIFY(r.rig.launcher.opened().at(0).contains(forum));
    }

    void splashVersionLines()
    {
        // The splash window is not shown; its labels are filled on construction and are collected
        // through findChildren(), which also looks into nested widgets.
        StartupSplash splash;
        QCOMPARE(splash.versionText(), vantor::versionLine(ownVersion()));
        QCOMPARE(splash.buildText(), buildLine());
        QStringList texts;
        for (const QLabel *label : splash.findChildren<QLabel *>())
            texts << label->text();
        QVERIFY(texts.contains(QStringLiteral("Vantor")));
        QVERIFY(texts.contains(QStringLiteral("Starting Configuration Utility...")));
    }

    // Every help context of the suite has its anchor on exactly one page, and
    // opening the context lands there; every link between the pages leads to
    // a page and an anchor that exist, every page is in the contents, and the
    // pictures are PNG files of the size the pages give them, kept small.
    void helpPages()
    {
        const QDir dir(QStringLiteral(VANTOR_SOURCE_DIR "/data/help"));
        const QStringList pages = dir.entryList({QStringLiteral("*.html")}, QDir::Files);
        // An empty or wrong folder gives an empty list, and the loops over the pages would then
        // pass without checking anything. This line stops that.
        QVERIFY(pages.contains(QStringLiteral("index.html")));
        QHash<QString, QString> texts;
        // The anchors of each page, filled for the whole folder before a link is checked, because
        // a link may lead to a page that comes later in the list.
        QHash<QString, QSet<QString>> ids;
        const QRegularExpression idPattern(QStringLiteral("id=\"([^\"]+)\""));
        for (const QString &page : pages) {
            QFile file(dir.filePath(page));
            QVERIFY(file.open(QIODevice::ReadOnly));
            texts[page] = QString::fromUtf8(file.readAll());
            for (auto it = idPattern.globalMatch(texts[page]); it.hasNext();) {
                const QString id = it.next().captured(1);
                // An id used twice within one page fails here. The same id on two pages is an
                // error only for the context anchors, which the next loop checks.
                QVERIFY2(!ids[page].contains(id), qPrintable(page + QLatin1Char('#') + id));
                ids[page].insert(id);
            }
        }

        // Searches the anchors directly and then compares the result with helpPageFor(), so that
        // the lookup is tested against the pages and not against itself. On failure the message
        // lists the pages holding the anchor; an empty list means that it has none.
        for (int context : help::kAll) {
            const QString anchor = QStringLiteral("context-%1").arg(context);
            QStringList holders;
            for (const QString &page : pages)
                if (ids[page].contains(anchor))
                    holders << page;
            QVERIFY2(holders.size() == 1, qPrintable(anchor + QLatin1String(": ") + holders.join(QLatin1Char(' '))));
            const QUrl target = helpPageFor(dir.path(), context);
            QCOMPARE(target.fileName(), holders.front());
            QCOMPARE(target.fragment(), anchor);
        }
        QVERIFY(std::find(help::kAll.begin(), help::kAll.end(), ConfigurationShell::kHelpContents) != help::kAll.end());
        QVERIFY(ids[QStringLiteral("index.html")].contains(QStringLiteral("context-%1").arg(ConfigurationShell::kHelpContents)));

        const QRegularExpression linkPattern(QStringLiteral("href=\"([^\"]+)\""));
        // The pattern expects src as the first attribute and height right after width. Pictures
        // written in another order do not match and are caught by the count after the loop.
        const QRegularExpression picturePattern(QStringLiteral("<img src=\"([^\"]+)\"[^>]*?width=\"(\\d+)\" height=\"(\\d+)\""));
        int links = 0;
        QSet<QString> linkedFromIndex;
        for (const QString &page : pages) {
            for (auto it = linkPattern.globalMatch(texts[page]); it.hasNext(); ++links) {
                const QString link = it.next().captured(1);
                QVERIFY2(!link.contains(QLatin1String("://")), qPrintable(page + QLatin1String(": ") + link));
                // "node-pages.html#context-6050" splits into the page and the anchor
                // "context-6050". A link such as "#context-6050" has an empty first part and means
                // the page it stands on.
                const QString target = link.section(QLatin1Char('#'), 0, 0);
                const QString fragment = link.section(QLatin1Char('#'), 1);
                const QString targetPage = target.isEmpty() ? page : target;
                QVERIFY2(QFileInfo(dir.filePath(targetPage)).isFile(), qPrintable(page + QLatin1String(": ") + link));
                if (!fragment.isEmpty())
                    QVERIFY2(ids[targetPage].contains(fragment), qPrintable(page + QLatin1String(": ") + link));
                if (page == QLatin1String("index.html"))
                    linkedFromIndex.insert(targetPage);
            }
            int pictures = 0;
            for (auto it = picturePattern.globalMatch(texts[page]); it.hasNext(); ++pictures) {
                const QRegularExpressionMatch m = it.next();
                const QString path = dir.filePath(m.captured(1));
                QVERIFY2(path.endsWith(QLatin1String(".png")), qPrintable(path));
                QVERIFY2(QFileInfo(path).size() <= 150 * 1024, qPrintable(path));
                // The reader takes format and size from the picture file, so a file merely named
                // .png, or one whose size differs from the attributes in the page, fails.
                QImageReader reader(path);
                QCOMPARE(reader.format(), QByteArray("png"));
                QCOMPARE(reader.size(), QSize(m.captured(2).toInt(), m.captured(3).toInt()));
            }
            // Compares the matched pictures with the plain number of img tags, so a tag without
            // width and height cannot slip past the checks above.
            QCOMPARE(pictures, static_cast<int>(texts[page].count(QLatin1String("<img "))));
        }
        // A floor against silent success: if the link pattern stopped matching the way the pages
        // are written, the loop would find nothing to complain about.
        QVERIFY(links > 100);
        for (const QString &page : pages)
            QVERIFY2(page == QLatin1String("index.html") || linkedFromIndex.contains(page), qPrintable(page));
    }

    // The sources name help contexts only through the shared list: a number
    // written anywhere as a help context is one of them.
    void sourcesUseListedContexts()
    {
        // These folders are searched with their subfolders. One that does not exist yields no
        // files and hence no finding, so a renamed source folder has to be renamed here as well.
        const QStringList folders{"configurator", "tray", "wizard", "adapterinfo", "versioninfo", "gui"};
        // Finds a name beginning with help or Help, or the text that builds a context anchor,
        // followed within 20 non-digits by a number of four or five digits. In
        // "helpPageFor(folder, 8999" it captures 8999. The word boundaries keep out parts of
        // longer numbers.
        const QRegularExpression use(QStringLiteral("(?:[Hh]elp[A-Za-z]*|context-%1\"\\)\\.arg)\\D{0,20}?\\b(\\d{4,5})\\b"));
        QStringList unknown;
        for (const QString &folder : folders) {
            QDirIterator it(QStringLiteral(VANTOR_SOURCE_DIR "/") + folder, {"*.cpp", "*.h"}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile source(it.next());
                QVERIFY(source.open(QIODevice::ReadOnly));
                const QString text = QString::fromUtf8(source.readAll());
                for (auto m = use.globalMatch(text); m.hasNext();) {
                    const int number = m.next().captured(1).toInt();
                    // One number is accepted besides those of the shared list. The rest are
                    // collected with their file names, so that one run reports every stray number.
                    if (number != help::kTeraTermMacroHelp
                        && std::find(help::kAll.begin(), help::kAll.end(), number) == help::kAll.end())
                        unknown << it.fileName() + QLatin1Char(':') + QString::number(number);
                }
            }
        }
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QLatin1Char(' '))));
    }
};

// QTEST_MAIN supplies main() with the application object. As the class is declared in a .cpp file,
// its moc output has to be included below it.
QTEST_MAIN(TestInfoAbout)
#include "tst_infoabout.moc"
