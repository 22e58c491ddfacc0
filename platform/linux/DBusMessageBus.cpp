// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/DBusMessageBus.h"

#include <QCoreApplication>
#include <QDBusMessage>

namespace vantor {

namespace {
// Long enough for a busy daemon, short enough that a hung one cannot keep a
// program from starting or ending for long.
constexpr int kSyncTimeoutMs = 2000;
} // namespace

DBusMessageBus::DBusMessageBus(const QString &userName, const QDBusConnection &connection,
                               QObject *parent)
    : MessageBus(userName, parent)
    , m_connection(connection)
    , m_pid(QCoreApplication::applicationPid())
{
    if (!m_connection.isConnected())
        return;
    m_connection.connect(QString(), QString::fromLatin1(kPath), QString::fromLatin1(kInterface),
                         QString::fromLatin1(kMember), this,
                         SLOT(onMessage(QString, qlonglong, qlonglong)));
    // The match rule goes out without waiting for the daemon; a broadcast
    // sent right after this program announced itself must not slip past it.
    syncWithBus();
}

DBusMessageBus::~DBusMessageBus()
{
    // Sending only queues the signal in this process; a program that
    // broadcasts and ends at once would otherwise lose it.
    if (m_unsynced)
        syncWithBus();
}

bool DBusMessageBus::isConnected() const
{
    return m_connection.isConnected();
}

void DBusMessageBus::broadcast(const QString &name, qint64 senderId, qint64 argument)
{
    if (!m_connection.isConnected())
        return;
    QDBusMessage signal = QDBusMessage::createSignal(
        QString::fromLatin1(kPath), QString::fromLatin1(kInterface), QString::fromLatin1(kMember));
    signal << name << qlonglong(senderId) << qlonglong(argument);
    if (m_connection.send(signal))
        m_unsynced = true;
}

void DBusMessageBus::onMessage(const QString &name, qlonglong senderId, qlonglong argument)
{
    deliver(name, senderId, argument);
}

void DBusMessageBus::syncWithBus()
{
    m_unsynced = false;
    if (!m_connection.isConnected())
        return;
    QDBusMessage ping = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"));
    m_connection.call(ping, QDBus::Block, kSyncTimeoutMs);
}

} // namespace vantor
