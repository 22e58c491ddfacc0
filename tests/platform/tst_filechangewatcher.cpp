// SPDX-License-Identifier: GPL-3.0-or-later
// What a program knows of a file it read or wrote, and the watch that tells
// when another program changes it: identities built from pieces of any size
// agree, a touch is no change, one changed byte is, and a replaced file is
// still watched.
#include "platform/AtomicFile.h"
#include "platform/FileChangeWatcher.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <utime.h>

using namespace vantor;

namespace {

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class TestFileChangeWatcher : public QObject
{
    Q_OBJECT

private slots:
    void piecesOfAnySizeGiveOneIdentity()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.vxf"));
        QByteArray bytes;
        for (int i = 0; i < 5000; ++i)
            bytes.append(char(i * 7 + i / 13));
        QVERIFY(writeBytes(path, bytes));
        const FileIdentity whole = FileIdentity::of(path, bytes.toStdString());
        for (int piece : {1, 7, 8, 31, 32, 33, 1000}) {
            FileIdentityHash hash;
            for (qsizetype at = 0; at < bytes.size(); at += piece)
                hash.add(std::string_view(bytes.constData() + at, static_cast<std::size_t>(std::min<qsizetype>(piece, bytes.size() - at))));
            const FileIdentity pieces = hash.finish(path);
            QCOMPARE(pieces.hash, whole.hash);
            QCOMPARE(pieces.size, whole.size);
        }
        // The function itself stays put (it was made faster without changing
        // a value): the bytes above, and fewer than one stripe of 32.
        QCOMPARE(whole.hash.toHex(), QByteArray("becc5850cd9b830c"));
        QCOMPARE(FileIdentity::of(path, "vantor").hash.toHex(), QByteArray("75bb66031d5f49bd"));
        // Short texts differ from each other and from nothing.
        QVERIFY(FileIdentity::of(path, "a").hash != FileIdentity::of(path, "b").hash);
        QVERIFY(FileIdentity::of(path, "").hash != FileIdentity::of(path, std::string(1, '\0')).hash);
    }

    void changedOnDiskCountsBytesOnly()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.vxf"));
        const QByteArray bytes(100000, 'x');
        QVERIFY(writeBytes(path, bytes));
        FileIdentity identity = FileIdentity::of(path, bytes.toStdString());
        QVERIFY(!changedOnDisk(path, identity));

        // Touched, same bytes: no change, and the time is brought up to date.
        struct utimbuf later = {time(nullptr) + 100, time(nullptr) + 100};
        QCOMPARE(utime(QFile::encodeName(path).constData(), &later), 0);
        QVERIFY(!changedOnDisk(path, identity));
        QCOMPARE(identity.modified, QFileInfo(path).lastModified().toMSecsSinceEpoch());

        // One byte in the middle, same size and a new time: a change.
        QByteArray other = bytes;
        other[50000] = 'y';
        QVERIFY(writeBytes(path, other));
        struct utimbuf again = {time(nullptr) + 200, time(nullptr) + 200};
        QCOMPARE(utime(QFile::encodeName(path).constData(), &again), 0);
        QVERIFY(changedOnDisk(path, identity));

        // A file that is gone holds nothing to lose; nothing known, nothing changed.
        QVERIFY(QFile::remove(path));
        QVERIFY(!changedOnDisk(path, identity));
        FileIdentity unknown;
        QVERIFY(!changedOnDisk(path, unknown));
    }

    // Written in place and replaced by a rename, as every save does.
    void watchFollowsThePath()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.vxf"));
        QVERIFY(writeBytes(path, "one"));
        FileChangeWatcher watcher;
        watcher.setSettleTime(50);
        QSignalSpy changed(&watcher, &FileChangeWatcher::changed);
        watcher.watch(path);
        QVERIFY(writeFileAtomically(QFile::encodeName(path).toStdString(), "two").ok);
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, 5000);
        QCOMPARE(changed.at(0).at(0).toString(), QFileInfo(path).absoluteFilePath());
        QVERIFY(writeBytes(path, "three"));
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 2, 5000);
        // No longer watched: nothing more is told.
        watcher.watch(QString());
        QVERIFY(writeBytes(path, "four"));
        QTest::qWait(300);
        QCOMPARE(changed.count(), 2);
    }
};

QTEST_GUILESS_MAIN(TestFileChangeWatcher)
#include "tst_filechangewatcher.moc"
