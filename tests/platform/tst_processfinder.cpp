// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CoreDumps.h"
#include "platform/ProcessFinder.h"
#include "platform/SystemInfo.h"
#include "platform/linux/LinuxSystemInfo.h"
#include "platform/linux/LinuxProcessFinder.h"

#include <QtTest>

#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

using namespace vantor;

// Checks how a running process is found by name and owner, from the bare comparison up to real
// processes. The comparison is driven by a table; the other tests run LinuxProcessFinder on the
// live system or on a process folder laid out by hand. NamedSleeper supplies the real processes:
// it copies the sleep program into a temporary folder under a unique name, starts it directly or
// through a launcher, and kills it when it goes out of scope. Tests that use a launcher poll for
// the result, because the launcher needs time to turn into the program.
Q_DECLARE_METATYPE(vantor::NameMatch)
Q_DECLARE_METATYPE(vantor::OwnerMatch)

namespace {

// A copy of the system's sleep program under a name of the test's choosing,
// so that no other process on the machine can carry it.
class NamedSleeper
{
public:
    explicit NamedSleeper(const QString &folder, const QString &name) : m_path(folder + QLatin1Char('/') + name)
    {
        // The copy counts only if both steps succeed; otherwise start() refuses to run. Others may
        // read and execute it too, which findsOtherUsersProcess needs.
        m_copied = QFile::copy(QStringLiteral("/bin/sleep"), m_path)
            && QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                                | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    }
    // A failed check leaves the test function at once, so the process is ended here and does not
    // sleep on for 300 seconds. Declare the sleeper after its temporary folder: it is then
    // destroyed first, before the folder is removed.
    ~NamedSleeper() { stop(); }

    // Starts the copy, optionally through a launcher (argument list before
    // the copy's path); true once the program runs.
    bool start(const QString &launcher = QString(), const QStringList &launcherArguments = {})
    {
        if (!m_copied)
            return false;
        // The launcher gets its own arguments first, then the copy's path and the sleep time, so
        // it can run them as a command.
        if (launcher.isEmpty())
            m_process.start(m_path, {QStringLiteral("300")});
        else
            m_process.start(launcher, launcherArguments + QStringList{m_path, QStringLiteral("300")});
        // With a launcher this waits only until the launcher itself has started, which may be
        // before it has become the copy.
        return m_process.waitForStarted();
    }
    void stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            // Waiting also reaps the killed process, so its entry under /proc is gone when this
            // returns. findsRealProcess() searches again right after stop() and depends on that.
            m_process.waitForFinished();
        }
    }
    QString path() const { return m_path; }
    QProcess &process() { return m_process; }

private:
    QString m_path;
    bool m_copied = false;
    QProcess m_process;
};

// "Max core file size" of /proc/<pid>/limits: its soft and hard limits.
QByteArray coreLimits(qint64 pid)
{
    QFile limits(QStringLiteral("/proc/%1/limits").arg(pid));
    if (!limits.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : limits.readAll().split('\n'))
        if (line.startsWith("Max core file size"))
            return line.mid(18).simplified();
    return {};
}

// Appends the process id of the test, as in VtPfSleep4711, so that test runs at the same time do
// not find each other's processes.
QString uniqueName(const char *stem)
{
    return QStringLiteral("%1%2").arg(QLatin1String(stem)).arg(QCoreApplication::applicationPid());
}

} // namespace

class TestProcessFinder : public QObject
{
    Q_OBJECT
private slots:
    // The given user is "alice" in all rows. Rows come in pairs that differ in one input where
    // possible, so a failure points to one rule.
    void matches_data()
    {
        QTest::addColumn<QString>("process");
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<NameMatch>("nameMatch");
        QTest::addColumn<OwnerMatch>("ownerMatch");
        QTest::addColumn<bool>("expected");
        const QString me = QStringLiteral("alice");
        QTest::addRow("exact") << "vantor" << me << "vantor" << NameMatch::Exact << OwnerMatch::GivenUser << true;
        QTest::addRow("exact ignores case") << "Vantor" << me << "VANTOR" << NameMatch::Exact << OwnerMatch::GivenUser << true;
        QTest::addRow("exact is whole") << "vantorc" << me << "vantor" << NameMatch::Exact << OwnerMatch::GivenUser << false;
        QTest::addRow("prefix") << "vantorc" << me << "vantor" << NameMatch::Prefix << OwnerMatch::GivenUser << true;
        // The wanted text is in the name but not at its start; the next row finds the same name
        // with Contains.
        QTest::addRow("prefix not inside") << "myvantor" << me << "vantor" << NameMatch::Prefix << OwnerMatch::GivenUser << false;
        QTest::addRow("contains") << "myvantor" << me << "VANTOR" << NameMatch::Contains << OwnerMatch::GivenUser << true;
        QTest::addRow("contains nothing") << "bash" << me << "vantor" << NameMatch::Contains << OwnerMatch::Any << false;
        QTest::addRow("owner case ignored") << "vantor" << "ALICE" << "vantor" << NameMatch::Exact << OwnerMatch::GivenUser << true;
        QTest::addRow("other owner, given user") << "vantor" << "bob" << "vantor" << NameMatch::Exact << OwnerMatch::GivenUser << false;
        // OtherUser turns the owner check round: bob matches because he is not alice, and alice
        // herself does not.
        QTest::addRow("other owner wanted") << "vantor" << "bob" << "vantor" << NameMatch::Exact << OwnerMatch::OtherUser << true;
        QTest::addRow("own process, other wanted") << "vantor" << me << "vantor" << NameMatch::Exact << OwnerMatch::OtherUser << false;
        QTest::addRow("any owner") << "vantor" << "bob" << "vantor" << NameMatch::Exact << OwnerMatch::Any << true;
        // A process without a known owner never matches, even when any owner will do.
        QTest::addRow("no account") << "vantor" << "" << "vantor" << NameMatch::Exact << OwnerMatch::Any << false;
    }
    void matches()
    {
        QFETCH(QString, process);
        QFETCH(QString, owner);
        QFETCH(QString, wanted);
        QFETCH(NameMatch, nameMatch);
        QFETCH(OwnerMatch, ownerMatch);
        QFETCH(bool, expected);
        QCOMPARE(processMatches(process, owner, wanted, QStringLiteral("alice"), nameMatch, ownerMatch), expected);
    }

    void findsRealProcess()
    {
        QTemporaryDir temp;
        const QString name = uniqueName("VtPfSleep");
        const QString me = LinuxSystemInfo().userName();
        LinuxProcessFinder finder;
        NamedSleeper sleeper(temp.path(), name);
        // Nothing may carry the name before the start, so the hits below can come only from the
        // sleeper.
        QVERIFY(!finder.isProcessRunning(name, me, NameMatch::Exact, OwnerMatch::Any));

        QVERIFY(sleeper.start());
        QVERIFY(finder.isProcessRunning(name.toLower(), me, NameMatch::Exact, OwnerMatch::GivenUser));
        // Account names are compared without regard to case, as the program names are.
        QVERIFY(finder.isProcessRunning(name, me.toUpper(), NameMatch::Exact, OwnerMatch::GivenUser));
        QVERIFY(finder.isProcessRunning(QStringLiteral("vtpfsl"), me, NameMatch::Prefix, OwnerMatch::GivenUser));
        QVERIFY(finder.isProcessRunning(QStringLiteral("PFSLEEP"), me, NameMatch::Contains, OwnerMatch::Any));
        // "pfsleep" starts at the third letter of VtPfSleep, so the search for text inside the
        // name above finds it and a search for a prefix must not.
        QVERIFY(!finder.isProcessRunning(QStringLiteral("pfsleep"), me, NameMatch::Prefix, OwnerMatch::Any));
        QVERIFY(!finder.isProcessRunning(name, me, NameMatch::Exact, OwnerMatch::OtherUser));
        // GivenUser means the user passed in, not the one who runs the test.
        QVERIFY(!finder.isProcessRunning(name, QStringLiteral("somebody-else"), NameMatch::Exact, OwnerMatch::GivenUser));

        sleeper.stop();
        QVERIFY(!finder.isProcessRunning(name, me, NameMatch::Exact, OwnerMatch::Any));
    }

    void findsWindowsNameOfFirstArgument()
    {
        // Under Wine the executable is Wine's loader and the first argument
        // carries the Windows path of the program; bash's "exec -a" sets up
        // the same situation.
        QTemporaryDir temp;
        // The file name and the name in the first argument differ, so each check below shows which
        // of the two was used.
        const QString loader = uniqueName("VtPfLoader");
        const QString windowsName = uniqueName("vtpfterm") + QStringLiteral(".exe");
        const QString me = LinuxSystemInfo().userName();
        NamedSleeper sleeper(temp.path(), loader);
        const QString argv0 = QStringLiteral("C:\\Program Files\\teraterm\\") + windowsName;
        // bash takes the arguments after the script as $0, $1 and $2: here the Windows path, then
        // the copy's path and "300", which start() adds. "exec -a" runs $1 with $0 as its first
        // argument. The quotes keep the blank in "Program Files" from splitting the path.
        QVERIFY(sleeper.start(QStringLiteral("/bin/bash"),
                              {QStringLiteral("-c"), QStringLiteral("exec -a \"$0\" \"$1\" \"$2\""), argv0}));
        LinuxProcessFinder finder;
        // bash replaces itself with the program shortly after it started.
        QTRY_VERIFY_WITH_TIMEOUT(finder.isProcessRunning(windowsName.toUpper(), me, NameMatch::Exact, OwnerMatch::GivenUser),
                                 30000);
        // One process answers to both names, that of its executable and that in its first
        // argument.
        QVERIFY(finder.isProcessRunning(loader, me, NameMatch::Exact, OwnerMatch::GivenUser));
        // Only the part after the last backslash is compared, so the full Windows path finds
        // nothing.
        QVERIFY(!finder.isProcessRunning(QStringLiteral("C:\\Program Files\\teraterm\\") + windowsName, me,
                                         NameMatch::Exact, OwnerMatch::Any));
    }

    void findsOtherUsersProcess()
    {
        if (geteuid() != 0)
            QSKIP("starting a process as another user needs root");
        QTemporaryDir temp;
        // A temporary folder is open to its owner alone. The other user must be able to enter it,
        // or the copy could not be executed after the switch.
        QVERIFY(QFile::setPermissions(temp.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                       | QFile::ReadOther | QFile::ExeOther));
        const QString name = uniqueName("VtPfOther");
        const QString me = LinuxSystemInfo().userName();
        NamedSleeper sleeper(temp.path(), name);
        QVERIFY(sleeper.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                                          QStringLiteral("--clear-groups")}));
        LinuxProcessFinder finder;
        // setpriv switches the user, then becomes the program.
        QTRY_VERIFY_WITH_TIMEOUT(finder.isProcessRunning(name, me, NameMatch::Exact, OwnerMatch::OtherUser), 30000);
        // The poll above has seen the switch, so the process can no longer be taken for one of the
        // test's own user.
        QVERIFY(!finder.isProcessRunning(name, me, NameMatch::Exact, OwnerMatch::GivenUser));
        QVERIFY(finder.isProcessRunning(name, me, NameMatch::Exact, OwnerMatch::Any));
    }

    // A program that switched core dumps off: no core file, and the files in
    // its /proc folder belong to root (only the folder keeps its owner). It
    // is still found as its user's.
    void findsProgramWithoutCoreDumps_data()
    {
        QTest::addColumn<bool>("otherUser");
        QTest::addRow("this user") << false;
        QTest::addRow("another user") << true;
    }
    void findsProgramWithoutCoreDumps()
    {
        QFETCH(bool, otherUser);
        if (otherUser && geteuid() != 0)
            QSKIP("starting a process as another user needs root");
        QTemporaryDir temp;
        QVERIFY(QFile::setPermissions(temp.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                       | QFile::ReadOther | QFile::ExeOther));
        const QString name = uniqueName("VtPfSecret");
        const QString program = temp.filePath(name);
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        QProcess holder;
        if (otherUser)
            holder.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                                     QStringLiteral("--clear-groups"), program,
                                                     QStringLiteral("--without-core-dumps")});
        else
            holder.start(program, {QStringLiteral("--without-core-dumps")});
        QVERIFY(holder.waitForStarted());
        QVERIFY(holder.waitForReadyRead(30000));
        QCOMPARE(holder.readLine().trimmed(), QByteArray("ready"));
        const qint64 pid = holder.processId();

        QVERIFY2(coreLimits(pid).startsWith("0 "), coreLimits(pid).constData()); // the soft limit
        struct stat st {};
        QVERIFY(::stat(QByteArray("/proc/" + QByteArray::number(pid) + "/environ").constData(), &st) == 0);
        QCOMPARE(st.st_uid, uid_t(0)); // also for another user's: it is not dumpable
        const QString me = LinuxSystemInfo().userName();
        LinuxProcessFinder finder;
        QCOMPARE(finder.isProcessRunning(name, me, NameMatch::Exact, OwnerMatch::OtherUser), otherUser);
        QCOMPARE(finder.isProcessRunning(name, me, NameMatch::Exact, OwnerMatch::GivenUser), !otherUser);
        holder.kill();
        holder.waitForFinished();
    }

    void readsProcessFolders()
    {
        // A process folder laid out by hand: executable link, else first
        // argument; entries that are not process ids are ignored.
        QTemporaryDir proc;
        const QString root = proc.path();
        // Builds one entry as under /proc. An empty exeTarget leaves out the link. The targets
        // need not exist, since it is the link's text that carries the name.
        auto addProcess = [&](const QString &pid, const QString &exeTarget, const QByteArray &cmdline) {
            QVERIFY(QDir(root).mkdir(pid));
            if (!exeTarget.isEmpty())
                QVERIFY(QFile::link(exeTarget, root + QLatin1Char('/') + pid + QStringLiteral("/exe")));
            QFile file(root + QLatin1Char('/') + pid + QStringLiteral("/cmdline"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(cmdline);
        };
        // Linux adds " (deleted)" to the link of a program whose file was removed while it runs,
        // and the name must be found without it. The length is given because the text contains
        // null bytes, at which a plain string would end.
        addProcess(QStringLiteral("101"), QStringLiteral("/opt/suite/vantor (deleted)"), QByteArray("other\0-x\0", 9));
        // Without a link the name comes from the first argument, with its folder cut off: vantori.
        addProcess(QStringLiteral("102"), QString(), QByteArray("/usr/bin/vantori\0-show\0002\0", 21));
        // Neither a link nor arguments, as with kernel threads; such an entry has no name to
        // compare.
        addProcess(QStringLiteral("103"), QString(), QByteArray());
        addProcess(QStringLiteral("self"), QString(), QByteArray("vantorv\0", 8));
        // Begins with digits, so a test of the first character alone would wrongly take it for a
        // process id.
        addProcess(QStringLiteral("104x"), QString(), QByteArray("vantorc\0", 8));

        const QString me = LinuxSystemInfo().userName();
        LinuxProcessFinder finder(root);
        QVERIFY(finder.isProcessRunning(QStringLiteral("vantor"), me, NameMatch::Exact, OwnerMatch::GivenUser));
        // The first argument counts even when there is an executable link, so process 101 is found
        // as "vantor" and as "other".
        QVERIFY(finder.isProcessRunning(QStringLiteral("other"), me, NameMatch::Exact, OwnerMatch::GivenUser));
        QVERIFY(finder.isProcessRunning(QStringLiteral("VANTORI"), me, NameMatch::Exact, OwnerMatch::GivenUser));
        QVERIFY(!finder.isProcessRunning(QStringLiteral("-show"), me, NameMatch::Contains, OwnerMatch::Any));
        QVERIFY(!finder.isProcessRunning(QStringLiteral("vantorv"), me, NameMatch::Exact, OwnerMatch::Any));
        QVERIFY(!finder.isProcessRunning(QStringLiteral("vantorc"), me, NameMatch::Exact, OwnerMatch::Any));
        // A process folder that cannot be read counts as nothing running.
        QVERIFY(!LinuxProcessFinder(root + QStringLiteral("/missing")).isProcessRunning(
            QStringLiteral("vantor"), me, NameMatch::Prefix, OwnerMatch::Any));
    }
};

int main(int argc, char **argv)
{
    // Helper mode: switch core dumps off, say so and wait to be killed.
    if (argc > 1 && std::strcmp(argv[1], "--without-core-dumps") == 0) {
        if (!disableCoreDumps())
            return 1;
        std::printf("ready\n");
        std::fflush(stdout);
        for (;;)
            pause();
    }
    QCoreApplication app(argc, argv);
    TestProcessFinder test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_processfinder.moc"
