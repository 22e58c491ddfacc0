// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AtomicFile.h"
#include "tests/support/FileBytes.h"

#include <QtTest>

#include <cerrno>
#include <csignal>
#include <ctime>

#include <fcntl.h>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

using namespace vantor;

namespace {

// QString hands over UTF-8 here, for the functions under test; the direct system calls below take
// their names from QFile::encodeName instead.
std::string str(const QString &s) { return s.toStdString(); }

// Prepares a file for a test. A failing check in here returns only from this helper, so the
// calling test goes on with whatever was made.
void put(const QString &path, const QByteArray &bytes, unsigned mode = 0644)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
    f.close();
    // The mode is set by chmod, since the umask does not touch it: 0664 stays 0664 under umask
    // 022. It comes after the close, so that even modes without write permission can be given to a
    // file with contents.
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

// Follows links, so for a link it gives the target's mode. The mask keeps the permission bits with
// setuid, setgid and sticky and drops the file type. If stat fails the result is 0xFFFF, which no
// masked mode can equal, so a missing file fails the comparison.
unsigned modeOf(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0xFFFF;
    return st.st_mode & 07777;
}

// Everything in the folder, hidden files included: a failed save must leave
// no temporary file behind.
QStringList entries(const QString &folder)
{
    // QDir::System brings in entries such as fifos and broken links too. Sorting by name gives the
    // list a fixed order to compare with.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// A device that takes at most `limit` bytes in all, `chunk` per call, then
// fails as a full disk does.
FileWriteStep failingAfter(qint64 limit, std::size_t chunk, qint64 *written)
{
    // The returned function keeps the pointer to the caller's counter, so that counter must
    // outlive every write. With limit 50000 and chunk 7 it can take 7142 writes of 7 bytes
    // (49994), then one of 6, and the call after that gets ENOSPC.
    return [limit, chunk, written](int fd, const char *data, std::size_t size) -> long {
        const qint64 room = limit - *written;
        if (room <= 0) {
            errno = ENOSPC;
            return -1;
        }
        // Room is above zero here, so the cast to an unsigned type cannot turn a negative number
        // into a huge one.
        const std::size_t n = std::min<std::size_t>({size, chunk, static_cast<std::size_t>(room)});
        const ssize_t w = ::write(fd, data, n);
        // Only bytes that really reached the file count. If write itself fails, its -1 and its
        // errno go on to the save unchanged.
        if (w > 0)
            *written += w;
        return static_cast<long>(w);
    };
}

} // namespace

// QtTest runs each private slot as a test, once per row if a slot of the same name ending in _data
// supplies rows. The tests work in a temporary folder of their own, so a listing of the folder
// shows exactly what one save left there. Most go the same way: put() lays down an old file,
// writeFileAtomically() runs, sometimes with a write function that misbehaves, and then contents,
// mode and folder listing are compared.
class TestAtomicFile : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the tests. The modes they expect depend on the umask, so it must not come
    // from the shell that started them.
    void initTestCase() { ::umask(022); }

    void createsNewFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tree.vxf"));
        // The length is spelled out because the contents hold zero bytes: 5 letters and digits
        // plus 4 zeros make 9, while a plain C string would end after 5.
        const QByteArray bytes("VXF21\0\0\0\0", 9);
        const AtomicWriteResult r = writeFileAtomically(str(path), std::string_view(bytes.constData(), 9));
        QVERIFY(r.ok);
        QCOMPARE(slurp(path), bytes);
        QCOMPARE(modeOf(path), 0644u);
        QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("tree.vxf")});
    }

    void newFileModeHonoursUmask()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("secret"));
        AtomicWriteOptions options;
        options.newFileMode = 0666;
        ::umask(077);
        // The umask belongs to the whole process and a failed QVERIFY leaves the function, so the
        // result is kept and checked only after the umask is back at 022. Expected is 0666 without
        // the bits of 077, which is 0600.
        const AtomicWriteResult r = writeFileAtomically(str(path), "x", options);
        ::umask(022);
        QVERIFY(r.ok);
        QCOMPARE(modeOf(path), 0600u);
    }

    void replaceKeepsMode_data()
    {
        QTest::addColumn<unsigned>("mode");
        QTest::addRow("private") << 0600u;
        // A file merely created with 0664 under umask 022 would end up as 0644, so this row fails
        // unless the old mode is set explicitly.
        QTest::addRow("group writable, beyond the umask") << 0664u;
        // The old file's own lack of write permission must not stop the save.
        QTest::addRow("read-only for all") << 0444u;
    }
    void replaceKeepsMode()
    {
        QFETCH(unsigned, mode);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tree.vxf"));
        put(path, "old contents", mode);
        QVERIFY(writeFileAtomically(str(path), "new").ok);
        QCOMPARE(slurp(path), QByteArray("new"));
        QCOMPARE(modeOf(path), mode);
        QCOMPARE(entries(dir.path()).size(), 1);
    }

    // The device fails after N bytes: the old file survives whole and no
    // temporary file is left.
    void failingDeviceKeepsOldFile_data()
    {
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<int>("chunk");
        QTest::addRow("nothing written") << qint64(0) << 4096;
        QTest::addRow("one byte") << qint64(1) << 4096;
        QTest::addRow("half, in small writes") << qint64(50000) << 7;
        // One byte short of the 100000 to be saved: even a nearly complete new file must not take
        // the old one's place.
        QTest::addRow("all but the last byte") << qint64(99999) << 4096;
    }
    void failingDeviceKeepsOldFile()
    {
        QFETCH(qint64, limit);
        QFETCH(int, chunk);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tree.vxf"));
        const QByteArray old("the user's old tree");
        put(path, old, 0640);
        // Longer than the limit in each row, so the device is sure to fail before the save is
        // done.
        const std::string bytes(100000, 'n');
        qint64 written = 0;
        AtomicWriteOptions options;
        options.write = failingAfter(limit, std::size_t(chunk), &written);
        const AtomicWriteResult r = writeFileAtomically(str(path), bytes, options);
        QVERIFY(!r.ok);
        QCOMPARE(r.error, ENOSPC);
        // Shows that the save went on after short writes up to the point where the device was
        // full, and did not give up earlier for another reason.
        QCOMPARE(written, limit);
        QCOMPARE(slurp(path), old);
        QCOMPARE(modeOf(path), 0640u);
        QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("tree.vxf")});
    }

    void shortAndInterruptedWrites()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tree.vxf"));
        put(path, "old");
        std::string bytes;
        // The values repeat every 251 bytes, which is no multiple of the 13 bytes taken per write,
        // so a piece lost, doubled or written at the wrong place shows in the comparison.
        for (int i = 0; i < 5000; ++i)
            bytes += static_cast<char>(i % 251);
        int calls = 0;
        AtomicWriteOptions options;
        // Calls 3, 6, 9 and so on fail with EINTR and the others take at most 13 bytes. The save
        // must repeat an interrupted call with the same data and move on only by the count
        // returned.
        options.write = [&calls](int fd, const char *data, std::size_t size) -> long {
            if (++calls % 3 == 0) {
                errno = EINTR;
                return -1;
            }
            return static_cast<long>(::write(fd, data, std::min<std::size_t>(size, 13)));
        };
        QVERIFY(writeFileAtomically(str(path), bytes, options).ok);
        QCOMPARE(slurp(path), QByteArray::fromStdString(bytes));
    }

    void deviceThatTakesNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tree.vxf"));
        put(path, "old");
        AtomicWriteOptions options;
        // Zero bytes taken is not an error by itself and errno is not set. The save has to stop
        // instead of trying forever, and reports ENOSPC of its own accord.
        options.write = [](int, const char *, std::size_t) -> long { return 0; };
        const AtomicWriteResult r = writeFileAtomically(str(path), "new", options);
        QVERIFY(!r.ok);
        QCOMPARE(r.error, ENOSPC);
        QCOMPARE(slurp(path), QByteArray("old"));
        QCOMPARE(entries(dir.path()).size(), 1);
    }

    // A file produced in pieces: the pieces in order, and a producer that
    // gives up or a device that fails midway leaves the old file whole.
    void savedInPieces_data()
    {
        QTest::addColumn<int>("pieces");
        QTest::addColumn<int>("producerStopsAfter"); // -1: produces them all
        QTest::addColumn<qint64>("deviceLimit");     // -1: the device takes everything
        QTest::addColumn<int>("error");
        QTest::addRow("whole") << 40 << -1 << qint64(-1) << 0;
        // A producer that writes nothing and returns true has succeeded: the old contents are
        // replaced by an empty file.
        QTest::addRow("no pieces at all") << 0 << -1 << qint64(-1) << 0;
        // A producer that returns false without a failed write is reported as EOVERFLOW. When the
        // device failed first, its ENOSPC must be kept although the producer returns false then as
        // well.
        QTest::addRow("producer gives up at once") << 40 << 0 << qint64(-1) << EOVERFLOW;
        QTest::addRow("producer gives up midway") << 40 << 17 << qint64(-1) << EOVERFLOW;
        // Room for 9500 bytes: nine pieces of 1000 fit whole, the tenth only by half.
        QTest::addRow("device full in the tenth piece") << 40 << -1 << qint64(9 * 1000 + 500) << ENOSPC;
    }
    void savedInPieces()
    {
        QFETCH(int, pieces);
        QFETCH(int, producerStopsAfter);
        QFETCH(qint64, deviceLimit);
        QFETCH(int, error);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tree.vxf"));
        const QByteArray old("the user's old tree");
        put(path, old, 0640);
        std::string expected;
        int piecesAfterFailure = 0;
        const FileProducer produce = [&](const FilePieceWriter &write) {
            std::string piece;
            for (int i = 0; i < pieces; ++i) {
                // The index starts at 0, so -1 never matches and the producer runs to its end.
                // With 0 it stops before the first piece, with 17 after seventeen pieces.
                if (i == producerStopsAfter)
                    return false;
                // Since the next round overwrites the buffer, the save must be done with the bytes
                // by the time write() returns.
                piece.assign(1000, static_cast<char>('a' + i % 26)); // one reused buffer, as the tree writer has
                expected += piece;
                if (!write(piece)) {
                    // The tenth piece has i = 9, so 40 - 9 - 1 = 30 pieces remain unsent. If the
                    // save reported the failure only at the next piece, this would be 29.
                    piecesAfterFailure = pieces - i - 1;
                    return false;
                }
            }
            return true;
        };
        AtomicWriteOptions options;
        qint64 written = 0;
        if (deviceLimit >= 0)
            options.write = failingAfter(deviceLimit, 4096, &written);
        const AtomicWriteResult r = writeFileAtomically(str(path), produce, options);
        QCOMPARE(r.ok, error == 0);
        QCOMPARE(r.error, error);
        // In the failing rows the collected pieces are ignored and the old contents are expected,
        // even though some pieces were accepted.
        QCOMPARE(slurp(path), error == 0 ? QByteArray::fromStdString(expected) : old);
        QCOMPARE(modeOf(path), 0640u);
        QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("tree.vxf")});
        if (deviceLimit >= 0) {
            QCOMPARE(written, deviceLimit);
            QCOMPARE(piecesAfterFailure, 30); // the producer heard of the failure at once
        }
    }

    // The save does not create missing folders; the caller gets ENOENT.
    void missingFolderFails()
    {
        QTemporaryDir dir;
        const AtomicWriteResult r = writeFileAtomically(str(dir.filePath(QStringLiteral("no/such/tree.vxf"))), "x");
        QVERIFY(!r.ok);
        QCOMPARE(r.error, ENOENT);
    }

    void folderAsTargetFails()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        const AtomicWriteResult r = writeFileAtomically(str(dir.filePath(QStringLiteral("sub"))), "x");
        QVERIFY(!r.ok);
        QCOMPARE(r.error, EISDIR);
        // The folder is still there and no temporary file stands beside it.
        QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("sub")});
    }


    // The temporary file is the owner's alone while it is written, whatever
    // mode the file gets in the end.
    void temporaryIsPrivateWhileWritten_data()
    {
        QTest::addColumn<int>("oldMode"); // -1: new file
        QTest::addColumn<unsigned>("newFileMode");
        QTest::addColumn<unsigned>("finalMode");
        QTest::addRow("new file, default mode") << -1 << 0644u << 0644u;
        QTest::addRow("new file, private") << -1 << 0600u << 0600u;
        // The mode for new files differs from the old file's mode on purpose: it must have no
        // effect when the file already exists.
        QTest::addRow("existing 0664 keeps it") << 0664 << 0600u << 0664u;
        QTest::addRow("existing 0444 keeps it") << 0444 << 0644u << 0444u;
    }
    void temporaryIsPrivateWhileWritten()
    {
        QFETCH(int, oldMode);
        QFETCH(unsigned, newFileMode);
        QFETCH(unsigned, finalMode);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tree.vxf"));
        if (oldMode >= 0)
            put(path, "old", static_cast<unsigned>(oldMode));
        QList<unsigned> modesSeen;
        AtomicWriteOptions options;
        options.newFileMode = newFileMode;
        // The mode is read through the descriptor, as the test does not know the temporary file's
        // name. Each call takes at most 1000 bytes, so saving 5000 gives five looks at the mode,
        // spread over the whole write.
        options.write = [&modesSeen](int fd, const char *data, std::size_t size) -> long {
            struct stat st {};
            modesSeen.append(::fstat(fd, &st) == 0 ? (st.st_mode & 07777) : 0xFFFFu);
            return static_cast<long>(::write(fd, data, std::min<std::size_t>(size, 1000)));
        };
        QVERIFY(writeFileAtomically(str(path), std::string(5000, 's'), options).ok);
        // Without this count an empty list would pass the loop below unnoticed.
        QCOMPARE(modesSeen.size(), 5);
        for (unsigned m : modesSeen)
            QCOMPARE(m, 0600u);
        QCOMPARE(modeOf(path), finalMode);
    }

    // Temporary files that a killed save left behind are removed by the next
    // save of the same file; nothing else is touched.
    void staleTemporaries_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind"); // old, future, otherOwner, link
        QTest::addColumn<bool>("removed");
        // The full pattern: a dot, the name of the saved file, a dot, eight small letters or
        // digits, and ".tmp". The rows after it each break one condition and expect the file to
        // stay.
        QTest::addRow("ours, old") << ".tree.vxf.ab12cd34.tmp" << "old" << true;
        QTest::addRow("ours, changed after the save began") << ".tree.vxf.ab12cd34.tmp" << "future" << false;
        QTest::addRow("another user's") << ".tree.vxf.ab12cd34.tmp" << "otherOwner" << false;
        QTest::addRow("a link of that name") << ".tree.vxf.ab12cd34.tmp" << "link" << false;
        QTest::addRow("another file's") << ".other.vxf.ab12cd34.tmp" << "old" << false;
        QTest::addRow("seven letters") << ".tree.vxf.ab12cd3.tmp" << "old" << false;
        QTest::addRow("capital letters") << ".tree.vxf.AB12CD34.tmp" << "old" << false;
        QTest::addRow("not hidden") << "tree.vxf.ab12cd34.tmp" << "old" << false;
    }
    void staleTemporaries()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(bool, removed);
        if (kind == QLatin1String("otherOwner") && ::geteuid() != 0)
            QSKIP("giving a file to another user needs root");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tree.vxf"));
        const QString stale = dir.filePath(name);
        const QByteArray staleName = QFile::encodeName(stale);
        if (kind == QLatin1String("link")) {
            put(dir.filePath(QStringLiteral("target")), "kept", 0600);
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("target")), stale));
        } else {
            put(stale, "s3cret passwords", 0600);
        }
        // Ten minutes back, or ahead.
        struct timespec times[2] {};
        ::clock_gettime(CLOCK_REALTIME, &times[0]);
        times[0].tv_sec += kind == QLatin1String("future") ? 600 : -600;
        times[1] = times[0];
        // The time is set on the link itself, not on its target. The link is then as old as the
        // file in the first row, so it can only be spared for being a link.
        QCOMPARE(::utimensat(AT_FDCWD, staleName.constData(), times, AT_SYMLINK_NOFOLLOW), 0);
        if (kind == QLatin1String("otherOwner"))
            QCOMPARE(::chown(staleName.constData(), 65534, 65534), 0);

        QVERIFY(writeFileAtomically(str(path), "new").ok);
        QCOMPARE(slurp(path), QByteArray("new"));
        // QFileInfo::exists follows links and would call a link with a lost target missing, so the
        // link itself is asked about too.
        QCOMPARE(!QFileInfo(stale).isSymLink() && !QFileInfo::exists(stale), removed);
        // The saved file, the temporary if it stays, and the target that only the link row
        // creates: 1 + 1 + 1 = 3 there, 1 when the temporary is removed, 2 otherwise.
        QCOMPARE(entries(dir.path()).size(), 1 + (removed ? 0 : 1) + (kind == QLatin1String("link") ? 1 : 0));
    }

    // A real process saving the file 300 times, killed with SIGKILL at
    // different moments: some kills land inside a save and leave a temporary
    // file; the next save removes them all and the file holds one whole
    // version.
    void killedSavesLeaveNothingAfterTheNextSave_data()
    {
        QTest::addColumn<int>("size");
        QTest::addRow("1 MB versions") << 1000000;
        QTest::addRow("64 KB versions") << 65536;
    }
    void killedSavesLeaveNothingAfterTheNextSave()
    {
        QFETCH(int, size);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tree.vxf"));
        int leftovers = 0;
        // Where a kill lands is up to chance, so there are up to 20 rounds, ending early once
        // three leftovers have been counted.
        for (int round = 0; round < 20 && leftovers < 3; ++round) {
            QProcess saver;
            saver.start(QStringLiteral(VANTOR_ATOMICSAVER), {path, QStringLiteral("300"), QString::number(size)});
            // Waits for the "ready" line, so that the delay is counted from a saver that is
            // running, not from the start of its process.
            QVERIFY(saver.waitForReadyRead(10000));
            // The delay moves between 20 and 219 ms: 20 in round 0, 57 in round 1, 205 in round 5,
            // then 42 in round 6, where 222 wraps to 22.
            QTest::qWait(20 + 37 * round % 200);
            // A small file may be saved 300 times before the kill lands: such
            // a round proves nothing and is skipped.
            if (saver.state() != QProcess::NotRunning)
                ::kill(static_cast<pid_t>(saver.processId()), SIGKILL);
            QVERIFY(saver.waitForFinished(10000));
            if (saver.exitStatus() != QProcess::CrashExit)
                continue;
            // Counts what is there besides the target. The target is subtracted only if it exists,
            // because the very first save may be killed before it put the file in place.
            leftovers += static_cast<int>(entries(dir.path()).size()) - (QFileInfo::exists(path) ? 1 : 0);
            // The file is always one whole version.
            if (QFileInfo::exists(path)) {
                const QByteArray bytes = slurp(path);
                QCOMPARE(bytes.size(), size);
                // One version is a single letter repeated, so a mixture of two versions would hold
                // fewer than size copies of its first byte. The size check before it also makes
                // sure there is a first byte.
                QCOMPARE(bytes.count(bytes.at(0)), size);
            }
        }
        // With no leftover, the clean folder checked below would prove nothing.
        QVERIFY2(leftovers > 0, "no kill landed inside a save");
        QVERIFY(writeFileAtomically(str(path), "after").ok);
        QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("tree.vxf")});
        QCOMPARE(slurp(path), QByteArray("after"));
    }

    void symlinkIsFollowed()
    {
        QTemporaryDir dir;
        const QString real = dir.filePath(QStringLiteral("real.vxf"));
        const QString link = dir.filePath(QStringLiteral("link.vxf"));
        put(real, "old", 0600);
        QVERIFY(QFile::link(real, link));
        // The save must work on the file the link points to. Replacing the link's own name would
        // turn it into a plain file and leave real.vxf with the old contents.
        QVERIFY(writeFileAtomically(str(link), "new").ok);
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(slurp(real), QByteArray("new"));
        QCOMPARE(modeOf(real), 0600u);
        QCOMPARE(entries(dir.path()).size(), 2);
    }

    void readOutcomes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addRow("file") << QStringLiteral("file") << int(FileReadOutcome::Ok) << QByteArray("VXF21\0\0\0\0", 9);
        QTest::addRow("empty file") << QStringLiteral("empty") << int(FileReadOutcome::Ok) << QByteArray();
        QTest::addRow("large file") << QStringLiteral("large") << int(FileReadOutcome::Ok)
                                    << QByteArray(300000, 'z');
        QTest::addRow("missing") << QStringLiteral("missing") << int(FileReadOutcome::Missing) << QByteArray();
        // The path runs through a plain file as if it were a folder. Nothing can exist there, so
        // it counts as missing and not as a file that cannot be opened.
        QTest::addRow("a file on the way") << QStringLiteral("notdir") << int(FileReadOutcome::Missing) << QByteArray();
        QTest::addRow("folder") << QStringLiteral("folder") << int(FileReadOutcome::CannotOpen) << QByteArray();
        // Opening a fifo for reading normally waits for a writer, and none ever comes here, so a
        // plain open would hang the test.
        QTest::addRow("fifo does not block") << QStringLiteral("fifo") << int(FileReadOutcome::CannotOpen)
                                             << QByteArray();
        QTest::addRow("no permission") << QStringLiteral("noperm") << int(FileReadOutcome::CannotOpen) << QByteArray();
    }
    void readOutcomes()
    {
        QFETCH(QString, kind);
        QFETCH(int, outcome);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("t.vxf"));
        if (kind == QLatin1String("file") || kind == QLatin1String("empty") || kind == QLatin1String("large")) {
            put(path, bytes);
        } else if (kind == QLatin1String("notdir")) {
            put(path, "x");
            path += QStringLiteral("/inner.vxf");
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("t.vxf")));
        } else if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("noperm")) {
            // Permission bits do not keep root from reading, so the file would open and the row
            // could not give its expected outcome.
            if (::geteuid() == 0)
                QSKIP("root reads every file");
            put(path, "x", 0);
        }
        const FileReadResult r = readFileBytes(str(path));
        QCOMPARE(int(r.outcome), outcome);
        // Rows that fail expect no bytes at all, so a failed read must not hand out partial
        // contents.
        QCOMPARE(QByteArray::fromStdString(r.bytes), bytes);
        if (r.outcome != FileReadOutcome::Ok)
            QVERIFY(r.error != 0);
    }
};

// No application object is created. The test with the killed process therefore leans on QProcess's
// blocking waitFor calls, not on a running event loop.
QTEST_APPLESS_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
