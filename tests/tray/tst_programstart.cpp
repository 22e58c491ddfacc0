// SPDX-License-Identifier: GPL-3.0-or-later
// The real programs with "--help", "--version" and without a display: they
// answer on standard output and end at once, before any start-up code runs,
// so a running tray launcher is neither replaced nor signalled; without a
// display they say so in one line on standard error and fail.
#include "tests/support/PrivateSessionBus.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Starts each built program as a child process whose home and XDG folders lie inside one temporary
// folder, then checks how it ended, what it printed and that those folders stayed empty. The list
// of programs is fixed at compile time and feeds the data functions, which turn it into test rows;
// run() executes one row and hands back a Result to compare. The folders are shared by all tests
// and must be empty whenever a test begins, so a test that lets a launcher fill them has to empty
// them again.
struct Program {
    QString name;
    QString path;
};

// VANTOR_PROGRAMS: "name=path;name=path;..." of the programs built here.
QList<Program> builtPrograms()
{
    QList<Program> programs;
    for (const QString &entry : QStringLiteral(VANTOR_PROGRAMS).split(u';', Qt::SkipEmptyParts)) {
        // Only the first equals sign separates, so "vxf=/b/x=1/vxf" gives the name "vxf" and the
        // path "/b/x=1/vxf".
        const qsizetype eq = entry.indexOf(u'=');
        programs.append({entry.left(eq), entry.mid(eq + 1)});
    }
    return programs;
}

// Every name but vxf counts as a program with windows, which decides the expected spelling of the
// usage line and whether noDisplay() gets a row. Another command line tool in VANTOR_PROGRAMS must
// be excepted here too, or it is expected to fail without a display.
bool isGuiProgram(const QString &name) { return name != QLatin1String("vxf"); }

// The initial values stand for a failed run: a program that could not start or ran out of time
// leaves -1 and CrashExit, which no test accepts.
struct Result {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString out;
    QString err;
};

class ProgramStartTest : public QObject
{
    Q_OBJECT
private:
    // Besides the four profile folders it holds "inst", which the emptiness check leaves out
    // because the copied launcher stays there.
    QTemporaryDir m_dir;

    // The test's profile, without any display.
    QProcessEnvironment profile(bool display) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A desktop session or a platform chosen for the test run itself would otherwise pass to
        // the child and give it a display.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QLatin1String(name));
        // The offscreen platform lets the windows exist without a display server, so DISPLAY can
        // stay unset here as well.
        if (display)
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("runtime")));
        return env;
    }

    Result run(const QString &program, const QStringList &arguments, bool display = false)
    {
        QProcess p;
        p.setProcessEnvironment(profile(display));
        // A child that reads its input gets end of file at once instead of waiting for the time
        // limit.
        p.setStandardInputFile(QProcess::nullDevice());
        p.start(program, arguments);
        Result r;
        // This is also false when the program could not be started; the untouched Result then
        // makes the caller's comparison fail.
        if (!p.waitForFinished(30000)) {
            p.kill();
            p.waitForFinished();
            return r;
        }
        r.exitCode = p.exitCode();
        r.status = p.exitStatus();
        r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
        r.err = QString::fromLocal8Bit(p.readAllStandardError());
        return r;
    }

    // Nothing of the profile was made: no settings, no data folder, no lock.
    void verifyProfileUntouched()
    {
        // A failing check returns from this helper only, not from the calling test, but Qt Test
        // still records the failure. Hidden entries are listed because programs like to keep their
        // settings in dot files.
        for (const char *folder : {"home", "config", "data", "runtime"}) {
            const QDir dir(m_dir.filePath(QLatin1String(folder)));
            QVERIFY2(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty(),
                     qPrintable(dir.path() + QStringLiteral(" is not empty")));
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        for (const char *name : {"home", "config", "data", "runtime", "inst"})
            QVERIFY(QDir().mkpath(m_dir.filePath(QLatin1String(name))));
        // Qt warns on standard error about a runtime folder that others can access, and the tests
        // compare that output exactly.
        QFile::setPermissions(m_dir.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!builtPrograms().isEmpty());
    }

    // Qt Test calls this before each test function and each data row, so leftovers of one are
    // noticed before the next starts.
    void init() { verifyProfileUntouched(); }

    void infoSwitches_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("expected");
        for (const Program &p : builtPrograms()) {
            const QString usage = isGuiProgram(p.name) ? QStringLiteral("Usage: ") : QStringLiteral("usage: ");
            // For vantor the pattern is "^Usage: vantor[ \n]"; the closing class keeps a longer
            // name such as vantorc from passing as vantor.
            QTest::addRow("%s --help", qPrintable(p.name))
                << p.path << QStringLiteral("--help") << QString(QStringLiteral("^") + usage + p.name + QStringLiteral("[ \n]"));
            // The version is escaped so that its dots match only dots: unescaped, 1.2 would also
            // accept 1x2. The anchors reject text before or after the one line.
            QTest::addRow("%s --version", qPrintable(p.name))
                << p.path << QStringLiteral("--version")
                << QString(QStringLiteral("^") + p.name + u' ' + QRegularExpression::escape(QStringLiteral(VANTOR_VERSION))
                           + QStringLiteral("\n$"));
        }
    }

    // Without a display, too: the switches are answered before Qt needs one.
    void infoSwitches()
    {
        QFETCH(QString, path);
        QFETCH(QString, argument);
        QFETCH(QString, expected);
        const Result r = run(path, {argument});
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.err, QString());
        QVERIFY2(QRegularExpression(expected).match(r.out).hasMatch(), qPrintable(r.out));
        verifyProfileUntouched();
    }

    void noDisplay_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("arguments");
        for (const Program &p : builtPrograms()) {
            if (!isGuiProgram(p.name))
                continue;
            QTest::addRow("%s", qPrintable(p.name)) << p.name << p.path << QStringList();
            // The extra rows show that the arguments make no difference: even a tree file that
            // does not exist must give the display message, not one about the file.
            if (p.name == QLatin1String("vantor")) {
                QTest::addRow("vantor -startup") << p.name << p.path << QStringList{QStringLiteral("-startup")};
                QTest::addRow("vantor -open") << p.name << p.path
                                              << QStringList{QStringLiteral("-open"), QStringLiteral("/nonexistent.vxf")};
            }
        }
    }

    void noDisplay()
    {
        QFETCH(QString, name);
        QFETCH(QString, path);
        QFETCH(QStringList, arguments);
        const Result r = run(path, arguments);
        // Qt itself aborts when it finds no usable platform, which would show here as CrashExit; a
        // normal end with code 1 means the program noticed first.
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.out, QString());
        QCOMPARE(r.err, name + QStringLiteral(": no display to show windows on: neither DISPLAY nor WAYLAND_DISPLAY "
                                              "is set\n"));
        verifyProfileUntouched();
    }

    // A running tray launcher stays as it is while "--help" and "--version"
    // are asked of a second start (an ordinary second start replaces it).
    void runningLauncherLeftAlone()
    {
        QString vantor;
        for (const Program &p : builtPrograms()) {
            if (p.name == QLatin1String("vantor"))
                vantor = p.path;
        }
        if (vantor.isEmpty())
            QSKIP("the tray launcher is not built");
        // An installation: the launcher and stand-ins for the siblings the
        // installation check looks for.
        const QString installed = m_dir.filePath(QStringLiteral("inst/vantor"));
        QVERIFY(QFile::copy(vantor, installed));
        QVERIFY(QFile::setPermissions(installed, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        for (const char *sibling : {"vantorc", "vantori", "vantorv"}) {
            QFile f(m_dir.filePath(QStringLiteral("inst/") + QLatin1String(sibling)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("#!/bin/sh\nexit 0\n");
            f.close();
            QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }

        QProcess first;
        QProcessEnvironment env = profile(true);
        // The test follows the launcher through its debug lines, so they have to be switched on.
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("vantor.*.debug=true"));
        first.setProcessEnvironment(env);
        QString trace;
        connect(&first, &QProcess::readyReadStandardError, this,
                [&] { trace += QString::fromLocal8Bit(first.readAllStandardError()); });
        first.start(installed, {});
        // The second start must meet a launcher that is fully up, otherwise leaving it alone would
        // prove nothing.
        QTRY_VERIFY_WITH_TIMEOUT(trace.contains(QStringLiteral("vantor: tray icon shown\n")), 30000);

        for (const QString &argument : {QStringLiteral("--help"), QStringLiteral("--version")}) {
            const Result r = run(installed, {argument}, true);
            QCOMPARE(r.exitCode, 0);
            QVERIFY(!r.out.isEmpty());
        }
        // A replaced copy would end within this time (it does in the
        // end-to-end test of the launcher).
        QVERIFY(!first.waitForFinished(3000));
        QCOMPARE(first.state(), QProcess::Running);
        // A second such line would mean that the icon was shown anew.
        QCOMPARE(trace.count(QStringLiteral("vantor: tray icon shown\n")), 1);

        // The launcher has to be gone before its folders are removed, as it could still write into
        // them; kill() follows if it ignores the request for ten seconds.
        first.terminate();
        if (!first.waitForFinished(10000)) {
            first.kill();
            first.waitForFinished();
        }
        // The launcher made its profile; the next test starts from a clean one.
        for (const char *folder : {"home", "config", "data", "runtime"}) {
            QDir dir(m_dir.filePath(QLatin1String(folder)));
            QVERIFY(dir.removeRecursively());
            QVERIFY(QDir().mkpath(dir.path()));
        }
        // The folder was made anew with default permissions, so the restriction from
        // initTestCase() has to be set again.
        QFile::setPermissions(m_dir.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

} // namespace

int main(int argc, char **argv)
{
    vantor::test::ReexecOnPrivateSessionBus(argc, argv);
    // No GUI application is needed, since windows belong to the child processes only; the object
    // serves the event loop that delivers their output.
    QCoreApplication app(argc, argv);
    ProgramStartTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_programstart.moc"
