#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

// A tiny HTTP/1.0 server on 127.0.0.1 for tests: answers each request path with the registered
// status and body (404 for anything else) and records the request targets it saw.
class LocalHttpServer : public QTcpServer
{
public:
    struct Response
    {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/octet-stream";
    };

    LocalHttpServer()
    {
        connect(this, &QTcpServer::newConnection, this, &LocalHttpServer::onNewConnection);
        listen(QHostAddress::LocalHost);
    }

    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
    }

    void set(const QByteArray &target, const Response &response) { mResponses.insert(target, response); }

    QList<QByteArray> requests;

private:
    void onNewConnection()
    {
        while (QTcpSocket *socket = nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { onReadyRead(socket); });
        }
    }

    void onReadyRead(QTcpSocket *socket)
    {
        QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
        socket->setProperty("buffer", buffer);
        if (!buffer.contains("\r\n\r\n"))
            return;
        // "GET <target> HTTP/1.1": the target is a path, or a full URL when we act as proxy.
        const QByteArray target = buffer.left(buffer.indexOf("\r\n")).split(' ').value(1);
        requests << target;
        const Response response = mResponses.value(target, Response{404, "not found", "text/plain"});
        QByteArray reply = "HTTP/1.0 " + QByteArray::number(response.status)
                           + (response.status == 200 ? " OK" : " Not Found") + "\r\n";
        reply += "Content-Type: " + response.contentType + "\r\n";
        reply += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
        reply += "Connection: close\r\n\r\n" + response.body;
        socket->write(reply);
        socket->disconnectFromHost();
    }

    QHash<QByteArray, Response> mResponses;
};
