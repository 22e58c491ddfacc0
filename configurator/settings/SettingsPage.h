// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Settings.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace vantor {

class DialogService;
class LoginStore;
class ProxyCrypto;
class SettingsStore;
class ShellIntegration;

// What the pages need from outside; all owned by the caller.
struct SettingsPageContext {
    DialogService &dialogs;
    ShellIntegration &shellIntegration;
    const ProxyCrypto &crypto;
    QString userName;
    // Ends with "/": "KeyFile.ini", "ttmacro.tpl" are looked for here.
    QString programFolder;
    // The system's icon-title font: what the menu font starts from.
    QString menuFontName;
    // The double-click action "start CygWin" can work.
    bool cygwinAvailable = false;
    // The logins page: the login store (none: the page only says so) and the
    // macros of the open tree, decoded, for "used by n nodes".
    LoginStore *logins = nullptr;
    std::function<std::vector<std::string>()> treeMacros;
    // Where values that are not saved with the set are written at once
    // ("ProxyPwdInLoginStore").
    SettingsStore *settingsStore = nullptr;
};

// One page of the settings window. A page holds working copies of its
// settings in its controls: load() fills them from the settings (and the
// shell registrations), apply() takes them over. Every change the user makes
// emits changed(), which enables Apply; changes made by load() are ignored
// by the window.
class SettingsPage : public QWidget
{
    Q_OBJECT
public:
    explicit SettingsPage(const SettingsPageContext &context, QWidget *parent = nullptr)
        : QWidget(parent)
        , m_context(context)
    {
    }

    virtual void load(const Settings &settings) = 0;
    virtual void apply(Settings &settings) = 0;

signals:
    void changed();

protected:
    const SettingsPageContext &context() const { return m_context; }
    // Connects a control's user signal to changed().
    template<typename Sender, typename Signal>
    void notifyOn(Sender *sender, Signal signal)
    {
        connect(sender, signal, this, [this] { emit changed(); });
    }

private:
    const SettingsPageContext &m_context;
};

} // namespace vantor
