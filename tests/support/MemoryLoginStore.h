// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/LoginStore.h"

#include <QMap>
#include <QTimer>

namespace vantor::test {

// A login store in memory that answers on the next pass of the event loop,
// as a real store does, or always with the given failure (and then keeps
// what it holds).
class MemoryLoginStore final : public LoginStore
{
public:
    QMap<QString, Login> logins;
    LoginStoreStatus failure = LoginStoreStatus::Ok;

    void readLogin(const QString &name, ReadDone done) override
    {
        const LoginStoreStatus status =
            failure != LoginStoreStatus::Ok ? failure : logins.contains(name) ? LoginStoreStatus::Ok : LoginStoreStatus::NotFound;
        const Login login = logins.value(name);
        QTimer::singleShot(0, [status, login, done] { done(status, login, QString()); });
    }
    void writeLogin(const Login &login, Done done) override
    {
        ++writes;
        if (failure == LoginStoreStatus::Ok)
            logins.insert(login.name, login);
        QTimer::singleShot(0, [status = failure, done] { done(status, QString()); });
    }
    void deleteLogin(const QString &name, Done done) override
    {
        if (failure == LoginStoreStatus::Ok)
            logins.remove(name);
        QTimer::singleShot(0, [status = failure, done] { done(status, QString()); });
    }
    int writes = 0;
    QStringList loginNames() const override { return logins.keys(); }
};

} // namespace vantor::test
