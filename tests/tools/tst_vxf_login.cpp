// SPDX-License-Identifier: GPL-3.0-or-later
// vxf login against a real secret store: GNOME Keyring, unlocked on a
// private session bus. What is stored lies in the store alone; a missing
// store gives a message naming the login.
#include "tests/support/PrivateKeyring.h"
#include "tests/support/PrivateSessionBus.h"

#include <QDirIterator>
#include <QtTest>

using namespace vantor::test;

namespace {

// exitCode stays -1 when the program does not start, times out or crashes, which matches none of
// the codes the tests expect.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

} // namespace

// The tests share one configuration directory and one keyring, and Qt Test runs the slots in the
// order they are declared. Entries are written through vxf but read back with secret-tool, so a
// check of the store does not rest on vxf's own reading. The login "lab net" is still stored when
// the later tests run.
class TestVxfLogin : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    PrivateKeyring m_keyring;

    Run run(const QString &program, const QStringList &args, const QByteArray &input = {},
            const QProcessEnvironment &extra = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        // Applied last, so a caller can replace an inherited variable; noStore swaps the session
        // bus address this way.
        for (const QString &key : extra.keys())
            env.insert(key, extra.value(key));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(program, args);
        Run r;
        if (!p.waitForStarted(30000))
            return r;
        p.write(input);
        // With empty input the program sees the end of its input at once instead of waiting for
        // more.
        p.closeWriteChannel();
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
            return r;
        r.exitCode = p.exitCode();
        r.out = p.readAllStandardOutput();
        r.err = p.readAllStandardError();
        return r;
    }
    Run vxf(const QStringList &args, const QByteArray &input = {}) { return run(QStringLiteral(VANTOR_VXF), args, input); }

    // The entry as the store holds it (secret-tool prints the secret, which
    // QtKeychain keeps in base64).
    QByteArray stored(const QString &name)
    {
        // The entry is found by two attributes: for "lab net" they are server=Vantor and
        // user=login:lab net. No output decodes to an empty array, which is how a deleted login
        // shows.
        return QByteArray::fromBase64(run(QStringLiteral("secret-tool"),
                   {QStringLiteral("lookup"), QStringLiteral("server"), QStringLiteral("Vantor"), QStringLiteral("user"),
                    QStringLiteral("login:") + name})
                                          .out.trimmed());
    }

    // Every file below folder that holds bytes.
    QStringList filesHolding(const QString &folder, const QByteArray &bytes)
    {
        QStringList hits;
        // Hidden is needed to see files whose names start with a dot, which the iterator skips by
        // default.
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly) && f.readAll().contains(bytes))
                hits << f.fileName();
        }
        return hits;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // A failure here makes Qt Test skip the remaining tests, which need the keyring.
        QVERIFY2(m_keyring.start(), qPrintable(m_keyring.error()));
    }

    void setListReplaceDelete()
    {
        // The input is the user name on the first line and the password on the second. The
        // password holds both kinds of quote to test the escaping.
        Run r = vxf({QStringLiteral("login"), QStringLiteral("set"), QStringLiteral("lab net")},
                    "bob\ns3cret'\"pw\n");
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QByteArray("Stored the login \"lab net\".\n"));
        QCOMPARE(vxf({QStringLiteral("login"), QStringLiteral("set"), QStringLiteral("office")}, "ann\nx\n").exitCode, 0);
        QCOMPARE(vxf({QStringLiteral("login"), QStringLiteral("list")}).out, QByteArray("lab net\noffice\n"));

        // In the store, and nowhere in the settings.
        const QByteArray entry = stored(QStringLiteral("lab net"));
        // The decoded entry is JSON text, so the double quote in the password appears with a
        // backslash before it while the single quote stays as it is.
        QVERIFY2(entry.contains("s3cret'\\\"pw") && entry.contains("\"user\":\"bob\""), entry);
        // Searches for the part of the password before the quotes, so a copy is found whether or
        // not its quotes were escaped.
        QVERIFY(filesHolding(m_dir.path(), "s3cret").isEmpty());

        // Set again: replaced, listed once.
        QCOMPARE(vxf({QStringLiteral("login"), QStringLiteral("set"), QStringLiteral("lab net"),
                      QStringLiteral("--key-file"), QStringLiteral("/home/bob/.ssh/id_ed25519")},
                     "bob2\nnew\n")
                     .exitCode,
                 0);
        // The new password and the key file path must both be in the entry read back under the
        // same name.
        QVERIFY(stored(QStringLiteral("lab net")).contains("\"password\":\"new\""));
        QVERIFY(stored(QStringLiteral("lab net")).contains("\"keyFile\":\"/home/bob/.ssh/id_ed25519\""));
        QCOMPARE(vxf({QStringLiteral("login"), QStringLiteral("list")}).out, QByteArray("lab net\noffice\n"));

        r = vxf({QStringLiteral("login"), QStringLiteral("delete"), QStringLiteral("office")});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(vxf({QStringLiteral("login"), QStringLiteral("list")}).out, QByteArray("lab net\n"));
        // Asks the store itself, since a name gone from the list does not prove that the secret is
        // gone.
        QVERIFY(stored(QStringLiteral("office")).isEmpty());
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("message");
        // The message column is only a part of the expected error text. The $ makes this name
        // invalid although both input lines are present.
        QTest::addRow("bad name") << QStringList{"login", "set", "a$b"} << QByteArray("u\np\n") << 2
                                  << QByteArray("is no login name");
        // The input ends after the user name, with no second line to take as the password.
        QTest::addRow("no password line") << QStringList{"login", "set", "x"} << QByteArray("u") << 2
                                          << QByteArray("from standard input");
        QTest::addRow("unknown subcommand") << QStringList{"login", "show", "x"} << QByteArray() << 2
                                            << QByteArray("usage: vxf login");
    }
    void refusals()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, message);
        QFETCH(int, exitCode);
        const Run r = vxf(args, input);
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY2(r.err.contains(message), r.err);
    }

    // No store to be had: a message naming the login, nothing written.
    void noStore()
    {
        QProcessEnvironment env;
        // No socket exists at this path, so connecting to the session bus fails. Only this
        // variable is overridden; run inherits the rest.
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/bus"));
        const Run r = run(QStringLiteral(VANTOR_VXF), {QStringLiteral("login"), QStringLiteral("set"), QStringLiteral("nowhere")},
                          "u\np\n", env);
        // Exit code 1 tells a failed store apart from the refusals above, which give 2.
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("\"nowhere\""), r.err);
        // This list runs with the normal bus address again, so it would show the name if the
        // failed attempt had left it behind.
        QVERIFY(!vxf({QStringLiteral("login"), QStringLiteral("list")}).out.contains("nowhere"));
    }
};

// Written out instead of using a QTEST macro so that the bus call comes before the application
// object and the test, whose keyring member is built with it.
int main(int argc, char **argv)
{
    ReexecOnPrivateSessionBus(argc, argv);
    QCoreApplication app(argc, argv);
    TestVxfLogin test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_vxf_login.moc"
