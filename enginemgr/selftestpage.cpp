/*
 * Answers HTTP requests on a loopback port with a fixed page or a WAV built in memory. The
 * constructor only wires up the server: listen() must succeed before url() gives a working
 * address. Each connection gets one response and is then closed.
 */
#include "enginemgr/selftestpage.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtEndian>

const QLatin1String SelfTestPage::kTitle("Tunavo engine self-test");

namespace {

// A tenth of a second of 8 kHz 8-bit silence.
QByteArray silence()
{
    const quint32 samples = 800;
    QByteArray wav("RIFF");
    auto put32 = [&wav](quint32 value) { value = qToLittleEndian(value); wav.append(reinterpret_cast<const char *>(&value), 4); };
    auto put16 = [&wav](quint16 value) { value = qToLittleEndian(value); wav.append(reinterpret_cast<const char *>(&value), 2); };
    // Counts what follows this field: 4 bytes of "WAVE", 24 of format chunk, 8 of data header and
    // 800 samples, 836 in all.
    put32(36 + samples);
    wav += "WAVEfmt ";
    put32(16);
    put16(1);
    put16(1);
    put32(8000);
    put32(8000);
    put16(1);
    put16(8);
    wav += "data";
    put32(samples);
    // 8-bit WAV samples are unsigned, so silence is the midpoint 0x80, not 0.
    wav += QByteArray(int(samples), char(0x80));
    return wav;
}

QByteArray response(const QByteArray &type, const QByteArray &body)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: " + type + "\r\nContent-Length: " + QByteArray::number(body.size())
           + "\r\nConnection: close\r\n\r\n" + body;
}

} // namespace

SelfTestPage::SelfTestPage(QObject *parent)
    : QObject(parent)
    , mServer(new QTcpServer(this))
{
    connect(mServer, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = mServer->nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [socket] {
                // peek() leaves the bytes in place, so a request arriving in pieces is examined
                // again from its start.
                if (socket->property("answered").toBool() || !socket->peek(8192).contains("\r\n\r\n"))
                    return;
                socket->setProperty("answered", true);
                const QByteArray request = socket->readAll();
                // "GET /tone.wav HTTP/1.1" yields "/tone.wav"; a malformed request yields an empty
                // path and gets the page.
                const QByteArray path = request.split(' ').value(1);
                const QByteArray page = "<!DOCTYPE html><html><head><title>" + QByteArray(kTitle.data())
                                        + "</title></head><body><audio src=\"/tone.wav\"></audio></body></html>";
                socket->write(path.endsWith(".wav") ? response("audio/wav", silence())
                                                    : response("text/html; charset=utf-8", page));
                // Closes only after the pending response has been written.
                socket->disconnectFromHost();
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

bool SelfTestPage::listen()
{
    // No port is given, so the system picks a free one.
    return mServer->listen(QHostAddress::LocalHost);
}

QUrl SelfTestPage::url() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(mServer->serverPort()));
}
