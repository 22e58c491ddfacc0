// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QTcpServer>

class QTcpSocket;

namespace vantor {

// A small HTTP server on 127.0.0.1 for tests of the update request: every
// request gets the same scripted answer. It runs in the test's own event
// loop, which the blocking request keeps running.
class LoopbackHttpServer : public QObject
{
    Q_OBJECT
public:
    enum class Behaviour {
        Answer,        // send `answer` and close
        Hang,          // accept, read, never answer
        CutOff,        // send the first `cutAt` bytes of `answer` and close
    };

    explicit LoopbackHttpServer(QObject *parent = nullptr);

    bool listen();
    quint16 port() const { return m_server.serverPort(); }
    QString baseAddress() const;

    // A 200 answer with Content-Length carrying body.
    static QByteArray okAnswer(const QByteArray &body);
    static QByteArray statusAnswer(int status, const QByteArray &reason, const QByteArray &extraHeaders = {});

    void setAnswer(const QByteArray &raw) { m_answer = raw; }
    void setBehaviour(Behaviour behaviour, int cutAt = 0)
    {
        m_behaviour = behaviour;
        m_cutAt = cutAt;
    }

    // Request heads received (request line and headers), in order.
    const QList<QByteArray> &requests() const { return m_requests; }

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);

    QTcpServer m_server;
    QByteArray m_answer;
    Behaviour m_behaviour = Behaviour::Answer;
    int m_cutAt = 0;
    QList<QByteArray> m_requests;
};

} // namespace vantor
