// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/ShutdownListener.h"

#include "platform/MessageBus.h"
#include "core/SuitePrograms.h"

namespace vantor {

// Registers the plain and the per-user form of kShutdownMessage and turns a bus message under
// either name into shutdownRequested. The two numbers in the message are ignored, and closing is
// left to the receiver.
ShutdownListener::ShutdownListener(MessageBus &bus, QObject *parent)
    : QObject(parent)
    , m_plainName(bus.registerMessage(QString::fromLatin1(kShutdownMessage)))
    , m_userName(bus.registerUserMessage(QString::fromLatin1(kShutdownMessage)))
{
    connect(&bus, &MessageBus::received, this, [this](const QString &name, qint64, qint64) {
        if (name == m_plainName || name == m_userName)
            emit shutdownRequested();
    });
}

} // namespace vantor
