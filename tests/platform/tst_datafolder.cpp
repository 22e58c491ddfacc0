// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DataFolder.h"
#include "tests/support/EnvGuard.h"
#include "tests/support/FakeSystemInfo.h"
#include "platform/FileDisplayName.h"
#include "platform/linux/LinuxSystemInfo.h"

#include <QtTest>

#include <sys/stat.h>

using namespace vantor;

namespace {

// Checks how the program's data folder is found, created and refused, and which short name is
// displayed for a path. Most folder tests point a fake system description at a temporary folder,
// ask for a sub-folder and compare the returned path and message; one uses the real Linux
// description with a changed environment. A result carries either a path and an empty message, or
// an empty path and a message for the user. Mode bits and owners are read or set directly on the
// disk, so the outcome does not rest on the tested code's own report.
int modeOf(const QString &path)
{
    struct stat st {};
    if (stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return static_cast<int>(st.st_mode & 07777);
}

// The parent folder must exist already. Callers check the result, because a blocker that was not
// created would make a failure test meaningless.
bool makeFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

} // namespace

class TestDataFolder : public QObject
{
    Q_OBJECT
private slots:
    // The three spellings must lead to the same folder: a trailing slash is not doubled, and a
    // trailing backslash is taken as a separator instead of becoming part of the name. "Logs\"
    // thus gives "Vantor/Logs/".
    void createsFoldersPrivately_data()
    {
        QTest::addColumn<QString>("sub");
        QTest::addRow("bare") << QStringLiteral("Logs");
        QTest::addRow("slash") << QStringLiteral("Logs/");
        QTest::addRow("backslash") << QStringLiteral("Logs\\");
    }
    void createsFoldersPrivately()
    {
        QFETCH(QString, sub);
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        // The data home itself may be missing on a fresh account.
        const QString dataHome = temp.path() + QStringLiteral("/new home/share/");
        FakeSystemInfo system;
        system.setLocalDataFolder(dataHome);

        const DataFolderResult result = dataFolder(system, sub);
        // The message is compared before the path, so that a failure prints the reason and not
        // just an empty path.
        QCOMPARE(result.message, QString());
        QCOMPARE(result.path, dataHome + QStringLiteral("Vantor/Logs/"));
        QVERIFY(QFileInfo(result.path).isDir());
        // Both levels are checked, since a private sub-folder inside an open data folder could
        // still be renamed or replaced by others.
        QCOMPARE(modeOf(dataHome + QStringLiteral("Vantor")), 0700);
        QCOMPARE(modeOf(result.path), 0700);

        // Existing folders are simply returned.
        const DataFolderResult again = dataFolder(system, sub);
        QCOMPARE(again.path, result.path);
        QCOMPARE(again.message, QString());
    }

    void emptyNameGivesTheDataFolder()
    {
        QTemporaryDir temp;
        FakeSystemInfo system;
        system.setLocalDataFolder(temp.path() + QLatin1Char('/'));
        // The result ends in exactly one slash, so callers can append a file name directly.
        QCOMPARE(dataFolder(system, QString()).path, temp.path() + QStringLiteral("/Vantor/"));
    }

    // An empty local data folder means that there is none. The sub-folder then goes straight into
    // the program folder, without the "Vantor" level in between.
    void withoutLocalDataFolderUsesProgramFolder()
    {
        QTemporaryDir temp;
        FakeSystemInfo system;
        system.setLocalDataFolder(QString());
        system.setProgramFolder(temp.path() + QLatin1Char('/'));
        const DataFolderResult result = dataFolder(system, QStringLiteral("Temp_TTL/"));
        QCOMPARE(result.path, temp.path() + QStringLiteral("/Temp_TTL/"));
        QVERIFY(QFileInfo(result.path).isDir());
        QVERIFY(!QFileInfo::exists(temp.path() + QStringLiteral("/Vantor")));
    }

    void failureNamesTheFolder_data()
    {
        QTest::addColumn<QString>("blocker"); // a file where a folder must go
        QTest::addColumn<QString>("failed");  // the folder named in the message
        // The expected names differ in their ending: the data folder is reported without a
        // trailing slash, the sub-folder with one. The comparison below is exact, so both forms
        // matter.
        QTest::addRow("data folder") << QStringLiteral("Vantor") << QStringLiteral("Vantor");
        QTest::addRow("sub-folder") << QStringLiteral("Vantor/Logs") << QStringLiteral("Vantor/Logs/");
    }
    void failureNamesTheFolder()
    {
        QFETCH(QString, blocker);
        QFETCH(QString, failed);
        QTemporaryDir temp;
        const QString base = temp.path() + QLatin1Char('/');
        // Creates only the parent of the blocker: nothing new for "Vantor", but the data folder
        // itself for "Vantor/Logs", so that the failure happens one level further down.
        QVERIFY(QDir().mkpath(QFileInfo(base + blocker).path()));
        QVERIFY(makeFile(base + blocker));
        FakeSystemInfo system;
        system.setLocalDataFolder(base);

        const DataFolderResult result = dataFolder(system, QStringLiteral("Logs"));
        QCOMPARE(result.path, QString());
        // The path follows the text directly, with no space or colon between them.
        QCOMPARE(result.message, QStringLiteral("Cannot create directory") + base + failed);
        // The file in the way must not be deleted or replaced to make room for the folder.
        QVERIFY(QFileInfo(base + blocker).isFile());
    }


    // A data folder or sub-folder that others could change (another user's,
    // or writable by group or others) is not used: the message names it and
    // the fix, and nothing is created in it.
    void unsafeFolderIsRefused_data()
    {
        QTest::addColumn<QString>("folder"); // below the local data folder
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("otherOwner");
        QTest::addColumn<QString>("fix"); // part of the message; empty: accepted
        QTest::addRow("data folder 0777") << "Vantor" << 0777 << false << "chmod 700 '%1'";
        QTest::addRow("data folder 0770") << "Vantor" << 0770 << false << "chmod 700 '%1'";
        // Write permission for group or others is what counts. 0770 & 022 leaves 020 and 0702 &
        // 022 leaves 002, so both are refused; 0755 & 022 is 0, so being readable by others is
        // accepted.
        QTest::addRow("data folder 0702") << "Vantor" << 0702 << false << "chmod 700 '%1'";
        QTest::addRow("Temp_TTL 0777") << "Vantor/Temp_TTL" << 0777 << false << "chmod 700 '%1'";
        // The mode alone would pass here; the folder is refused for its owner.
        QTest::addRow("Temp_TTL of another user") << "Vantor/Temp_TTL" << 0700 << true << "belongs to another user";
        QTest::addRow("data folder of another user") << "Vantor" << 0755 << true << "belongs to another user";
        QTest::addRow("readable by others is kept") << "Vantor" << 0755 << false << QString();
        QTest::addRow("private is kept") << "Vantor/Temp_TTL" << 0700 << false << QString();
    }
    void unsafeFolderIsRefused()
    {
        QFETCH(QString, folder);
        QFETCH(int, mode);
        QFETCH(bool, otherOwner);
        QFETCH(QString, fix);
        if (otherOwner && ::geteuid() != 0)
            QSKIP("giving a folder to another user needs root");
        QTemporaryDir temp;
        const QString base = temp.path() + QLatin1Char('/');
        const QString path = base + folder;
        QVERIFY(QDir().mkpath(path));
        // The mode is set separately because mkpath creates folders under the umask, which would
        // turn 0777 into something narrower. Only the last folder of the path is changed.
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(mode)), 0);
        if (otherOwner)
            QCOMPARE(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
        FakeSystemInfo system;
        system.setLocalDataFolder(base);

        // The sub-folder is requested in every row, so a data folder that is accepted also has to
        // get its sub-folder created.
        const DataFolderResult result = dataFolder(system, QStringLiteral("Temp_TTL"));
        if (fix.isEmpty()) {
            QCOMPARE(result.message, QString());
            QCOMPARE(result.path, base + QStringLiteral("Vantor/Temp_TTL/"));
            return;
        }
        QCOMPARE(result.path, QString());
        QVERIFY2(result.message.startsWith(QStringLiteral("The folder %1 ").arg(path)), qPrintable(result.message));
        // Only a text with a %1 marker is filled in; calling arg() on one without it would print a
        // warning.
        QVERIFY2(result.message.contains(fix.contains(QLatin1String("%1")) ? fix.arg(path) : fix),
                 qPrintable(result.message));
        QVERIFY(result.message.contains(QLatin1String("Vantor does not use it.")));
        // A refused data folder must stay untouched. In the rows about Temp_TTL that folder was
        // made by the test itself, so its existence says nothing.
        if (folder == QLatin1String("Vantor"))
            QVERIFY(!QFileInfo::exists(path + QStringLiteral("/Temp_TTL")));
    }

    void realSystemUsesXdgDataHome()
    {
        QTemporaryDir temp;
        EnvGuard env;
        // Set before the LinuxSystemInfo below is constructed. The value has no trailing slash,
        // and the result must still have one between it and "Vantor".
        env.set("XDG_DATA_HOME", QFile::encodeName(temp.path()));
        const DataFolderResult result = dataFolder(LinuxSystemInfo(), QStringLiteral("Temp_TTL"));
        QCOMPARE(result.path, temp.path() + QStringLiteral("/Vantor/Temp_TTL/"));
        QVERIFY(QFileInfo(result.path).isDir());
    }

    void displayName_data()
    {
        QTest::addColumn<QString>("relative"); // under a temporary folder; "" = none
        QTest::addColumn<QString>("expected"); // "<path>": the path given
        QTest::addRow("file") << QStringLiteral("dir/My Tree.vxf") << QStringLiteral("My Tree.vxf");
        QTest::addRow("folder") << QStringLiteral("dir") << QStringLiteral("dir");
        QTest::addRow("folder with slash") << QStringLiteral("dir/") << QStringLiteral("dir");
        // The short name is given only for something that exists; for a missing file the full path
        // comes back, which tells the user where it was looked for.
        QTest::addRow("missing file") << QStringLiteral("dir/gone.vxf") << QStringLiteral("<path>");
        QTest::addRow("dot") << QStringLiteral("dir/.") << QStringLiteral("<path>");
    }
    void displayName()
    {
        QFETCH(QString, relative);
        QFETCH(QString, expected);
        QTemporaryDir temp;
        QVERIFY(QDir(temp.path()).mkdir(QStringLiteral("dir")));
        QVERIFY(makeFile(temp.path() + QStringLiteral("/dir/My Tree.vxf")));
        const QString path = temp.path() + QLatin1Char('/') + relative;
        // The temporary folder's name is known only at run time, so the rows use "<path>" as a
        // marker for the unchanged input.
        QCOMPARE(fileDisplayName(path), expected == QLatin1String("<path>") ? path : expected);
    }

    // Kept apart from the rows above because those are placed below a temporary folder, where
    // neither the root nor an empty path can occur. Both have no last part to show and come back
    // unchanged.
    void displayNameWithoutName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addRow("root") << QStringLiteral("/");
        QTest::addRow("empty") << QString();
    }
    void displayNameWithoutName()
    {
        QFETCH(QString, path);
        QCOMPARE(fileDisplayName(path), path);
    }
};

// Provides a QCoreApplication but no GUI, so the tests run without a display.
QTEST_GUILESS_MAIN(TestDataFolder)
#include "tst_datafolder.moc"
