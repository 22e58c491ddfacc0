// SPDX-License-Identifier: GPL-3.0-or-later
// The real tray launcher and the real vantorc together, on a private session
// bus and a virtual display (Xvfb with trayer as the tray), in a throw-away
// profile. The tray menu is opened with a right click on the icon and its
// "Configure ..." clicked, as a user would: the first time it
// starts vantorc on the current tree, the second time it only brings the
// running copy to the front. Save in vantorc makes the tray launcher reload.
#include "tests/support/PrivateSessionBus.h"

#include "platform/linux/LinuxProcessFinder.h"
#include "platform/linux/LinuxSystemInfo.h"
#include "platform/registry/FileRegistryStore.h"
#include "platform/registry/RegistrySettingsKey.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TreeFileBuilder.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace vantor;
using vantor::testsupport::treeFileBytes;

namespace {

// A running program whose output is collected as it comes. Programs it
// starts detached write into the same channels.
class Program
{
public:
    ~Program() { stop(); }
    void start(const QString &program, const QStringList &arguments, const QProcessEnvironment &env)
    {
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput,
                         [this] { m_output += QString::fromLocal8Bit(m_process.readAllStandardOutput()); });
        m_process.start(program, arguments);
    }
    void stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000)) {
                m_process.kill();
                m_process.waitForFinished(5000);
            }
        }
    }
    int count(const QString &line) const { return m_output.count(line + u'\n'); }
    const QString &output() const { return m_output; }
    QProcess &process() { return m_process; }

private:
    QProcess m_process;
    QString m_output;
};

// The suite's messages seen on the bus, with the process id of each sender.
class MessageWatch : public QObject
{
    Q_OBJECT
public:
    MessageWatch()
    {
        QDBusConnection::sessionBus().connect(QString(), QStringLiteral("/org/vantor/Suite"),
                                              QStringLiteral("org.vantor.Suite"), QStringLiteral("Message"), this,
                                              SLOT(onMessage(QDBusMessage)));
    }
    // Process ids of the senders of `name`; 0 where the sender had gone.
    QList<qint64> senders(const QString &name) const { return m_senders.value(name); }

private slots:
    void onMessage(const QDBusMessage &message)
    {
        const QString name = message.arguments().value(0).toString();
        const QDBusReply<uint> pid = QDBusConnection::sessionBus().interface()->servicePid(message.service());
        m_senders[name].append(pid.isValid() ? qint64(pid.value()) : 0);
    }

private:
    QHash<QString, QList<qint64>> m_senders;
};

QString xdotool(const QProcessEnvironment &env, const QStringList &arguments)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("xdotool"), arguments);
    p.waitForFinished(20000);
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

} // namespace

class TestConfiguratorTrayE2e : public QObject
{
    Q_OBJECT

private slots:
    void configureTwiceThenSave()
    {
        for (const char *tool : {"Xvfb", "trayer", "xdotool"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("needs %1").arg(QLatin1String(tool))));
        }
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString programs = dir.filePath(QStringLiteral("programs"));
        QVERIFY(QDir().mkpath(programs));
        QVERIFY(QFile::copy(QStringLiteral(VANTOR_TRAY), programs + QStringLiteral("/vantor")));
        QVERIFY(QFile::copy(QStringLiteral(VANTOR_CONFIGURATOR), programs + QStringLiteral("/vantorc")));
        // The macro editor's keyword and completion files lie beside it.
        for (const char *data : {"KeyFile.ini", "SynComp.pro"})
            QVERIFY(QFile::copy(QStringLiteral(VANTOR_SOURCE_DATA "/") + QLatin1String(data),
                                programs + QLatin1Char('/') + QLatin1String(data)));
        for (const char *sibling : {"vantori", "vantorv"})
            QVERIFY(writeFile(programs + QLatin1Char('/') + QLatin1String(sibling), "#!/bin/sh\n", kExecutableFile));

        const QString runtime = dir.filePath(QStringLiteral("run"));
        QVERIFY(QDir().mkpath(runtime));
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString config = dir.filePath(QStringLiteral("config"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("vantor.*.debug=true"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));

        // A virtual display on a free number, with a tray.
        Program xvfb;
        xvfb.start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                    QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")},
                   env);
        // Xvfb writes the number it took on a line of its own; the numbers
        // other servers hold are reported (on the same merged channel) before.
        const auto displayNumber = [&xvfb] {
            static const QRegularExpression number(QStringLiteral("^(\\d+)$"), QRegularExpression::MultilineOption);
            return number.match(xvfb.output()).captured(1);
        };
        QTRY_VERIFY_WITH_TIMEOUT(!displayNumber().isEmpty(), 20000);
        const QString display = u':' + displayNumber();
        env.insert(QStringLiteral("DISPLAY"), display);
        Program trayer;
        trayer.start(QStringLiteral("trayer"),
                     {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"), QStringLiteral("right"),
                      QStringLiteral("--widthtype"), QStringLiteral("request"), QStringLiteral("--height"),
                      QStringLiteral("28")},
                     env);

        // The current tree, and the settings the tray launcher starts with.
        const QString tree = dir.filePath(QStringLiteral("lab.vxf"));
        const QByteArray original = treeFileBytes({{1, "web01", "connect 'web01'"}, {1, "db01", "connect 'db01'"}});
        QVERIFY(writeFile(tree, original));
        {
            FileRegistryStore registry(config + QStringLiteral("/vantor/HKCU.reg"));
            RegistrySettingsKey settings(registry);
            QVERIFY(settings.writeString("LastVXFFile", tree.toStdString()));
            QVERIFY(settings.writeString("ShowWelcomeBalloon", "no"));
            QVERIFY(settings.writeDword("SelectedNodeIndex", 1));
        }
        const QString loaded = QStringLiteral("vantor: loaded %1 nodes from \"") + tree + u'"';

        MessageWatch watch;
        Program tray;
        tray.start(programs + QStringLiteral("/vantor"), {}, env);
        QTRY_VERIFY2_WITH_TIMEOUT(tray.count(QStringLiteral("vantor: tray icon shown")) == 1, qPrintable(tray.output()),
                                  30000);
        QCOMPARE(tray.count(loaded.arg(2)), 1);
        QTest::qWait(1000); // the tray embeds the icon

        // The icon sits at the right end of the panel.
        const QString panel = xdotool(env, {QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("^panel$")})
                                  .section(u'\n', 0, 0);
        QVERIFY2(!panel.isEmpty(), "trayer's panel");
        const QString geometry = xdotool(env, {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), panel});
        const auto value = [&geometry](const char *key) {
            const QRegularExpression re(QLatin1String(key) + QStringLiteral("=(\\d+)"));
            return re.match(geometry).captured(1).toInt();
        };
        const int iconX = value("X") + value("WIDTH") - value("HEIGHT") / 2;
        const int iconY = value("Y") + value("HEIGHT") / 2;
        QVERIFY2(value("WIDTH") > 0, qPrintable(geometry));
        // Right click on the icon, then a click on "Configure ...".
        // The click is repeated until the menu shows: the tray may still be
        // embedding the icon. "Configure ..." is the third item from the
        // top, under "Find connection ...", a separator and "Exit": it is
        // chosen with the keys, which skip the separator.
        const auto visibleWindows = [&env] {
            return xdotool(env, {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--class"),
                                 QStringLiteral("vantor")})
                .split(u'\n', Qt::SkipEmptyParts);
        };
        const auto chooseConfigure = [&] {
            const QStringList before = visibleWindows();
            QString menu;
            for (int attempt = 0; attempt < 5 && menu.isEmpty(); ++attempt) {
                xdotool(env, {QStringLiteral("mousemove"), QString::number(iconX), QString::number(iconY),
                              QStringLiteral("click"), QStringLiteral("3")});
                QElapsedTimer waited;
                waited.start();
                while (menu.isEmpty() && waited.elapsed() < 3000) {
                    // A new window of the menu's size (not a tooltip, not the icon).
                    for (const QString &w : visibleWindows()) {
                        const QString g = xdotool(env, {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), w});
                        const int height = QRegularExpression(QStringLiteral("HEIGHT=(\\d+)")).match(g).captured(1).toInt();
                        if (!before.contains(w) && height >= 100)
                            menu = w;
                    }
                    QTest::qWait(100);
                }
            }
            if (menu.isEmpty())
                return false;
            QTest::qWait(300);
            xdotool(env, {QStringLiteral("key"), QStringLiteral("--window"), menu, QStringLiteral("Down"),
                          QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
            return true;
        };

        // The first time it starts vantorc on the current tree.
        QVERIFY2(chooseConfigure(), qPrintable(tray.output()));
        QTRY_VERIFY2_WITH_TIMEOUT(tray.count(QStringLiteral("vantorc: shown \"Vantor Configuration - [lab.vxf]\"")) == 1,
                                  qPrintable(tray.output()), 30000);
        QCOMPARE(tray.count(QStringLiteral("vantorc: loaded 2 nodes from \"") + tree + u'"'), 1);
        QVERIFY(watch.senders(LinuxSystemInfo().userName() + QStringLiteral("VantorConfigMessage")).isEmpty());

        // The second time the running copy comes to the front: the tray
        // launcher itself sends the message, no second vantorc starts.
        QTest::qWait(1000);
        QVERIFY2(chooseConfigure(), qPrintable(tray.output()));
        QTRY_VERIFY2_WITH_TIMEOUT(tray.count(QStringLiteral("vantorc: brought to front")) == 1,
                                  qPrintable(tray.output()), 30000);
        const QList<qint64> senders =
            watch.senders(LinuxSystemInfo().userName() + QStringLiteral("VantorConfigMessage"));
        QCOMPARE(senders, QList<qint64>{tray.process().processId()});
        QCOMPARE(tray.count(QStringLiteral("vantorc: shown \"Vantor Configuration - [lab.vxf]\"")), 1);

        // In vantorc: a new child node (Ctrl+I), its name taken as offered,
        // then Save (Ctrl+S). The tray launcher reloads the saved tree.
        const QString window = xdotool(env, {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--name"),
                                             QStringLiteral("^Vantor Configuration")})
                                   .section(u'\n', 0, 0);
        QVERIFY2(!window.isEmpty(), "vantorc's window");
        xdotool(env, {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
        QTest::qWait(500);
        xdotool(env, {QStringLiteral("key"), QStringLiteral("ctrl+i")});
        QTest::qWait(500);
        xdotool(env, {QStringLiteral("key"), QStringLiteral("Return")});
        QTest::qWait(500);
        xdotool(env, {QStringLiteral("key"), QStringLiteral("ctrl+s")});
        QTRY_VERIFY2_WITH_TIMEOUT(tray.count(loaded.arg(3)) == 1, qPrintable(tray.output()), 30000);
        QVERIFY(slurp(tree) != original);
        QCOMPARE(watch.senders(LinuxSystemInfo().userName() + QStringLiteral("VantorRereadConfigMessage")).size(), 1);

        // The end: the tray launcher's shutdown message closes vantorc too.
        QDBusMessage shutdown = QDBusMessage::createSignal(QStringLiteral("/org/vantor/Suite"),
                                                           QStringLiteral("org.vantor.Suite"), QStringLiteral("Message"));
        shutdown << QStringLiteral("VantorShutdownMessage") << qlonglong(0) << qlonglong(0);
        QVERIFY(QDBusConnection::sessionBus().send(shutdown));
        QVERIFY(tray.process().waitForFinished(30000));
        QCOMPARE(tray.process().exitCode(), 0);
        const LinuxProcessFinder processes;
        QTRY_VERIFY_WITH_TIMEOUT(!processes.isProcessRunning(QStringLiteral("vantorc"), LinuxSystemInfo().userName(),
                                                             NameMatch::Exact, OwnerMatch::GivenUser),
                                 30000);
    }
};

int main(int argc, char **argv)
{
    vantor::test::ReexecOnPrivateSessionBus(argc, argv);
    QCoreApplication app(argc, argv);
    TestConfiguratorTrayE2e test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_configurator_tray_e2e.moc"
