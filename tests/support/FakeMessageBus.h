// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/MessageBus.h"

#include <QList>
#include <QPointer>

namespace vantor {

class FakeMessageBus;

// Stands for the session bus inside one test process: every FakeMessageBus
// made on one hub hears the broadcasts of the others. It also keeps a log of
// every broadcast, so a test can check what was sent without an event loop.
// The hub must outlive the buses made on it.
class FakeMessageHub
{
public:
    struct Sent {
        QString name;
        qint64 senderId = 0;
        qint64 argument = 0;
        qint64 sender = 0; // handle of the broadcasting bus

        bool operator==(const Sent &) const = default;
    };

    const QList<Sent> &sent() const { return m_sent; }
    void clearSent() { m_sent.clear(); }

private:
    friend class FakeMessageBus;
    void attach(FakeMessageBus *bus);
    void detach(FakeMessageBus *bus);
    void post(const Sent &message);

    QList<QPointer<FakeMessageBus>> m_buses;
    QList<Sent> m_sent;
};

// MessageBus for tests. Delivery is queued, as with the real bus: the sender
// goes on before anyone hears the message; run the event loop to deliver.
class FakeMessageBus : public MessageBus
{
    Q_OBJECT
public:
    // handle stands for the process id; use a different one per bus.
    FakeMessageBus(FakeMessageHub &hub, const QString &userName, qint64 handle,
                   QObject *parent = nullptr);
    ~FakeMessageBus() override;

    void broadcast(const QString &name, qint64 senderId, qint64 argument) override;
    qint64 ownHandle() const override { return m_handle; }
    bool isConnected() const override { return m_connected; }

    // A bus without connection drops what it sends and hears nothing.
    void setConnected(bool connected) { m_connected = connected; }

private:
    friend class FakeMessageHub;
    void hear(const QString &name, qint64 senderId, qint64 argument);

    FakeMessageHub &m_hub;
    qint64 m_handle;
    bool m_connected = true;
};

} // namespace vantor
