// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry/MemoryRegistryStore.h"
#include "platform/ShellIntegration.h"
#include "tests/support/FileBytes.h"
#include "platform/linux/XdgShellIntegration.h"

#include <QDir>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace vantor;

namespace {

// The blank in this path matters: the Exec line has to be quoted for it, so the tests that share
// this launcher go through quoting too.
const QString kLauncher = QStringLiteral("/opt/Vantor Suite/vantor");

// desktop-file-validate's verdict on a desktop entry; empty when it passes
// or is not installed.
QString validationErrors(const QString &path)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (tool.isEmpty())
        return QString();
    QProcess process;
    process.start(tool, {path});
    process.waitForFinished();
    // The exit code means something only after a normal exit, so a crashed validator must not
    // count as a pass even if the code reads 0.
    if (process.exitCode() == 0 && process.exitStatus() == QProcess::NormalExit)
        return QString();
    // Both output streams are joined so that a failed comparison with an empty string prints the
    // validator's own messages in the test log.
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

// Looks along the PATH of the test process. Checks on files that only an external tool writes are
// guarded by this, so the tests also pass on a machine without these tools.
bool haveTool(const char *name)
{
    return !QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty();
}

} // namespace

// Runs XdgShellIntegration against real files, with the configuration, data and home folders
// redirected into one temporary directory. The environment is saved and redirected once, then
// init() empties the folders before each test, so no test relies on files left by an earlier one.
// The tests call the integration and then compare the files it wrote, byte for byte or by line,
// with what isAssociated() and getAutostart() report. Where the desktop tools are installed, their
// output is checked as well.
class TestShellIntegration : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QByteArray m_oldConfig, m_oldData, m_oldHome, m_oldDesktop;
    // Shared by the tests that do not look at registry contents. associate() seeds a store of its
    // own, because it checks which keys survive removal.
    MemoryRegistryStore m_registry;

    QString configHome() const { return m_dir.path() + QStringLiteral("/config"); }
    QString dataHome() const { return m_dir.path() + QStringLiteral("/data"); }

private slots:
    void initTestCase()
    {
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        m_oldData = qgetenv("XDG_DATA_HOME");
        m_oldHome = qgetenv("HOME");
        m_oldDesktop = qgetenv("XDG_CURRENT_DESKTOP");
        // HOME is redirected as well as the XDG folders, so that anything falling back on the home
        // folder stays inside the temporary directory.
        qputenv("HOME", QFile::encodeName(m_dir.path() + QStringLiteral("/home")));
        // xdg-mime then uses the desktop-neutral mimeapps.list.
        qunsetenv("XDG_CURRENT_DESKTOP");
    }
    void cleanupTestCase()
    {
        qputenv("XDG_CONFIG_HOME", m_oldConfig);
        qputenv("XDG_DATA_HOME", m_oldData);
        qputenv("HOME", m_oldHome);
        qputenv("XDG_CURRENT_DESKTOP", m_oldDesktop);
    }
    // Qt Test calls this before each test function and again before each data row, so every row
    // starts without an autostart entry or association. Setting the two variables here, not once
    // in initTestCase(), also undoes the change unwritableFolders() makes to them.
    void init()
    {
        QDir(configHome()).removeRecursively();
        QDir(dataHome()).removeRecursively();
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome()));
    }

    // The paths come from static functions, without an instance, and must follow the environment
    // variables that init() has just set.
    void paths()
    {
        QCOMPARE(XdgShellIntegration::autostartFilePath(), configHome() + QStringLiteral("/autostart/vantor.desktop"));
        QCOMPARE(XdgShellIntegration::mimePackagePath(), dataHome() + QStringLiteral("/mime/packages/vantor-vxf.xml"));
        QCOMPARE(XdgShellIntegration::desktopEntryPath(),
                 dataHome() + QStringLiteral("/applications/vantor-vxf.desktop"));
    }

    void autostartOnOff()
    {
        XdgShellIntegration shell(kLauncher, m_registry);
        const QString entry = XdgShellIntegration::autostartFilePath();
        QVERIFY(!shell.getAutostart());
        // Asking for the state must not create the entry.
        QVERIFY(!QFile::exists(entry));
        QVERIFY(shell.setAutostart(true));
        QCOMPARE(fileBytes(entry), QByteArray("[Desktop Entry]\n"
                                            "Type=Application\n"
                                            "Name=Vantor\n"
                                            "Exec=\"/opt/Vantor Suite/vantor\" -startup\n"
                                            "Terminal=false\n"));
        QCOMPARE(validationErrors(entry), QString());
        QVERIFY(shell.getAutostart());
        QVERIFY(shell.setAutostart(false));
        QVERIFY(!QFile::exists(entry));
        QVERIFY(!shell.getAutostart());
        QVERIFY(shell.setAutostart(false)); // nothing to remove is fine
    }

    // The path is quoted and escaped where it holds characters that could
    // change what the desktop starts.
    void execQuoting_data()
    {
        QTest::addColumn<QString>("launcher");
        QTest::addColumn<QByteArray>("exec");
        // Letters, digits, slash, dot and hyphen need no quotes, so the path is written as it is.
        QTest::addRow("plain") << "/usr/lib/vantor-2.0/vantor" << QByteArray("/usr/lib/vantor-2.0/vantor -startup");
        QTest::addRow("blank") << "/opt/a b/vantor" << QByteArray("\"/opt/a b/vantor\" -startup");
        // Two layers of escaping apply. Inside quotes a dollar sign, double quote or backquote
        // takes a backslash, and the desktop file's string format then doubles that backslash. So
        // $HOME becomes \\$HOME in the file, written with four backslashes in the C++ literal.
        QTest::addRow("dollar, quote, backquote")
            << "/opt/$HOME/va\"n`x`/vantor" << QByteArray("\"/opt/\\\\$HOME/va\\\\\"n\\\\`x\\\\`/vantor\" -startup");
        // A percent sign starts a field code such as %f in an Exec line, so a literal one is
        // doubled. It does not call for quotes by itself.
        QTest::addRow("percent") << "/opt/50%/vantor" << QByteArray("/opt/50%%/vantor -startup");
        QTest::addRow("percent and blank") << "/opt/50 %/vantor" << QByteArray("\"/opt/50 %%/vantor\" -startup");
        // One backslash in the path becomes two through quoting and four through the string
        // format, hence eight in the literal.
        QTest::addRow("backslash") << "/opt/a\\b/vantor" << QByteArray("\"/opt/a\\\\\\\\b/vantor\" -startup");
        // The expected bytes C3 A9 are the UTF-8 form of U+00E9: the character is neither escaped
        // nor converted to another encoding.
        QTest::addRow("semicolon and UTF-8") << "/opt/v;rm -rf ~/\u00E9/vantor"
                                             << QByteArray("\"/opt/v;rm -rf ~/\xC3\xA9/vantor\" -startup");
    }
    void execQuoting()
    {
        QFETCH(QString, launcher);
        QFETCH(QByteArray, exec);
        XdgShellIntegration shell(launcher, m_registry);
        QVERIFY(shell.setAutostart(true));
        const QByteArray file = fileBytes(XdgShellIntegration::autostartFilePath());
        // The leading newline ties the match to the start of a line, and the trailing one rules
        // out extra text after the switch.
        QVERIFY2(file.contains("\nExec=" + exec + "\n"), file.constData());
        QCOMPARE(validationErrors(XdgShellIntegration::autostartFilePath()), QString());
        // Reads the escaped entry back: the launcher must be recognised through both layers of
        // escaping, and the file must stay unchanged, since only an entry without the switch is
        // rewritten.
        QVERIFY(shell.getAutostart());
        QCOMPARE(fileBytes(XdgShellIntegration::autostartFilePath()), file);
    }

    // On when the entry starts this launcher; an entry without " -startup"
    // is written anew.
    void getAutostart_data()
    {
        QTest::addColumn<QByteArray>("existing");
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("rewritten");
        const QByteArray head = "[Desktop Entry]\nType=Application\nName=Vantor\n";
        QTest::addRow("as written") << head + "Exec=\"/opt/Vantor Suite/vantor\" -startup\n" << true << false;
        QTest::addRow("without -startup") << head + "Exec=\"/opt/Vantor Suite/vantor\"\n" << true << true;
        // The path alone decides whether autostart is on. The wrong switch only causes the
        // rewrite.
        QTest::addRow("other switch") << head + "Exec=\"/opt/Vantor Suite/vantor\" -open\n" << true << true;
        // An unquoted path with a blank is still recognised as this launcher, and because the
        // switch is there the file is left as found.
        QTest::addRow("unquoted path") << head + "Exec=/opt/Vantor Suite/vantor -startup\n" << true << false;
        // An entry for a different launcher counts as off and must not be overwritten by a mere
        // query.
        QTest::addRow("another copy") << head + "Exec=\"/home/u/vantor\" -startup\n" << false << false;
        QTest::addRow("hidden") << head + "Exec=\"/opt/Vantor Suite/vantor\" -startup\nHidden=true\n" << false << false;
        // The switch is missing here too, but being disabled comes first: the entry reads as off
        // and is not rewritten, which would lose the user's choice.
        QTest::addRow("disabled by the desktop")
            << head + "Exec=\"/opt/Vantor Suite/vantor\"\nX-GNOME-Autostart-enabled=false\n" << false << false;
        // Only Exec in the [Desktop Entry] group counts. That group has none here, so the matching
        // line under the action is ignored.
        QTest::addRow("Exec of another group")
            << head + "\n[Desktop Action x]\nExec=\"/opt/Vantor Suite/vantor\" -startup\n" << false << false;
    }
    void getAutostart()
    {
        QFETCH(QByteArray, existing);
        QFETCH(bool, on);
        QFETCH(bool, rewritten);
        const QString entry = XdgShellIntegration::autostartFilePath();
        QVERIFY(writeFile(entry, existing));
        XdgShellIntegration shell(kLauncher, m_registry);
        QCOMPARE(shell.getAutostart(), on);
        // Has to follow the getAutostart() call above, because that query is what rewrites the
        // file.
        QCOMPARE(fileBytes(entry), rewritten ? shell.autostartEntry() : existing);
    }

    void associate()
    {
        // A launcher that exists: xdg-mime only offers programs it can find.
        const QString launcher = m_dir.path() + QStringLiteral("/bin/vantor");
        QVERIFY(writeFile(launcher, "#!/bin/sh\n"));
        QVERIFY(QFile::setPermissions(launcher, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        MemoryRegistryStore registry;
        // Two keys with different fates: removeAssociation() must delete Vantorc and leave
        // Software\Vantor, which holds program settings, in place.
        QCOMPARE(registry.writeString("Vantorc", "Old", "x"), RegStatus::Ok);
        QCOMPARE(registry.writeString("Software\\Vantor", "LastVXFFile", "a"), RegStatus::Ok);
        XdgShellIntegration shell(launcher, registry);
        QVERIFY(!shell.isAssociated());
        QVERIFY(shell.associate());
        QVERIFY(shell.isAssociated());

        const QByteArray entry = fileBytes(XdgShellIntegration::desktopEntryPath());
        const QByteArray exec = QFile::encodeName(launcher);
        QVERIFY(entry.startsWith("[Desktop Entry]\n"));
        // The launcher is expected without quotes, which relies on the temporary directory's path
        // holding no character that needs them.
        QVERIFY(entry.contains("\nExec=" + exec + " -open %f\n"));
        QVERIFY(entry.contains("\nMimeType=application/x-vantor-vxf;\n"));
        QVERIFY(entry.contains("\n[Desktop Action edit]\nName=Edit\nExec=" + exec + " -edit %f\n"));
        QCOMPARE(validationErrors(XdgShellIntegration::desktopEntryPath()), QString());
        QVERIFY(fileBytes(XdgShellIntegration::mimePackagePath()).contains("<glob pattern=\"*.vxf\"/>"));

        // What the tools made of it.
        if (haveTool("update-mime-database")) {
            // A globs2 line starts with a weight before the type, so only the part after it is
            // compared.
            QVERIFY(fileBytes(dataHome() + QStringLiteral("/mime/globs2")).contains("application/x-vantor-vxf:*.vxf"));
            // MatchExtension goes by the name alone, so the file need not exist. The upper-case
            // suffix shows that the *.vxf pattern matches regardless of case.
            QCOMPARE(QMimeDatabase().mimeTypeForFile(QStringLiteral("connections.VXF"), QMimeDatabase::MatchExtension).name(),
                     QStringLiteral("application/x-vantor-vxf"));
        }
        if (haveTool("update-desktop-database"))
            QVERIFY(fileBytes(dataHome() + QStringLiteral("/applications/mimeinfo.cache"))
                        .contains("application/x-vantor-vxf=vantor-vxf.desktop;"));
        if (haveTool("xdg-mime")) {
            QVERIFY(fileBytes(configHome() + QStringLiteral("/mimeapps.list"))
                        .contains("application/x-vantor-vxf=vantor-vxf.desktop"));
            // Asks the tool itself as well as reading its file. The child process inherits the
            // redirected environment, so it answers from the test folders and not from the user's
            // own settings.
            QProcess query;
            query.start(QStringLiteral("xdg-mime"),
                        {QStringLiteral("query"), QStringLiteral("default"), XdgShellIntegration::mimeType()});
            QVERIFY(query.waitForFinished());
            QCOMPARE(query.readAllStandardOutput().trimmed(), QByteArray("vantor-vxf.desktop"));
        }

        // Another installation of the suite is not this association.
        QVERIFY(!XdgShellIntegration(QStringLiteral("/usr/bin/vantor"), registry).isAssociated());

        QVERIFY(shell.removeAssociation());
        QVERIFY(!QFile::exists(XdgShellIntegration::desktopEntryPath()));
        QVERIFY(!QFile::exists(XdgShellIntegration::mimePackagePath()));
        QVERIFY(!shell.isAssociated());
        // The removed key must be gone as a whole, not just emptied of its value.
        QCOMPARE(registry.keyExists("Vantorc"), RegStatus::NotFound);
        QCOMPARE(registry.keyExists("Software\\Vantor"), RegStatus::Ok);
        if (haveTool("update-mime-database"))
            QVERIFY(!fileBytes(dataHome() + QStringLiteral("/mime/globs2")).contains("vantor"));
    }

    // "Is associated" means everything is as Associate left it.
    void changedAssociation_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addRow("desktop entry edited") << "entry";
        QTest::addRow("mime package removed") << "package";
        QTest::addRow("another default application") << "default";
    }
    void changedAssociation()
    {
        QFETCH(QString, change);
        XdgShellIntegration shell(kLauncher, m_registry);
        QVERIFY(shell.associate());
        QVERIFY(shell.isAssociated());
        if (change == QLatin1String("entry")) {
            // Makes the Edit action open instead. Both switches have the same length, so the
            // change shows only when the contents are compared, not the file's size or existence.
            QVERIFY(writeFile(XdgShellIntegration::desktopEntryPath(),
                             fileBytes(XdgShellIntegration::desktopEntryPath()).replace("-edit", "-open")));
        } else if (change == QLatin1String("package")) {
            QVERIFY(QFile::remove(XdgShellIntegration::mimePackagePath()));
        } else {
            // Associating again puts the default back only through xdg-mime.
            if (!haveTool("xdg-mime"))
                QSKIP("xdg-mime is not installed");
            // This application is still listed, both as an added association and second among the
            // defaults, but the first name in the default list wins, and that is other.desktop. A
            // plain search for vantor-vxf.desktop would wrongly report the association as intact.
            QVERIFY(writeFile(configHome() + QStringLiteral("/mimeapps.list"),
                             "[Added Associations]\napplication/x-vantor-vxf=vantor-vxf.desktop;\n\n"
                             "[Default Applications]\ntext/plain=editor.desktop\n"
                             "application/x-vantor-vxf=other.desktop;vantor-vxf.desktop;\n"));
        }
        QVERIFY(!shell.isAssociated());
        // Associating again must repair each kind of damage without a removal first.
        QVERIFY(shell.associate());
        QVERIFY(shell.isAssociated());
    }

    // Without xdg-mime and the database tools the files alone are the
    // association, and nothing fails.
    void withoutTools()
    {
        QTemporaryDir noTools;
        // The third argument is the list of folders searched for the tools. An empty folder hides
        // them even on a machine where they are installed.
        XdgShellIntegration shell(kLauncher, m_registry, {noTools.path()});
        QVERIFY(shell.associate());
        QVERIFY(QFile::exists(XdgShellIntegration::desktopEntryPath()));
        QVERIFY(QFile::exists(XdgShellIntegration::mimePackagePath()));
        // These two files are written by the tools, so their absence shows that none was run.
        QVERIFY(!QFile::exists(configHome() + QStringLiteral("/mimeapps.list")));
        QVERIFY(!QFile::exists(dataHome() + QStringLiteral("/mime/globs2")));
        QVERIFY(shell.isAssociated());
        QVERIFY(shell.removeAssociation());
        QVERIFY(!shell.isAssociated());
    }

    void unwritableFolders()
    {
        // A plain file stands where the folders should be, so nothing can be created below it.
        // Unlike withdrawn write permission, this also holds when the tests run as root.
        const QString file = m_dir.path() + QStringLiteral("/plain-file");
        QVERIFY(writeFile(file, "x"));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(file));
        qputenv("XDG_DATA_HOME", QFile::encodeName(file));
        XdgShellIntegration shell(kLauncher, m_registry);
        QVERIFY(!shell.setAutostart(true));
        QVERIFY(!shell.getAutostart());
        QVERIFY(!shell.associate());
        QVERIFY(!shell.isAssociated());
        // The failed attempts must not have replaced or changed the file in the way.
        QCOMPARE(fileBytes(file), QByteArray("x"));
    }
};

// Runs with a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestShellIntegration)
#include "tst_shellintegration.moc"
