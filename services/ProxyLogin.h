// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/LoginStore.h"

#include <QString>

#include <functional>

namespace vantor {

// With "ProxyPwdInLoginStore" set, the proxy's user name and password are
// the login of this name in the login store, and "ProxyPwd" is empty. It is
// a login like any other: the logins page lists it.
inline constexpr const char *kProxyLoginName = "Vantor proxy";

// Runs one request to the store and waits for its answer in a local event
// loop (the store may ask the user to unlock it meanwhile), for the settings
// window's Apply, which moves the password at once.
LoginStoreStatus waitForLoginStore(const std::function<void(LoginStore::Done)> &request, QString *error);
// The same for a read.
LoginStoreStatus waitForLogin(LoginStore &store, const QString &name, Login *login, QString *error);

} // namespace vantor
