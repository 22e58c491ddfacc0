// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vantor {

// With "ProxyPwdInLoginStore" set, the proxy's user name and password are
// the login of this name in the login store, and "ProxyPwd" is empty. It is
// a login like any other: the logins page lists it.
inline constexpr const char *kProxyLoginName = "Vantor proxy";

} // namespace vantor
