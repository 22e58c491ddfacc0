// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LoginStore.h"

#include "core/Translate.h"
#include "core/SettingsStore.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <qt6keychain/keychain.h>

#include <algorithm>

namespace vantor {

namespace {

// QtKeychain's Credential Manager backend names the credential by the key
// alone and drops the service: there the key carries the service, so the
// Credential Manager lists "Vantor/login:NAME" and no other program's
// "login:" entry is taken for ours.
QString entryKey(const QString &name)
{
#ifdef _WIN32
    return QLatin1String(KeychainLoginStore::kService) + QStringLiteral("/login:") + name;
#else
    return QStringLiteral("login:") + name;
#endif
}

// Folds the keychain's error codes into the few outcomes a caller can act on. There is no default
// branch: a code that matches no case leaves the switch and is reported as Failed, just like the
// two that break out of it.
LoginStoreStatus statusOf(QKeychain::Error error)
{
    switch (error) {
    case QKeychain::NoError: return LoginStoreStatus::Ok;
    case QKeychain::EntryNotFound: return LoginStoreStatus::NotFound;
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser: return LoginStoreStatus::Locked;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented: return LoginStoreStatus::NoStore;
    case QKeychain::CouldNotDeleteEntry:
    case QKeychain::OtherError: break;
    }
    return LoginStoreStatus::Failed;
}

} // namespace

// Only the Failed text uses error; the other statuses are explained by their own sentence, and Ok
// gives an empty string.
QString loginStoreMessage(LoginStoreStatus status, const QString &name, const QString &error)
{
    switch (status) {
    case LoginStoreStatus::Ok: return {};
    case LoginStoreStatus::NotFound:
        return QString::fromStdString(translate("LoginStore", "The login \"%1\" is not in the login store.")).arg(name);
    case LoginStoreStatus::Locked:
        return QString::fromStdString(translate("LoginStore",
                                           "The login store did not give the login \"%1\": it is locked, or access was denied."))
            .arg(name);
    case LoginStoreStatus::NoStore:
        return QString::fromStdString(translate("LoginStore",
                                           "The login \"%1\" cannot be read: this desktop has no login store (a Secret "
                                           "Service such as GNOME Keyring, KWallet or KeePassXC)."))
            .arg(name);
    case LoginStoreStatus::Failed: break;
    }
    // Both values go in through one arg() call, so a "%2" inside the login's name stays as typed
    // and is not replaced by the error text.
    return QString::fromStdString(translate("LoginStore", "The login store failed on the login \"%1\": %2")).arg(name, error);
}

KeychainLoginStore::KeychainLoginStore(SettingsStore &settings) : m_settings(settings) {}

// Returns before the answer is there. The job has no parent and deletes itself after finished(),
// which is QtKeychain's default, so nothing here keeps the pointer. The callback does not capture
// this and needs only its own copies of name and done.
void KeychainLoginStore::readLogin(const QString &name, ReadDone done)
{
    auto *job = new QKeychain::ReadPasswordJob(QLatin1String(kService));
    job->setKey(entryKey(name));
    QObject::connect(job, &QKeychain::Job::finished, job, [name, done = std::move(done)](QKeychain::Job *finished) {
        auto *read = static_cast<QKeychain::ReadPasswordJob *>(finished);
        Login login;
        login.name = name;
        const LoginStoreStatus status = statusOf(read->error());
        if (status == LoginStoreStatus::Ok) {
            // Bytes that do not parse as a JSON object give an empty object, and a missing key
            // gives an empty string; the status stays Ok in both cases.
            const QJsonObject o = QJsonDocument::fromJson(read->binaryData()).object();
            login.userName = o.value(QLatin1String("user")).toString();
            login.password = o.value(QLatin1String("password")).toString();
            login.keyFile = o.value(QLatin1String("keyFile")).toString();
        }
        // Runs on failure too: the login then carries its name and nothing else.
        done(status, login, read->errorString());
    });
    job->start();
}

void KeychainLoginStore::writeLogin(const Login &login, Done done)
{
    auto *job = new QKeychain::WritePasswordJob(QLatin1String(kService));
    job->setKey(entryKey(login.name));
    QJsonObject o;
    o.insert(QLatin1String("user"), login.userName);
    o.insert(QLatin1String("password"), login.password);
    // The key is left out when there is no key file; readLogin turns the missing key back into an
    // empty string, so the login reads back the same.
    if (!login.keyFile.isEmpty())
        o.insert(QLatin1String("keyFile"), login.keyFile);
    QByteArray data = QJsonDocument(o).toJson(QJsonDocument::Compact);
    job->setBinaryData(data);
    data.fill('\0');
    const QString name = login.name;
    // The callback captures this to update the list of names, so this object and its settings must
    // outlive the job.
    QObject::connect(job, &QKeychain::Job::finished, job, [this, name, done = std::move(done)](QKeychain::Job *finished) {
        const LoginStoreStatus status = statusOf(finished->error());
        if (status == LoginStoreStatus::Ok) {
            // The name is listed only once the keychain has confirmed the entry, and before done
            // runs, so done already finds it in loginNames(). Replacing an existing login leaves
            // the list unwritten.
            QStringList names = loginNames();
            if (!names.contains(name)) {
                names << name;
                storeNames(names);
            }
        }
        done(status, finished->errorString());
    });
    job->start();
}

void KeychainLoginStore::deleteLogin(const QString &name, Done done)
{
    auto *job = new QKeychain::DeletePasswordJob(QLatin1String(kService));
    job->setKey(entryKey(name));
    QObject::connect(job, &QKeychain::Job::finished, job, [this, name, done = std::move(done)](QKeychain::Job *finished) {
        LoginStoreStatus status = statusOf(finished->error());
        // Gone already: the name goes from the list all the same.
        if (status == LoginStoreStatus::Ok || status == LoginStoreStatus::NotFound) {
            QStringList names = loginNames();
            names.removeAll(name);
            storeNames(names);
        }
        // The caller still receives NotFound for an entry that was already gone, although the list
        // has been cleaned up.
        done(status, finished->errorString());
    });
    job->start();
}

// Tidies whatever the settings hold: "b;;a;b" comes back as "a", "b". A value that cannot be read
// counts as no logins.
QStringList KeychainLoginStore::loginNames() const
{
    std::string stored;
    if (m_settings.readString(kNamesValue, stored) != SettingsStore::ReadStatus::Ok)
        return {};
    QStringList names = QString::fromUtf8(stored.c_str()).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    names.sort();
    names.removeDuplicates();
    return names;
}

void KeychainLoginStore::storeNames(const QStringList &names)
{
    QStringList sorted = names;
    sorted.sort();
    m_settings.writeString(kNamesValue, sorted.join(QLatin1Char(';')).toStdString());
}

} // namespace vantor
