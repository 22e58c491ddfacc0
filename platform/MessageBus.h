// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSet>
#include <QString>

namespace vantor {

// The suite's broadcast messages: every running program of the user hears a
// broadcast, nobody waits for anybody. A message is known by its name; a
// program hears only the names it registered. senderId carries the sender's
// handle (or 0); a program ignores a message whose senderId is its own handle,
// which is how a sender keeps its own broadcast from acting on itself.
class MessageBus : public QObject
{
    Q_OBJECT
public:
    // userName is the prefix of per-user message names.
    explicit MessageBus(const QString &userName, QObject *parent = nullptr);

    const QString &userName() const { return m_userName; }

    // Starts listening for the message `name` as it is (e.g. the plain
    // "VantorShutdownMessage") and returns the name.
    QString registerMessage(const QString &name);
    // The same for the per-user form: user name + name.
    QString registerUserMessage(const QString &name);
    bool isRegistered(const QString &name) const { return m_registered.contains(name); }

    // Sends the message to every program of the suite listening, this one
    // included; returns at once. Dropped silently when there is no bus.
    virtual void broadcast(const QString &name, qint64 senderId, qint64 argument) = 0;

    // What this program puts into senderId to name itself.
    virtual qint64 ownHandle() const = 0;
    // Whether broadcasts can leave this program at all.
    virtual bool isConnected() const = 0;

signals:
    // A registered message from any program (this one too), unless its
    // senderId is ownHandle().
    void received(const QString &name, qint64 senderId, qint64 argument);

protected:
    // Implementations hand every incoming message here; it applies the
    // registration and own-handle rules.
    void deliver(const QString &name, qint64 senderId, qint64 argument);

private:
    QString m_userName;
    QSet<QString> m_registered;
};

} // namespace vantor
