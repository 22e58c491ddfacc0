// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace vantor {

class SettingsStore;

// Logins (a name, a user name, a password and optionally an SSH key file)
// kept in the desktop's secret store: the Secret Service (GNOME Keyring,
// KWallet, KeePassXC) on Linux, the Credential Manager on Windows. The store
// answers later, through the callbacks, on the thread that asked.
struct Login {
    QString name;
    QString userName;
    QString password;
    QString keyFile;

    bool operator==(const Login &) const = default;
};

enum class LoginStoreStatus {
    Ok,
    NotFound,  // no login of that name
    Locked,    // the store refused (locked, or access denied)
    NoStore,   // no secret store on this desktop
    Failed,    // any other failure; the error text says more
};

class LoginStore
{
public:
    virtual ~LoginStore() = default;

    using Done = std::function<void(LoginStoreStatus status, const QString &error)>;
    using ReadDone = std::function<void(LoginStoreStatus status, const Login &login, const QString &error)>;

    virtual void readLogin(const QString &name, ReadDone done) = 0;
    // Adds or replaces the login of that name.
    virtual void writeLogin(const Login &login, Done done) = 0;
    virtual void deleteLogin(const QString &name, Done done) = 0;
    // Names of the stored logins, sorted. A store cannot list its entries,
    // so the names are kept beside the settings (they are no secret).
    virtual QStringList loginNames() const = 0;
};

// What a status means to a user, naming the login: "The login "lab" is not
// in the login store.", "The login store is locked ...", ...
QString loginStoreMessage(LoginStoreStatus status, const QString &name, const QString &error);

// The store behind QtKeychain: service "Vantor", one entry per login under
// the key "login:" + name ("Vantor/login:" + name in the Credential
// Manager) holding a small JSON object; the list of names is the settings
// value "LoginNames" (names joined by ";").
class KeychainLoginStore final : public LoginStore
{
public:
    explicit KeychainLoginStore(SettingsStore &settings);

    void readLogin(const QString &name, ReadDone done) override;
    void writeLogin(const Login &login, Done done) override;
    void deleteLogin(const QString &name, Done done) override;
    QStringList loginNames() const override;

    static constexpr const char *kService = "Vantor";
    static constexpr const char *kNamesValue = "LoginNames";

private:
    void storeNames(const QStringList &names);

    SettingsStore &m_settings;
};

} // namespace vantor
