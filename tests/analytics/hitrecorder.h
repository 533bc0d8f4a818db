/*
 * Gives tests of an HTTP client a local server whose received requests they can inspect. A new
 * connection hooks its socket to readFrom(), which collects bytes per socket, cuts complete
 * requests out of them, has parseHead() split the head and passes the result to answer(). The
 * position of a request in the public list also selects its status code, so clearing that list
 * would restart the answers. It all runs in the test's own event loop, which must spin for
 * requests to arrive.
 */
#pragma once

#include <QDateTime>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>

#include <initializer_list>

// Literal lists for comparisons (the build forbids implicit conversions from char strings).
inline QStringList strings(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}

// A small HTTP server on 127.0.0.1 that records every request and answers with the status
// codes it is given, one per request, the last one repeated. Keeps connections open unless the
// request asks to close.
class HitRecorder : public QObject
{
public:
    struct Request
    {
        QByteArray method;
        QByteArray path;
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
        QDateTime received;

        QString param(const QString &key) const
        {
            // QUrlQuery leaves a plus sign as it is instead of reading it as a blank.
            return QUrlQuery(QString::fromUtf8(body)).queryItemValue(key, QUrl::FullyDecoded);
        }
        // Parameter names in body order.
        QStringList keys() const
        {
            QStringList names;
            const auto items = QUrlQuery(QString::fromUtf8(body)).queryItems(QUrl::FullyDecoded);
            for (const auto &item : items)
                names.append(item.first);
            return names;
        }
    };

    explicit HitRecorder(QList<int> answers = {200})
        : mAnswers(std::move(answers))
    {
        // No port is given, so the system picks a free one; collectUrl() asks for it.
        mServer.listen(QHostAddress::LocalHost);
        connect(&mServer, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = mServer.nextPendingConnection()) {
                ++mConnections;
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    QString collectUrl() const
    {
        return QStringLiteral("http://127.0.0.1:%1/collect").arg(mServer.serverPort());
    }

    QList<Request> requests;
    int connections() const { return mConnections; }

private:
    void readFrom(QTcpSocket *socket)
    {
        QByteArray &buffer = mBuffers[socket];
        buffer += socket->readAll();
        for (;;) {
            const int headerEnd = buffer.indexOf("\r\n\r\n");
            if (headerEnd < 0)
                return;
            Request request = parseHead(buffer.left(headerEnd));
            // A missing content-length reads as 0, which makes the body empty.
            const int length = request.headers.value("content-length").toInt();
            // The body may still be on its way: the buffer stays whole and is parsed again at the
            // next readyRead.
            if (buffer.size() < headerEnd + 4 + length)
                return;
            request.body = buffer.mid(headerEnd + 4, length);
            buffer.remove(0, headerEnd + 4 + length);
            answer(socket, request);
        }
    }

    static Request parseHead(const QByteArray &head)
    {
        Request request;
        const QList<QByteArray> lines = head.split('\n');
        // Splitting at the line feed leaves a carriage return, which trimmed() takes off.
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.path = first.value(1);
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines.at(i).indexOf(':');
            if (colon > 0)
                request.headers.insert(lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
        }
        request.received = QDateTime::currentDateTime();
        return request;
    }

    void answer(QTcpSocket *socket, const Request &request)
    {
        // Read before the append: with {500, 200} the first request has index 0 and gets 500, the
        // second gets 200, and from the third on the index is past the end, so the last code is
        // used. The list of answers must not be empty.
        const int status = mAnswers.value(requests.size(), mAnswers.last());
        requests.append(request);
        const QByteArray reason = status == 200 ? "OK" : "Internal Server Error";
        socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reason
                      + "\r\nContent-Type: text/plain\r\nContent-Length: 0\r\n\r\n");
        if (request.headers.value("connection").toLower() == "close")
            socket->disconnectFromHost();
    }

    QTcpServer mServer;
    QList<int> mAnswers;
    QHash<QTcpSocket *, QByteArray> mBuffers;
    int mConnections = 0;
};
