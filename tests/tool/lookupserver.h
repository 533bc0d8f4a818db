#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QVector>

// The stand-in for the tool's lyrics and non-music parts services (lookupserver.py) on
// 127.0.0.1, run for one test; the first path part of an address chooses the service's
// behaviour (see the script).
class LookupServer
{
public:
    ~LookupServer() { stop(); }

    bool start()
    {
        mProcess.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(TUNAVO_LOOKUPSERVER_SCRIPT)});
        if (!mProcess.waitForReadyRead(20000))
            return false;
        mPort = mProcess.readLine().trimmed().toInt();
        return mPort > 0;
    }

    void stop()
    {
        if (mProcess.state() == QProcess::NotRunning)
            return;
        mProcess.closeWriteChannel();
        if (!mProcess.waitForFinished(5000)) {
            mProcess.kill();
            mProcess.waitForFinished(5000);
        }
    }

    // "http://127.0.0.1:<port>/" + behaviour: the service address a job is given.
    QString url(const QString &behaviour) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(mPort).arg(behaviour);
    }

    // The requests since the last call, oldest first.
    QVector<QJsonObject> takeRequests()
    {
        mProcess.waitForReadyRead(100);
        QVector<QJsonObject> requests;
        while (mProcess.canReadLine())
            requests << QJsonDocument::fromJson(mProcess.readLine()).object();
        return requests;
    }

private:
    QProcess mProcess;
    int mPort = 0;
};
