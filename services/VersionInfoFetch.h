// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>

namespace vantor {

class LoginStore;
class ProxyCrypto;
struct Settings;

// How the update request reaches the service ("ProxyType" and its values).
struct ProxyOptions {
    enum class Kind { None = 0, System = 1, Named = 2 };
    Kind kind = Kind::None;
    QString host;
    int port = 0;
    QString user;
    // "ProxyPwd" as stored (encrypted); decrypted only for the request.
    std::string storedPassword;
    // "ProxyPwdInLoginStore": the password is the login kProxyLoginName's.
    bool passwordInLoginStore = false;
};
// From the loaded settings; an unknown "ProxyType" means no proxy.
ProxyOptions proxyOptionsOf(const Settings &settings);

struct FetchLimits {
    // No connection within this time ends the request.
    int connectTimeoutMs = 10000;
    // No byte received for this long ends the request.
    int receiveTimeoutMs = 10000;
    // A slow trickle that keeps both time-outs from firing ends here.
    int totalTimeoutMs = 60000;
    // An answer larger than this is no answer: the real one is a few KiB.
    std::int64_t maxBodyBytes = 1024 * 1024;
};

// Receives the answer of a request.
using FetchDone = std::function<void(std::string body)>;

// Starts one HTTP GET of the update service's answer and returns at once;
// done receives it later, once, and never after context (which must not be
// null) is gone. The answer is the body of a 200 answer; any failure
// (connection, proxy refusal or wrong proxy password, time-out, status other
// than 200, redirect, a body over the limit, a cut-off transfer) gives the
// empty string. The decrypted proxy password lives only for the request and
// is wiped afterwards.
void requestVersionInfo(const QString &address, const ProxyOptions &proxy, const ProxyCrypto &crypto,
                        QObject *context, FetchDone done, const FetchLimits &limits = {});
// The same where the password may be in the login store: with
// passwordInLoginStore it is read from logins first (no store, or a store
// that does not give it: the empty answer).
void requestVersionInfo(const QString &address, const ProxyOptions &proxy, const ProxyCrypto &crypto,
                        LoginStore *logins, QObject *context, FetchDone done, const FetchLimits &limits = {});
// The same request with the named proxy's password as the user typed it (the
// settings window tests the proxy fields before they are stored); the
// stored password of proxy is not used. The password is wiped afterwards.
void requestWithPassword(const QString &address, const ProxyOptions &proxy, QString password, QObject *context,
                         FetchDone done, const FetchLimits &limits = {});

} // namespace vantor
