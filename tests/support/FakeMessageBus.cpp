// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/FakeMessageBus.h"

#include <QMetaObject>

namespace vantor {

void FakeMessageHub::attach(FakeMessageBus *bus)
{
    m_buses.append(bus);
}

void FakeMessageHub::detach(FakeMessageBus *bus)
{
    m_buses.removeAll(bus);
}

void FakeMessageHub::post(const Sent &message)
{
    // Logged before delivery, so the log is complete even if no bus is left to hear it.
    m_sent.append(message);
    for (const QPointer<FakeMessageBus> &bus : std::as_const(m_buses)) {
        if (!bus)
            continue;
        // The sender's own bus is in the list and gets the message too. The call is queued with
        // the bus as context, so Qt drops it if the bus is destroyed first.
        QMetaObject::invokeMethod(
            bus.data(),
            [target = bus, message] {
                if (target)
                    target->hear(message.name, message.senderId, message.argument);
            },
            Qt::QueuedConnection);
    }
}

FakeMessageBus::FakeMessageBus(FakeMessageHub &hub, const QString &userName, qint64 handle,
                               QObject *parent)
    : MessageBus(userName, parent)
    , m_hub(hub)
    , m_handle(handle)
{
    m_hub.attach(this);
}

FakeMessageBus::~FakeMessageBus()
{
    m_hub.detach(this);
}

void FakeMessageBus::broadcast(const QString &name, qint64 senderId, qint64 argument)
{
    // An unconnected bus leaves no entry in the hub's log either.
    if (!m_connected)
        return;
    m_hub.post({name, senderId, argument, m_handle});
}

void FakeMessageBus::hear(const QString &name, qint64 senderId, qint64 argument)
{
    // Checked at delivery, so a bus disconnected after the broadcast but before the event loop
    // runs hears nothing.
    if (m_connected)
        deliver(name, senderId, argument);
}

} // namespace vantor
