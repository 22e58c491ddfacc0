// SPDX-License-Identifier: GPL-3.0-or-later
// File versions through the system's version functions, read from the
// VERSIONINFO resource that the build gives the suite's executables.
#include "platform/windows/WindowsFileVersion.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QFile>
#include <QtTest>

#include <windows.h>

using namespace vantor;

class TestWindowsFileVersion : public QObject
{
    Q_OBJECT

private slots:
    void ownResource()
    {
        // This test's executable carries 2.9.5.7 (tests/platform/windows/CMakeLists.txt).
        const FileVersion own = WindowsFileVersionReader().read(QCoreApplication::applicationFilePath());
        QCOMPARE(own, (FileVersion{2, 9, 5, 7}));
    }

    void withoutVersion()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QCOMPARE(readWindowsFileVersion(dir.filePath(QStringLiteral("missing.exe"))), FileVersion{});
        QFile junk(dir.filePath(QStringLiteral("junk.exe")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("MZ this is no program");
        junk.close();
        QCOMPARE(readWindowsFileVersion(junk.fileName()), FileVersion{});
    }

    // A program of the system has a version too.
    void systemProgram()
    {
        wchar_t folder[MAX_PATH];
        QVERIFY(GetSystemDirectoryW(folder, MAX_PATH) > 0);
        const QString path = QString::fromWCharArray(folder) + QStringLiteral("\\kernel32.dll");
        const FileVersion version = readWindowsFileVersion(path);
        QVERIFY2(version.major >= 5, qPrintable(QStringLiteral("%1: %2.%3").arg(path).arg(version.major).arg(version.minor)));
    }
};

QTEST_GUILESS_MAIN(TestWindowsFileVersion)
#include "tst_windowsfileversion.moc"
