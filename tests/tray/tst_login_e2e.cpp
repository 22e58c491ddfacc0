// SPDX-License-Identifier: GPL-3.0-or-later
// Logins from the login store in a real run: a login stored with "vxf login
// set" into GNOME Keyring (unlocked on a private session bus), a node whose
// macro uses both markers, run by the real tray launcher into the Tera Term
// stand-in. Only the macro Tera Term reads holds the secrets; the tree file,
// "vxf macro", the command lines and the profile after the run do not. A
// launcher on a bus without any store stops the run with a message naming
// the login and writes nothing.
#include "tests/support/PrivateKeyring.h"
#include "tests/support/PrivateSessionBus.h"
#include "tests/support/TrayProcess.h"
#include "tests/support/TreeFileBuilder.h"

#include <QDBusConnection>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace vantor;
using namespace vantor::testsupport;

namespace {

constexpr char kUser[] = "bob-the-operator";
constexpr char kPassword[] = "Pa55-w0rd-xyzzy";

struct Finished {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Finished runToEnd(const QString &program, const QStringList &arguments, const QByteArray &input = {})
{
    QProcess p;
    p.start(program, arguments);
    Finished f;
    if (!p.waitForStarted(30000))
        return f;
    p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return f;
    }
    f.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    f.out = p.readAllStandardOutput();
    f.err = p.readAllStandardError();
    return f;
}

// Every file below folder that holds bytes.
QStringList filesHolding(const QString &folder, const QByteArray &bytes)
{
    QStringList hits;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains(bytes))
            hits << f.fileName();
    }
    return hits;
}

QStringList filesIn(const QString &folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        names << it.next();
    return names;
}

using Launcher = ResidentLauncher;

// A session bus of its own with nothing that could start a secret store.
class BareSessionBus
{
public:
    ~BareSessionBus()
    {
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.kill();
            m_daemon.waitForFinished(5000);
        }
    }
    bool start(const QString &folder)
    {
        const QString config = folder + QStringLiteral("/bus.conf");
        QFile f(config);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                "<busconfig><type>session</type><listen>unix:dir="
                + QFile::encodeName(folder)
                + "</listen><auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\" "
                  "eavesdrop=\"true\"/><allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
        f.close();
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                        QStringLiteral("--print-address=1")});
        if (!m_daemon.waitForStarted(10000))
            return false;
        while (!m_daemon.canReadLine()) {
            if (!m_daemon.waitForReadyRead(10000))
                return false;
        }
        m_address = QString::fromLocal8Bit(m_daemon.readLine().trimmed());
        return !m_address.isEmpty();
    }
    QString address() const { return m_address; }

private:
    QProcess m_daemon;
    QString m_address;
};

QString macroOf(const QJsonObject &run)
{
    return run.value(QStringLiteral("macro")).toObject().value(QStringLiteral("text")).toString();
}

} // namespace

class TestLoginE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(m_dir.isValid(), "temporary folder");
        // The keyring first: it keeps its files outside the profile.
        QVERIFY2(m_keyring.start(), qPrintable(m_keyring.error()));
        m_vantor = prepareTrayProfile(m_profile, QStringLiteral(VANTOR_TRAY), QStringLiteral(VANTOR_STANDIN),
                                      QStringLiteral("ttermpro.exe"), QStringLiteral("teraterm.ini"), runsFile());
        QVERIFY(!m_vantor.isEmpty());
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "needs a session bus");
        QVERIFY(setSuiteSetting("Path2TeraTerm", m_profile.filePath(QStringLiteral("tt/ttermpro.exe"))));
        QVERIFY(setSuiteSetting("ShowWelcomeBalloon", QStringLiteral("no")));

        // The tree lies outside the profile, with the other test files.
        m_tree = m_dir.filePath(QStringLiteral("Lab.vxf"));
        QVERIFY(writeFile(m_tree, treeFileBytes({{1, "Lab", "connect 'jump'"},
                                                 {2, "web01", "sendln '$user:lab net$'\r\nsendln '$password:lab net$'"},
                                                 {2, "gone", "sendln '$password:gone$'"}})));
        QVERIFY(setSuiteSetting("LastVXFFile", m_tree));
    }

    void secretsReachOnlyTheMacroTeraTermReads()
    {
        const Finished set = runToEnd(QStringLiteral(VANTOR_VXF), {QStringLiteral("login"), QStringLiteral("set"),
                                                                   QStringLiteral("lab net")},
                                      QByteArray(kUser) + '\n' + kPassword + '\n');
        QCOMPARE(set.exitCode, 0);

        Launcher launcher(m_vantor);
        launcher.start({QStringLiteral("-run"), QStringLiteral("\\Lab\\web01")});
        QTRY_COMPARE_WITH_TIMEOUT(recordedRuns(runsFile()).size(), 1, 30000);
        const QJsonObject run = recordedRuns(runsFile()).first();
        const QString macro = macroOf(run);
        QVERIFY2(macro.contains(QStringLiteral("connect 'jump'\r\nsendln '") + QLatin1String(kUser)
                                + QStringLiteral("'\r\nsendln '") + QLatin1String(kPassword) + QStringLiteral("'")),
                 qPrintable(macro));

        // Tera Term's command line names the files only.
        const QString argv = run.value(QStringLiteral("argv")).toVariant().toStringList().join(u' ');
        QVERIFY(!argv.contains(QLatin1String(kPassword)) && !argv.contains(QLatin1String(kUser)));
        QVERIFY(!launcher.process().arguments().join(u' ').contains(QLatin1String(kPassword)));

        // The macro holding them is gone once Tera Term has read it; nothing
        // in the profile (settings, data folder, home) holds a secret.
        QTRY_VERIFY_WITH_TIMEOUT(filesHolding(m_profile.path(), kPassword).isEmpty(), 10000);
        QVERIFY2(filesHolding(m_profile.path(), kUser).isEmpty(), qPrintable(filesHolding(m_profile.path(), kUser).join(u' ')));
        QVERIFY(filesHolding(m_tree, kPassword).isEmpty());
        QVERIFY(!launcher.trace().contains(QLatin1String(kPassword)));

        // vxf shows the markers as written.
        const Finished shown = runToEnd(QStringLiteral(VANTOR_VXF), {QStringLiteral("macro"), m_tree,
                                                                     QStringLiteral("\\Lab\\web01"), QStringLiteral("--branch")});
        QCOMPARE(shown.exitCode, 0);
        QVERIFY2(shown.out.contains("sendln '$password:lab net$'") && shown.out.contains("sendln '$user:lab net$'"),
                 shown.out);
        QVERIFY(!shown.out.contains(kPassword) && !shown.out.contains(kUser));

        // An unknown login stops the run with a message naming it.
        const Finished again = runToEnd(m_vantor, {QStringLiteral("-run"), QStringLiteral("\\Lab\\gone")});
        QCOMPARE(again.exitCode, 0);
        QTRY_VERIFY2_WITH_TIMEOUT(
            launcher.hasLine(QStringLiteral("box shown: The login \"gone\" is not in the login store.")),
            qPrintable(launcher.trace()), 30000);
        QCOMPARE(recordedRuns(runsFile()).size(), 1);
        QCOMPARE(filesIn(m_profile.filePath(QStringLiteral("data"))).filter(QStringLiteral("~macro")), QStringList());
        launcher.stop();
    }

    // A desktop without any store: the run stops with the message naming the
    // login, and nothing is written for it.
    void withoutAStore()
    {
        QTemporaryDir busFolder;
        BareSessionBus bare;
        QVERIFY(bare.start(busFolder.path()));
        QVERIFY(writeFile(m_tree, treeFileBytes({{1, "Lab", "sendln '$user:lab net$'"}})));
        const qsizetype before = recordedRuns(runsFile()).size();

        Launcher launcher(m_vantor);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bare.address());
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("vantor.*.debug=true"));
        launcher.process().setProcessEnvironment(env);
        launcher.process().setArguments({QStringLiteral("-run"), QStringLiteral("\\Lab")});
        QObject::connect(&launcher.process(), &QProcess::readyReadStandardError, [&] {
            m_bareTrace += QString::fromLocal8Bit(launcher.process().readAllStandardError());
        });
        launcher.process().start();
        // The store's own words vary with the desktop; the login is named.
        const QRegularExpression message(QStringLiteral("vantor: box shown: [^\n]*login store[^\n]*\"lab net\""));
        QTRY_VERIFY2_WITH_TIMEOUT(m_bareTrace.contains(message), qPrintable(m_bareTrace), 20000);
        QTest::qWait(500);
        QCOMPARE(recordedRuns(runsFile()).size(), before);
        QCOMPARE(filesIn(m_profile.filePath(QStringLiteral("data"))).filter(QStringLiteral("~macro")), QStringList());
        launcher.stop();
    }

private:
    QString runsFile() const { return m_dir.filePath(QStringLiteral("runs.jsonl")); }

    QTemporaryDir m_dir;
    QTemporaryDir m_profile;
    vantor::test::PrivateKeyring m_keyring;
    QString m_vantor;
    QString m_tree;
    QString m_bareTrace;
};

VANTOR_TEST_MAIN_ON_PRIVATE_BUS(TestLoginE2E, QCoreApplication)

#include "tst_login_e2e.moc"
