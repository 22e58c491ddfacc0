// SPDX-License-Identifier: GPL-3.0-or-later
// The shell's display names, the data folder under the local application
// data, and the end of the session as a termination request.
#include "platform/DataFolder.h"
#include "platform/FileDisplayName.h"
#include "platform/PlatformObjects.h"
#include "platform/TerminationSignals.h"
#include "platform/windows/WindowsSystemInfo.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

using namespace vantor;

namespace {

// A system whose local data folder the test chooses.
class LocalFolder : public WindowsSystemInfo
{
public:
    explicit LocalFolder(QString local, QString program = QString())
        : m_local(std::move(local)), m_program(std::move(program)) {}
    QString localDataFolder() const override { return m_local; }
    QString programFolder() const override { return m_program; }

private:
    QString m_local;
    QString m_program;
};

HWND ownSessionWindow()
{
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), [](HWND hwnd, LPARAM out) -> BOOL {
        wchar_t name[64];
        if (GetClassNameW(hwnd, name, 64) && std::wstring(name) == L"VantorSessionWindow") {
            *reinterpret_cast<HWND *>(out) = hwnd;
            return FALSE;
        }
        return TRUE;
    }, reinterpret_cast<LPARAM>(&found));
    return found;
}

} // namespace

class TestWindowsFiles : public QObject
{
    Q_OBJECT

private slots:
    void displayName()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = QDir::toNativeSeparators(dir.filePath(QStringLiteral("network.vxf")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString shown = fileDisplayName(path);
        QVERIFY2(shown == QLatin1String("network.vxf") || shown == QLatin1String("network"), qPrintable(shown));
        // No file, no name: the path.
        const QString missing = QDir::toNativeSeparators(dir.filePath(QStringLiteral("gone.vxf")));
        QCOMPARE(fileDisplayName(missing), missing);
        QCOMPARE(fileDisplayName(QString()), QString());
    }

    void dataFolder()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString local = QDir::toNativeSeparators(dir.path()) + QLatin1Char('\\');
        const LocalFolder system(local);
        const DataFolderResult temp = vantor::dataFolder(system, QStringLiteral("Temp_TTL\\"));
        QCOMPARE(temp.message, QString());
        QCOMPARE(temp.path, local + QStringLiteral("Vantor\\Temp_TTL\\"));
        QVERIFY(QFileInfo(temp.path).isDir());
        QCOMPARE(vantor::dataFolder(system, QStringLiteral("Logs")).path, local + QStringLiteral("Vantor\\Logs\\"));
        QCOMPARE(vantor::dataFolder(system, QString()).path, local + QStringLiteral("Vantor\\"));

        // A file where the folder should be: the message names it.
        QFile blocker(dir.filePath(QStringLiteral("Vantor/Logs2")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const DataFolderResult blocked = vantor::dataFolder(system, QStringLiteral("Logs2"));
        QCOMPARE(blocked.path, QString());
        QCOMPARE(blocked.message, QStringLiteral("Cannot create directory") + local + QStringLiteral("Vantor\\Logs2\\"));

        // Without a local data folder: the program's folder.
        const LocalFolder noLocal(QString(), local);
        QCOMPARE(vantor::dataFolder(noLocal, QStringLiteral("Logs")).path, local + QStringLiteral("Logs\\"));
        // The real known folder.
        const DataFolderResult real = vantor::dataFolder(WindowsSystemInfo(), QStringLiteral("Logs"));
        QVERIFY2(real.path.endsWith(QLatin1String("\\Vantor\\Logs\\")), qPrintable(real.message));
    }

    // The shell's recent documents get a shortcut to the file.
    void recentDocuments()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = QDir::toNativeSeparators(dir.filePath(QStringLiteral("recent-%1.vxf")
                                                                       .arg(QCoreApplication::applicationPid())));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        PWSTR folder = nullptr;
        QVERIFY(SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Recent, 0, nullptr, &folder)));
        const QString recent = QString::fromWCharArray(folder);
        CoTaskMemFree(folder);
        const QString link = recent + QLatin1Char('\\') + QFileInfo(path).fileName() + QStringLiteral(".lnk");
        // Qt takes a ".lnk" for the file it points to: the link's own name here.
        const std::wstring wlink = link.toStdWString();
        DeleteFileW(wlink.c_str());
        const auto add = vantor::recentDocuments();
        QVERIFY(add);
        add(path);
        QTRY_VERIFY2_WITH_TIMEOUT(GetFileAttributesW(wlink.c_str()) != INVALID_FILE_ATTRIBUTES, qPrintable(link), 10000);
        DeleteFileW(wlink.c_str());
    }

    void endOfSession()
    {
        const std::unique_ptr<TerminationSignals> requests = TerminationSignals::create();
        QSignalSpy spy(requests.get(), &TerminationSignals::terminationRequested);
        // A second object stays deaf and does not take the first one's place.
        { const std::unique_ptr<TerminationSignals> second = TerminationSignals::create(); }
        const HWND window = ownSessionWindow();
        QVERIFY(window);
        QCOMPARE(SendMessageW(window, WM_QUERYENDSESSION, 0, 0), LRESULT(TRUE));
        QCOMPARE(spy.size(), 0);
        // An ending that was cancelled asks for nothing; a real one at once.
        SendMessageW(window, WM_ENDSESSION, FALSE, 0);
        QCOMPARE(spy.size(), 0);
        SendMessageW(window, WM_ENDSESSION, TRUE, 0);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), int(WM_ENDSESSION));
    }
};

QTEST_GUILESS_MAIN(TestWindowsFiles)
#include "tst_windowsfiles.moc"
