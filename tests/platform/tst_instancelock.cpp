// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/EnvGuard.h"
#include "platform/InstanceLock.h"
#include "platform/linux/LinuxInstanceLock.h"

#include <QtTest>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

using namespace vantor;

// Checks the lock per user and name, both between lock objects in this process and against a
// second process that gets killed. The executable has two roles for this: main() either runs the
// tests or, with --hold, becomes the lock holder. Holder starts that second role and reads one
// line from its standard output to learn that the lock is taken. Before a test row the environment
// is pointed at a temporary runtime folder; the fallback tests then remove that variable again to
// reach the cache folder.
Q_DECLARE_METATYPE(vantor::InstanceLock::State)

namespace {

const QString kUser = QStringLiteral("tester");
const QString kName = QStringLiteral("VantorSemaphore");

// Helper mode of this executable: "--hold NAME [--spawn]" takes the lock,
// optionally starts a long-lived program of its own (which must not inherit
// the lock), reports "acquired <pid of that program>" and waits to be killed.
int holdLock(int argc, char **argv)
{
    // main() comes here only with argc > 2, so argv[2] exists; argv[3] needs its own check below.
    LinuxInstanceLock lock(kUser, QString::fromLocal8Bit(argv[2]));
    if (lock.tryAcquire() != InstanceLock::State::Acquired) {
        std::printf("refused\n");
        return 1;
    }
    // 0 reports that no program was started, and Holder's destructor then has nothing to kill.
    long child = 0;
    // The program has to start after the lock is taken: before that there would be nothing it
    // could inherit, and the test would prove nothing.
    if (argc > 3 && std::strcmp(argv[3], "--spawn") == 0) {
        qint64 pid = 0;
        if (!QProcess::startDetached(QStringLiteral("/bin/sleep"), {QStringLiteral("300")}, QString(), &pid))
            return 1;
        child = static_cast<long>(pid);
    }
    std::printf("acquired %ld\n", child);
    // Standard output is a pipe here and therefore buffered. Without the flush the line would stay
    // in this process, and Holder::start() would wait for it without end.
    std::fflush(stdout);
    // pause() returns after a handled signal, so it is called again. The loop never ends, so the
    // lock's destructor is not reached and the lock can end only with the process.
    for (;;)
        pause();
}

// Gives the permission bits of the path itself: lstat() does not follow a link. A directory with
// st_mode 040700 gives 0700; a missing path gives -1, which equals no mode.
int modeOf(const QString &path)
{
    struct stat st {};
    if (lstat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return static_cast<int>(st.st_mode & 07777);
}

// Runs this executable as a lock holder and waits until it holds the lock.
class Holder
{
public:
    // Blocks until the child has reported. False means that it did not start, ended without a full
    // line or was refused the lock.
    bool start(const QString &name, bool spawn)
    {
        QStringList arguments{QStringLiteral("--hold"), name};
        if (spawn)
            arguments << QStringLiteral("--spawn");
        m_process.start(QCoreApplication::applicationFilePath(), arguments);
        if (!m_process.waitForStarted())
            return false;
        while (!m_process.canReadLine()) {
            // -1 waits without a time limit, but the call still fails when the child ends, so a
            // crashed holder does not hang the test. The loop is needed because a piece of a line
            // may arrive first.
            if (!m_process.waitForReadyRead(-1))
                return false;
        }
        const QList<QByteArray> words = m_process.readLine().trimmed().split(' ');
        // value() gives an empty word where one is missing, so a short or empty line is handled
        // without an index error.
        if (words.value(0) != "acquired")
            return false;
        m_spawned = words.value(1).toLongLong();
        return true;
    }
    // SIGKILL cannot be caught, so the holder gets no chance to release anything itself. Call this
    // only while the process runs: processId() is 0 otherwise, and kill(0, ...) would hit the
    // test's own process group. The wait makes sure the holder is gone before the lock is tried
    // again.
    void killHard()
    {
        ::kill(static_cast<pid_t>(m_process.processId()), SIGKILL);
        m_process.waitForFinished(-1);
    }
    qint64 spawned() const { return m_spawned; }
    ~Holder()
    {
        if (m_process.state() != QProcess::NotRunning)
            killHard();
        // The spawned program is detached and outlives the holder, so it has to be ended by its
        // own pid.
        if (m_spawned > 0)
            ::kill(static_cast<pid_t>(m_spawned), SIGKILL);
    }

private:
    QProcess m_process;
    qint64 m_spawned = 0;
};

} // namespace

class TestInstanceLock : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(m_runtime.isValid());
        // QtTest calls init() before each data row, so a row starts with a new guard and the
        // runtime folder set, whatever the row before changed.
        m_env = std::make_unique<EnvGuard>();
        m_env->set("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    }
    void cleanup() { m_env.reset(); }

    void oneHolderPerUserAndName()
    {
        LinuxInstanceLock first(kUser, kName);
        QCOMPARE(first.tryAcquire(), InstanceLock::State::Acquired);
        // Asking again through the object that holds the lock succeeds and is not taken for
        // another holder.
        QCOMPARE(first.tryAcquire(), InstanceLock::State::Acquired);
        QCOMPARE(first.lockFilePath(), m_runtime.path() + QStringLiteral("/vantor/testerVantorSemaphore.lock"));
        QVERIFY(QFileInfo::exists(first.lockFilePath()));
        QCOMPARE(modeOf(m_runtime.path() + QStringLiteral("/vantor")), 0700);

        // The refusal must work between two objects of one process too. Classic fcntl() record
        // locks belong to the process and would let the second one through.
        LinuxInstanceLock second(kUser, kName);
        QCOMPARE(second.tryAcquire(), InstanceLock::State::HeldByOther);
        LinuxInstanceLock otherProgram(kUser, QStringLiteral("VantorcSemaphore"));
        QCOMPARE(otherProgram.tryAcquire(), InstanceLock::State::Acquired);
        LinuxInstanceLock otherUser(QStringLiteral("someone"), kName);
        QCOMPARE(otherUser.tryAcquire(), InstanceLock::State::Acquired);

        // An object that was refused can simply try again once the lock is free.
        first.release();
        QCOMPARE(second.tryAcquire(), InstanceLock::State::Acquired);
        {
            // The end of this block destroys the holder without release(); the destructor alone
            // has to free the lock for the next object.
            LinuxInstanceLock third(kUser, QStringLiteral("VantorVSemaphore"));
            QCOMPARE(third.tryAcquire(), InstanceLock::State::Acquired);
        }
        LinuxInstanceLock fourth(kUser, QStringLiteral("VantorVSemaphore"));
        QCOMPARE(fourth.tryAcquire(), InstanceLock::State::Acquired);
    }

    void killedHolderNeverBlocks_data()
    {
        QTest::addColumn<bool>("spawn");
        QTest::addRow("alone") << false;
        QTest::addRow("after starting a program") << true;
    }
    void killedHolderNeverBlocks()
    {
        QFETCH(bool, spawn);
        Holder holder;
        QVERIFY(holder.start(kName, spawn));
        LinuxInstanceLock next(kUser, kName);
        QCOMPARE(next.tryAcquire(), InstanceLock::State::HeldByOther);

        holder.killHard();
        // Signal 0 only tests that the process exists. With the program still running, the success
        // below cannot come from its having ended.
        if (spawn)
            QVERIFY(::kill(static_cast<pid_t>(holder.spawned()), 0) == 0); // still alive
        QCOMPARE(next.tryAcquire(), InstanceLock::State::Acquired);
    }

    // Without a runtime folder the locks live in the user's cache folder
    // (created 0700 when missing), never in a folder other users can write
    // to: a "/tmp/vantor-<uid>" someone else made first changes nothing.
    void fallbackFolderWithoutRuntimeDir_data()
    {
        QTest::addColumn<QString>("cacheHome"); // relative to the test's folder; empty: unset, HOME is used
        QTest::addColumn<QString>("cacheFolder");
        QTest::addRow("XDG_CACHE_HOME") << QStringLiteral("cache") << QStringLiteral("cache");
        QTest::addRow("XDG_CACHE_HOME not there yet") << QStringLiteral("new/cache") << QStringLiteral("new/cache");
        QTest::addRow("HOME/.cache") << QString() << QStringLiteral("home/.cache");
    }
    void fallbackFolderWithoutRuntimeDir()
    {
        QFETCH(QString, cacheHome);
        QFETCH(QString, cacheFolder);
        QTemporaryDir root;
        m_env->unset("XDG_RUNTIME_DIR");
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("home"))));
        // HOME is set in all rows, so the row without XDG_CACHE_HOME also stays inside the test's
        // folder.
        m_env->set("HOME", QFile::encodeName(root.filePath(QStringLiteral("home"))));
        if (cacheHome.isEmpty())
            m_env->unset("XDG_CACHE_HOME");
        else
            m_env->set("XDG_CACHE_HOME", QFile::encodeName(root.filePath(cacheHome)));
        // The name another user could have taken on a shared folder.
        const QString tmpName = QStringLiteral("/tmp/vantor-") + QString::number(geteuid());

        LinuxInstanceLock lock(kUser, kName);
        QCOMPARE(lock.tryAcquire(), InstanceLock::State::Acquired);
        const QString folder = QFileInfo(lock.lockFilePath()).path();
        QCOMPARE(QFileInfo(folder).path(), root.filePath(cacheFolder));
        QVERIFY2(QFileInfo(folder).fileName().startsWith(QStringLiteral("vantor-locks-")), qPrintable(folder));
        QVERIFY(!lock.lockFilePath().startsWith(tmpName));
        QCOMPARE(QFileInfo(lock.lockFilePath()).fileName(), QStringLiteral("testerVantorSemaphore.lock"));
        QCOMPARE(modeOf(folder), 0700);
        QCOMPARE(modeOf(lock.lockFilePath()), 0600);
        // Only the "new/cache" row has a slash. There the parent folder is missing as well, and
        // the created cache folder must be 0700.
        if (!cacheHome.isEmpty() && cacheHome.contains(u'/'))
            QCOMPARE(modeOf(root.filePath(cacheFolder)), 0700);
        QCOMPARE(LinuxInstanceLock(kUser, kName).tryAcquire(), InstanceLock::State::HeldByOther);
    }

    void unsafeFallbackFolderRefused_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addRow("folder is a link") << QStringLiteral("link");
        QTest::addRow("folder open to others") << QStringLiteral("mode");
        QTest::addRow("folder of another user") << QStringLiteral("owner");
        QTest::addRow("lock file is a link") << QStringLiteral("filelink");
    }
    void unsafeFallbackFolderRefused()
    {
        QFETCH(QString, setup);
        QTemporaryDir root;
        m_env->unset("XDG_RUNTIME_DIR");
        m_env->set("XDG_CACHE_HOME", QFile::encodeName(root.path()));
        // The path can be asked before the lock is tried, so each row can prepare the folder
        // first. The mkdir() calls below also show that asking did not create it.
        const QString folder = QFileInfo(LinuxInstanceLock(kUser, kName).lockFilePath()).path();
        QCOMPARE(QFileInfo(folder).path(), root.path());
        const QString elsewhere = root.path() + QStringLiteral("/elsewhere");
        QVERIFY(QDir().mkdir(elsewhere));
        // The link's target is a private folder in itself, so the refusal must come from the link
        // and not from the target's mode.
        QVERIFY(QFile::setPermissions(elsewhere, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        if (setup == QLatin1String("link")) {
            QVERIFY(QFile::link(elsewhere, folder));
        } else if (setup == QLatin1String("mode")) {
            QVERIFY(QDir().mkdir(folder));
            // mkdir() is subject to the umask, so the open mode has to be set explicitly.
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0777) == 0);
        } else if (setup == QLatin1String("owner")) {
            if (geteuid() != 0)
                QSKIP("handing a folder to another user needs root");
            QVERIFY(QDir().mkdir(folder));
            // The mode is right on purpose, which leaves the owner as the one thing to refuse.
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0700) == 0);
            QVERIFY(::chown(QFile::encodeName(folder).constData(), 65534, 65534) == 0);
        } else {
            QVERIFY(QDir().mkdir(folder));
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0700) == 0);
            // Folder mode and owner are fine here. The link points to a missing file, which
            // opening with creation through the link would make; the last check looks for it.
            QVERIFY(QFile::link(elsewhere + QStringLiteral("/target"), folder + QStringLiteral("/testerVantorSemaphore.lock")));
        }
        LinuxInstanceLock lock(kUser, kName);
        QCOMPARE(lock.tryAcquire(), InstanceLock::State::Unavailable);
        QVERIFY(!QFileInfo::exists(elsewhere + QStringLiteral("/testerVantorSemaphore.lock")));
        QVERIFY(!QFileInfo::exists(elsewhere + QStringLiteral("/target")));
    }

    void namesCannotLeaveTheFolder_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("name");
        // User and name are joined into one file name: "tester" and "/../../x" would give
        // vantor/tester/../../x.lock, which is x.lock outside the vantor folder.
        QTest::addRow("slash in name") << kUser << QStringLiteral("/../../x");
        QTest::addRow("slash in user") << QStringLiteral("../x/") << kName;
        QTest::addRow("empty name") << kUser << QString();
    }
    void namesCannotLeaveTheFolder()
    {
        QFETCH(QString, user);
        QFETCH(QString, name);
        LinuxInstanceLock lock(user, name);
        QCOMPARE(lock.tryAcquire(), InstanceLock::State::Unavailable);
    }

private:
    // Lives as long as the test object, so lock files may remain between tests; the locks do not,
    // as their objects are local to the test functions.
    QTemporaryDir m_runtime;
    std::unique_ptr<EnvGuard> m_env;
};

int main(int argc, char **argv)
{
    // Has to come before QTest::qExec(), which would not know the --hold option.
    if (argc > 2 && std::strcmp(argv[1], "--hold") == 0)
        return holdLock(argc, argv);
    QCoreApplication app(argc, argv);
    TestInstanceLock test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_instancelock.moc"
