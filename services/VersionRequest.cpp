// SPDX-License-Identifier: GPL-3.0-or-later
// The update request itself, through Qt's HTTP client. On Linux this file is
// a module of its own (libvantor-fetch.so) that VersionInfoFetch.cpp opens at
// the first request: Qt Network and what it brings (libproxy, Kerberos) are
// then not loaded with every program at start, where they cost the tray
// launcher about a twelfth of its start and 1.4 MiB. On Windows it is linked.
#include "services/VersionRequest.h"

#include "services/SecretWipe.h"

#include <QAuthenticator>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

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

} // namespace

void startVersionRequest(QObject *context, const QUrl &url, const ProxyOptions &proxy, QString &password,
                         const FetchLimits &limits, FetchDone &done)
{
    new VersionRequest(context, url, proxy, std::move(password), limits, std::move(done));
}

} // namespace vantor

#ifdef VANTOR_FETCH_MODULE
extern "C" Q_DECL_EXPORT void vantorStartVersionRequest(QObject *context, const QUrl &url,
                                                         const vantor::ProxyOptions &proxy, QString &password,
                                                         const vantor::FetchLimits &limits, vantor::FetchDone &done)
{
    vantor::startVersionRequest(context, url, proxy, password, limits, done);
}
#endif
