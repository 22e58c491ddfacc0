// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/vxf/LoginCommands.h"

#include "core/LoginMarkers.h"
#include "core/Translate.h"
#include "platform/LoginStore.h"
#include "platform/PlatformObjects.h"
#include "platform/registry/RegistrySettingsKey.h"
#include "tools/vxf/ConsoleInput.h"
#include "tools/vxf/VxfCommand.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <iostream>
#include <memory>
#include <ostream>

namespace vantor::vxf {

namespace {

// "--key-file PATH" stands after NAME: the parser sees plain arguments only.
#ifdef _WIN32
const ArgumentSpec kLogin{QT_TRANSLATE_NOOP("vxf",
    "usage: vxf login list\n"
    "       vxf login set NAME [--key-file PATH]\n"
    "       vxf login delete NAME\n"
    "  The logins kept in the Windows Credential Manager (service \"Vantor\"), which\n"
    "  macros name as $user:NAME$ and $password:NAME$. set reads the user name and\n"
    "  the password from standard input, one line each (asked for, without echo, on a\n"
    "  terminal); a login of that name is replaced. A stored password is never shown.\n"
    "  NAME: 1 to 64 of A-Z a-z 0-9 blank . _ @ -\n"),
                          1};
#else
const ArgumentSpec kLogin{QT_TRANSLATE_NOOP("vxf",
    "usage: vxf login list\n"
    "       vxf login set NAME [--key-file PATH]\n"
    "       vxf login delete NAME\n"
    "  The logins kept in the desktop's secret store (GNOME Keyring, KWallet, KeePassXC),\n"
    "  which macros name as $user:NAME$ and $password:NAME$. set reads the user name and\n"
    "  the password from standard input, one line each (asked for, without echo, on a\n"
    "  terminal); a login of that name is replaced. A stored password is never shown.\n"
    "  NAME: 1 to 64 of A-Z a-z 0-9 blank . _ @ -\n"),
                          1};
#endif

// Runs one store operation to its end: the store answers through the event loop.
int runStoreOperation(const std::function<void(std::function<void(int)>)> &operation)
{
    std::unique_ptr<QCoreApplication> app;
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "vxf";
        static char *argv[] = {name, nullptr};
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    int result = ExitFailed;
    QTimer::singleShot(0, [&] {
        operation([&result](int status) {
            result = status;
            QCoreApplication::exit(0);
        });
    });
    QCoreApplication::exec();
    return result;
}

} // namespace

int runLogin(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    Arguments parsed;
    if (const std::optional<int> done = parseArguments(kLogin, args, parsed, out, err))
        return *done;
    const std::unique_ptr<RegistryStore> registry = makeUserRegistry();
    RegistrySettingsKey key(*registry);
    KeychainLoginStore store(key);
    const std::string &command = args[0];

    if (command == "list" && args.size() == 1) {
        for (const QString &name : store.loginNames())
            out << name.toStdString() << '\n';
        return ExitOk;
    }
    if ((command == "set" && (args.size() == 2 || (args.size() == 4 && args[2] == "--key-file"))) ||
        (command == "delete" && args.size() == 2)) {
        const std::string &name = args[1];
        if (!isValidLoginName(name)) {
            err << "vxf: "
                << formatText(translate("vxf", "\"%1\" is no login name: 1 to 64 of A-Z a-z 0-9 blank . _ @ -"),
                              {terminalBytes(name)})
                << '\n';
            return ExitUsage;
        }
        const QString qName = QString::fromStdString(name);
        if (command == "delete") {
            return runStoreOperation([&](std::function<void(int)> finish) {
                store.deleteLogin(qName, [&, finish](LoginStoreStatus status, const QString &error) {
                    if (status != LoginStoreStatus::Ok) {
                        err << "vxf: " << loginStoreMessage(status, qName, error).toStdString() << '\n';
                        finish(ExitFailed);
                        return;
                    }
                    out << formatText(translate("vxf", "Deleted the login \"%1\"."), {name}) << '\n';
                    finish(ExitOk);
                });
            });
        }
        Login login;
        login.name = qName;
        std::string user, password;
        if (!readInputLine(translate("vxf", "User name: ").c_str(), false, user, std::cerr)
            || !readInputLine(translate("vxf", "Password: ").c_str(), true, password, std::cerr)) {
            err << "vxf: "
                << translate("vxf", "login set reads the user name and the password from standard input, a line each")
                << '\n';
            return ExitUsage;
        }
        login.userName = QString::fromUtf8(user.c_str());
        login.password = QString::fromUtf8(password.c_str());
        std::fill(password.begin(), password.end(), '\0');
        if (args.size() == 4)
            login.keyFile = QString::fromLocal8Bit(args[3].c_str());
        return runStoreOperation([&](std::function<void(int)> finish) {
            store.writeLogin(login, [&, finish](LoginStoreStatus status, const QString &error) {
                if (status != LoginStoreStatus::Ok) {
                    err << "vxf: " << loginStoreMessage(status, qName, error).toStdString() << '\n';
                    finish(ExitFailed);
                    return;
                }
                out << formatText(translate("vxf", "Stored the login \"%1\"."), {name}) << '\n';
                finish(ExitOk);
            });
        });
    }
    return usageError(kLogin, err);
}

} // namespace vantor::vxf
