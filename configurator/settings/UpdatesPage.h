// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "configurator/settings/SettingsPage.h"
#include "platform/LoginStore.h"
#include "services/VersionInfoFetch.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace vantor {

// "Updates": automatic update checks and the proxy, with a test of the
// connection to the product web site through the proxy on the page.
class UpdatesPage : public SettingsPage
{
    Q_OBJECT
public:
    explicit UpdatesPage(const SettingsPageContext &context, QWidget *parent = nullptr);
    ~UpdatesPage() override;

    void load(const Settings &settings) override;
    void apply(Settings &settings) override;

    QRadioButton *automaticButton() const { return m_automatic; }
    QRadioButton *manualButton() const { return m_manual; }
    QComboBox *proxyTypeBox() const { return m_proxyType; }
    QLineEdit *hostField() const { return m_host; }
    QLineEdit *portField() const { return m_port; }
    QToolButton *portUpButton() const { return m_portUp; }
    QToolButton *portDownButton() const { return m_portDown; }
    QLineEdit *userField() const { return m_user; }
    QLineEdit *passwordField() const { return m_password; }
    QPushButton *testButton() const { return m_test; }
    // "Keep the proxy password in the login store" ("ProxyPwdInLoginStore").
    QCheckBox *passwordInStoreBox() const { return m_passwordInStore; }

    // Whether the port field holds an integer from 1 to 65535.
    bool portValid() const;
    // The focus leaves the port field towards next (null: elsewhere): unless
    // next is the window's Cancel button, an invalid number is explained and
    // the field takes the focus back with its text selected. False then.
    bool checkPortOnLeave(const QWidget *next);
    void setCancelButton(const QWidget *cancel) { m_cancel = cancel; }
    // The up-down arrows.
    void stepPort(int step);
    // The product web site's address (the update service's) for the test.
    void setWebSiteAddress(const QString &address);
    // Starts the connection test: the hourglass shows and the button is off
    // until the site answered or failed, which a message then says.
    void testConnection();
    bool testRunning() const { return m_testing; }
    // Apply asked the login store to take the password or give it back, and
    // the store has not answered yet. Meanwhile the password controls are off
    // and a later Apply leaves the password alone; the answer finishes the
    // move (or warns and leaves the password where it was).
    bool passwordMoving() const { return m_moving; }

signals:
    // A move that Apply started has finished: "ProxyPwd" (and
    // "ProxyPwdInLoginStore") changed in the settings Apply was given, after
    // the window had saved them.
    void passwordMoved();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateEnablings();
    // Apply with the login store in play: moves the password to or from it,
    // or stores a new one there. A store that refuses keeps the password
    // where it was, with a warning.
    void applyWithLoginStore(Settings &settings, bool keepInStore);
    void beginMove();
    // The store's answer to a move into it, or to the read of a move out.
    // later: the answer came after Apply had returned (it saved the settings
    // without the move, so passwordMoved() tells the window).
    void finishMoveIn(Settings &settings, LoginStoreStatus status, const QString &error, bool later);
    void finishMoveOut(Settings &settings, LoginStoreStatus status, QString password, const QString &error,
                       bool later);
    void warnPasswordStays(LoginStoreStatus status, const QString &error);
    void setPasswordInStore(Settings &settings, bool on);
    void startTest(ProxyOptions proxy, QString password);
    // "ProxyPwd" encrypted from password; false (with the warning) when it
    // cannot be, and the field keeps what was typed.
    bool storeEncrypted(Settings &settings, QString password);

    QRadioButton *m_automatic = nullptr;
    QRadioButton *m_manual = nullptr;
    QComboBox *m_proxyType = nullptr;
    QList<QWidget *> m_namedProxyControls;
    QLineEdit *m_host = nullptr;
    QLineEdit *m_port = nullptr;
    QToolButton *m_portUp = nullptr;
    QToolButton *m_portDown = nullptr;
    QLineEdit *m_user = nullptr;
    QLineEdit *m_password = nullptr;
    QPushButton *m_test = nullptr;
    QCheckBox *m_passwordInStore = nullptr;
    bool m_testing = false;
    bool m_moving = false;
    const QWidget *m_cancel = nullptr;
    QString m_address;
    // The password field holds the password to store: it was filled by
    // load() or edited since. Once Apply stored it the field is emptied,
    // and a later Apply keeps the stored password instead of the empty field.
    bool m_passwordToStore = true;
    bool m_checkingPort = false;
};

} // namespace vantor
