#pragma once

#include <QProcess>
#include <QString>

// The release server of the engine tests (tests/enginemgr/releaseserver.py) serving a folder
// on 127.0.0.1: latest-release documents, checksum files and programs written by the test.
class ReleaseServer
{
public:
    ~ReleaseServer() { stop(); }

    // Starts the script on folder and learns its port; false when it did not answer.
    bool start(const QString &script, const QString &folder)
    {
        mProcess.start(QStringLiteral("/usr/bin/python3"), {script, folder});
        if (!mProcess.waitForReadyRead(20000))
            return false;
        mPort = mProcess.readLine().trimmed().toInt();
        return mPort > 0;
    }

    // The server ends when its input closes.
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

    QString url(const QString &path) const { return QStringLiteral("http://127.0.0.1:%1/%2").arg(mPort).arg(path); }

private:
    QProcess mProcess;
    int mPort = 0;
};
