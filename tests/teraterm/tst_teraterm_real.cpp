// SPDX-License-Identifier: GPL-3.0-or-later
// What a real Tera Term for Windows makes of what the suite hands it, under
// Wine on a private X display, against a small Telnet-style login server on
// loopback: a script of the wizard with quotes of both kinds, blanks, "%" and
// a backslash in its answers logs in with exactly the typed text, and the log
// of a node named "Box.1" is the file its $logfilename$ names.
//
// Optional: VANTOR_TERATERM names a folder holding ttermpro.exe, ttpmacro.exe
// and ttpcmn.dll; without it, or without Wine, every case skips and says why.
#include "core/MacroAssembly.h"
#include "core/TeraTermConfig.h"
#include "core/WizardScript.h"
#include "platform/linux/SystemProgramLauncher.h"
#include "tests/support/FileBytes.h"
#include "tests/support/PrivateXServer.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace vantor;

namespace {

// Asks for a user name and a password, answers with a prompt, and keeps the
// two lines it got. Telnet negotiation (IAC sequences) and the NUL Tera Term
// sends after CR are dropped.
class LoginServer : public QObject
{
public:
    LoginServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            m_socket = m_server.nextPendingConnection();
            QObject::connect(m_socket, &QTcpSocket::readyRead, this, [this] { read(); });
            m_socket->write("login: ");
        });
    }
    quint16 port() const { return m_server.serverPort(); }
    QList<QByteArray> lines;

private:
    void read()
    {
        const QByteArray data = m_socket->readAll();
        for (qsizetype i = 0; i < data.size(); ++i) {
            const auto c = static_cast<unsigned char>(data[i]);
            if (c == 0xFF && i + 1 < data.size()) {
                const auto command = static_cast<unsigned char>(data[i + 1]);
                if (command >= 0xFB && command <= 0xFE) {
                    i += 2;
                } else if (command == 0xFA) {
                    const qsizetype end = data.indexOf("\xFF\xF0", i);
                    i = end < 0 ? data.size() : end + 1;
                } else {
                    ++i;
                }
                continue;
            }
            if (c == 0)
                continue;
            if (c == '\r' || c == '\n') {
                if (!m_line.isEmpty())
                    lineDone();
                continue;
            }
            m_line += char(c);
        }
    }
    void lineDone()
    {
        lines << m_line;
        m_line.clear();
        m_socket->write(lines.size() == 1 ? "\r\nPassword: " : "\r\nwelcome\r\n$ ");
    }

    QTcpServer m_server;
    QTcpSocket *m_socket = nullptr;
    QByteArray m_line;
};

// Tera Term in a Wine prefix of its own; ended with the prefix.
class TeraTerm
{
public:
    bool setUp(QString *why)
    {
        const QString source = qEnvironmentVariable("VANTOR_TERATERM");
        if (source.isEmpty()) {
            *why = QStringLiteral("VANTOR_TERATERM is not set");
            return false;
        }
        if (QStandardPaths::findExecutable(QStringLiteral("wine")).isEmpty()) {
            *why = QStringLiteral("Wine is not installed");
            return false;
        }
        folder = m_dir.filePath(QStringLiteral("teraterm/"));
        QDir().mkpath(folder);
        for (const char *file : {"ttermpro.exe", "ttpmacro.exe", "ttpcmn.dll"}) {
            if (!QFile::copy(source + u'/' + QLatin1String(file), folder + QLatin1String(file))) {
                *why = source + QStringLiteral(" holds no ") + QLatin1String(file);
                return false;
            }
        }
        QFile::copy(QStringLiteral(VANTOR_TEST_DATA "/teraterm/teraterm.ini"), folder + "teraterm.ini");
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(QStringLiteral("WINEPREFIX"), m_dir.filePath(QStringLiteral("prefix")));
        m_env.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
        m_env.insert(QStringLiteral("WINEDLLOVERRIDES"), QStringLiteral("mscoree,mshtml="));
        QProcess boot;
        boot.setProcessEnvironment(m_env);
        boot.start(QStringLiteral("wineboot"), {QStringLiteral("-i")});
        if (!boot.waitForFinished(120000) || boot.exitCode() != 0) {
            *why = QStringLiteral("wineboot failed");
            return false;
        }
        return true;
    }
    ~TeraTerm()
    {
        if (m_process.state() != QProcess::NotRunning)
            m_process.kill();
        m_process.waitForFinished(5000);
        QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"),
                                                 QStringLiteral("WINEPREFIX='%1' wineserver -k")
                                                     .arg(m_env.value(QStringLiteral("WINEPREFIX")))});
    }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Starts ttermpro.exe with these parameters, as the suite's launcher does.
    bool start(const std::string &parameters)
    {
        const QStringList command = SystemProgramLauncher().commandFor(folder + QStringLiteral("ttermpro.exe"),
                                                                         QString::fromStdString(parameters));
        if (command.isEmpty())
            return false;
        m_process.setProcessEnvironment(m_env);
        m_process.start(command.first(), command.mid(1));
        return m_process.waitForStarted();
    }
    QString folder;

private:
    QTemporaryDir m_dir;
    QProcessEnvironment m_env;
    QProcess m_process;
};

std::string bytesOf(const QString &path) { return QFile::encodeName(path).toStdString(); }

} // namespace

class TestTeraTermReal : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_teraTerm = std::make_unique<TeraTerm>();
        QString why;
        if (!m_teraTerm->setUp(&why))
            QSKIP(qPrintable(QStringLiteral("no real Tera Term: ") + why));
    }
    void cleanup() { m_teraTerm.reset(); }
    void wizardScriptLogsInWithTheTypedText();
    void logOfADottedNameIsTheNamedFile();

private:
    std::unique_ptr<TeraTerm> m_teraTerm;
};

void TestTeraTermReal::wizardScriptLogsInWithTheTypedText()
{
    TeraTerm &tt = *m_teraTerm;
    LoginServer server;
    WizardAnswers a;
    a.connectionType = ConnectionType::Telnet;
    a.hostName = "127.0.0.1";
    a.port = std::to_string(server.port());
    a.userNameMethod = UserNameMethod::Hardcoded;
    a.userName = "u s'r\"x";
    a.passwordMethod = PasswordMethod::Hardcoded;
    a.password = "ab'c\"d %s\\ 100%";
    a.userNamePrompt = "ogin:";
    a.passwordPrompt = "assword:";
    a.connectionName = "Lab";
    const std::string script = wizardScript(a, {{2026, 12, 14, 10, 41, 33, 1}, "10:41"});
    const QString macro = tt.path(QStringLiteral("wizard.ttl"));
    QVERIFY(writeFile(macro, QByteArray::fromStdString(script)));
    QVERIFY(tt.start(teraTermParameters(bytesOf(tt.folder + "teraterm.ini"), bytesOf(macro))));
    // A script Tera Term refused would stop at its "MACRO: Error" window
    // and never send the password.
    QTRY_VERIFY_WITH_TIMEOUT(server.lines.size() >= 2, 60000);
    QCOMPARE(server.lines.at(0), QByteArray::fromStdString(a.userName));
    QCOMPARE(server.lines.at(1), QByteArray::fromStdString(a.password));
}

void TestTeraTermReal::logOfADottedNameIsTheNamedFile()
{
    TeraTerm &tt = *m_teraTerm;
    LoginServer server;
    const QString logs = tt.path(QStringLiteral("data/Vantor/Logs/"));
    QVERIFY(QDir().mkpath(logs));
    NodeRecord node;
    node.level = 1;
    node.name = "Box.1";
    node.flags = flagBit(NodeFlag::LogSession);
    node.macro = "connect '127.0.0.1:" + std::to_string(server.port()) + " /nossh /T=1'\r\n"
                 "wait 'ogin:'\r\nsendln '$logfilename$'\r\nwait 'assword:'\r\nsendln 'x'\r\nwait '$ '\r\n"
                 "pause 1\r\nclosett\r\nend";
    const NodeList data{node};
    MacroEnvironment env;
    env.separator = '/';
    env.logsFolder = bytesOf(logs);
    env.teraTermPath = bytesOf(tt.folder + "ttermpro.exe");
    env.now = {2026, 12, 14, 10, 41, 33};
    const MacroRun run = buildRunMacro(FlatLineage(data, 0), true, {}, env, RunnerProgram::TrayLauncher);
    QVERIFY(run.logRequest);
    const QString macro = tt.path(QStringLiteral("box.ttl"));
    QVERIFY(writeFile(macro, QByteArray::fromStdString(run.text)));
    QVERIFY(tt.start(teraTermParameters(bytesOf(tt.folder + "teraterm.ini"), bytesOf(macro), run.logFile)));
    QTRY_VERIFY_WITH_TIMEOUT(server.lines.size() >= 2, 60000);
    // The name the macro's variable gave, and the file Tera Term wrote.
    QCOMPARE(server.lines.at(0), QByteArrayLiteral("Box%2E1_20261214104133.log"));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(logs + QString::fromLatin1(server.lines.at(0))).isFile(), 20000);
    QCOMPARE(QDir(logs).entryList(QDir::Files), QStringList{QString::fromLatin1(server.lines.at(0))});
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet("VANTOR_TERATERM"))
        vantor::reexecUnderXvfb(argc, argv);
    QCoreApplication app(argc, argv);
    TestTeraTermReal test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_teraterm_real.moc"
