// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MessageBus.h"

namespace vantor {

// Filters incoming broadcasts by name and sender. The register functions fill the set that
// deliver() checks, so a message arriving before its name is registered is dropped and never
// emitted through received().
MessageBus::MessageBus(const QString &userName, QObject *parent)
    : QObject(parent)
    , m_userName(userName)
{
}

QString MessageBus::registerMessage(const QString &name)
{
    m_registered.insert(name);
    return name;
}

QString MessageBus::registerUserMessage(const QString &name)
{
    return registerMessage(m_userName + name);
}

void MessageBus::deliver(const QString &name, qint64 senderId, qint64 argument)
{
    if (senderId == ownHandle() || !m_registered.contains(name))
        return;
    emit received(name, senderId, argument);
}

} // namespace vantor
