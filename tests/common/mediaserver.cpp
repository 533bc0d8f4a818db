#include "tests/common/mediaserver.h"

#include <QDeadlineTimer>
#include <QJsonDocument>

namespace {
const QString kPython = QStringLiteral("/usr/bin/python3");
constexpr int kStartTimeoutMs = 30000;
}

MediaServer::MediaServer(QObject *parent)
    : QObject(parent)
{
}

MediaServer::~MediaServer()
{
    if (mProcess.state() == QProcess::NotRunning)
        return;
    // End of standard input ends the server.
    mProcess.closeWriteChannel();
    if (!mProcess.waitForFinished(5000)) {
        mProcess.kill();
        mProcess.waitForFinished(5000);
    }
}

bool MediaServer::start(const QString &proxyUser, const QString &proxyPassword)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!proxyUser.isEmpty())
        environment.insert(QStringLiteral("MEDIASERVER_PROXY_AUTH"), proxyUser + QLatin1Char(':') + proxyPassword);
    mProcess.setProcessEnvironment(environment);
    mProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    mProcess.start(kPython, {QStringLiteral(TUNAVO_MEDIASERVER_SCRIPT), QStringLiteral("--root"), mRoot.path()});
    const QDeadlineTimer deadline(kStartTimeoutMs);
    while (mPort == 0 && !deadline.hasExpired()) {
        if (!mProcess.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            break;
        readEvents();
    }
    return mPort != 0;
}

QString MediaServer::url(const QString &path) const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(mPort) + path;
}

void MediaServer::setRate(qint64 bytesPerSecond)
{
    mProcess.write("rate " + QByteArray::number(bytesPerSecond) + '\n');
    mProcess.waitForBytesWritten(5000);
}

QVector<QJsonObject> MediaServer::events()
{
    mProcess.waitForReadyRead(50);
    readEvents();
    return mEvents;
}

void MediaServer::readEvents()
{
    mPending += mProcess.readAllStandardOutput();
    for (int end = mPending.indexOf('\n'); end >= 0; end = mPending.indexOf('\n')) {
        const QJsonObject event = QJsonDocument::fromJson(mPending.left(end)).object();
        mPending.remove(0, end + 1);
        if (event.value(QLatin1String("event")).toString() == QLatin1String("ready")) {
            mPort = event.value(QLatin1String("port")).toInt();
            mProxyPort = event.value(QLatin1String("proxy_port")).toInt();
            continue;
        }
        mEvents.append(event);
    }
}
