#pragma once

#include <QObject>

class QProcess;
class QTemporaryDir;
class QTimer;
class SelfTestPage;

// Tries a new yt-dlp before it is used: it must report the expected version, and the
// downloader tool, run with it, must read the title of a page served on 127.0.0.1 just for
// this. The tool passes its own options, so an option the new yt-dlp rejects shows here.
class YtDlpSelfTest : public QObject
{
    Q_OBJECT

public:
    explicit YtDlpSelfTest(QObject *parent);
    ~YtDlpSelfTest() override;

    void run(const QString &program, const QString &version);

signals:
    void finished(bool ok, const QString &error);

private:
    void startTool();
    void onToolEnded();
    void finish(bool ok, const QString &error);
    QProcess *startProcess(const QString &program, const QStringList &arguments);

    QString mProgram;
    QString mVersion;
    QProcess *mProcess = nullptr;
    SelfTestPage *mPage = nullptr;
    QTemporaryDir *mFolder = nullptr;
    QTimer *mTimeout;
};
