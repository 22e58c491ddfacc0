// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/settings/LoginsPage.h"

#include "core/LoginMarkers.h"
#include "gui/DialogService.h"
#include "platform/LoginStore.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantor {

LoginsPage::LoginsPage(const SettingsPageContext &context, QWidget *parent)
    : SettingsPage(context, parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(tr("Logins are kept in the desktop's login store. Macros name them by the markers "
                                "$user:NAME$ and $password:NAME$, which a run replaces. Changes here take effect "
                                "at once."),
                             this);
    intro->setWordWrap(true);
    intro->setTextFormat(Qt::PlainText);
    layout->addWidget(intro);
    m_noStore = new QLabel(tr("This program has no login store."), this);
    m_noStore->setVisible(!context.logins);
    layout->addWidget(m_noStore);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstLogins"));
    layout->addWidget(m_list, 1);

    auto *form = new QFormLayout;
    auto field = [this, form](const char *name, const QString &label) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        form->addRow(label, edit);
        return edit;
    };
    m_name = field("edtLoginName", tr("&Name:"));
    m_name->setMaxLength(64);
    m_userName = field("edtLoginUser", tr("&User name:"));
    m_password = field("edtLoginPassword", tr("&Password:"));
    m_password->setEchoMode(QLineEdit::Password);
    m_keyFile = field("edtLoginKeyFile", tr("SSH &key file:"));
    layout->addLayout(form);

    auto *buttons = new QHBoxLayout;
    m_new = new QPushButton(tr("Ne&w"), this);
    m_save = new QPushButton(tr("&Save"), this);
    m_delete = new QPushButton(tr("&Delete"), this);
    buttons->addStretch(1);
    for (QPushButton *b : {m_new, m_save, m_delete})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    connect(m_list, &QListWidget::currentTextChanged, this, [this](const QString &name) {
        if (!name.isEmpty() && name != m_selected)
            showLogin(name);
    });
    connect(m_new, &QPushButton::clicked, this, &LoginsPage::newLogin);
    connect(m_save, &QPushButton::clicked, this, &LoginsPage::saveLogin);
    connect(m_delete, &QPushButton::clicked, this, &LoginsPage::deleteLogin);
    setBusy(false);
}

void LoginsPage::load(const Settings &) { refresh(m_selected); }

void LoginsPage::apply(Settings &) {}

void LoginsPage::refresh(const QString &select)
{
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    if (context().logins)
        m_list->addItems(context().logins->loginNames());
    const QList<QListWidgetItem *> found = m_list->findItems(select, Qt::MatchExactly);
    if (select.isEmpty() || found.isEmpty()) {
        newLogin();
        return;
    }
    m_list->setCurrentItem(found.front());
    showLogin(select);
}

void LoginsPage::stored(const QString &name)
{
    // The form shows what was stored, but for the password.
    {
        const QSignalBlocker blocker(m_list);
        m_list->clear();
        m_list->addItems(context().logins->loginNames());
        const QList<QListWidgetItem *> found = m_list->findItems(name, Qt::MatchExactly);
        if (!found.isEmpty())
            m_list->setCurrentItem(found.front());
    }
    m_selected = name;
    m_password->clear();
    m_password->setPlaceholderText(tr("(stored; leave empty to keep it)"));
    setBusy(false);
}

void LoginsPage::newLogin()
{
    m_selected.clear();
    {
        const QSignalBlocker blocker(m_list);
        m_list->setCurrentItem(nullptr);
        m_list->clearSelection();
    }
    for (QLineEdit *f : {m_name, m_userName, m_password, m_keyFile})
        f->clear();
    m_password->setPlaceholderText(QString());
    setBusy(false);
}

void LoginsPage::showLogin(const QString &name)
{
    m_selected = name;
    m_name->setText(name);
    for (QLineEdit *f : {m_userName, m_password, m_keyFile})
        f->clear();
    m_password->setPlaceholderText(tr("(stored; leave empty to keep it)"));
    context().logins->readLogin(name, whenRead(name, [name](LoginsPage &page, const Login &login) {
        // The password stays in the store.
        if (page.m_selected == name) {
            page.m_userName->setText(login.userName);
            page.m_keyFile->setText(login.keyFile);
        }
        emit page.storeAnswered();
    }));
}

LoginStore::ReadDone LoginsPage::whenRead(const QString &name, std::function<void(LoginsPage &, const Login &)> ok)
{
    setBusy(true);
    QPointer<LoginsPage> self(this);
    return [self, name, ok = std::move(ok)](LoginStoreStatus status, const Login &login, const QString &error) {
        LoginsPage *page = self.data();
        if (!page)
            return;
        page->setBusy(false);
        if (status != LoginStoreStatus::Ok)
            return page->failed(status, name, error);
        ok(*page, login);
    };
}

LoginStore::Done LoginsPage::whenDone(const QString &name, std::function<void(LoginsPage &)> ok)
{
    LoginStore::ReadDone read = whenRead(name, [ok = std::move(ok)](LoginsPage &page, const Login &) { ok(page); });
    return [read = std::move(read)](LoginStoreStatus status, const QString &error) { read(status, Login{}, error); };
}

void LoginsPage::setBusy(bool on)
{
    m_busy = on;
    const bool usable = context().logins && !on;
    for (QWidget *w : std::initializer_list<QWidget *>{m_list, m_name, m_userName, m_password, m_keyFile, m_new, m_save})
        w->setEnabled(usable);
    m_delete->setEnabled(usable && !m_selected.isEmpty());
}

int LoginsPage::usesOf(const QString &name) const
{
    if (!context().treeMacros)
        return 0;
    const std::vector<std::string> macros = context().treeMacros();
    return countLoginUses(std::vector<std::string_view>(macros.begin(), macros.end()), name.toStdString());
}

void LoginsPage::failed(LoginStoreStatus status, const QString &name, const QString &error)
{
    // What the user typed stays in the form, for another try.
    context().dialogs.error(loginStoreMessage(status, name, error));
    emit storeAnswered();
}

void LoginsPage::saveLogin()
{
    if (m_busy || !context().logins)
        return;
    const QString name = m_name->text();
    if (!isValidLoginName(name.toStdString())) {
        context().dialogs.warning(
            tr("Invalid login name: use 1 to 64 letters, digits, blanks and the characters . _ @ -."));
        m_name->setFocus();
        return;
    }
    const QString oldName = m_selected;
    DialogService &dialogs = context().dialogs;
    if (name != oldName && context().logins->loginNames().contains(name)
        && dialogs.message(MessageIcon::Confirmation,
                           tr("The login store already holds a login named \"%1\". Replace it?").arg(name),
                           {DialogButton::Yes, DialogButton::No})
            != DialogButton::Yes)
        return;
    if (!oldName.isEmpty() && name != oldName) {
        const int uses = usesOf(oldName);
        if (uses > 0
            && dialogs.message(MessageIcon::Confirmation,
                               tr("The macros of %n node(s) of the open tree name the login \"%1\". They keep that "
                                  "name and cannot log in until you change them. Rename the login anyway?",
                                  nullptr, uses)
                                   .arg(oldName),
                               {DialogButton::Yes, DialogButton::No})
                != DialogButton::Yes)
            return;
    }
    Login login{name, m_userName->text(), m_password->text(), m_keyFile->text()};
    if (!login.password.isEmpty() || oldName.isEmpty())
        return write(login, oldName);
    // An empty field keeps the stored password.
    context().logins->readLogin(oldName, whenRead(oldName, [login, oldName](LoginsPage &page, const Login &stored) mutable {
        login.password = stored.password;
        page.write(login, oldName);
    }));
}

void LoginsPage::write(const Login &login, const QString &oldName)
{
    const QString name = login.name;
    context().logins->writeLogin(login, whenDone(name, [name, oldName](LoginsPage &page) {
        page.stored(name);
        if (!oldName.isEmpty() && oldName != name) {
            // Renamed: the old entry goes once the new one is stored.
            page.context().logins->deleteLogin(oldName, page.whenDone(oldName, [name](LoginsPage &renamed) {
                renamed.stored(name);
                emit renamed.storeAnswered();
            }));
            return;
        }
        emit page.storeAnswered();
    }));
}

void LoginsPage::deleteLogin()
{
    if (m_busy || !context().logins || m_selected.isEmpty())
        return;
    const QString name = m_selected;
    const int uses = usesOf(name);
    const QString question =
        uses > 0 ? tr("The login \"%1\" is used by %n node(s) of the open tree. Delete it anyway?", nullptr, uses)
                       .arg(name)
                 : tr("Delete the login \"%1\"?").arg(name);
    if (context().dialogs.message(MessageIcon::Confirmation, question, {DialogButton::Yes, DialogButton::No})
        != DialogButton::Yes)
        return;
    context().logins->deleteLogin(name, whenDone(name, [](LoginsPage &page) {
        page.refresh(QString());
        emit page.storeAnswered();
    }));
}

} // namespace vantor
