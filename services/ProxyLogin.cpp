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

void wait(Answer &answer)
{
    if (!answer.done)
        answer.loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

LoginStoreStatus waitForLoginStore(const std::function<void(LoginStore::Done)> &request, QString *error)
{
    const auto answer = std::make_shared<Answer>();
    request([answer](LoginStoreStatus status, const QString &text) {
        answer->status = status;
        answer->error = text;
        answer->done = true;
        answer->loop.quit();
    });
    wait(*answer);
    if (error)
        *error = answer->error;
    return answer->status;
}

LoginStoreStatus waitForLogin(LoginStore &store, const QString &name, Login *login, QString *error)
{
    const auto answer = std::make_shared<Answer>();
    store.readLogin(name, [answer](LoginStoreStatus status, const Login &read, const QString &text) {
        answer->status = status;
        answer->login = read;
        answer->error = text;
        answer->done = true;
        answer->loop.quit();
    });
    wait(*answer);
    if (login)
        *login = answer->login;
    if (error)
        *error = answer->error;
    return answer->status;
}

} // namespace vantor
