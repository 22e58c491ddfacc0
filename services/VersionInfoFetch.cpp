// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/VersionInfoFetch.h"

#include "core/Settings.h"
#include "services/ProxyCrypto.h"
#include "services/ProxyLogin.h"
#include "platform/Windows1252.h"

#include <QAuthenticator>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace vantor {

namespace {

QNetworkProxy proxyFor(const ProxyOptions &options, const QUrl &url, QString &password)
{
    switch (options.kind) {
    case ProxyOptions::Kind::None: return QNetworkProxy(QNetworkProxy::NoProxy);
    case ProxyOptions::Kind::System: {
        // The desktop's proxy (on Linux the http_proxy variables); the
        // first answer, which is "no proxy" when none is set.
        const QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url));
        return proxies.isEmpty() ? QNetworkProxy(QNetworkProxy::NoProxy) : proxies.first();
    }
    case ProxyOptions::Kind::Named:
        return QNetworkProxy(QNetworkProxy::HttpProxy, options.host, static_cast<quint16>(options.port),
                             options.user, password);
    }
    return QNetworkProxy(QNetworkProxy::NoProxy);
}

} // namespace

ProxyOptions proxyOptionsOf(const Settings &settings)
{
    ProxyOptions options;
    switch (settings.ProxyType) {
    case 1: options.kind = ProxyOptions::Kind::System; break;
    case 2: options.kind = ProxyOptions::Kind::Named; break;
    default: options.kind = ProxyOptions::Kind::None; break;
    }
    options.host = fromWindows1252(settings.ProxyHostName);
    options.port = settings.ProxyPort;
    options.user = fromWindows1252(settings.ProxyUserName);
    options.storedPassword = settings.ProxyPwd;
    options.passwordInLoginStore = settings.ProxyPwdInLoginStore;
    return options;
}

namespace {

// One request under way: its manager, reply and timers, the body so far.
// Lives as a child of the caller's context object and goes when the answer
// has been handed over (or with the context).
class VersionRequest final : public QObject
{
public:
    VersionRequest(QObject *context, const QUrl &url, const ProxyOptions &proxy, QString password,
                   const FetchLimits &limits, FetchDone done)
        : QObject(context)
        , m_limits(limits)
        , m_password(std::move(password))
        , m_done(std::move(done))
    {
        // A manager of its own per request: no credentials or connections
        // are kept between requests.
        m_manager.setProxy(proxyFor(proxy, url, m_password));
        m_manager.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);

        m_idle.setSingleShot(true);
        m_total.setSingleShot(true);
        m_reply = m_manager.get(request);
        // A wrong password is answered with another challenge: that is the
        // end, not a reason to ask again (nothing here can answer it).
        connect(&m_manager, &QNetworkAccessManager::proxyAuthenticationRequired, this,
                [this](const QNetworkProxy &, QAuthenticator *) { abortWithFailure(); });
        connect(&m_manager, &QNetworkAccessManager::authenticationRequired, this,
                [this](QNetworkReply *, QAuthenticator *) { abortWithFailure(); });
        connect(&m_idle, &QTimer::timeout, this, &VersionRequest::abortWithFailure);
        connect(&m_total, &QTimer::timeout, this, &VersionRequest::abortWithFailure);
        connect(m_reply, &QNetworkReply::readyRead, this, [this] {
            m_idle.start(m_limits.receiveTimeoutMs);
            const QByteArray chunk = m_reply->readAll();
            if (static_cast<std::int64_t>(m_body.size()) + chunk.size() > m_limits.maxBodyBytes) {
                abortWithFailure();
                return;
            }
            m_body.append(chunk.constData(), static_cast<std::size_t>(chunk.size()));
        });
        connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] { m_idle.start(m_limits.receiveTimeoutMs); });
        connect(m_reply, &QNetworkReply::finished, this, &VersionRequest::finish);
        m_idle.start(m_limits.connectTimeoutMs);
        m_total.start(m_limits.totalTimeoutMs);
    }

    ~VersionRequest() override
    {
        // The proxy object holding the password goes with the manager.
        if (m_reply)
            delete m_reply.data();
        m_manager.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        wipeSecret(m_password);
        wipeSecret(m_body);
    }

private:
    void abortWithFailure()
    {
        m_failed = true;
        if (QNetworkReply *r = m_reply.data())
            r->abort();
    }

    void finish()
    {
        if (m_finished)
            return;
        m_finished = true;
        m_idle.stop();
        m_total.stop();
        if (!m_failed && m_reply) {
            if (m_reply->error() != QNetworkReply::NoError)
                m_failed = true;
            else if (m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
                m_failed = true;
            else {
                const QByteArray rest = m_reply->readAll();
                if (static_cast<std::int64_t>(m_body.size()) + rest.size() > m_limits.maxBodyBytes)
                    m_failed = true;
                else
                    m_body.append(rest.constData(), static_cast<std::size_t>(rest.size()));
                // A body shorter than its announced length was cut off.
                const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
                if (length.isValid() && length.toLongLong() != static_cast<qint64>(m_body.size()))
                    m_failed = true;
            }
        }
        std::string answer;
        if (!m_failed)
            answer.swap(m_body);
        const FetchDone done = std::move(m_done);
        deleteLater();
        wipeSecret(m_password);
        if (done)
            done(std::move(answer));
    }

    FetchLimits m_limits;
    QString m_password;
    FetchDone m_done;
    QNetworkAccessManager m_manager;
    QPointer<QNetworkReply> m_reply;
    QTimer m_idle;
    QTimer m_total;
    std::string m_body;
    bool m_failed = false;
    bool m_finished = false;
};

// A request that cannot be made fails the same way, after the call returned.
void failLater(QObject *context, FetchDone done)
{
    QTimer::singleShot(0, context, [done = std::move(done)] {
        if (done)
            done(std::string());
    });
}

bool usableAddress(const QUrl &url)
{
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

bool usableProxy(const ProxyOptions &proxy)
{
    return proxy.kind != ProxyOptions::Kind::Named || (!proxy.host.isEmpty() && proxy.port >= 1 && proxy.port <= 65535);
}

} // namespace

void requestVersionInfo(const QString &address, const ProxyOptions &proxy, const ProxyCrypto &crypto,
                        QObject *context, FetchDone done, const FetchLimits &limits)
{
    if (!usableAddress(QUrl(address, QUrl::StrictMode)) || !usableProxy(proxy)) {
        failLater(context, std::move(done));
        return;
    }
    QString password;
    if (proxy.kind == ProxyOptions::Kind::Named && !proxy.storedPassword.empty()) {
        std::string plain = crypto.decryptProxyPassword(proxy.storedPassword);
        password = fromWindows1252(plain);
        wipeSecret(plain);
    }
    requestWithPassword(address, proxy, std::move(password), context, std::move(done), limits);
}

void requestVersionInfo(const QString &address, const ProxyOptions &proxy, const ProxyCrypto &crypto,
                        LoginStore *logins, QObject *context, FetchDone done, const FetchLimits &limits)
{
    if (proxy.kind != ProxyOptions::Kind::Named || !proxy.passwordInLoginStore)
        return requestVersionInfo(address, proxy, crypto, context, std::move(done), limits);
    if (!logins || !usableAddress(QUrl(address, QUrl::StrictMode)) || !usableProxy(proxy)) {
        failLater(context, std::move(done));
        return;
    }
    QPointer<QObject> guard(context);
    logins->readLogin(QString::fromLatin1(kProxyLoginName),
                      [guard, address, proxy, done = std::move(done), limits](LoginStoreStatus status, const Login &login,
                                                                              const QString &) mutable {
                          QObject *alive = guard.data();
                          if (!alive)
                              return;
                          if (status != LoginStoreStatus::Ok) {
                              failLater(alive, std::move(done));
                              return;
                          }
                          requestWithPassword(address, proxy, login.password, alive, std::move(done), limits);
                      });
}

void requestWithPassword(const QString &address, const ProxyOptions &proxy, QString password, QObject *context,
                         FetchDone done, const FetchLimits &limits)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!usableAddress(url) || !usableProxy(proxy)) {
        wipeSecret(password);
        failLater(context, std::move(done));
        return;
    }
    new VersionRequest(context, url, proxy, std::move(password), limits, std::move(done));
}

} // namespace vantor
