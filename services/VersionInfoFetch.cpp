// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/VersionInfoFetch.h"

#include "core/Settings.h"
#include "services/ProxyCrypto.h"
#include "services/ProxyLogin.h"
#include "platform/LoginStore.h"
#include "platform/Windows1252.h"
#include "services/VersionRequest.h"

#include <QPointer>
#include <QTimer>
#include <QUrl>
#ifdef VANTOR_FETCH_MODULE
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdio>

namespace vantor {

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

// A request that cannot be made fails the same way, after the call returned.
void failLater(QObject *context, FetchDone done)
{
    QTimer::singleShot(0, context, [done = std::move(done)] {
        if (done)
            done(std::string());
    });
}

#ifdef VANTOR_FETCH_MODULE
// The module may be run from: a file of root or of this user that nobody else
// can change, in such a folder.
bool trustedFile(const QString &path)
{
    const auto trusted = [](const QByteArray &name, bool folder) {
        struct stat st {};
        if (::lstat(name.constData(), &st) != 0 || (folder ? !S_ISDIR(st.st_mode) : !S_ISREG(st.st_mode)))
            return false;
        return (st.st_uid == 0 || st.st_uid == ::getuid()) && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
    };
    return trusted(QFile::encodeName(path), false) && trusted(QFile::encodeName(QFileInfo(path).absolutePath()), true);
}

// The request's module: beside the program (an installation, the build
// folder), else where it is installed or was built (a program copied
// elsewhere, as the tests do). Opened once; null when none can be.
StartVersionRequest versionRequestStarter()
{
    static const StartVersionRequest start = []() -> StartVersionRequest {
        const QString name = QStringLiteral(VANTOR_FETCH_MODULE_NAME);
        for (const QString &path : {QCoreApplication::applicationDirPath() + QLatin1Char('/') + name,
                                    QStringLiteral(VANTOR_FETCH_MODULE_INSTALLED),
                                    QStringLiteral(VANTOR_FETCH_MODULE_BUILT)}) {
            if (!trustedFile(path))
                continue;
            void *module = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
            if (!module) {
                std::fprintf(stderr, "%s\n", ::dlerror());
                continue;
            }
            if (void *function = ::dlsym(module, "vantorStartVersionRequest"))
                return reinterpret_cast<StartVersionRequest>(function);
        }
        std::fprintf(stderr, "no usable %s: no update request is made\n", qPrintable(name));
        return nullptr;
    }();
    return start;
}
#else
StartVersionRequest versionRequestStarter()
{
    return &startVersionRequest;
}
#endif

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
    const StartVersionRequest start = versionRequestStarter();
    if (!start) {
        wipeSecret(password);
        failLater(context, std::move(done));
        return;
    }
    start(context, url, proxy, password, limits, done);
}

} // namespace vantor
