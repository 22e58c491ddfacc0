// SPDX-License-Identifier: GPL-3.0-or-later
// The update request against a real HTTP server on loopback, directly and
// through a real proxy with basic authentication.
#include "services/VersionInfoFetch.h"

#include "services/ProxyCrypto.h"
#include "tests/support/EnvGuard.h"
#include "tests/support/LoopbackHttpServer.h"
#include "core/Settings.h"
#include "tests/support/MemoryLoginStore.h"
#include "tests/support/TinyProxy.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QDeadlineTimer>
#include <QtTest>

#include <optional>

using namespace vantor;

namespace {

const QByteArray kBody = "[TeraTerm]\r\nVersion=4.82\r\nReleased=2024-01-01\r\nDownloadId=7\r\n[/TeraTerm]\r\n";

FetchLimits shortLimits()
{
    FetchLimits limits;
    limits.connectTimeoutMs = 700;
    limits.receiveTimeoutMs = 700;
    limits.totalTimeoutMs = 5000;
    return limits;
}

// One request, waited for on the event loop: the answer comes once and
// only after the request was started.
std::string fetchAndWait(const QString &address, const ProxyOptions &proxy, const ProxyCrypto &crypto,
                         const FetchLimits &limits = {}, LoginStore *logins = nullptr)
{
    QObject context;
    std::optional<std::string> answer;
    int answers = 0;
    bool returned = false;
    bool early = false;
    requestVersionInfo(
        address, proxy, crypto, logins, &context,
        [&](std::string body) {
            ++answers;
            early = early || !returned;
            answer = std::move(body);
        },
        limits);
    returned = true;
    QDeadlineTimer deadline(limits.totalTimeoutMs + 5000);
    while (!answer && !deadline.hasExpired())
        QTest::qWait(5);
    QTest::qWait(20);
    if (!answer || answers != 1 || early)
        return "request answered " + std::to_string(answers) + " times" + (early ? ", before it returned" : "");
    return *answer;
}

} // namespace

class TestVersionInfoFetch : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    EnvGuard m_env;

    ProxyCrypto crypto() const { return ProxyCrypto(m_dir.filePath(QStringLiteral("proxy.key"))); }
    QString address(const LoopbackHttpServer &server) const
    {
        return server.baseAddress() + QStringLiteral("/ver_info.php?t=4.82&l=2.1&e=0&u=5");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The system proxy of this machine must not take part.
        for (const char *name : {"http_proxy", "HTTP_PROXY", "https_proxy", "all_proxy", "no_proxy"})
            m_env.unset(name);
    }

    void defaultLimits()
    {
        const FetchLimits limits;
        QCOMPARE(limits.connectTimeoutMs, 10000);
        QCOMPARE(limits.receiveTimeoutMs, 10000);
        QVERIFY(limits.maxBodyBytes >= 64 * 1024);
    }

    void direct()
    {
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        server.setAnswer(LoopbackHttpServer::okAnswer(kBody));
        const std::string answer = fetchAndWait(address(server), {}, crypto());
        QCOMPARE(QByteArray::fromStdString(answer), kBody);
        QCOMPARE(server.requests().size(), 1);
        QVERIFY(server.requests().first().startsWith("GET /ver_info.php?t=4.82&l=2.1&e=0&u=5 HTTP/1.1"));
    }

    void failures_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("behaviour");
        QTest::addColumn<int>("cutAt");
        QTest::addColumn<qint64>("maxBody");
        const QByteArray ok = LoopbackHttpServer::okAnswer(kBody);
        const int head = int(ok.indexOf("\r\n\r\n")) + 4;
        QTest::addRow("not found") << LoopbackHttpServer::statusAnswer(404, "Not Found") << 0 << 0 << qint64(1 << 20);
        QTest::addRow("server error") << LoopbackHttpServer::statusAnswer(500, "Oops") << 0 << 0 << qint64(1 << 20);
        QTest::addRow("redirect")
            << LoopbackHttpServer::statusAnswer(302, "Found", "Location: http://127.0.0.1:1/x\r\n") << 0 << 0
            << qint64(1 << 20);
        QTest::addRow("cut off in the body") << ok << int(LoopbackHttpServer::Behaviour::CutOff) << head + 20
                                             << qint64(1 << 20);
        QTest::addRow("cut off in the head") << ok << int(LoopbackHttpServer::Behaviour::CutOff) << 20
                                             << qint64(1 << 20);
        QTest::addRow("larger than allowed") << LoopbackHttpServer::okAnswer(QByteArray(4096, 'x')) << 0 << 0
                                             << qint64(4095);
        QTest::addRow("no length, larger than allowed")
            << QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + QByteArray(300000, 'y')) << 0 << 0
            << qint64(100000);
        QTest::addRow("no answer at all") << QByteArray() << int(LoopbackHttpServer::Behaviour::Hang) << 0
                                          << qint64(1 << 20);
        QTest::addRow("not HTTP") << QByteArray("garbage\r\n\r\n") << 0 << 0 << qint64(1 << 20);
    }
    void failures()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, behaviour);
        QFETCH(int, cutAt);
        QFETCH(qint64, maxBody);
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        server.setAnswer(answer);
        server.setBehaviour(LoopbackHttpServer::Behaviour(behaviour), cutAt);
        FetchLimits limits = shortLimits();
        limits.maxBodyBytes = maxBody;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(fetchAndWait(address(server), {}, crypto(), limits), std::string());
        QVERIFY(clock.elapsed() < 4000);
        // A connection closed before a whole head is retried a few times.
        QVERIFY(server.requests().size() >= 1 && server.requests().size() <= 4);
    }

    void bodyAtTheLimit()
    {
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        server.setAnswer(LoopbackHttpServer::okAnswer(QByteArray(4096, 'x')));
        FetchLimits limits = shortLimits();
        limits.maxBodyBytes = 4096;
        QCOMPARE(fetchAndWait(address(server), {}, crypto(), limits).size(), std::size_t(4096));
    }

    void deadServer()
    {
        quint16 port = 0;
        {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            port = probe.serverPort();
        }
        QCOMPARE(fetchAndWait(QStringLiteral("http://127.0.0.1:%1/ver_info.php").arg(port), {}, crypto(),
                                  shortLimits()),
                 std::string());
    }

    // A request whose context goes first tells nobody.
    void contextGoneFirst()
    {
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        server.setAnswer(LoopbackHttpServer::okAnswer(kBody));
        bool answered = false;
        {
            QObject context;
            requestVersionInfo(address(server), {}, crypto(), &context, [&answered](std::string) { answered = true; },
                               shortLimits());
        }
        QTest::qWait(300);
        QVERIFY(!answered);
    }

    void badAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addRow("empty") << QString();
        QTest::addRow("no scheme") << QStringLiteral("127.0.0.1/ver_info.php");
        QTest::addRow("file") << QStringLiteral("file:///etc/passwd");
    }
    void badAddress()
    {
        QFETCH(QString, address);
        QCOMPARE(fetchAndWait(address, {}, crypto(), shortLimits()), std::string());
    }

    void namedProxy_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("passes");
        QTest::addRow("right password") << QStringLiteral("vuser") << QStringLiteral("s3cret pw") << true;
        QTest::addRow("wrong password") << QStringLiteral("vuser") << QStringLiteral("s3cret") << false;
        QTest::addRow("wrong user") << QStringLiteral("other") << QStringLiteral("s3cret pw") << false;
        QTest::addRow("no password") << QStringLiteral("vuser") << QString() << false;
    }
    void namedProxy()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, passes);
        if (TinyProxy::program().isEmpty())
            QSKIP("tinyproxy is not installed (Debian package tinyproxy): the proxy path is not tested");
        TinyProxy proxy;
        QVERIFY2(proxy.start(QStringLiteral("vuser"), QStringLiteral("s3cret pw").replace(u' ', u'_')),
                 qPrintable(proxy.log()));
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        server.setAnswer(LoopbackHttpServer::okAnswer(kBody));

        ProxyOptions options;
        options.kind = ProxyOptions::Kind::Named;
        options.host = QStringLiteral("127.0.0.1");
        options.port = proxy.port();
        options.user = user;
        if (!password.isEmpty()) {
            const std::optional<std::string> stored =
                crypto().encryptProxyPassword(password.replace(u' ', u'_').toStdString());
            QVERIFY(stored);
            options.storedPassword = *stored;
        }
        const std::string answer = fetchAndWait(address(server), options, crypto(), shortLimits());
        if (passes) {
            QCOMPARE(QByteArray::fromStdString(answer), kBody);
            QCOMPARE(server.requests().size(), 1);
            // The proxy, not the server, saw the credentials.
            QVERIFY(!server.requests().first().toLower().contains("proxy-authorization"));
        } else {
            QCOMPARE(answer, std::string());
            QCOMPARE(server.requests().size(), 0);
        }
    }

    // "ProxyPwdInLoginStore": the password is the login store's, whatever
    // "ProxyPwd" holds; without it the request fails.
    void namedProxyPasswordFromTheLoginStore_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("failure");
        QTest::addColumn<bool>("withStore");
        QTest::addColumn<bool>("passes");
        QTest::addRow("in the store") << QStringLiteral("s3cret_pw") << int(LoginStoreStatus::Ok) << true << true;
        QTest::addRow("not in the store") << QString() << int(LoginStoreStatus::Ok) << true << false;
        QTest::addRow("store locked") << QStringLiteral("s3cret_pw") << int(LoginStoreStatus::Locked) << true << false;
        QTest::addRow("no store") << QString() << int(LoginStoreStatus::Ok) << false << false;
    }
    void namedProxyPasswordFromTheLoginStore()
    {
        QFETCH(QString, stored);
        QFETCH(int, failure);
        QFETCH(bool, withStore);
        QFETCH(bool, passes);
        if (TinyProxy::program().isEmpty())
            QSKIP("tinyproxy is not installed (Debian package tinyproxy): the proxy path is not tested");
        TinyProxy proxy;
        QVERIFY2(proxy.start(QStringLiteral("vuser"), QStringLiteral("s3cret_pw")), qPrintable(proxy.log()));
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        server.setAnswer(LoopbackHttpServer::okAnswer(kBody));
        test::MemoryLoginStore logins;
        if (!stored.isEmpty())
            logins.logins.insert(QStringLiteral("Vantor proxy"), {QStringLiteral("Vantor proxy"), QString(), stored, QString()});
        logins.failure = static_cast<LoginStoreStatus>(failure);

        Settings settings;
        settings.ProxyType = 2;
        settings.ProxyHostName = "127.0.0.1";
        settings.ProxyPort = proxy.port();
        settings.ProxyUserName = "vuser";
        settings.ProxyPwd = crypto().encryptProxyPassword("wrong").value_or("");
        settings.ProxyPwdInLoginStore = true;
        const std::string answer =
            fetchAndWait(address(server), proxyOptionsOf(settings), crypto(), shortLimits(), withStore ? &logins : nullptr);
        QCOMPARE(QByteArray::fromStdString(answer), passes ? kBody : QByteArray());
        QCOMPARE(server.requests().size(), passes ? 1 : 0);
    }

    void systemProxy()
    {
        if (TinyProxy::program().isEmpty())
            QSKIP("tinyproxy is not installed (Debian package tinyproxy): the proxy path is not tested");
        TinyProxy proxy;
        QVERIFY(proxy.start(QStringLiteral("sysuser"), QStringLiteral("syspw")));
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        server.setAnswer(LoopbackHttpServer::okAnswer(kBody));
        EnvGuard env;
        env.set("http_proxy", QStringLiteral("http://sysuser:syspw@127.0.0.1:%1").arg(proxy.port()).toUtf8());
        ProxyOptions options;
        options.kind = ProxyOptions::Kind::System;
        QCOMPARE(QByteArray::fromStdString(fetchAndWait(address(server), options, crypto(), shortLimits())), kBody);
        QCOMPARE(server.requests().size(), 1);
        // Without the proxy's password the system proxy refuses.
        env.set("http_proxy", QStringLiteral("http://127.0.0.1:%1").arg(proxy.port()).toUtf8());
        QCOMPARE(fetchAndWait(address(server), options, crypto(), shortLimits()), std::string());
        QCOMPARE(server.requests().size(), 1);
    }

    void noProxyIgnoresTheSystemProxy()
    {
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        server.setAnswer(LoopbackHttpServer::okAnswer(kBody));
        EnvGuard env;
        env.set("http_proxy", "http://127.0.0.1:1");
        QCOMPARE(QByteArray::fromStdString(fetchAndWait(address(server), {}, crypto(), shortLimits())), kBody);
    }
};

QTEST_GUILESS_MAIN(TestVersionInfoFetch)
#include "tst_versioninfofetch.moc"
