// SPDX-License-Identifier: GPL-3.0-or-later
// A minimal program of the suite for message bus tests: it sends one
// broadcast and ends, or listens for broadcasts and prints what it hears.
//
//   busprobe [--user U] send NAME WPARAM LPARAM   (WPARAM "self": own handle)
//   busprobe [--user U] listen COUNT NAME...
//
// With --user the names are the per-user form (U + NAME). "listen" prints
// "ready PID" once it hears broadcasts, then one "NAME WPARAM LPARAM" line per
// message, and ends after COUNT messages.
#ifdef _WIN32
#include "platform/windows/WindowsMessageBus.h"
#else
#include "platform/linux/DBusMessageBus.h"
#endif

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

using namespace vantor;

namespace {

int usage()
{
    std::fputs("usage: busprobe [--user U] send NAME WPARAM LPARAM\n"
               "       busprobe [--user U] listen COUNT NAME...\n",
               stderr);
    return 2;
}

void printLine(const QString &line)
{
    QTextStream out(stdout);
    out << line << '\n';
    out.flush();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString user;
    bool perUser = false;
    if (args.size() >= 2 && args.first() == QLatin1String("--user")) {
        user = args.at(1);
        perUser = true;
        args = args.mid(2);
    }
    if (args.isEmpty())
        return usage();

#ifdef _WIN32
    WindowsMessageBus bus(user);
#else
    DBusMessageBus bus(user);
#endif
    const auto fullName = [&](const QString &name) {
        return perUser ? bus.registerUserMessage(name) : bus.registerMessage(name);
    };

    if (args.first() == QLatin1String("send") && args.size() == 4) {
        bool okW = true;
        bool okL = true;
        const qint64 senderId =
            args.at(2) == QLatin1String("self") ? bus.ownHandle() : args.at(2).toLongLong(&okW);
        const qint64 argument = args.at(3).toLongLong(&okL);
        if (!okW || !okL)
            return usage();
        bus.broadcast(fullName(args.at(1)), senderId, argument);
        return 0; // ends at once: the broadcast must survive that
    }

    if (args.first() == QLatin1String("listen") && args.size() >= 3) {
        bool ok = true;
        const int count = args.at(1).toInt(&ok);
        if (!ok || count < 0)
            return usage();
        for (const QString &name : args.mid(2))
            fullName(name);
        int heard = 0;
        QObject::connect(&bus, &MessageBus::received, &app,
                         [&](const QString &name, qint64 senderId, qint64 argument) {
                             printLine(QStringLiteral("%1 %2 %3").arg(name).arg(senderId).arg(argument));
                             if (++heard == count)
                                 app.quit();
                         });
        printLine(QStringLiteral("ready %1").arg(bus.ownHandle()));
        if (count == 0)
            return 0;
        return app.exec();
    }
    return usage();
}
