// SPDX-License-Identifier: GPL-3.0-or-later
// The files the suite installs for the desktop, checked by the desktop's own
// validators run as processes (desktop-file-validate, appstreamcli,
// update-mime-database, man, bash): each test skips only when its validator
// is missing. Also that the names agree with what the programs write at run
// time (the per-user association) and that the icons are complete.
#include "platform/ProgramStart.h"
#include "platform/ShellIntegration.h"
#include "platform/linux/XdgShellIntegration.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TreeFileBuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

using namespace vantor;

namespace {

// Joined by the compiler, so VANTOR_SOURCE_DIR must be a string literal. The trailing slash lets
// the tests append relative paths directly.
const QString kData = QStringLiteral(VANTOR_SOURCE_DIR "/data/");
// Kept as text because the sizes go into folder names; icons() turns them into numbers to check
// the pixels.
const QStringList kIconSizes = {QStringLiteral("16"), QStringLiteral("22"), QStringLiteral("24"), QStringLiteral("32"),
                                QStringLiteral("48"), QStringLiteral("64"), QStringLiteral("128"), QStringLiteral("256")};
// Serves both as the names a desktop entry may use for Icon and Exec and as the list of
// application icons to check.
const QStringList kPrograms = {QStringLiteral("vantor"), QStringLiteral("vantorc"), QStringLiteral("scriptsmith"),
                               QStringLiteral("vantori"), QStringLiteral("vantorv")};

// The exit code starts at -1, so a run that does not end normally cannot be taken for a success
// with code 0.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs a program to its end and collects both output streams as UTF-8. An empty env means the
// process inherits the test's own environment; otherwise env replaces it completely, which is why
// callers start from systemEnvironment().
Run run(const QString &program, const QStringList &arguments, const QProcessEnvironment &env = {})
{
    QProcess p;
    if (!env.isEmpty())
        p.setProcessEnvironment(env);
    // A tool that reads its input gets end of file at once instead of waiting until the time
    // limit.
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(program, arguments);
    Run r;
    if (!p.waitForFinished(60000)) {
        p.kill();
        // Waits for the killed process to go away before p is destroyed, as QProcess must not be
        // destroyed while its process still runs.
        p.waitForFinished();
        r.err = QStringLiteral("timed out");
        return r;
    }
    // After a crash exitCode() has no valid value, so the exit status is looked at first.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// An unreadable file gives an empty string, so a missing file shows up in the callers as a failed
// check of its content.
QString readText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The value of key in the [Desktop Entry] group.
QString desktopValue(const QString &text, const QString &key)
{
    // Each group header switches this on or off, so a key of the same name in an action group is
    // passed over. With key "Exec", the line "Exec=vantor -open %f" matches "Exec=" and mid(5)
    // leaves "vantor -open %f".
    bool inGroup = false;
    for (const QString &line : text.split(u'\n')) {
        if (line.startsWith(u'['))
            inGroup = line == QLatin1String("[Desktop Entry]");
        else if (inGroup && line.startsWith(key + u'='))
            return line.mid(key.size() + 1);
    }
    // Reached when the group or the key is missing; callers see an empty value.
    return QString();
}

// A macro and not a function, because QSKIP returns from the function it stands in, which has to
// be the test itself. It declares the variable tool, so it can be used once per scope, and name
// must be a string literal to join with the message.
#define REQUIRE_TOOL(name)                                                                                       \
    const QString tool = QStandardPaths::findExecutable(QStringLiteral(name));                                   \
    if (tool.isEmpty())                                                                                          \
        QSKIP(name " is not installed (scripts/deps installs it)");

} // namespace

class DataFilesTest : public QObject
{
    Q_OBJECT
private slots:
    void desktopEntries_data()
    {
        QTest::addColumn<QString>("file");
        for (const char *name : {"vantor.desktop", "vantorc.desktop", "scriptsmith.desktop", "vantor-vxf.desktop"})
            QTest::addRow("%s", name) << kData + QStringLiteral("desktop/") + QLatin1String(name);
    }

    void desktopEntries()
    {
        QFETCH(QString, file);
        REQUIRE_TOOL("desktop-file-validate");
        // The entry is passed as the only argument, so each data row reports on its own file.
        const Run r = run(tool, {file});
        QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
        // Warnings count as failures too, so the output is searched in addition to the exit code.
        QVERIFY2(!r.out.contains(QLatin1String("error:")) && !r.out.contains(QLatin1String("warning:")),
                 qPrintable(r.out));

        const QString text = readText(file);
        const QString icon = desktopValue(text, QStringLiteral("Icon"));
        QVERIFY2(kPrograms.contains(icon), qPrintable(icon));
        // The first word of the command line is the program: "vantor -open %f" gives "vantor".
        const QString program = desktopValue(text, QStringLiteral("Exec")).section(u' ', 0, 0);
        QVERIFY2(kPrograms.contains(program), qPrintable(program));
    }

    // The installed association uses the names the per-user one is written
    // under, so that a user's own copy replaces it rather than adding a second.
    void associationNames()
    {
        const QString mime = readText(kData + QStringLiteral("mime/vantor-vxf.xml"));
        QVERIFY(mime.contains(QStringLiteral("<mime-type type=\"%1\">").arg(XdgShellIntegration::mimeType())));
        QVERIFY(mime.contains(QLatin1String("<glob pattern=\"*.vxf\"/>")));
        // Compares the file name alone, since the per-user file lies in another folder than the
        // one in the source tree. The name is what lets one replace the other.
        QCOMPARE(QFileInfo(XdgShellIntegration::mimePackagePath()).fileName(), QStringLiteral("vantor-vxf.xml"));

        QCOMPARE(QFileInfo(XdgShellIntegration::desktopEntryPath()).fileName(), QStringLiteral("vantor-vxf.desktop"));
        const QString entry = readText(kData + QStringLiteral("desktop/vantor-vxf.desktop"));
        // MimeType is a list whose entries end in a semicolon, so a single type carries one as
        // well.
        QCOMPARE(desktopValue(entry, QStringLiteral("MimeType")), XdgShellIntegration::mimeType() + u';');
        QCOMPARE(desktopValue(entry, QStringLiteral("Exec")), QStringLiteral("vantor -open %f"));
        // desktopValue() reads the main group only, where Exec opens the file. The edit command is
        // a second Exec line, so it is searched in the whole text, with line breaks on both sides
        // to match the full line.
        QVERIFY(entry.contains(QLatin1String("\nExec=vantor -edit %f\n")));
    }

    // The package goes through the real database tool and names *.vxf files
    // and files that start with the tree file signature.
    void mimeDatabase()
    {
        REQUIRE_TOOL("update-mime-database");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The tool reads its input from the packages folder and writes the database files beside
        // it in mime, so the whole run stays inside the temporary folder.
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("mime/packages"))));
        QVERIFY(QFile::copy(kData + QStringLiteral("mime/vantor-vxf.xml"),
                            dir.filePath(QStringLiteral("mime/packages/vantor-vxf.xml"))));
        // The folder in the data path, or the tool warns that nobody looks there.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir.path());
        const Run r = run(tool, {dir.filePath(QStringLiteral("mime"))}, env);
        // The tool's error output has to be empty as well, so a warning fails the test even with
        // exit code 0.
        QVERIFY2(r.exitCode == 0 && r.err.isEmpty(), qPrintable(r.err));
        // Lines in globs2 begin with a weight, as in "50:type:*.vxf"; the search starts at the
        // type and leaves the weight open.
        const QString globs = readText(dir.filePath(QStringLiteral("mime/globs2")));
        QVERIFY2(globs.contains(XdgShellIntegration::mimeType() + QStringLiteral(":*.vxf")), qPrintable(globs));
        // The magic file holds binary fields between its text, so it is read as bytes and not
        // through readText(), which decodes UTF-8.
        QFile magic(dir.filePath(QStringLiteral("mime/magic")));
        QVERIFY(magic.open(QIODevice::ReadOnly));
        const QByteArray magicBytes = magic.readAll();
        QVERIFY(magicBytes.contains(XdgShellIntegration::mimeType().toLatin1()));
        QVERIFY(magicBytes.contains("VXF21"));
        // Ties the type to the icon named vantor, one of the names in kPrograms whose files
        // icons() checks.
        QVERIFY(readText(dir.filePath(QStringLiteral("mime/icons"))).contains(XdgShellIntegration::mimeType()
                                                                               + QStringLiteral(":vantor")));
    }

    void metainfo()
    {
        REQUIRE_TOOL("appstreamcli");
        const QString file = kData + QStringLiteral("metainfo/example.vantor.Vantor.metainfo.xml");
        // With --no-net the validator does not try the links in the file, so the result does not
        // depend on a connection.
        const Run r = run(tool, {QStringLiteral("validate"), QStringLiteral("--no-net"), file});
        QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
        const QString text = readText(file);
        // The launchable names a desktop entry by its file name, so the next check makes sure that
        // a file of that name is there.
        QVERIFY(text.contains(QLatin1String("<launchable type=\"desktop-id\">vantor.desktop</launchable>")));
        QVERIFY(QFile::exists(kData + QStringLiteral("desktop/vantor.desktop")));
        QVERIFY(text.contains(QStringLiteral("<mediatype>%1</mediatype>").arg(XdgShellIntegration::mimeType())));
    }

    void manPages_data()
    {
        QTest::addColumn<QString>("name");
        // The programs of kPrograms and the command line tool vxf, whose switches manPages() lists
        // separately.
        for (const char *name : {"vantor", "vantorc", "scriptsmith", "vantori", "vantorv", "vxf"})
            QTest::addRow("%s", name) << QString::fromLatin1(name);
    }

    // man's own check (as Debian's lintian runs it), and every switch the
    // program's --help shows is described.
    void manPages()
    {
        QFETCH(QString, name);
        REQUIRE_TOOL("man");
        const QString file = kData + QStringLiteral("man/") + name + QStringLiteral(".1");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Locale and line width are fixed because they affect how the page is laid out and so
        // which warnings come up; the result must not vary with the terminal or language of
        // whoever runs the test.
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        env.insert(QStringLiteral("MANROFFSEQ"), QString());
        env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
        // -l takes the argument as a file instead of searching the installed pages, --warnings
        // sends the formatter's complaints to the error output, which must stay empty, and -Z
        // leaves out the final output step, as the formatted page is not looked at.
        const Run r = run(tool, {QStringLiteral("--warnings"), QStringLiteral("-E"), QStringLiteral("UTF-8"),
                                 QStringLiteral("-l"), QStringLiteral("-Tutf8"), QStringLiteral("-Z"), file},
                          env);
        QVERIFY2(r.exitCode == 0 && r.err.isEmpty(), qPrintable(r.err));

        QString source = readText(file);
        // Man pages write a literal minus as a backslash and a dash. Undoing this turns "\-\-help"
        // into "--help", the form the switches below are searched in.
        source.replace(QLatin1String("\\-"), QLatin1String("-"));
        // The title line has the name in capitals and section 1: for vantor it must contain ".TH
        // VANTOR 1 ".
        QVERIFY(source.contains(QStringLiteral(".TH ") + name.toUpper() + QStringLiteral(" 1 ")));
        QStringList switches = {QStringLiteral("--help"), QStringLiteral("--version")};
        if (name != QLatin1String("vxf")) {
            // The result is dereferenced at once, so each row other than vxf must be a name that
            // findSuiteProgram() knows.
            const SuiteProgramId id = findSuiteProgram(name.toStdString())->id;
            // Finds switches with one dash that follow white space, "[" or "|" or start the text:
            // "[-open|-edit]" gives "-open" and "-edit". A word with two dashes does not match,
            // which is why --help and --version are put in the list beforehand.
            static const QRegularExpression option(QStringLiteral("(?:^|[\\s\\[|])(-[a-z_]+)\\b"));
            for (const QRegularExpressionMatch &m : option.globalMatch(ProgramStart::helpText(id)))
                switches << m.captured(1);
        } else {
            // The words for vxf are written out by hand rather than taken from a help text, so a
            // new command or switch is checked only once it is added here.
            switches << QStringLiteral("dump") << QStringLiteral("check") << QStringLiteral("build")
                     << QStringLiteral("macro") << QStringLiteral("due") << QStringLiteral("settings")
                     << QStringLiteral("--json") << QStringLiteral("--branch") << QStringLiteral("--at")
                     << QStringLiteral("--annotate");
        }
        for (const QString &s : std::as_const(switches))
            QVERIFY2(source.contains(s), qPrintable(s));
    }

    void completion_data()
    {
        // The last word is the one being completed, the words before it are finished. The expected
        // lists must be in sorted order, because completion() sorts what it gets.
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("expected");
        QTest::addRow("command") << QStringList{QStringLiteral("vxf"), QStringLiteral("se")}
                                 << QStringList{QStringLiteral("settings")};
        QTest::addRow("verb") << QStringList{QStringLiteral("vxf"), QStringLiteral("settings"), QStringLiteral("g")}
                              << QStringList{QStringLiteral("get")};
        QTest::addRow("setting name")
            << QStringList{QStringLiteral("vxf"), QStringLiteral("settings"), QStringLiteral("set"),
                           QStringLiteral("Startup")}
            << QStringList{QStringLiteral("StartupDelay")};
        QTest::addRow("dump switch") << QStringList{QStringLiteral("vxf"), QStringLiteral("dump"), QStringLiteral("--j")}
                                     << QStringList{QStringLiteral("--json")};
        QTest::addRow("macro switches") << QStringList{QStringLiteral("vxf"), QStringLiteral("macro"),
                                                       QStringLiteral("a.vxf"), QStringLiteral("--")}
                                        << QStringList{QStringLiteral("--annotate"), QStringLiteral("--branch"),
                                                       QStringLiteral("--help")};
        QTest::addRow("due switch") << QStringList{QStringLiteral("vxf"), QStringLiteral("due"), QStringLiteral("a.vxf"),
                                                   QStringLiteral("--")}
                                    << QStringList{QStringLiteral("--at"), QStringLiteral("--help")};
        // The empty last word stands for a cursor after a space, where the next argument would
        // begin; no candidate may be offered there.
        QTest::addRow("nothing after check's file")
            << QStringList{QStringLiteral("vxf"), QStringLiteral("check"), QStringLiteral("a.vxf"), QString()}
            << QStringList{};
    }

    // Completion as bash runs it, through bash-completion's helpers.
    void completion()
    {
        QFETCH(QStringList, words);
        QFETCH(QStringList, expected);
        REQUIRE_TOOL("bash");
        const QString script = kData + QStringLiteral("completion/vxf");
        // With -n bash parses the script without running it. This comes before the check for the
        // helpers, so the syntax is tested even where bash-completion is missing.
        const Run syntax = run(tool, {QStringLiteral("-n"), script});
        QVERIFY2(syntax.exitCode == 0, qPrintable(syntax.err));
        const QString helpers = QStringLiteral("/usr/share/bash-completion/bash_completion");
        if (!QFile::exists(helpers))
            QSKIP("bash-completion is not installed (scripts/deps installs it)");
        // Bash changes into this empty folder, so that no file names from the current folder can
        // turn up among the candidates.
        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        // Sets the variables bash fills before it calls a completion function. After shift 3 only
        // the typed words remain: "vxf settings g" gives COMP_CWORD 2 and COMP_POINT 14, the end
        // of the line. The function gets the command, the current word and the one before it, here
        // vxf, g and settings.
        const QString driver = QStringLiteral(
            "source \"$1\"; source \"$2\"; cd \"$3\"; shift 3\n"
            "COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1)); COMP_LINE=\"$*\"; COMP_POINT=${#COMP_LINE}\n"
            "_vxf vxf \"${COMP_WORDS[-1]}\" \"${COMP_WORDS[-2]}\"\n"
            "printf '%s\\n' \"${COMPREPLY[@]}\"\n");
        // With -c the first argument after the command text becomes $0, so "bash" fills that place
        // and the helpers arrive as $1.
        const Run r = run(tool, QStringList{QStringLiteral("-c"), driver, QStringLiteral("bash"), helpers, script,
                                            empty.path()} + words);
        QVERIFY2(r.exitCode == 0 && r.err.isEmpty(), qPrintable(r.err));
        // With no candidates printf still prints one empty line; skipping empty parts turns that
        // into the empty list the last row expects.
        QStringList got = r.out.split(u'\n', Qt::SkipEmptyParts);
        got.sort();
        QCOMPARE(got, expected);
    }

    // Node paths for "vxf run TREE" and "vantor -run" (the current tree),
    // typed plain, escaped or in quotes; vxf on the search path lists them.
    void nodePathCompletion_data()
    {
        QTest::addColumn<QStringList>("words"); // TREE stands for the tree file
        QTest::addColumn<QStringList>("expected");
        const QString web01 = QStringLiteral("\\\\Lab\\ servers\\\\web01");
        const QString web02 = QStringLiteral("\\\\Lab\\ servers\\\\web02");
        QTest::addRow("vxf run, escaped") << QStringList{"vxf", "run", "TREE", "\\\\Lab\\ servers\\\\w"}
                                          << QStringList{web01, web02};
        // The quote is still open, as it is while typing, and a backslash inside it stands for
        // itself. The candidates are nevertheless expected in the escaped form.
        QTest::addRow("vxf run, quoted") << QStringList{"vxf", "run", "TREE", "'\\Lab servers\\web0"}
                                         << QStringList{web01, web02};
        QTest::addRow("vxf run, first level") << QStringList{"vxf", "run", "TREE", "\\\\O"}
                                              << QStringList{QStringLiteral("\\\\Other")};
        // One backslash matches the start of each path, so this row shows the full list: the
        // separator and the node "no macro", both given no macro below, are left out.
        QTest::addRow("vantor -run, the current tree") << QStringList{"vantor", "-run", "\\"} << QStringList{
            QStringLiteral("\\\\Lab\\ servers"), web01, web02, QStringLiteral("\\\\Other")};
        QTest::addRow("vantor switches") << QStringList{"vantor", "-r"} << QStringList{QStringLiteral("-run")};
        QTest::addRow("vxf commands") << QStringList{"vxf", "pa"} << QStringList{QStringLiteral("paths")};
    }
    void nodePathCompletion()
    {
        QFETCH(QStringList, words);
        QFETCH(QStringList, expected);
        REQUIRE_TOOL("bash");
        const QString helpers = QStringLiteral("/usr/share/bash-completion/bash_completion");
        if (!QFile::exists(helpers))
            QSKIP("bash-completion is not installed (scripts/deps installs it)");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString tree = dir.filePath(QStringLiteral("lab.vxf"));
        // Each entry is level, name and macro. The last level 2 entry and the last level 1 entry
        // have no macro, so they must not be offered.
        QVERIFY(writeFile(tree, vantor::testsupport::treeFileBytes({{1, "Lab servers", "connect 'jump'"},
                                                                    {2, "web01", "x"},
                                                                    {2, "web02", "x"},
                                                                    {2, "-sep"},
                                                                    {1, "Other", "y"},
                                                                    {1, "no macro"}})));
        // The rows are built before the temporary folder exists, so the real path can only be put
        // in here.
        for (QString &w : words)
            w.replace(QStringLiteral("TREE"), tree);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Settings and home folder point into the temporary folder, so the test neither reads nor
        // changes the user's own configuration. The bash run below gets the same environment and
        // so finds the setting stored here.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path());
        env.insert(QStringLiteral("HOME"), dir.path());
        // The folder of the built vxf goes in front, so the completion script runs that one and
        // not an installed copy.
        env.insert(QStringLiteral("PATH"),
                   QFileInfo(QStringLiteral(VANTOR_VXF)).absolutePath() + u':' + env.value(QStringLiteral("PATH")));
        // "vantor -run" names no tree file, so the current tree has to be stored first, through
        // vxf itself.
        QCOMPARE(run(QStringLiteral(VANTOR_VXF), {QStringLiteral("settings"), QStringLiteral("set"),
                                                  QStringLiteral("LastVXFFile"), tree},
                     env)
                     .exitCode,
                 0);
        // One script provides a function for each command, so the first typed word decides which
        // one is called.
        const QString function = words.first() == QLatin1String("vxf") ? QStringLiteral("_vxf") : QStringLiteral("_vantor");
        // As in completion(), but the function's name comes as a fourth argument, hence shift 4;
        // after it $1 is the typed command.
        const QString driver = QStringLiteral(
            "source \"$1\"; source \"$2\"; cd \"$3\"; f=$4; shift 4\n"
            "COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1)); COMP_LINE=\"$*\"; COMP_POINT=${#COMP_LINE}\n"
            "$f \"$1\" \"${COMP_WORDS[-1]}\" \"${COMP_WORDS[-2]}\"\n"
            "printf '%s\\n' \"${COMPREPLY[@]}\"\n");
        const Run r = run(tool, QStringList{QStringLiteral("-c"), driver, QStringLiteral("bash"), helpers,
                                            kData + QStringLiteral("completion/vxf"), dir.path(), function} + words,
                          env);
        QVERIFY2(r.exitCode == 0 && r.err.isEmpty(), qPrintable(r.err));
        // Not sorted, unlike in completion(): the candidates have to come in the order of the
        // tree, with Lab servers and its children before Other.
        QCOMPARE(r.out.split(u'\n', Qt::SkipEmptyParts), expected);
    }

    // The completion's list of setting names is the settings table of vxf.
    void completionSettingNames()
    {
        // An empty configuration keeps the listing independent of the settings of the user who
        // runs the test.
        QTemporaryDir config;
        QVERIFY(config.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        env.insert(QStringLiteral("HOME"), config.path());
        const Run r = run(QStringLiteral(VANTOR_VXF), {QStringLiteral("settings"), QStringLiteral("list")}, env);
        QCOMPARE(r.exitCode, 0);
        QStringList table;
        // The name is the text before the first tab; the rest of the line is not needed.
        for (const QString &line : r.out.split(u'\n', Qt::SkipEmptyParts))
            table << line.section(u'\t', 0, 0);
        // Catches a listing that came out empty or cut short before it is compared with the
        // script.
        QVERIFY(table.size() > 50);

        const QString script = readText(kData + QStringLiteral("completion/vxf"));
        // Captures everything up to the closing quote, line breaks included, so the list may be
        // wrapped in the script; simplified() then reduces each gap to one space before the split.
        static const QRegularExpression list(QStringLiteral("_vxf_setting_names=\"([^\"]*)\""));
        const QRegularExpressionMatch m = list.match(script);
        QVERIFY(m.hasMatch());
        QStringList names = m.captured(1).simplified().split(u' ');
        // Both lists are sorted, so the order in the script is free, but a name listed twice on
        // one side only still makes them differ.
        names.sort();
        table.sort();
        QCOMPARE(names, table);
    }

    void icons_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : kPrograms)
            QTest::addRow("%s", qPrintable(name)) << name;
        // The symbolic icon exists as a row of its own because icons() checks only its SVG.
        QTest::addRow("vantor-symbolic") << QStringLiteral("vantor-symbolic");
    }

    // Every icon is an SVG with a view box, and the application icons come in
    // every PNG size of the theme.
    void icons()
    {
        QFETCH(QString, name);
        QFile svg(kData + QStringLiteral("icons/scalable/") + name + QStringLiteral(".svg"));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&svg);
        // Moves to the root element, whose name and attributes are read before the loop below goes
        // on.
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.name(), QLatin1String("svg"));
        QVERIFY(!xml.attributes().value(QLatin1String("viewBox")).isEmpty());
        // Reads the rest of the file, so damage further down is found too. atEnd() is also true
        // after an error, so the loop ends there and hasError() tells the two apart.
        while (!xml.atEnd())
            xml.readNext();
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));

        // Leaves before the PNG check, as symbolic icons are expected in scalable form only.
        if (name.endsWith(QLatin1String("-symbolic")))
            return;
        for (const QString &size : kIconSizes) {
            // The size fills both places of %1: "16" and "vantor" give icons/png/16x16/vantor.png.
            const QString png = kData + QStringLiteral("icons/png/%1x%1/%2.png").arg(size, name);
            const QImage image(png);
            QVERIFY2(!image.isNull(), qPrintable(png));
            // The picture itself must have the size its folder promises, not merely load.
            QCOMPARE(image.size(), QSize(size.toInt(), size.toInt()));
        }
    }
};

// Runs without a GUI application, so no display is needed; QImage can load the PNG files without
// one.
QTEST_GUILESS_MAIN(DataFilesTest)
#include "tst_datafiles.moc"
