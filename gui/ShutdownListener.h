// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace vantor {

class MessageBus;

// Tells a program of the suite when to close: on the plain
// "VantorShutdownMessage" (every user's programs) and on the user's own one
// (sent when the tray launcher ends). The bus already drops the program's
// own broadcasts.
class ShutdownListener : public QObject
{
    Q_OBJECT
public:
    // Registers both names on the bus.
    explicit ShutdownListener(MessageBus &bus, QObject *parent = nullptr);

signals:
    void shutdownRequested();

private:
    QString m_plainName;
    QString m_userName;
};

} // namespace vantor
