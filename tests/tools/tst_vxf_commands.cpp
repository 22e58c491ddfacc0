// SPDX-License-Identifier: GPL-3.0-or-later
// vxf macro, due and settings run as real processes in a throw-away profile.
#include "tests/support/FileBytes.h"
#include "tests/support/FontFixture.h"
#include "core/NodeRecord.h"
#include "core/NodeText.h"
#include "services/ProxyCrypto.h"
#include "core/Settings.h"
#include "core/TreeFile.h"
#include "platform/Windows1252.h"
#include "tests/support/TreeFileBuilder.h"

#include <QtTest>

#include <sys/stat.h>

using namespace vantor;
using namespace vantor::testsupport;

namespace {

// Exit code -1 marks a run that gave no result: not started, crashed or over the time limit.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The tree of every test: Windows-1252 texts, as the programs store them.
const NodeList &tree()
{
    // Built once, on the first call, and then shared by reference. Order matters: a node belongs
    // to the nearest earlier node of a lower level, so Under is a child of Hidden, and After
    // returns to Servers. Several nodes differ from a normal one in a single point (orphan, hidden
    // by flag, hidden by macro text, blank macro, old schedule form), and the expected results
    // below depend on that.
    static const NodeList data = {
        storedRecord({1, "Servers", "connect '$connection$'\r\nuser $NAME$ $parent$"}),
        storedRecord({2, "Web 1", "web $connection$ $CONNECTION$ $parent$\r\nlog $logfilename$ $LOGFILENAME$\r\n"
             "$branch$ $BRANCH$ $COMPUTERNAME$ $vxffilename$", flagBit(NodeFlag::Schedule), "30 8 * * 1,2,3,4,5"}),
        storedRecord({2, "Alone", "alone $connection$", flagBit(NodeFlag::Orphan)}),
        storedRecord({2, "Hidden", "hidden", flagBit(NodeFlag::Hide) | flagBit(NodeFlag::Schedule), "0 9 1 * *"}),
        storedRecord({3, "Under", "under"}),
        storedRecord({2, "After", "after $parent$"}),
        storedRecord({2, "a\\b.c", "$logfilename$"}),
        storedRecord({2, "Empty", "  ", flagBit(NodeFlag::Schedule), "0 9 1 * *"}),
        storedRecord({1, "Secret", "$hide$ secret"}),
        storedRecord({1, "Legacy", "legacy", 0, "=0 9 1 * *"}),
    };
    return data;
}

} // namespace

// The tests share one temporary folder and the members below, and init() rebuilds the profile and
// the tree file before each of them. Tests reach the program just through its arguments, its input
// and the files of this profile.
class TestVxfCommands : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Set by init(); the path stays the same, but the file is written anew before each test and
    // row.
    QString m_tree;

    // The three paths below must agree with the variables vxf() hands to the child, because the
    // tests read and prepare files there directly. The folder is spelled vantor under config but
    // Vantor under data, which matters on file systems that keep letter case apart.
    QString configHome() const { return m_dir.filePath(QStringLiteral("config")); }
    QString dataHome() const { return m_dir.filePath(QStringLiteral("data")); }
    QString registryFile() const { return configHome() + QStringLiteral("/vantor/HKCU.reg"); }

    // Extra variables of the next runs (a fontconfig setup, say).
    QProcessEnvironment m_extraEnv;

    // Runs the program inside the throw-away profile, so that the settings of the person running
    // the tests are neither read nor changed. Several calls within one test see each other's
    // stored settings, which the set-then-get tests depend on.
    Run vxf(const QStringList &args, const QByteArray &input = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Merged before the fixed variables, so that an extra entry cannot lead a run out of the
        // test profile.
        env.insert(m_extraEnv);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome());
        env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
        // LC_ALL overrides the other locale variables. The messages stay in one language, and
        // paths and output are UTF-8 whatever the machine is set to.
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(VANTOR_VXF), args);
        Run r;
        // Waiting here first means the input is written to a running process, and a program that
        // cannot be started is reported as -1 at once.
        if (!p.waitForStarted(60000))
            return r;
        p.write(input);
        p.closeWriteChannel();
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
            return r;
        r.exitCode = p.exitCode();
        r.out = p.readAllStandardOutput();
        r.err = p.readAllStandardError();
        return r;
    }

    QStringList settingsArgs(const QStringList &rest) { return QStringList{QStringLiteral("settings")} + rest; }

private slots:
    // Called by Qt Test before each test function and each data row, not once for the class. A
    // failure in it keeps that test from running on a half-built profile.
    void init()
    {
        QVERIFY(m_dir.isValid());
        QDir dir(m_dir.path());
        // A fresh profile for every test function and row.
        for (const char *sub : {"config", "data", "runtime", "home"}) {
            // Clears the four profile folders only. Files that tests put directly into m_dir, such
            // as secrets.vxf or cut.vxf, stay until the end, so a test that uses one has to write
            // it itself.
            QDir(m_dir.filePath(QLatin1String(sub))).removeRecursively();
            QVERIFY(dir.mkpath(QLatin1String(sub)));
        }
        // The XDG rules want the runtime folder open to its owner alone, and mkpath creates it
        // with whatever the umask allows.
        QFile::setPermissions(m_dir.filePath(QStringLiteral("runtime")), QFileDevice::ReadOwner
                                  | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        std::string bytes;
        // The array is made by the program's own writer and then stored byte for byte; its size is
        // in bytes, not characters, so zero bytes in it are kept.
        QVERIFY(writeNodeArray(tree(), bytes));
        m_tree = m_dir.filePath(QStringLiteral("t.vxf"));
        QFile f(m_tree);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
    }

    // Expected lines use <TS> for the run's time stamp (the same in every
    // place), <LOGS> for the Logs folder and <HOST> for the computer name.
    void macro_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected");
        const QString web = QStringLiteral("web Web Web 1 Servers\n"
                                           "log \"<STEM>_<TS>.log\" \"<LOGS><STEM>_<TS>.log\"\n"
                                           "\\Servers\\ \"\\Servers\\Web 1\" <HOST> t.vxf\n");
        // With --branch the macro of Servers comes first. $NAME$ is filled from the VarName
        // setting that macro() stores, but $parent$ stays as written, because a node at the top
        // has no parent.
        const QString branch = QStringLiteral("connect 'Servers'\nuser Jo Doe $parent$\n") + web;
        // QString(branch) makes a copy, as replace() changes the string it is called on and the
        // text is used again for the next row. The log name carries the whole branch here,
        // Servers_Web 1, and just the node's name without --branch.
        QTest::addRow("branch") << QStringList{QStringLiteral("\\Servers\\Web 1"), QStringLiteral("--branch")}
                                << QString(branch).replace(QStringLiteral("<STEM>"), QStringLiteral("Servers_Web 1"));
        QTest::addRow("slash separator")
            << QStringList{QStringLiteral("--branch"), QStringLiteral("/Servers/Web 1")}
            << QString(branch).replace(QStringLiteral("<STEM>"), QStringLiteral("Servers_Web 1"));
        QTest::addRow("own macro only") << QStringList{QStringLiteral("\\Servers\\Web 1")}
                                        << QString(web).replace(QStringLiteral("<STEM>"), QStringLiteral("Web 1"));
        // The orphan flag cuts the node off from its ancestors: although --branch is given, the
        // macro of Servers must not appear.
        QTest::addRow("orphan stops the branch")
            << QStringList{QStringLiteral("\\Servers\\Alone"), QStringLiteral("--branch")}
            << QStringLiteral("alone Alone\n");
        // Hidden and its child Under stand between Servers and After in the file. Skipping them
        // must not change the parent of After.
        QTest::addRow("after a hidden subtree")
            << QStringList{QStringLiteral("\\Servers\\After")} << QStringLiteral("after Servers\n");
        // The node's name contains a backslash, which is also the path separator, so it has to be
        // given as %5C. In the log name the dot is encoded too, as %2E.
        QTest::addRow("escaped name, encoded stem")
            << QStringList{QStringLiteral("\\Servers\\a%5Cb.c")} << QStringLiteral("a%5Cb%2Ec_<TS>.log\n");
        QTest::addRow("name letter case of the escape")
            << QStringList{QStringLiteral("/Servers/a%5cb.c")} << QStringLiteral("a%5Cb%2Ec_<TS>.log\n");
    }
    // The output holds a time, a folder and a host name that differ from run to run, so the
    // expected text is turned into a regular expression instead of being compared directly.
    void macro()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, expected);
        QCOMPARE(vxf(settingsArgs({QStringLiteral("set"), QStringLiteral("VarName"), QStringLiteral("Jo Doe")}))
                     .exitCode,
                 0);
        const Run r = vxf(QStringList{QStringLiteral("macro"), m_tree} + args);
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QCOMPARE(r.err, QByteArray());

        // The whole text is escaped first, so dots, dollar signs and backslashes in it count as
        // themselves. The placeholders are escaped by this as well and must be looked up in their
        // escaped form below.
        QString pattern = QRegularExpression::escape(expected);
        pattern.replace(QRegularExpression::escape(QStringLiteral("<LOGS>")),
                        QRegularExpression::escape(dataHome() + QStringLiteral("/Vantor/Logs/")));
        pattern.replace(QRegularExpression::escape(QStringLiteral("<HOST>")),
                        QRegularExpression::escape(QSysInfo::machineHostName()));
        const QString ts = QRegularExpression::escape(QStringLiteral("<TS>"));
        const qsizetype first = pattern.indexOf(ts);
        if (first >= 0) {
            // The first time stamp becomes a group of 14 digits and later ones a reference to that
            // group. A run whose clock moves on between two variables would fail, as both must
            // show the same time. Rows without a stamp skip this.
            pattern.replace(first, ts.size(), QStringLiteral("(\\d{14})"));
            pattern.replace(ts, QStringLiteral("\\1"));
        }
        const QString out = QString::fromUtf8(r.out);
        QVERIFY2(QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$')).match(out).hasMatch(),
                 qPrintable(out));
    }

    // --annotate: every line after the path of its node and a tab, the same
    // walk and variables as without, passwords masked.
    void macroAnnotated_data()
    {
        QTest::addColumn<QString>("file"); // "" the common tree, "secrets" a tree with passwords
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("expected");
        // VarName is not set in this test, so $NAME$ stays as written, unlike in macro(). Both
        // lines of the Servers macro carry the path of Servers, so each line can be traced to its
        // node.
        QTest::addRow("branch") << QString() << QStringList{"\\Servers\\After", "--branch", "--annotate"}
                                << QByteArray("\\Servers\tconnect 'Servers'\n\\Servers\tuser $NAME$ $parent$\n"
                                              "\\Servers\\After\tafter Servers\n");
        QTest::addRow("own macro only") << QString() << QStringList{"--annotate", "/Servers/After"}
                                        << QByteArray("\\Servers\\After\tafter Servers\n");
        QTest::addRow("orphan stops the branch") << QString() << QStringList{"\\Servers\\Alone", "--annotate", "--branch"}
                                                 << QByteArray("\\Servers\\Alone\talone Alone\n");
        // The wait for a password prompt ends the macro of Jump, and the answer is the first line
        // of the next node. The masking must therefore remember the prompt from one node to the
        // next. It covers that one sendln, the /passwd= value and the password assignment; the
        // later sendln with the node's name stays readable.
        QTest::addRow("passwords masked across nodes")
            << QStringLiteral("secrets") << QStringList{"\\Jump\\H\u00F6st", "--branch", "--annotate"}
            << QByteArray("\\Jump\tconnect 'jump:22 /ssh /passwd=********'\n\\Jump\twait 'Password:'\n"
                          "\\Jump\\H\xC3\xB6st\tsendln ********\n\\Jump\\H\xC3\xB6st\tpassword = ********\n"
                          "\\Jump\\H\xC3\xB6st\tsendln 'H\xC3\xB6st'\n");
    }
    void macroAnnotated()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, args);
        QFETCH(QByteArray, expected);
        QString tree = m_tree;
        if (file == QLatin1String("secrets")) {
            // The texts are Windows-1252, so \xF6 is one byte in the file. The node path is given
            // to the program in UTF-8 and the output shows the two bytes C3 B6.
            const NodeList data = {
                storedRecord({1, "Jump", "connect 'jump:22 /ssh /passwd=Top'\r\nwait 'Password:'"}),
                storedRecord({2, "H\xF6st", "sendln 'S3cret'\r\npassword = 'x'\r\nsendln '$connection$'"}),
            };
            std::string bytes;
            QVERIFY(writeNodeArray(data, bytes));
            tree = m_dir.filePath(QStringLiteral("secrets.vxf"));
            QVERIFY(writeFile(tree, qb(bytes)));
        }
        const Run r = vxf(QStringList{QStringLiteral("macro"), tree} + args);
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.out, expected);
    }

    // Exit code 1 means the tree has no such visible node, 2 that the arguments are wrong. TREE
    // stands for the path of the tree file, which is filled in when the row runs.
    void macroErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("error");
        const QByteArray hidden = " (hidden nodes and their subtrees are not in the tray launcher's view)\n";
        QTest::addRow("unknown node") << QStringList{QStringLiteral("\\Servers\\Web 9")} << 1
                                      << "vxf: TREE: no node \\Servers\\Web 9" + hidden;
        QTest::addRow("hidden node") << QStringList{QStringLiteral("\\Servers\\Hidden"), QStringLiteral("--branch")}
                                     << 1 << "vxf: TREE: no node \\Servers\\Hidden" + hidden;
        // Under carries no flag of its own; being below Hidden is enough to make it unreachable.
        // The message shows the path with backslashes although it was given with slashes.
        QTest::addRow("under a hidden node") << QStringList{QStringLiteral("/Servers/Hidden/Under")} << 1
                                             << "vxf: TREE: no node \\Servers\\Hidden\\Under" + hidden;
        // Secret has no hide flag either. The $hide$ in its macro text is what hides it, and the
        // lower case of that text counts as well.
        QTest::addRow("hidden by $HIDE$") << QStringList{QStringLiteral("\\Secret")} << 1
                                          << "vxf: TREE: no node \\Secret" + hidden;
        QTest::addRow("relative path") << QStringList{QStringLiteral("Servers")} << 2
                                       << QByteArray("vxf: the node path must start with \\ or /, as in "
                                                     "\\Servers\\Web 1\n");
        QTest::addRow("no node path") << QStringList{} << 2 << QByteArray("usage: vxf macro FILE NODEPATH");
        // One letter more than a real option. It must be refused, not matched by its beginning.
        QTest::addRow("unknown option") << QStringList{QStringLiteral("\\Servers"), QStringLiteral("--annotated")} << 2
                                        << QByteArray("usage: vxf macro FILE NODEPATH [--branch] [--annotate]\n");
    }
    void macroErrors()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, error);
        const Run r = vxf(QStringList{QStringLiteral("macro"), m_tree} + args);
        QCOMPARE(r.exitCode, exitCode);
        QCOMPARE(r.out, QByteArray());
        // Compares the start of the message only, since the usage rows give just its first line or
        // part of it.
        QVERIFY2(r.err.startsWith(QByteArray(error).replace("TREE", QFile::encodeName(m_tree))), r.err.constData());
    }

    // FILE is replaced by the path at run time, so the same body can test two commands with
    // different argument orders.
    void badTreeFile_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::addRow("macro") << QStringList{QStringLiteral("macro"), QStringLiteral("FILE"), QStringLiteral("\\Servers")};
        QTest::addRow("due") << QStringList{QStringLiteral("due"), QStringLiteral("FILE"), QStringLiteral("--at"),
                                            QStringLiteral("2026-06-01 09:00")};
    }
    void badTreeFile()
    {
        QFETCH(QStringList, command);
        QByteArray bytes = slurp(m_tree);
        // Cuts the last byte, which damages the last record alone. Both commands must still refuse
        // the whole file, although dump prints the records before the damage.
        bytes.chop(1);
        const QString cut = m_dir.filePath(QStringLiteral("cut.vxf"));
        QFile f(cut);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();

        // The replacement works on a copy of the list, so that FILE is still there for the second
        // command below.
        Run r = vxf(QStringList(command).replaceInStrings(QStringLiteral("FILE"), cut));
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.out, QByteArray());
        QVERIFY2(r.err.startsWith("vxf: " + QFile::encodeName(cut) + ": field-cut at offset "), r.err.constData());
        QVERIFY(r.err.endsWith("; the tray launcher loads no node from this file\n"));

        r = vxf(QStringList(command).replaceInStrings(QStringLiteral("FILE"), m_dir.filePath(QStringLiteral("none.vxf"))));
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.err, "vxf: " + QFile::encodeName(m_dir.filePath(QStringLiteral("none.vxf"))) + ": no such file\n");
    }

    // 2026-12-14 is a Monday, 2026-12-19 a Saturday, 2026-06-01 a Monday.
    void due_data()
    {
        QTest::addColumn<QString>("at");
        QTest::addColumn<QByteArray>("expected");
        // The schedule 30 8 * * 1,2,3,4,5 means 08:30 from Monday to Friday. The next two rows
        // change one part each, the minute and then the weekday, and nothing may be due.
        QTest::addRow("weekday 08:30") << QStringLiteral("2026-12-14 08:30") << QByteArray("\\Servers\\Web 1\n");
        QTest::addRow("next minute") << QStringLiteral("2026-12-14 08:31") << QByteArray();
        QTest::addRow("Saturday 08:30") << QStringLiteral("2026-12-19 08:30") << QByteArray();
        // Hidden and Empty carry the same schedule with the flag; only the
        // legacy "=" schedule (no flag) of a visible node starts.
        QTest::addRow("legacy schedule") << QStringLiteral("2026-06-01 09:00") << QByteArray("\\Legacy\n");
        // The schedule 0 9 1 * * names the first day of the month, so one day later the node must
        // not start.
        QTest::addRow("legacy, other day") << QStringLiteral("2026-06-02 09:00") << QByteArray();
    }
    void due()
    {
        QFETCH(QString, at);
        QFETCH(QByteArray, expected);
        const Run r = vxf({QStringLiteral("due"), m_tree, QStringLiteral("--at"), at});
        // Standard error is compared before the exit code, so that a failure shows the program's
        // own message and not just a number. Other tests here keep the same order.
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, expected);
    }

    // The form is strict: two digits for each part, no seconds, and a day that exists. A time that
    // was quietly corrected could list the wrong nodes, so these rows end with 2 and no output.
    void dueBadTime_data()
    {
        QTest::addColumn<QString>("at");
        QTest::addRow("no such day") << QStringLiteral("2026-02-30 08:30");
        QTest::addRow("one-digit hour") << QStringLiteral("2026-12-14 8:30");
        QTest::addRow("hour 24") << QStringLiteral("2026-12-14 24:00");
        QTest::addRow("seconds") << QStringLiteral("2026-12-14 08:30:00");
    }
    void dueBadTime()
    {
        QFETCH(QString, at);
        const Run r = vxf({QStringLiteral("due"), m_tree, QStringLiteral("--at"), at});
        QCOMPARE(r.exitCode, 2);
        QCOMPARE(r.out, QByteArray());
        QCOMPARE(r.err, "vxf: \"" + at.toUtf8() + "\" is not a date and time of the form \"YYYY-MM-DD HH:MM\"\n");
    }

    // set, then the line in the file, get and list agree.
    void settingsRoundTrip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("fileLine");
        QTest::addColumn<QByteArray>("shown");
        QTest::addRow("string") << QStringLiteral("VarName") << QStringLiteral("Jo Do\u00e9 \u20ac")
                                << QByteArray("\"VarName\"=\"Jo Do\xC3\xA9 \xE2\x82\xAC\"")
                                << QByteArray("Jo Do\xC3\xA9 \xE2\x82\xAC");
        // The name is given in lower case but stored and shown in the spelling of the settings
        // table. 3128 is 12 * 256 + 56, which is 0xc38.
        QTest::addRow("integer, name in any case") << QStringLiteral("proxyport") << QStringLiteral("3128")
                                                   << QByteArray("\"ProxyPort\"=dword:00000c38") << QByteArray("3128");
        QTest::addRow("boolean") << QStringLiteral("NoPopups") << QStringLiteral("true")
                                 << QByteArray("\"NoPopups\"=dword:00000001") << QByteArray("true");
        // One set of words for every value that is on or off, whatever its stored form.
        QTest::addRow("boolean as no") << QStringLiteral("CheckUpdates") << QStringLiteral("no")
                                       << QByteArray("\"CheckUpdates\"=dword:00000000") << QByteArray("false");
        QTest::addRow("boolean as YES") << QStringLiteral("HideIcons") << QStringLiteral("YES")
                                        << QByteArray("\"HideIcons\"=dword:00000001") << QByteArray("true");
        // This setting is stored as the text yes or no, not as a number. The input 0 is turned
        // into that form, and get shows no where the true booleans show false.
        QTest::addRow("yes/no text as 0") << QStringLiteral("ShowWelcomeBalloon") << QStringLiteral("0")
                                          << QByteArray("\"ShowWelcomeBalloon\"=\"no\"") << QByteArray("no");
        QTest::addRow("yes/no text as no") << QStringLiteral("ShowWelcomeBalloon") << QStringLiteral("no")
                                           << QByteArray("\"ShowWelcomeBalloon\"=\"no\"") << QByteArray("no");
        QTest::addRow("decimal string") << QStringLiteral("StartupDelay") << QStringLiteral("5")
                                        << QByteArray("\"StartupDelay\"=\"5\"") << QByteArray("5");
        // The value is stored in 32 bits and shown as a signed number: 0xFF000005 - 0x100000000 =
        // -16777211.
        QTest::addRow("system colour") << QStringLiteral("EditorBgColor") << QStringLiteral("0xFF000005")
                                       << QByteArray("\"EditorBgColor\"=dword:ff000005") << QByteArray("-16777211");
    }
    void settingsRoundTrip()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QByteArray, fileLine);
        QFETCH(QByteArray, shown);
        // The lookup gives the table's spelling and default, so the expected messages follow the
        // table instead of repeating it here.
        const SettingDef *def = findSetting(name.toStdString());
        QVERIFY(def);

        // Relies on the empty profile from init(): a value that is not stored is an error with
        // code 1, and the default is named in the message, not on standard output, where a script
        // might take it for a stored value.
        Run r = vxf(settingsArgs({QStringLiteral("get"), name}));
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.err, "vxf: \"" + QByteArray(def->name) + "\" is not set; the programs use its default: "
                            + QByteArray::fromStdString(settingDefaultText(*def)) + '\n');

        r = vxf(settingsArgs({QStringLiteral("set"), name, value}));
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QByteArray());
        const QByteArray file = slurp(registryFile());
        QVERIFY2(file.contains("[HKEY_CURRENT_USER\\Software\\Vantor]"), file.constData());
        // The line end is part of the comparison, so a longer value that just begins the same way
        // does not pass, and the file must keep CRLF line ends.
        QVERIFY2(file.contains(fileLine + "\r\n"), file.constData());

        r = vxf(settingsArgs({QStringLiteral("get"), name}));
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, shown + '\n');

        r = vxf(settingsArgs({QStringLiteral("list")}));
        QCOMPARE(r.exitCode, 0);
        const QList<QByteArray> lines = r.out.split('\n');
        // Splitting after the last line end gives one more, empty, element. The count also shows
        // that list prints settings that were not stored.
        QCOMPARE(lines.size(), qsizetype(settingsTable().size()) + 1); // the last line ends too
        QVERIFY(lines.contains(QByteArray(def->name) + "\tstored\t" + shown));
        // No row stores this value or the ones checked below, so they must show their default
        // state. The password shows whether it is set, not a value.
        QVERIFY(lines.contains(QByteArray("VarEmail\tdefault\tempty")));
        QVERIFY(lines.contains(QByteArray("ProxyPwd\tdefault\t(not set)")));
        // Read when needed, empty when missing; the launcher's own record has no default.
        QVERIFY(lines.contains(QByteArray("VXFFile2Edit\tdefault\tempty")));
        QVERIFY(lines.contains(QByteArray("InstallPath\tdefault\tnone")));
    }

    // The list has one line and three tab-separated columns per setting, so line ends inside a
    // value are written as \x0D\x0A there.
    void listShowsOneLinePerValue()
    {
        QCOMPARE(vxf(settingsArgs({QStringLiteral("set"), QStringLiteral("MRU"), QStringLiteral("/a.vxf\r\n/b.vxf")}))
                     .exitCode,
                 0);
        const Run r = vxf(settingsArgs({QStringLiteral("list")}));
        QVERIFY(r.out.split('\n').contains(QByteArray("MRU\tstored\t/a.vxf\\x0D\\x0A/b.vxf")));
        // get gives the value itself.
        QCOMPARE(vxf(settingsArgs({QStringLiteral("get"), QStringLiteral("MRU")})).out,
                 QByteArray("/a.vxf\r\n/b.vxf\n"));
    }

    // A value stored with the wrong type (a hand-edited file) counts as
    // unreadable: the programs take the default.
    void wrongType()
    {
        // init() creates the config folder but not the vantor folder in it, which appears with the
        // first value the program stores.
        QVERIFY(QDir().mkpath(configHome() + QStringLiteral("/vantor")));
        QFile f(registryFile());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\Vantor]\r\n"
                "\"ProxyPort\"=\"3128\"\r\n");
        // Closed here so that the buffered text is on disk before the program reads it.
        f.close();
        Run r = vxf(settingsArgs({QStringLiteral("list")}));
        // The list shows the default that is in effect, 8080, and not the stored text, with
        // "unreadable" in place of "stored".
        QVERIFY(r.out.split('\n').contains(QByteArray("ProxyPort\tunreadable\t8080")));
        r = vxf(settingsArgs({QStringLiteral("get"), QStringLiteral("ProxyPort")}));
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.out, QByteArray());
        QCOMPARE(r.err, QByteArray("vxf: \"ProxyPort\" is stored with another type than integer; the programs use "
                                   "its default: 8080\n"));
    }

    // Code 1 stands for a value that the setting cannot take, 2 for wrong use: an unknown name,
    // too few arguments, or a password given as an argument, where other users could see it in the
    // process list.
    void settingsRefused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("error");
        const auto set = [](const QString &name, const QString &value) {
            return QStringList{QStringLiteral("set"), name, value};
        };
        QTest::addRow("out of range") << set(QStringLiteral("ProxyPort"), QStringLiteral("70000")) << 1
                                      << QByteArray("vxf: \"ProxyPort\" must be from 1 to 65535; \"70000\" is not. "
                                                    "Nothing was changed.\n");
        QTest::addRow("not a number") << set(QStringLiteral("ProxyPort"), QStringLiteral("80a")) << 1
                                      << QByteArray("vxf: \"ProxyPort\" takes a whole number, not \"80a\". "
                                                    "Nothing was changed.\n");
        QTest::addRow("not a boolean") << set(QStringLiteral("NoPopups"), QStringLiteral("on")) << 1
                                       << QByteArray("vxf: \"NoPopups\" is a boolean: 0, 1, false, true, no or yes, "
                                                     "not \"on\". Nothing was changed.\n");
        QTest::addRow("yes/no text not a boolean")
            << set(QStringLiteral("ShowWelcomeBalloon"), QStringLiteral("maybe")) << 1
            << QByteArray("vxf: \"ShowWelcomeBalloon\" is a boolean: 0, 1, false, true, no or yes, not \"maybe\". "
                          "Nothing was changed.\n");
        QTest::addRow("no such Tera Term")
            << set(QStringLiteral("Path2TeraTerm"), QStringLiteral("/nowhere/ttermpro.exe")) << 1
            << QByteArray("vxf: \"Path2TeraTerm\" must name an existing file called ttermpro.exe; "
                          "\"/nowhere/ttermpro.exe\" does not. Nothing was changed.\n");
        QTest::addRow("font not installed")
            << set(QStringLiteral("Font2Name"), QStringLiteral("No Such Font 4711")) << 1
            << QByteArray("vxf: \"Font2Name\" must name an installed font; \"No Such Font 4711\" is not one. "
                          "Nothing was changed.\n");
        QTest::addRow("unknown name") << set(QStringLiteral("VarNames"), QStringLiteral("x")) << 2
                                      << QByteArray("vxf: unknown setting \"VarNames\"; nothing was changed; "
                                                    "see \"vxf settings list\"\n");
        // U+2713 has no Windows-1252 byte. The settings that hold file paths do accept such
        // characters, as settingsPaths checks.
        QTest::addRow("not Windows-1252") << set(QStringLiteral("VarName"), QStringLiteral("\u2713")) << 1
                                          << QByteArray("vxf: the value of \"VarName\" holds a character that "
                                                        "Windows-1252 cannot store; nothing was changed\n");
        QTest::addRow("password on the command line") << set(QStringLiteral("ProxyPwd"), QStringLiteral("s3cret"))
                                                      << 2
                                                      << QByteArray("vxf: \"ProxyPwd\" is read from standard input, "
                                                                    "never from the command line; nothing was changed\n");
        QTest::addRow("no value") << QStringList{QStringLiteral("set"), QStringLiteral("VarName")} << 2
                                  << QByteArray("usage: vxf settings list\n");
        QTest::addRow("get unknown") << QStringList{QStringLiteral("get"), QStringLiteral("Nope")} << 2
                                     << QByteArray("vxf: unknown setting \"Nope\"; see \"vxf settings list\"\n");
    }
    // File names of any script pass unchanged through set, the store and get.
    // Every family fontconfig lists is taken as the menu font, stored as
    // fontconfig names it: on this machine's fonts, and on a setup where
    // one family comes from two foundries (which Qt lists with tags).
    void everyFontconfigFamilyIsAMenuFont_data()
    {
        QTest::addColumn<bool>("twoFoundries");
        QTest::addRow("this machine's fonts") << false;
        QTest::addRow("one family from two foundries") << true;
    }
    void everyFontconfigFamilyIsAMenuFont()
    {
        QFETCH(bool, twoFoundries);
        // Declared outside the condition so that the object lives through the whole loop, in which
        // every run is pointed at its configuration file.
        TwoFoundryFonts fonts;
        // init() does not reset this member, and a failed check leaves the function before its
        // last line. Clearing it here keeps one row's font setup out of the next.
        m_extraEnv = QProcessEnvironment();
        if (twoFoundries) {
            if (!fonts.ok())
                QSKIP("the DejaVu fonts are not installed (fonts-dejavu-core)");
            m_extraEnv.insert(QStringLiteral("FONTCONFIG_FILE"), fonts.configFile());
        }
        // The list must come from the same fontconfig setup as the one the program sees; otherwise
        // the test would offer fonts that the program cannot know.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(m_extraEnv);
        const std::optional<QStringList> listed = fontconfigFamilies(env);
        if (!listed)
            QSKIP("fc-list is not installed");
        const QStringList &names = *listed;
        // With an empty list the loop below would run no check at all and the test would pass.
        QVERIFY(!names.isEmpty());
        for (const QString &name : names) {
            // Read before each attempt, because the value left by the last accepted name is what a
            // refused name must leave in place.
            const QByteArray before = vxf(settingsArgs({QStringLiteral("get"), QStringLiteral("Font2Name")})).out;
            const Run r = vxf(settingsArgs({QStringLiteral("set"), QStringLiteral("Font2Name"), name}));
            const QByteArray after = vxf(settingsArgs({QStringLiteral("get"), QStringLiteral("Font2Name")})).out;
            // The expected result depends on the name: characters outside Windows-1252 must be
            // refused with the old value kept, and other names must be accepted and read back
            // exactly.
            if (!vantor::unstorableCharacters(name).isEmpty()) {
                // A family's localised name (fontconfig lists "IPAGothic,IPAゴシック")
                // cannot be stored; its Latin name is listed beside it.
                QVERIFY2(r.exitCode != 0, qPrintable(name));
                QVERIFY(r.err.contains("Windows-1252 cannot store; nothing was changed"));
                QCOMPARE(after, before);
                continue;
            }
            QVERIFY2(r.exitCode == 0, qPrintable(name + QStringLiteral(": ") + QString::fromUtf8(r.err)));
            QCOMPARE(after, name.toUtf8() + '\n');
        }
        m_extraEnv = QProcessEnvironment();
    }

    // These characters have no Windows-1252 byte, yet the rows must succeed, because paths are
    // stored with their characters kept. TTERMPRO.EXE also shows that the check of the file's name
    // ignores letter case.
    void settingsPaths_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::addRow("Cyrillic") << "TemplateFile" << QStringLiteral("Проекты/ttmacro.tpl");
        QTest::addRow("CJK, blank, quote") << "TemplateFile" << QStringLiteral("東京 \"x\"/ttmacro.tpl");
        QTest::addRow("emoji, capitals") << "Path2TeraTerm" << QStringLiteral("🚀/TTERMPRO.EXE");
    }
    void settingsPaths()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        const QString path = m_dir.filePath(file);
        // Folder and file are created for real, since a path setting such as Path2TeraTerm is
        // refused when the file does not exist.
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        Run r = vxf(settingsArgs({QStringLiteral("set"), name, path}));
        QVERIFY2(r.exitCode == 0, r.err.constData());
        // Quotes end a string in the settings file, so one inside the path must be written there
        // as \". The get below has to return it without the backslash.
        QVERIFY(slurp(registryFile()).contains(QString(path).replace(u'"', QStringLiteral("\\\"")).toUtf8()));
        r = vxf(settingsArgs({QStringLiteral("get"), name}));
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QFile::encodeName(m_dir.filePath(file)) + '\n');
    }

    void settingsRefused()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, error);
        // Stores one valid value first, so that there is a file to compare. ProxyPort is also the
        // setting that two of the rows try to change.
        QCOMPARE(vxf(settingsArgs({QStringLiteral("set"), QStringLiteral("ProxyPort"), QStringLiteral("3128")}))
                     .exitCode,
                 0);
        const QByteArray before = slurp(registryFile());
        const Run r = vxf(settingsArgs(args));
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY2(r.err.startsWith(error), r.err.constData());
        QCOMPARE(r.out, QByteArray());
        // The whole file is compared, so a refused command may not rewrite it in another order or
        // form either.
        QCOMPARE(slurp(registryFile()), before);
    }

    // Follows the password through the store: it is read from standard input, written encrypted,
    // and shown by get and list only as set or not set.
    void proxyPassword()
    {
        const QByteArray password = "s3cret pass";
        QCOMPARE(vxf(settingsArgs({QStringLiteral("get"), QStringLiteral("ProxyPwd")})).out, QByteArray("(not set)\n"));

        // The line end closes the input and is not part of the password; the decrypted value below
        // is compared without it.
        Run r = vxf(settingsArgs({QStringLiteral("set"), QStringLiteral("ProxyPwd")}), password + "\n");
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QByteArray());

        const QByteArray file = slurp(registryFile());
        QVERIFY(!file.contains(password));
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("\"ProxyPwd\"=\"([0-9A-F]*)\"\r\n")).match(QString::fromLatin1(file));
        QVERIFY2(m.hasMatch(), file.constData());
        const QString stored = m.captured(1);
        // 1024 hex digits are 512 bytes, although the password has 11 characters. The stored
        // length thus does not give away the real one, and 512 is also the limit that
        // proxyPasswordRefused checks.
        QCOMPARE(stored.size(), 1024);
        // Opens the key file that the run above used. Decrypting here shows that the stored text
        // can be read back with that key, which get does not show, as it prints just "(set)".
        const ProxyCrypto crypto(configHome() + QStringLiteral("/vantor/proxy.key"));
        QCOMPARE(QByteArray::fromStdString(crypto.decryptProxyPassword(stored.toStdString())), password);

        r = vxf(settingsArgs({QStringLiteral("get"), QStringLiteral("ProxyPwd")}));
        QCOMPARE(r.out, QByteArray("(set)\n"));
        r = vxf(settingsArgs({QStringLiteral("list")}));
        QVERIFY(r.out.split('\n').contains(QByteArray("ProxyPwd\tstored\t(set)")));
        // The encrypted form is kept out of the list as well, not just the password.
        QVERIFY(!r.out.contains(stored.toLatin1()));
        QVERIFY(!r.out.contains(password));
    }


    // Control characters of names never reach the terminal raw: node names,
    // names brought into a macro, file names.
    void controlCharactersEscaped_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("command"); // dump, due, macro, missing-node
        QTest::addColumn<QByteArray>("shown");
        // ESC ]0; up to the BEL sets the window title in many terminals, so a raw name from a tree
        // file could act on the user's terminal.
        const QByteArray title = "x\x1b]0;owned\x07y";
        QTest::addRow("dump") << title << "dump" << QByteArray("x\\x1B]0;owned\\x07y");
        // The first \x is the path separator followed by the letter x of the name; the escape for
        // the ESC byte comes after it.
        QTest::addRow("due") << title << "due" << QByteArray("\\x\\x1B]0;owned\\x07y");
        // The tab belongs to the macro's text and is printed raw. The control characters that
        // $CONNECTION$ brings in from the name are escaped.
        QTest::addRow("macro through $CONNECTION$") << title << "macro" << QByteArray("go x\\x1B]0;owned\\x07y\t!\n");
        QTest::addRow("file name") << QByteArray("plain") << "file" << QByteArray("no\\x1B[2Jfile.vxf");
    }
    void controlCharactersEscaped()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, command);
        QFETCH(QByteArray, shown);
        // The schedule matches every minute, so due can run without --at and list the node
        // whatever the time is.
        const NodeList data = {nodeRecord({1, sb(name), "go $CONNECTION$\t!", flagBit(NodeFlag::Schedule), "* * * * *"})};
        std::string bytes;
        QVERIFY(writeNodeArray(data, bytes));
        const QString file = m_dir.filePath(QStringLiteral("ctl.vxf"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
        f.close();
        Run r;
        if (command == QLatin1String("dump"))
            r = vxf({QStringLiteral("dump"), file});
        else if (command == QLatin1String("due"))
            r = vxf({QStringLiteral("due"), file});
        else if (command == QLatin1String("macro"))
            r = vxf({QStringLiteral("macro"), file, QStringLiteral("\\") + QString::fromLatin1(name)});
        else
            r = vxf({QStringLiteral("check"), m_dir.filePath(QString::fromLatin1("no\x1b[2Jfile.vxf"))});
        // Both streams are joined because the file name row reports on standard error and the
        // others on standard output; neither may contain the raw bytes.
        const QByteArray all = r.out + r.err;
        QVERIFY2(all.contains(shown), all.constData());
        QVERIFY2(!all.contains('\x1b') && !all.contains('\x07'), all.constData());
    }

    // A tree file whose names double the macro at every ancestor is refused
    // in a moment, not after minutes or an abort.
    void hostileMacroRefused()
    {
        // The names contain $connection$ twice, so putting a name in place of the variable doubles
        // the number of variables. After 24 such steps there would be 2^24 = 16,777,216 copies, so
        // 40 levels go far beyond 16 MB. The limit has to act while the text grows, not when it is
        // complete.
        NodeList data;
        for (int level = 1; level <= 40; ++level)
            data.push_back(nodeRecord({level, "$connection$$connection$", "$connection$"}));
        std::string bytes;
        QVERIFY(writeNodeArray(data, bytes));
        const QString file = m_dir.filePath(QStringLiteral("double.vxf"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
        f.close();
        QString path;
        for (int level = 1; level <= 40; ++level)
            path += QStringLiteral("\\$connection$$connection$");
        // The program must answer within the 60 seconds vxf() allows; after that the exit code
        // would be -1 and the comparison would fail.
        const Run r = vxf({QStringLiteral("macro"), file, path, QStringLiteral("--branch")});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.endsWith(": the assembled macro would be larger than 16 MB\n"), r.err.constData());
        QCOMPARE(r.out, QByteArray());
    }

    // Storing the proxy password tells about the key file what the user must
    // know; an unusable folder or key changes nothing.
    void proxyKeyProblems_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("notice");
        // The first two rows succeed with a notice, because the key can be put right or replaced.
        // The other two fail, because a link or a folder open to others is not something the
        // program repairs by itself.
        QTest::addRow("key readable by others")
            << "key 0644" << 0 << QByteArray("it is now readable by you alone (chmod 600)");
        QTest::addRow("key of the wrong size") << "short" << 0 << QByteArray("passwords stored with the old key are lost");
        QTest::addRow("key is a link") << "link" << 1 << QByteArray("is a symbolic link and is not used");
        QTest::addRow("folder open to all") << "folder" << 1 << QByteArray("chmod 700 '");
    }
    void proxyKeyProblems()
    {
        QFETCH(QString, setup);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, notice);
        const QString folder = configHome() + QStringLiteral("/vantor");
        const QString key = folder + QStringLiteral("/proxy.key");
        QVERIFY(QDir().mkpath(folder));
        // Closes the file before the mode is set and gives false if a step fails. Setting the mode
        // with chmod makes it exact, where creating the file would let the umask take bits away.
        auto write = [](const QString &path, const QByteArray &bytes, mode_t mode) {
            QFile k(path);
            return k.open(QIODevice::WriteOnly) && k.write(bytes) == bytes.size() && (k.close(), true)
                && ::chmod(QFile::encodeName(path).constData(), mode) == 0;
        };
        if (setup == QLatin1String("key 0644"))
            QVERIFY(write(key, QByteArray(48, 'k'), 0644));
        else if (setup == QLatin1String("short"))
            QVERIFY(write(key, QByteArray(12, 'k'), 0600));
        else if (setup == QLatin1String("link")) {
            // The link leads to a key of the same size as in the first row and with mode 0600, so
            // the link itself is the one reason left for refusing it.
            QVERIFY(write(m_dir.filePath(QStringLiteral("chosen.key")), QByteArray(48, 'c'), 0600));
            QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("chosen.key")), key));
        } else {
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
        }
        const Run r = vxf(settingsArgs({QStringLiteral("set"), QStringLiteral("ProxyPwd")}), "pw\n");
        ::chmod(QFile::encodeName(folder).constData(), 0700);
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY2(r.err.contains(notice), r.err.constData());
        // The notice may appear once only, even if the key file is looked at several times during
        // one command.
        QCOMPARE(r.err.count(notice), 1);
        if (exitCode == 0) {
            struct stat st {};
            QCOMPARE(::stat(QFile::encodeName(key).constData(), &st), 0);
            // Holds for both successful rows: the mode of the first key is corrected and the
            // wrong-sized one ends up private too. The u matters because QCOMPARE wants the same
            // type on both sides.
            QCOMPARE(st.st_mode & 0777, 0600u);
        }
    }

    void proxyPasswordRefused_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("error");
        QTest::addRow("nothing on standard input")
            << QByteArray() << QByteArray("vxf: no password on standard input; nothing was changed\n");
        // The smallest length that is refused: 512 characters without the line end, where 511 is
        // the most allowed. It must not be cut to fit.
        QTest::addRow("512 characters") << QByteArray(512, 'p') + '\n'
                                        << QByteArray("vxf: the password must be shorter than 512 characters; "
                                                      "nothing was changed\n");
        // The bytes E2 9C 93 are U+2713 in UTF-8. A replacement character would store a password
        // the user did not type, so the input is refused.
        QTest::addRow("not Windows-1252") << QByteArray("p\xE2\x9C\x93\n")
                                          << QByteArray("vxf: the password holds a character that Windows-1252 "
                                                        "cannot store; nothing was changed\n");
    }
    void proxyPasswordRefused()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, error);
        // Makes sure a settings file exists before the refused attempt, so that the comparison at
        // the end is not between two files that are not there.
        QCOMPARE(vxf(settingsArgs({QStringLiteral("set"), QStringLiteral("VarName"), QStringLiteral("keep")})).exitCode,
                 0);
        const QByteArray before = slurp(registryFile());
        const Run r = vxf(settingsArgs({QStringLiteral("set"), QStringLiteral("ProxyPwd")}), input);
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.err, error);
        QCOMPARE(slurp(registryFile()), before);
    }
};

// Creates a core application without a display, so these tests also run on a machine that has no
// screen.
QTEST_GUILESS_MAIN(TestVxfCommands)
#include "tst_vxf_commands.moc"
