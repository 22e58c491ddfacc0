// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/LoopbackHttpServer.h"

#include <QHostAddress>
#include <QTcpSocket>

namespace vantor {

// Plays the server side of a plain HTTP exchange through signals of the event loop. A new
// connection is wired to a read handler, which gathers bytes until the blank line that ends the
// request head, records that head and then acts on the behaviour set. The collected bytes and the
// answered flag live as properties on each socket, so connections do not mix. Call listen() before
// using the port or base address.
LoopbackHttpServer::LoopbackHttpServer(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackHttpServer::onNewConnection);
}

bool LoopbackHttpServer::listen()
{
    // Port 0 lets the system choose a free port, which port() then reports.
    return m_server.listen(QHostAddress::LocalHost, 0);
}

QString LoopbackHttpServer::baseAddress() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

QByteArray LoopbackHttpServer::okAnswer(const QByteArray &body)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

QByteArray LoopbackHttpServer::statusAnswer(int status, const QByteArray &reason, const QByteArray &extraHeaders)
{
    // The extra headers go in unchanged, so each must end with its own CRLF, as in "X-Test:
    // 1\r\n".
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n" + extraHeaders
        + "Connection: close\r\nContent-Length: 0\r\n\r\n";
}

void LoopbackHttpServer::onNewConnection()
{
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        socket->setProperty("head", QByteArray());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void LoopbackHttpServer::onReadyRead(QTcpSocket *socket)
{
    // A head may arrive in pieces; the earlier ones are put in front of the new bytes.
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    socket->setProperty("head", head);
    const qsizetype end = head.indexOf("\r\n\r\n");
    // The flag is unset, and so false, at first; later bytes on an answered socket bring no second
    // answer.
    if (end < 0 || socket->property("answered").toBool())
        return;
    socket->setProperty("answered", true);
    m_requests.append(head.left(end));
    switch (m_behaviour) {
    case Behaviour::Answer:
        socket->write(m_answer);
        socket->disconnectFromHost();
        break;
    // The socket stays open, so the client has to end the wait itself.
    case Behaviour::Hang: break;
    case Behaviour::CutOff:
        socket->write(m_answer.left(m_cutAt));
        socket->flush();
        socket->disconnectFromHost();
        break;
    }
}

} // namespace vantor
