// SPDX-License-Identifier: GPL-3.0-or-later
// Autostart entry and ".vxf" association in the real registry, read back
// with the system's reg.exe; system facts of the running Windows.
#include "platform/windows/WindowsRegistryStore.h"
#include "platform/windows/WindowsShellIntegration.h"
#include "platform/windows/WindowsSystemInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

using namespace vantor;

namespace {

// Gives reg.exe's output, or an empty string when the query fails, so that a contains() check on
// it fails too. An empty value name asks for the key's default value with "/ve".
QString regQuery(const QString &key, const QString &value)
{
    QProcess process;
    QStringList arguments{QStringLiteral("query"), key};
    if (value.isEmpty())
        arguments << QStringLiteral("/ve");
    else
        arguments << QStringLiteral("/v") << value;
    process.start(QStringLiteral("reg.exe"), arguments);
    // There is no separate wait for the start: waitForFinished() also returns false for a process
    // that could not be started.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

} // namespace

// Unlike a test with a key of its own, this one works on fixed places of the account: the Run key
// and Software\Classes. What one integration object writes is checked through reg.exe, through the
// store and through a second object with another launcher.
class TestWindowsShell : public QObject
{
    Q_OBJECT

    WindowsRegistryStore m_registry;
    // Counts the calls of the callback that shell() hands to each integration object. It runs on
    // across tests, since Qt Test uses one test object for all of them.
    int m_notified = 0;

    WindowsShellIntegration shell(const QString &launcher)
    {
        // The callback holds a pointer to this test object, so the integration must not outlive
        // it. Objects made here share nothing but the registry and this counter.
        return WindowsShellIntegration(launcher, m_registry, [this] { ++m_notified; });
    }

private slots:
    // Runs after each test and each data row, also after one that stopped at a failed check.
    void cleanup()
    {
        shell(QString()).removeAssociation();
        shell(QString()).setAutostart(false);
    }

    void autostart_data()
    {
        QTest::addColumn<QString>("launcher");
        QTest::addColumn<QString>("value");
        QTest::addRow("plain") << QStringLiteral("C:\\Vantor\\Vantor.exe") << QStringLiteral("C:\\Vantor\\Vantor.exe -startup");
        // The path needs quotes because Windows splits a command line at blanks. The switch stays
        // outside them.
        QTest::addRow("blank: quoted") << QStringLiteral("C:\\Program Files\\Vantor\\Vantor.exe")
                                       << QStringLiteral("\"C:\\Program Files\\Vantor\\Vantor.exe\" -startup");
    }
    void autostart()
    {
        QFETCH(QString, launcher);
        QFETCH(QString, value);
        WindowsShellIntegration integration = shell(launcher);
        QVERIFY(!integration.getAutostart());
        QVERIFY(integration.setAutostart(true));
        QVERIFY(integration.getAutostart());
        const QString shown = regQuery(QStringLiteral("HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Run"),
                                       QStringLiteral("Vantor.exe"));
        QVERIFY2(shown.contains(value), qPrintable(shown));

        // Another launcher's entry is not ours.
        QVERIFY(!shell(QStringLiteral("D:\\Other\\Vantor.exe")).getAutostart());
        // Lost its switch: still on, and mended.
        QCOMPARE(m_registry.writePathString(WindowsShellIntegration::kRunKey, WindowsShellIntegration::kRunValue,
                                            launcher.toStdString()),
                 RegStatus::Ok);
        // This getter also writes: it accepts the bare launcher path as "on" and puts the full
        // command back. In the second row the stored path has neither quotes nor switch before the
        // call, and both after it.
        QVERIFY(integration.getAutostart());
        std::string stored;
        QCOMPARE(m_registry.readPathString(WindowsShellIntegration::kRunKey, WindowsShellIntegration::kRunValue, stored),
                 RegStatus::Ok);
        QCOMPARE(QString::fromStdString(stored), value);

        QVERIFY(integration.setAutostart(false));
        QVERIFY(!integration.getAutostart());
        // Switching off what is already off counts as success.
        QVERIFY(integration.setAutostart(false));
    }

    void association()
    {
        const QString launcher = QStringLiteral("C:\\Program Files\\Vantor\\Vantor.exe");
        WindowsShellIntegration integration = shell(launcher);
        // The clean-up after earlier tests goes through the same callback, so the count need not
        // be zero here.
        m_notified = 0;
        QVERIFY(!integration.isAssociated());
        QVERIFY(integration.associate());
        // Associating writes several keys but notifies once.
        QCOMPARE(m_notified, 1);
        QVERIFY(integration.isAssociated());
        // The extension's default value names the class "vxffile", and the commands and the icon
        // are stored under that class.
        QVERIFY(regQuery(QStringLiteral("HKCU\\Software\\Classes\\.vxf"), QString()).contains(QLatin1String("vxffile")));
        // The quotes around %1 keep a file name with blanks together as one argument.
        QVERIFY(regQuery(QStringLiteral("HKCU\\Software\\Classes\\vxffile\\Shell\\Open\\Command"), QString())
                    .contains(QStringLiteral("\"C:\\Program Files\\Vantor\\Vantor.exe\" -open \"%1\"")));
        QVERIFY(regQuery(QStringLiteral("HKCU\\Software\\Classes\\vxffile\\Shell\\Edit\\Command"), QString())
                    .contains(QStringLiteral("-edit \"%1\"")));
        QVERIFY(regQuery(QStringLiteral("HKCU\\Software\\Classes\\vxffile\\DefaultIcon"), QString())
                    .contains(QStringLiteral("Vantor.exe\",0")));
        // Another launcher is not associated; one changed value breaks it.
        QVERIFY(!shell(QStringLiteral("C:\\Vantor.exe")).isAssociated());
        QCOMPARE(m_registry.writeString("Software\\Classes\\vxffile\\Shell\\Edit\\Command", "", "other"), RegStatus::Ok);
        QVERIFY(!integration.isAssociated());

        // This key lies directly below the user's key, outside Software\Classes. Removing the
        // association has to take it along.
        QCOMPARE(m_registry.createKey("Vantorc"), RegStatus::Ok);
        QVERIFY(integration.removeAssociation());
        // One call came from associate() and one from the removal; the isAssociated() calls in
        // between add none.
        QCOMPARE(m_notified, 2);
        QCOMPARE(m_registry.keyExists("Software\\Classes\\vxffile"), RegStatus::NotFound);
        QCOMPARE(m_registry.keyExists("Software\\Classes\\.vxf"), RegStatus::NotFound);
        QCOMPARE(m_registry.keyExists("Vantorc"), RegStatus::NotFound);
        // A second removal finds nothing left and still succeeds.
        QVERIFY(integration.removeAssociation());
    }

    void systemFacts()
    {
        const WindowsSystemInfo system;
        QVERIFY(!system.userName().isEmpty());
        QVERIFY(!system.computerName().isEmpty());
        // Both paths are made canonical, so that separators, letter case or links do not decide
        // the compare.
        QCOMPARE(QFileInfo(system.programPath()).canonicalFilePath(),
                 QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
        QVERIFY(system.programFolder().endsWith(QLatin1Char('\\')));
        QVERIFY(system.programPath().startsWith(system.programFolder()));
        QVERIFY(system.uptimeMs() > 0);
        const QString local = system.localDataFolder();
        // The second form is the folder layout of older Windows versions. Both end with a
        // backslash, so a name can be appended directly.
        QVERIFY2(local.endsWith(QLatin1String("\\AppData\\Local\\"), Qt::CaseInsensitive)
                     || local.endsWith(QLatin1String("\\Local Settings\\Application Data\\"), Qt::CaseInsensitive),
                 qPrintable(local));
        QVERIFY(QFileInfo(local).isDir());
        QCOMPARE(system.windowsFolder().toLower(), QStringLiteral("c:\\windows\\"));
    }
};

QTEST_GUILESS_MAIN(TestWindowsShell)
#include "tst_windowsshell.moc"
