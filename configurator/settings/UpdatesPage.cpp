// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/settings/UpdatesPage.h"

#include "configurator/settings/SettingsLists.h"
#include "core/Settings.h"
#include "gui/DialogService.h"
#include "core/SettingsStore.h"
#include "services/ProxyCrypto.h"
#include "services/ProxyLogin.h"
#include "services/VersionInfoFetch.h"
#include "platform/Windows1252.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace vantor {

UpdatesPage::UpdatesPage(const SettingsPageContext &context, QWidget *parent)
    : SettingsPage(context, parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Notify about new releases (Internet connection required) "), this));
    m_automatic = new QRadioButton(tr("Yes (recommended)"), this);
    m_automatic->setObjectName(QStringLiteral("rbUpdatesAuto"));
    m_manual = new QRadioButton(tr("No"), this);
    m_manual->setObjectName(QStringLiteral("rbUpdatesManual"));
    layout->addWidget(m_automatic);
    layout->addWidget(m_manual);
    notifyOn(m_automatic, &QRadioButton::clicked);
    notifyOn(m_manual, &QRadioButton::clicked);

    auto *group = new QGroupBox(tr(" Proxy Settings "), this);
    auto *grid = new QGridLayout(group);
    m_proxyType = new QComboBox(group);
    m_proxyType->setObjectName(QStringLiteral("cbProxyType"));
    m_proxyType->addItems(proxyTypeEntries());
    m_host = new QLineEdit(group);
    m_host->setObjectName(QStringLiteral("edtProxyHostName"));
    m_port = new QLineEdit(group);
    m_port->setObjectName(QStringLiteral("edtProxyPort"));
    m_portUp = new QToolButton(group);
    m_portUp->setArrowType(Qt::UpArrow);
    m_portDown = new QToolButton(group);
    m_portDown->setArrowType(Qt::DownArrow);
    m_user = new QLineEdit(group);
    m_user->setObjectName(QStringLiteral("edtProxyUserName"));
    m_password = new QLineEdit(group);
    m_password->setObjectName(QStringLiteral("edtProxyPwd"));
    m_password->setEchoMode(QLineEdit::Password);
    auto *hostLabel = new QLabel(tr("Proxy host name"), group);
    auto *portLabel = new QLabel(tr("Port number"), group);
    auto *userLabel = new QLabel(tr("User name"), group);
    auto *passwordLabel = new QLabel(tr("Password"), group);
    // The arrows sit against the field's right edge, together as tall as it.
    const int arrowHeight = std::max(6, m_port->sizeHint().height() / 2);
    for (QToolButton *arrow : {m_portUp, m_portDown}) {
        arrow->setFixedSize(arrowHeight + 4, arrowHeight);
        arrow->setIconSize(QSize(arrowHeight - 4, arrowHeight - 4));
    }
    auto *arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->addWidget(m_portUp);
    arrows->addWidget(m_portDown);
    grid->addWidget(new QLabel(tr("Proxy type"), group), 0, 0);
    grid->addWidget(m_proxyType, 0, 1, 1, 3);
    grid->addWidget(hostLabel, 1, 0);
    grid->addWidget(m_host, 1, 1);
    grid->addWidget(portLabel, 1, 2);
    auto *portBox = new QHBoxLayout;
    portBox->setSpacing(0);
    portBox->addWidget(m_port);
    portBox->addLayout(arrows);
    grid->addLayout(portBox, 1, 3);
    grid->addWidget(userLabel, 2, 0);
    grid->addWidget(m_user, 2, 1);
    grid->addWidget(passwordLabel, 2, 2);
    grid->addWidget(m_password, 2, 3);
    m_passwordInStore = new QCheckBox(tr("Keep the proxy password in the login store"), group);
    m_passwordInStore->setObjectName(QStringLiteral("cbProxyPwdInLoginStore"));
    notifyOn(m_passwordInStore, &QCheckBox::clicked);
    grid->addWidget(m_passwordInStore, 3, 0, 1, 4);
    m_test = new QPushButton(group);
    grid->addWidget(m_test, 4, 0, 1, 4);
    layout->addWidget(group);
    layout->addStretch();
    m_namedProxyControls = {hostLabel, m_host,    portLabel,  m_port,    m_portUp,
                            m_portDown, userLabel, m_user,    passwordLabel, m_password};
    if (context.logins)
        m_namedProxyControls << m_passwordInStore;
    else
        m_passwordInStore->setEnabled(false);

    notifyOn(m_proxyType, &QComboBox::activated);
    notifyOn(m_host, &QLineEdit::textEdited);
    notifyOn(m_port, &QLineEdit::textEdited);
    notifyOn(m_user, &QLineEdit::textEdited);
    notifyOn(m_password, &QLineEdit::textEdited);
    connect(m_password, &QLineEdit::textEdited, this, [this] { m_passwordToStore = true; });
    connect(m_proxyType, &QComboBox::currentIndexChanged, this, &UpdatesPage::updateEnablings);
    connect(m_portUp, &QToolButton::clicked, this, [this] { stepPort(1); });
    connect(m_portDown, &QToolButton::clicked, this, [this] { stepPort(-1); });
    connect(m_test, &QPushButton::clicked, this, &UpdatesPage::testConnection);
    m_port->installEventFilter(this);
    // The arrows never take the focus: the port field keeps it while they step.
    m_portUp->setFocusPolicy(Qt::NoFocus);
    m_portDown->setFocusPolicy(Qt::NoFocus);
    setWebSiteAddress(QString::fromLatin1(kDefaultUpdateServiceAddress));
}

void UpdatesPage::setWebSiteAddress(const QString &address)
{
    m_address = address;
    m_test->setText(tr("Test Connection to %1").arg(QString::fromStdString(serviceHostName(address.toStdString()))));
}

void UpdatesPage::load(const Settings &settings)
{
    m_automatic->setChecked(settings.CheckUpdates);
    m_manual->setChecked(!settings.CheckUpdates);
    m_proxyType->setCurrentIndex(settings.ProxyType >= 0 && settings.ProxyType <= 2 ? settings.ProxyType : 1);
    m_host->setText(fromWindows1252(settings.ProxyHostName));
    m_port->setText(QString::number(settings.ProxyPort));
    m_user->setText(fromWindows1252(settings.ProxyUserName));
    QString password;
    m_passwordInStore->setChecked(settings.ProxyPwdInLoginStore);
    // A password in the login store is not shown: an empty field keeps it.
    m_password->setPlaceholderText(settings.ProxyPwdInLoginStore ? tr("(in the login store)") : QString());
    if (!settings.ProxyPwdInLoginStore && isProxyPwdWellFormed(settings.ProxyPwd)) {
        std::string plain = context().crypto.decryptProxyPassword(settings.ProxyPwd);
        password = fromWindows1252(plain);
        wipeSecret(plain);
    }
    m_password->setText(password);
    wipeSecret(password);
    m_passwordToStore = !settings.ProxyPwdInLoginStore;
    setWebSiteAddress(fromWindows1252(settings.UpdateServiceAddress.empty() ? kDefaultUpdateServiceAddress
                                                                            : settings.UpdateServiceAddress));
    updateEnablings();
}

void UpdatesPage::apply(Settings &settings)
{
    settings.CheckUpdates = m_automatic->isChecked();
    settings.ProxyType = std::max(0, m_proxyType->currentIndex());
    settings.ProxyHostName = toWindows1252(m_host->text());
    if (const std::optional<int> port = parsePort(m_port->text()))
        settings.ProxyPort = *port;
    settings.ProxyUserName = toWindows1252(m_user->text());
    // A move under way finishes the password; a second one never starts.
    if (m_moving)
        return;
    const bool keepInStore = m_passwordInStore->isChecked() && context().logins;
    if (keepInStore || settings.ProxyPwdInLoginStore)
        return applyWithLoginStore(settings, keepInStore);
    if (m_passwordToStore)
        storeEncrypted(settings, m_password->text());
}

bool UpdatesPage::storeEncrypted(Settings &settings, QString password)
{
    std::string plain = toWindows1252(password);
    wipeSecret(password);
    const std::optional<std::string> stored = context().crypto.encryptProxyPassword(plain);
    wipeSecret(plain);
    if (!stored) {
        // The field keeps the password, so that nothing typed is lost.
        QStringList notices = context().crypto.takeNotices();
        context().dialogs.warning(notices.isEmpty() ? tr("The proxy password could not be stored.")
                                                    : notices.join(QLatin1Char('\r')));
        return false;
    }
    settings.ProxyPwd = *stored;
    m_password->clear();
    m_passwordToStore = false;
    return true;
}

void UpdatesPage::setPasswordInStore(Settings &settings, bool on)
{
    settings.ProxyPwdInLoginStore = on;
    if (context().settingsStore)
        context().settingsStore->writeDword("ProxyPwdInLoginStore", on ? 1 : 0);
    m_passwordInStore->setChecked(on);
    m_password->setPlaceholderText(on ? tr("(in the login store)") : QString());
}

void UpdatesPage::warnPasswordStays(LoginStoreStatus status, const QString &error)
{
    context().dialogs.warning(loginStoreMessage(status, QString::fromLatin1(kProxyLoginName), error)
                              + QStringLiteral("\r") + tr("The proxy password stays where it was."));
}

void UpdatesPage::beginMove()
{
    m_moving = true;
    updateEnablings();
}

void UpdatesPage::applyWithLoginStore(Settings &settings, bool keepInStore)
{
    // The answers may come after the page is gone: they are then dropped,
    // and the settings stay as the last Apply saved them. While the page
    // lives, the window (and the settings it was given) does too.
    const QPointer<UpdatesPage> self(this);
    Settings *const target = &settings;
    if (keepInStore) {
        // Into the store: the password typed, or the one "ProxyPwd" holds.
        if (settings.ProxyPwdInLoginStore && !m_passwordToStore)
            return;
        QString password = m_password->text();
        if (!m_passwordToStore && isProxyPwdWellFormed(settings.ProxyPwd)) {
            std::string plain = context().crypto.decryptProxyPassword(settings.ProxyPwd);
            password = fromWindows1252(plain);
            wipeSecret(plain);
        }
        Login login{QString::fromLatin1(kProxyLoginName), m_user->text(), password, QString()};
        wipeSecret(password);
        beginMove();
        const auto returned = std::make_shared<bool>(false);
        context().logins->writeLogin(login, [self, target, returned](LoginStoreStatus status, const QString &error) {
            if (self)
                self->finishMoveIn(*target, status, error, *returned);
        });
        wipeSecret(login.password);
        *returned = true;
        return;
    }

    // Out of the store, back into "ProxyPwd".
    if (m_passwordToStore)
        return finishMoveOut(settings, LoginStoreStatus::Ok, m_password->text(), QString(), false);
    if (!context().logins)
        return finishMoveOut(settings, LoginStoreStatus::NoStore, QString(), QString(), false);
    beginMove();
    const auto returned = std::make_shared<bool>(false);
    context().logins->readLogin(
        QString::fromLatin1(kProxyLoginName),
        [self, target, returned](LoginStoreStatus status, const Login &login, const QString &error) {
            if (self)
                self->finishMoveOut(*target, status == LoginStoreStatus::NotFound ? LoginStoreStatus::Ok : status,
                                    login.password, error, *returned);
        });
    *returned = true;
}

void UpdatesPage::finishMoveIn(Settings &settings, LoginStoreStatus status, const QString &error, bool later)
{
    m_moving = false;
    updateEnablings();
    if (status != LoginStoreStatus::Ok) {
        warnPasswordStays(status, error);
        // Stays where it was: a password in "ProxyPwd" is kept, a typed one
        // stays in the field.
        m_passwordInStore->setChecked(settings.ProxyPwdInLoginStore);
        return;
    }
    settings.ProxyPwd.clear();
    setPasswordInStore(settings, true);
    m_password->clear();
    m_passwordToStore = false;
    if (later)
        emit passwordMoved();
}

void UpdatesPage::finishMoveOut(Settings &settings, LoginStoreStatus status, QString password, const QString &error,
                                bool later)
{
    m_moving = false;
    updateEnablings();
    if (status != LoginStoreStatus::Ok) {
        warnPasswordStays(status, error);
        m_passwordInStore->setChecked(true);
        return;
    }
    if (!storeEncrypted(settings, std::move(password))) {
        m_passwordInStore->setChecked(true);
        return;
    }
    setPasswordInStore(settings, false);
    if (context().logins)
        context().logins->deleteLogin(QString::fromLatin1(kProxyLoginName), [](LoginStoreStatus, const QString &) {});
    if (later)
        emit passwordMoved();
}

bool UpdatesPage::portValid() const { return parsePort(m_port->text()).has_value(); }

bool UpdatesPage::checkPortOnLeave(const QWidget *next)
{
    // m_checkingPort stops a second message when the dialog or the setFocus() below moves the
    // focus again. A null next never matches Cancel, even if no button was set.
    if (m_checkingPort || portValid() || (next && next == m_cancel))
        return true;
    m_checkingPort = true;
    context().dialogs.error(invalidPortMessage(m_port->text()));
    // The focus returns only after the message is closed, with the text selected so that typing
    // replaces it.
    m_port->setFocus();
    m_port->selectAll();
    m_checkingPort = false;
    return false;
}

void UpdatesPage::stepPort(int step)
{
    m_port->setText(QString::number(steppedPort(m_port->text(), step)));
    m_port->setCursorPosition(static_cast<int>(m_port->text().size()));
    // setText() does not emit textEdited, so the step has to report the change itself.
    emit changed();
}

UpdatesPage::~UpdatesPage()
{
    // A test under way ends with the page: its cursor goes too.
    if (m_testing)
        QApplication::restoreOverrideCursor();
}

void UpdatesPage::testConnection()
{
    if (m_testing)
        return;
    ProxyOptions proxy;
    switch (m_proxyType->currentIndex()) {
    case 1: proxy.kind = ProxyOptions::Kind::System; break;
    case 2: proxy.kind = ProxyOptions::Kind::Named; break;
    default: proxy.kind = ProxyOptions::Kind::None; break;
    }
    proxy.host = m_host->text().trimmed();
    proxy.port = parsePort(m_port->text()).value_or(0);
    proxy.user = m_user->text();
    QString password = m_password->text();
    m_testing = true;
    m_test->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The field left empty over a password in the login store: that one.
    if (m_passwordInStore->isChecked() && !m_passwordToStore && context().logins) {
        const QPointer<UpdatesPage> self(this);
        context().logins->readLogin(QString::fromLatin1(kProxyLoginName),
                                    [self, proxy](LoginStoreStatus, const Login &login, const QString &) {
                                        if (self)
                                            self->startTest(proxy, login.password);
                                    });
        return;
    }
    startTest(std::move(proxy), std::move(password));
}

void UpdatesPage::startTest(ProxyOptions proxy, QString password)
{
    const std::string site = serviceHostName(m_address.toStdString());
    requestWithPassword(m_address + QLatin1Char('/'), proxy, std::move(password), this,
                        [this, site](const std::string &body) {
                            QApplication::restoreOverrideCursor();
                            m_testing = false;
                            m_test->setEnabled(true);
                            const QString host = QString::fromStdString(site);
                            if (!body.empty())
                                context().dialogs.information(
                                    tr("Connection to %1 was established SUCCESSFULLY.").arg(host));
                            else
                                context().dialogs.warning(tr("Connection to %1 FAILED.").arg(host));
                        });
}

bool UpdatesPage::eventFilter(QObject *watched, QEvent *event)
{
    // The type test is what makes the cast to QFocusEvent valid.
    if (watched == m_port && event->type() == QEvent::FocusOut) {
        const auto *focus = static_cast<QFocusEvent *>(event);
        // Only a move to another control of this window counts as leaving.
        if (focus->reason() != Qt::ActiveWindowFocusReason && focus->reason() != Qt::PopupFocusReason)
            checkPortOnLeave(QApplication::focusWidget());
    }
    // The event is passed on whatever the check found, so the field still does its own focus
    // handling.
    return SettingsPage::eventFilter(watched, event);
}

void UpdatesPage::updateEnablings()
{
    const bool named = m_proxyType->currentIndex() == 2;
    for (QWidget *w : m_namedProxyControls)
        w->setEnabled(named);
    // The login is written with the user name and password Apply took.
    if (m_moving)
        for (QWidget *w : {static_cast<QWidget *>(m_user), static_cast<QWidget *>(m_password),
                           static_cast<QWidget *>(m_passwordInStore)})
            w->setEnabled(false);
}

} // namespace vantor
