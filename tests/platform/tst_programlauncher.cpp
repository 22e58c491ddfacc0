// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/EnvGuard.h"
#include "platform/ProgramLauncher.h"
#include "tests/support/FileBytes.h"
#include "platform/linux/SystemProgramLauncher.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace vantor;

namespace {

const QString kStandin = QStringLiteral(VANTOR_STANDIN);

// Reads one JSON object per line. A file that does not exist yet gives an empty list and not an
// error, so a test can poll with this until the started program has written its record.
QList<QJsonObject> readRecords(const QString &path)
{
    QList<QJsonObject> records;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return records;
    for (const QByteArray &line : file.readAll().split('\n')) {
        // The text ends with a line break, so the split leaves an empty last piece that must not
        // count as a record.
        if (!line.isEmpty())
            records << QJsonDocument::fromJson(line).object();
    }
    return records;
}

} // namespace

class TestProgramLauncher : public QObject
{
    Q_OBJECT
private slots:
    // Tools from the search path, run to their end.
    void runTool()
    {
        QTemporaryDir dir;
        const QString tool = dir.filePath(QStringLiteral("vantortool"));
        // The brackets show where each argument begins and ends, and the exit code differs from 0
        // so that a finished run can be told from a successful one.
        writeFile(tool, "#!/bin/sh\necho \"[$1] [$2]\"\nexit 3\n");
        QVERIFY(QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString slow = dir.filePath(QStringLiteral("vantorslow"));
        // "exec" replaces the shell, so ending the started process ends the sleep as well and no
        // child is left holding the output open.
        writeFile(slow, "#!/bin/sh\nexec /bin/sleep 30\n");
        QVERIFY(QFile::setPermissions(slow, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        EnvGuard env;
        // Only the two scripts can be found now, which is why they name /bin/sh and /bin/sleep by
        // full path.
        env.set("PATH", dir.path().toLocal8Bit());

        SystemProgramLauncher launcher;
        QVERIFY(launcher.hasTool(QStringLiteral("vantortool")));
        QVERIFY(!launcher.hasTool(QStringLiteral("vantormissing")));
        QVERIFY(!launcher.hasTool(tool)); // names only, never paths

        // Arguments go as they are: no shell splits or expands them.
        ProgramLauncher::ToolRun run = launcher.runTool(QStringLiteral("vantortool"), {"a b", "$HOME"}, 10000);
        QVERIFY(run.started);
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 3);
        QCOMPARE(run.output, QByteArray("[a b] [$HOME]\n"));
        // Starting and finishing are not enough for success; the exit code must be 0 too.
        QVERIFY(!run.succeeded());

        // The file exists and is executable, so it is refused only because it is given as a path.
        run = launcher.runTool(tool, {}, 10000);
        QVERIFY(!run.started);
        run = launcher.runTool(QStringLiteral("vantormissing"), {}, 10000);
        QVERIFY(!run.started);

        QElapsedTimer timer;
        timer.start();
        // The limit is 300 milliseconds and the tool sleeps for 30 seconds, so the run must end as
        // started but not finished.
        run = launcher.runTool(QStringLiteral("vantorslow"), {}, 300);
        QVERIFY(run.started);
        QVERIFY(!run.finished);
        QVERIFY(!run.succeeded());
        // Generous for a slow machine, yet far below 30 seconds, so it shows that the call did not
        // wait for the tool.
        QVERIFY(timer.elapsed() < 10000);
    }

    // The rules are those by which Windows programs split their command line. In the raw strings
    // everything between R"( and )" is literal, so backslashes and quotes stand as the splitter
    // sees them.
    void splitWindowsParameters_data()
    {
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<QStringList>("arguments");
        QTest::addRow("empty") << "" << QStringList{};
        QTest::addRow("blanks and tabs only") << " \t  " << QStringList{};
        QTest::addRow("blanks and tabs separate") << "a  b\tc " << QStringList{"a", "b", "c"};
        // A quote may open in the middle of an argument. It is removed, and the blanks up to the
        // closing quote belong to the argument.
        QTest::addRow("Tera Term run line")
            << R"( /F="/tmp/my data/~TTini0.ini"  /M="/tmp/my data/~macro0.ttl")"
            << QStringList{"/F=/tmp/my data/~TTini0.ini", "/M=/tmp/my data/~macro0.ttl"};
        QTest::addRow("log path without quotes")
            << R"( /F="/t/c.ini"  /M="/t/m.ttl" /L=/t/Logs/host20240101120000.log)"
            << QStringList{"/F=/t/c.ini", "/M=/t/m.ttl", "/L=/t/Logs/host20240101120000.log"};
        QTest::addRow("quotes around the whole argument")
            << R"("/F=C:\a b\x.ini")" << QStringList{R"(/F=C:\a b\x.ini)"};
        QTest::addRow("backslashes not before a quote stay")
            << R"(C:\dir\\file\)" << QStringList{R"(C:\dir\\file\)"};
        // Four backslashes before a quote become two, and the quote keeps its meaning: it opens,
        // so the blank does not split and the result is one argument.
        QTest::addRow("2n backslashes before a quote")
            << R"(a\\\\"b c")" << QStringList{R"(a\\b c)"};
        // Three backslashes become one, and the third makes the quote plain text. No quote is open
        // then, so the blank splits off "c".
        QTest::addRow("2n+1 backslashes before a quote")
            << R"(a\\\"b c)" << QStringList{R"(a\"b)", "c"};
        QTest::addRow("escaped quotes") << R"(\"x\")" << QStringList{R"("x")"};
        // The two backslashes become one and the quote still closes. A single one would make the
        // quote text and pull "next" into the same argument.
        QTest::addRow("folder ending in backslash, quoted")
            << R"("C:\dir\\" next)" << QStringList{R"(C:\dir\)", "next"};
        // The first quote opens, and the next two give one literal quote. At the end the first two
        // of the three again give a literal quote and the last one closes.
        QTest::addRow("doubled quote inside quotes")
            << R"(/W="""Tera Term""")" << QStringList{R"(/W="Tera Term")"};
        // A pair of quotes makes an argument even with nothing in it; dropping it would shift
        // those that follow.
        QTest::addRow("empty quoted argument") << R"(a "" b)" << QStringList{"a", "", "b"};
        QTest::addRow("quote closes mid-word") << R"(a"b c"d e)" << QStringList{"ab cd", "e"};
        QTest::addRow("unterminated quote runs to the end") << "\"a b" << QStringList{"a b"};
        QTest::addRow("semicolon is plain text") << "a;b c" << QStringList{"a;b", "c"};
    }
    void splitWindowsParameters()
    {
        QFETCH(QString, parameters);
        QFETCH(QStringList, arguments);
        QCOMPARE(vantor::splitWindowsParameters(parameters), arguments);
    }

    // Wine shows the Linux root folder as drive Z:, so an absolute path gets "Z:" in front and its
    // slashes become backslashes.
    void wineArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("mapped");
        QTest::addRow("three file switches")
            << QStringList{"/F=/home/u/a b/c.ini", "/M=/tmp/m.ttl", "/L=/tmp/x.log"}
            << QStringList{R"(/F=Z:\home\u\a b\c.ini)", R"(/M=Z:\tmp\m.ttl)", R"(/L=Z:\tmp\x.log)"};
        QTest::addRow("switch letters in any case keep their case")
            << QStringList{"/f=/a.ini", "/m=/b.ttl", "/l=/c.log"}
            << QStringList{R"(/f=Z:\a.ini)", R"(/m=Z:\b.ttl)", R"(/l=Z:\c.log)"};
        // Only a value that starts with a slash is mapped. A path with a drive letter is already
        // right for Windows, and an empty value stays empty.
        QTest::addRow("Windows and relative paths unchanged")
            << QStringList{R"(/F=C:\tt\teraterm.ini)", "/M=macro.ttl", "/L="}
            << QStringList{R"(/F=C:\tt\teraterm.ini)", "/M=macro.ttl", "/L="};
        // The equals sign must follow the letter F, M or L directly, so /FD= is left alone, as are
        // unknown switches and bare paths.
        QTest::addRow("other arguments unchanged")
            << QStringList{"host.example", "/X=/tmp/a", "/tmp/b", "/FD=/tmp/c"}
            << QStringList{"host.example", "/X=/tmp/a", "/tmp/b", "/FD=/tmp/c"};
    }
    void wineArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, mapped);
        QCOMPARE(vantor::wineArguments(arguments), mapped);
    }

    void urlForTarget_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QUrl>("url");
        QTest::addRow("web address") << "https://example.org/freeware/Vantor.php"
                                     << QUrl("https://example.org/freeware/Vantor.php");
        QTest::addRow("mail address") << "mailto:someone@example.org" << QUrl("mailto:someone@example.org");
        // A path has no scheme, so it must become a file URL; parsed as a plain URL it would be a
        // relative one.
        QTest::addRow("absolute path with blank")
            << "/opt/tt/teraterm help.chm" << QUrl::fromLocalFile("/opt/tt/teraterm help.chm");
        // The expected value is worked out from the current folder, so the test does not depend on
        // where it is run.
        QTest::addRow("relative path made absolute")
            << "docs/index.html" << QUrl::fromLocalFile(QDir::current().absoluteFilePath("docs/index.html"));
        QTest::addRow("empty") << "" << QUrl();
    }
    void urlForTarget()
    {
        QFETCH(QString, target);
        QFETCH(QUrl, url);
        QCOMPARE(vantor::urlForTarget(target), url);
    }

    void commandFor()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString native = dir.filePath("tool");
        const QString windows = dir.filePath("ttermpro.exe");
        const QString wine = dir.filePath("bin/wine");
        // The literal is in two parts because E is a hexadecimal digit: written together, the
        // escape would read on as 7fE.
        QVERIFY(writeFile(native, "\x7f" "ELF"));
        // A Windows program by its first bytes as well as by its name. The length keeps the null
        // byte in the data.
        QVERIFY(writeFile(windows, QByteArray("MZ\x90\0", 4)));
        QVERIFY(QDir(dir.path()).mkdir("bin"));
        // Must be executable to be found as a command on the search path.
        QVERIFY(writeFile(wine, "#!/bin/true\n", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString parameters = QStringLiteral(R"( /F="/t/a b.ini"  /M="/t/m.ttl")");
        SystemProgramLauncher launcher;

        // A native program gets the split parameters as they are, without Wine's paths.
        QCOMPARE(launcher.commandFor(native, parameters),
                 (QStringList{native, "/F=/t/a b.ini", "/M=/t/m.ttl"}));
        // Quotes around the program are taken off, and empty parameters add no argument.
        QCOMPARE(launcher.commandFor('"' + native + '"', ""), QStringList{native});
        QCOMPARE(launcher.commandFor("", parameters), QStringList{});
        {
            EnvGuard env;
            env.set("PATH", dir.filePath("bin").toLocal8Bit());
            // wine comes first with the full path found through PATH, then the program. The
            // program keeps its Linux path; only the switches are mapped.
            QCOMPARE(launcher.commandFor('"' + windows + '"', parameters),
                     (QStringList{wine, windows, R"(/F=Z:\t\a b.ini)", R"(/M=Z:\t\m.ttl)"}));
        }
        {
            EnvGuard env;
            env.set("PATH", dir.filePath("nothing-here").toLocal8Bit());
            // Without wine a Windows program has no command, and startProgram() reports that by
            // returning false.
            QCOMPARE(launcher.commandFor(windows, parameters), QStringList{});
            QVERIFY(!launcher.startProgram(windows, parameters));
        }
    }

    // The whole road: parameter string -> split -> detached process.
    void startsARealProgram()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The blank in the folder name makes the quoting matter: a wrong split would break both
        // file arguments.
        const QString folder = dir.filePath("Temp TTL");
        QVERIFY(QDir().mkpath(folder));
        const QString config = folder + "/~TTini0.ini";
        const QString macro = folder + "/~macro0.ttl";
        QVERIFY(writeFile(config, "[Tera Term]\r\nVTColor=1,2,3,4,5,6\r\n"));
        QVERIFY(writeFile(macro, "connect 'host'\r\n"));
        const QString record = dir.filePath("record.jsonl");
        EnvGuard env;
        env.set("VANTOR_STANDIN_RECORD", record.toLocal8Bit());

        SystemProgramLauncher launcher;
        QVERIFY(launcher.startProgram('"' + kStandin + '"',
                                      " /F=\"" + config + "\"  /M=\"" + macro + "\""));

        // The program runs detached, so there is no process to wait for; its record is the only
        // sign that it has run.
        QTRY_COMPARE_WITH_TIMEOUT(readRecords(record).size(), 1, 60000);
        const QJsonObject run = readRecords(record).first();
        QCOMPARE(run["argv"].toArray().toVariantList(),
                 (QVariantList{kStandin, "/F=" + config, "/M=" + macro}));
        QCOMPARE(run["config"]["exists"].toBool(), true);
        QCOMPARE(run["macro"]["text"].toString(), QStringLiteral("connect 'host'\r\n"));
    }

    // Opening an address through the real xdg-open: without a browser the
    // user is told; a browser that ends well or keeps running is success.
    // BROWSER names the test's "browsers" (xdg-open takes only that list),
    // and no desktop is named, so xdg-open goes its generic way.
    void openTellsWhenNothingCanOpen_data()
    {
        QTest::addColumn<QByteArray>("browser"); // a script body; empty: no such program at all
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("opened");
        QTest::addRow("no browser") << QByteArray() << QStringLiteral("http://127.0.0.1:9/page.html") << false;
        QTest::addRow("browser fails") << QByteArray("exit 1\n") << QStringLiteral("https://127.0.0.1:9/") << false;
        QTest::addRow("browser opens it") << QByteArray("echo \"$1\" > \"$0.seen\"\n")
                                          << QStringLiteral("http://127.0.0.1:9/page.html") << true;
        QTest::addRow("browser keeps running") << QByteArray("echo \"$1\" > \"$0.seen\"\nexec sleep 30\n")
                                               << QStringLiteral("http://127.0.0.1:9/page.html") << true;
    }
    void openTellsWhenNothingCanOpen()
    {
        QFETCH(QByteArray, browser);
        QFETCH(QString, target);
        QFETCH(bool, opened);
        if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
            QSKIP("xdg-open is not installed");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString program = dir.filePath(QStringLiteral("browser"));
        if (!browser.isEmpty())
            QVERIFY(writeFile(program, "#!/bin/sh\n" + browser, kExecutableFile));
        EnvGuard env;
        env.set("BROWSER", QFile::encodeName(program));
        for (const char *name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "KDE_SESSION_VERSION",
                                 "GNOME_DESKTOP_SESSION_ID", "MATE_DESKTOP_SESSION_ID", "DISPLAY", "WAYLAND_DISPLAY"})
            env.unset(name);
        env.set("HOME", QFile::encodeName(dir.path()));
        env.set("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
        env.set("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));

        SystemProgramLauncher launcher;
        QStringList told;
        launcher.setOpenFailedHandler([&told](const QString &t, const QString &message) { told << t << message; });
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(launcher.open(target), opened);
        QVERIFY(timer.elapsed() < SystemProgramLauncher::kOpenVerdictMs + 5000);
        if (opened) {
            QCOMPARE(told, QStringList());
            QTRY_COMPARE(QString::fromUtf8(slurp(program + QStringLiteral(".seen"))).trimmed(), target);
        } else {
            QCOMPARE(told, (QStringList{target, QStringLiteral("Cannot open the web page ") + target +
                                                    QStringLiteral("\r\rNo web browser is installed. Install one, or "
                                                                   "name it in the BROWSER environment variable, "
                                                                   "then try again.")}));
        }
    }

    // A Windows build of Tera Term goes through wine with Wine's paths; here
    // "wine" is the stand-in, which records what it was given.
    void startsAWindowsProgramThroughWine()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString exe = dir.filePath("tt/ttermpro.exe");
        QVERIFY(QDir(dir.path()).mkpath("tt"));
        QVERIFY(QDir(dir.path()).mkpath("bin"));
        QVERIFY(writeFile(exe, QByteArray("MZ\x90\0", 4)));
        QVERIFY(QFile::link(kStandin, dir.filePath("bin/wine")));
        const QString record = dir.filePath("record.jsonl");
        EnvGuard env;
        env.set("VANTOR_STANDIN_RECORD", record.toLocal8Bit());
        // With only this folder on the path, a wine installed on the machine cannot be picked up
        // instead.
        env.set("PATH", dir.filePath("bin").toLocal8Bit());

        SystemProgramLauncher launcher;
        QVERIFY(launcher.startProgram(exe, R"( /F="/data/a b.ini"  /M="/data/m.ttl" /L=/logs/x.log)"));

        QTRY_COMPARE_WITH_TIMEOUT(readRecords(record).size(), 1, 60000);
        QCOMPARE(readRecords(record).first()["argv"].toArray().toVariantList(),
                 (QVariantList{dir.filePath("bin/wine"), exe, R"(/F=Z:\data\a b.ini)",
                               R"(/M=Z:\data\m.ttl)", R"(/L=Z:\logs\x.log)"}));
    }
};

QTEST_GUILESS_MAIN(TestProgramLauncher)
#include "tst_programlauncher.moc"
