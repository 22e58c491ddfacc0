// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/VersionInfoFetch.h"

class QUrl;

namespace vantor {

// Starts the request of a checked address and proxy (requestWithPassword
// checks them), taking the password and done. In the module on Linux
// (VersionRequest.cpp), where it is reached as vantorStartVersionRequest.
void startVersionRequest(QObject *context, const QUrl &url, const ProxyOptions &proxy, QString &password,
                         const FetchLimits &limits, FetchDone &done);
using StartVersionRequest = void (*)(QObject *context, const QUrl &url, const ProxyOptions &proxy,
                                     QString &password, const FetchLimits &limits, FetchDone &done);

} // namespace vantor
