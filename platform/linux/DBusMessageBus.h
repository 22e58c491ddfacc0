// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/MessageBus.h"

#include <QDBusConnection>

namespace vantor {

// MessageBus over the D-Bus session bus: one signal "Message" (name, senderId,
// argument) on the object path kPath and interface kInterface, heard by every
// program of the suite on the bus. The handle is the process id.
class DBusMessageBus : public MessageBus
{
    Q_OBJECT
public:
    static constexpr const char *kPath = "/org/vantor/Suite";
    static constexpr const char *kInterface = "org.vantor.Suite";
    static constexpr const char *kMember = "Message";

    // Without a usable bus the object works and drops what it sends.
    explicit DBusMessageBus(const QString &userName,
                            const QDBusConnection &connection = QDBusConnection::sessionBus(),
                            QObject *parent = nullptr);
    // Makes sure that what was broadcast has left this process.
    ~DBusMessageBus() override;

    void broadcast(const QString &name, qint64 senderId, qint64 argument) override;
    qint64 ownHandle() const override { return m_pid; }
    bool isConnected() const override;

private slots:
    void onMessage(const QString &name, qlonglong senderId, qlonglong argument);

private:
    // One round trip to the bus daemon: it handles a connection's messages
    // in order, so everything sent before has reached it when this returns.
    void syncWithBus();

    QDBusConnection m_connection;
    qint64 m_pid = 0;
    bool m_unsynced = false;
};

} // namespace vantor
