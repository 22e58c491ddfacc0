// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/ProxyLogin.h"

#include <QEventLoop>

#include <memory>

namespace vantor {

namespace {

// What a request answered; shared with its callback, which may come after
// the wait has ended.
struct Answer {
    bool done = false;
    LoginStoreStatus status = LoginStoreStatus::Failed;
    Login login;
    QString error;
    QEventLoop loop;
};

// Runs request and waits for what it hands its callback.
LoginStoreStatus waitFor(const std::function<void(LoginStore::ReadDone)> &request, Login *login, QString *error)
{
    const auto answer = std::make_shared<Answer>();
    request([answer](LoginStoreStatus status, const Login &read, const QString &text) {
        answer->status = status;
        answer->login = read;
        answer->error = text;
        answer->done = true;
        answer->loop.quit();
    });
    if (!answer->done)
        answer->loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (login)
        *login = answer->login;
    if (error)
        *error = answer->error;
    return answer->status;
}

} // namespace

LoginStoreStatus waitForLoginStore(const std::function<void(LoginStore::Done)> &request, QString *error)
{
    return waitFor(
        [&request](LoginStore::ReadDone done) {
            request([done = std::move(done)](LoginStoreStatus status, const QString &text) { done(status, Login{}, text); });
        },
        nullptr, error);
}

LoginStoreStatus waitForLogin(LoginStore &store, const QString &name, Login *login, QString *error)
{
    return waitFor([&store, &name](LoginStore::ReadDone done) { store.readLogin(name, std::move(done)); }, login, error);
}

} // namespace vantor
