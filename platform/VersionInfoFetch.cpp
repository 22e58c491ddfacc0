// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/VersionInfoFetch.h"

#include "core/Settings.h"
#include "platform/ProxyCrypto.h"
#include "platform/Windows1252.h"

#include <QAuthenticator>
#include <QEventLoop>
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

// Overwrites a secret before its memory is given back.
void wipe(std::string &secret)
{
    // Writing through a volatile pointer makes every store observable, so the compiler may not
    // drop the zeroing as dead work just because the string is cleared right after.
    volatile char *p = secret.data();
    for (std::size_t i = 0; i < secret.size(); ++i)
        p[i] = 0;
    secret.clear();
}

void wipe(QString &secret)
{
    secret.fill(QChar(0));
    secret.clear();
}

QNetworkProxy proxyFor(const ProxyOptions &options, const QUrl &url, QString &password)
{
    switch (options.kind) {
    // NoProxy is named outright because a default-constructed QNetworkProxy means "use the
    // application's proxy", not "connect directly".
    case ProxyOptions::Kind::None: return QNetworkProxy(QNetworkProxy::NoProxy);
    case ProxyOptions::Kind::System: {
        // The desktop's proxy (on Linux the http_proxy variables); the
        // first answer, which is "no proxy" when none is set.
        const QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url));
        return proxies.isEmpty() ? QNetworkProxy(QNetworkProxy::NoProxy) : proxies.first();
    }
    case ProxyOptions::Kind::Named:
        // The cast loses nothing because fetchWithPassword has already refused ports outside 1 to
        // 65535; without that check 65616 would wrap to 80.
        return QNetworkProxy(QNetworkProxy::HttpProxy, options.host, static_cast<quint16>(options.port),
                             options.user, password);
    }
    return QNetworkProxy(QNetworkProxy::NoProxy);
}

} // namespace

ProxyOptions proxyOptionsOf(const Settings &settings)
{
    ProxyOptions options;
    // The number is switched on rather than cast to Kind, so a stored 7 becomes None instead of an
    // enum value that no case handles.
    switch (settings.ProxyType) {
    case 1: options.kind = ProxyOptions::Kind::System; break;
    case 2: options.kind = ProxyOptions::Kind::Named; break;
    default: options.kind = ProxyOptions::Kind::None; break;
    }
    options.host = fromWindows1252(settings.ProxyHostName);
    options.port = settings.ProxyPort;
    options.user = fromWindows1252(settings.ProxyUserName);
    // Stays encrypted bytes: unlike host and user it is not text yet, and fetchVersionInfo
    // converts it only after decrypting.
    options.storedPassword = settings.ProxyPwd;
    return options;
}

std::string fetchVersionInfo(const QString &address, const ProxyOptions &proxy, const ProxyCrypto &crypto,
                             const FetchLimits &limits)
{
    // Strict parsing refuses a malformed address instead of repairing it. The address and proxy
    // are checked before decryption, so a request that cannot be sent never produces a plain
    // password.
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return {};
    if (proxy.kind == ProxyOptions::Kind::Named && (proxy.host.isEmpty() || proxy.port < 1 || proxy.port > 65535))
        return {};

    QString password;
    // With no stored password nothing is decrypted and the proxy gets an empty one.
    if (proxy.kind == ProxyOptions::Kind::Named && !proxy.storedPassword.empty()) {
        std::string plain = crypto.decryptProxyPassword(proxy.storedPassword);
        password = fromWindows1252(plain);
        wipe(plain);
    }
    // Moved, not copied: QString shares its data between copies, and the callee's wipe would then
    // detach and zero a new buffer while this one kept the text.
    return fetchWithPassword(address, proxy, std::move(password), limits);
}

std::string fetchWithPassword(const QString &address, const ProxyOptions &proxy, QString password,
                              const FetchLimits &limits)
{
    const QUrl url(address, QUrl::StrictMode);
    // Repeats the checks of fetchVersionInfo because this function is also called directly; each
    // early return wipes the password it was given.
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        wipe(password);
        return {};
    }
    if (proxy.kind == ProxyOptions::Kind::Named && (proxy.host.isEmpty() || proxy.port < 1 || proxy.port > 65535)) {
        wipe(password);
        return {};
    }

    std::string body;
    bool failed = false;
    {
        // A manager of its own per request: no credentials or connections
        // are kept between requests.
        QNetworkAccessManager manager;
        // Must precede get(), which starts the request with the proxy set at that moment.
        manager.setProxy(proxyFor(proxy, url, password));
        // A redirect is not followed but ends as an ordinary reply with its own status, such as
        // 302, which the test for 200 then refuses.
        manager.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);

        QEventLoop loop;
        QTimer idle;
        idle.setSingleShot(true);
        QTimer total;
        total.setSingleShot(true);
        // The QPointer turns null if the reply is destroyed, so the handlers below test it before
        // they abort.
        QPointer<QNetworkReply> reply = manager.get(request);
        // A wrong password is answered with another challenge: that is the
        // end, not a reason to ask again (nothing here can answer it).
        QObject::connect(&manager, &QNetworkAccessManager::proxyAuthenticationRequired, reply,
                         [&failed, &reply](const QNetworkProxy &, QAuthenticator *) {
                             // Set before abort(), which can emit finished at once and so end the
                             // loop.
                             failed = true;
                             if (QNetworkReply *r = reply.data())
                                 r->abort();
                         });
        // The same for a server that asks for a login itself: the options hold credentials for the
        // proxy only.
        QObject::connect(&manager, &QNetworkAccessManager::authenticationRequired, reply,
                         [&failed, &reply](QNetworkReply *, QAuthenticator *) {
                             failed = true;
                             if (QNetworkReply *r = reply.data())
                                 r->abort();
                         });
        auto abortWith = [&failed, &reply] {
            failed = true;
            if (QNetworkReply *r = reply.data())
                r->abort();
        };
        QObject::connect(&idle, &QTimer::timeout, &loop, abortWith);
        QObject::connect(&total, &QTimer::timeout, &loop, abortWith);
        // Each chunk restarts the idle timer. The size is tested before appending, so body never
        // exceeds the limit: with 1,048,000 bytes held and a limit of 1,048,576, a chunk of 576 is
        // kept and one of 577 aborts the request.
        QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
            idle.start(limits.receiveTimeoutMs);
            const QByteArray chunk = reply->readAll();
            if (static_cast<std::int64_t>(body.size()) + chunk.size() > limits.maxBodyBytes) {
                abortWith();
                return;
            }
            body.append(chunk.constData(), static_cast<std::size_t>(chunk.size()));
        });
        QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop,
                         [&] { idle.start(limits.receiveTimeoutMs); });
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // One timer serves two limits: it starts with the connect time-out, and the first headers
        // or data restart it with the receive time-out. The total timer is never restarted.
        idle.start(limits.connectTimeoutMs);
        total.start(limits.totalTimeoutMs);
        // A reply that has already finished will not emit the signal again, so nothing would quit
        // the loop promptly.
        if (!reply->isFinished())
            loop.exec();
        idle.stop();
        total.stop();

        if (!failed && reply) {
            if (reply->error() != QNetworkReply::NoError)
                failed = true;
            else if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
                failed = true;
            else {
                // Takes what no readyRead handed over, under the same limit as the chunks.
                const QByteArray rest = reply->readAll();
                if (static_cast<std::int64_t>(body.size()) + rest.size() > limits.maxBodyBytes)
                    failed = true;
                else
                    body.append(rest.constData(), static_cast<std::size_t>(rest.size()));
                // A body shorter than its announced length was cut off.
                const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
                // An answer without a Content-Length header skips this test. With 500 announced
                // and 300 received the answer is refused.
                if (length.isValid() && length.toLongLong() != static_cast<qint64>(body.size()))
                    failed = true;
            }
        }
        // Deleted here, after the loop has returned, so no handler of the reply is running and the
        // locals its handlers refer to still exist.
        if (reply)
            delete reply.data();
        // The proxy object holding the password goes with the manager.
        manager.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    }
    // Comes after the block because the proxy objects share the string's data; while they live,
    // fill would detach and zero a separate copy.
    wipe(password);
    // Whatever part of the body had arrived is dropped. A 200 answer with an empty body gives the
    // caller the same empty string as a failure.
    if (failed)
        return {};
    return body;
}

} // namespace vantor
