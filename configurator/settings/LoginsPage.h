// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "configurator/settings/SettingsPage.h"
#include "platform/LoginStore.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vantor {


// The logins of the login store: a list, and a form for the selected or a
// new login. The store is changed at once (Save, Delete), not on Apply: it
// holds no working copy, and a password, once stored, is never shown again
// (its field stays empty; left empty, the stored password is kept). Saving a
// login under another name renames it. Deleting or renaming a login that
// macros of the open tree name says how many nodes use it.
class LoginsPage : public SettingsPage
{
    Q_OBJECT
public:
    explicit LoginsPage(const SettingsPageContext &context, QWidget *parent = nullptr);

    void load(const Settings &settings) override;
    void apply(Settings &settings) override;

    QListWidget *list() const { return m_list; }
    QLineEdit *nameField() const { return m_name; }
    QLineEdit *userNameField() const { return m_userName; }
    QLineEdit *passwordField() const { return m_password; }
    QLineEdit *keyFileField() const { return m_keyFile; }
    QPushButton *newButton() const { return m_new; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *deleteButton() const { return m_delete; }
    // Whether the store is working on a request (the buttons wait).
    bool busy() const { return m_busy; }
    // The name of the login the form shows; empty for a new one.
    QString selectedLogin() const { return m_selected; }

    void newLogin();
    void saveLogin();
    void deleteLogin();

signals:
    // A request to the store ended (whatever its outcome).
    void storeAnswered();

private:
    void refresh(const QString &select);
    void showLogin(const QString &name);
    // After a save: the list again, the form on the stored login.
    void stored(const QString &name);
    void setBusy(bool on);
    // The rest of a save once the stored login (or none) is known.
    void write(const Login &login, const QString &oldName);
    // The store's callback for a request about the login name: the buttons
    // wait until it comes; then, while the page exists, ok runs, or a
    // failure gets its message.
    LoginStore::ReadDone whenRead(const QString &name, std::function<void(LoginsPage &, const Login &)> ok);
    LoginStore::Done whenDone(const QString &name, std::function<void(LoginsPage &)> ok);
    // How many nodes of the open tree name the login.
    int usesOf(const QString &name) const;
    void failed(LoginStoreStatus status, const QString &name, const QString &error);

    QListWidget *m_list = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_userName = nullptr;
    QLineEdit *m_password = nullptr;
    QLineEdit *m_keyFile = nullptr;
    QLabel *m_noStore = nullptr;
    QPushButton *m_new = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_delete = nullptr;
    QString m_selected;
    bool m_busy = false;
};

} // namespace vantor
