// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/MessageBus.h"

#include <QHash>

namespace vantor {

// MessageBus over registered window messages: a message's number comes from
// RegisterWindowMessage with its name, a broadcast is SendNotifyMessage to
// HWND_BROADCAST (nobody waits), and every program hears them with a hidden
// top-level window of its own. The handle is that window's handle.
class WindowsMessageBus : public MessageBus
{
    Q_OBJECT
public:
    explicit WindowsMessageBus(const QString &userName, QObject *parent = nullptr);
    ~WindowsMessageBus() override;

    void broadcast(const QString &name, qint64 senderId, qint64 argument) override;
    qint64 ownHandle() const override { return m_window; }
    bool isConnected() const override { return m_window != 0; }

    // The hidden window, for other facilities that need one (the hotkey).
    void *window() const { return reinterpret_cast<void *>(m_window); }

    // Called by the window procedure for every registered message.
    void handleMessage(unsigned int message, qint64 wParam, qint64 lParam);

private:
    unsigned int messageNumber(const QString &name);

    qint64 m_window = 0;
    QHash<unsigned int, QString> m_names;
};

} // namespace vantor
