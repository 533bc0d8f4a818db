#pragma once

#include <QObject>

class MyProcess;
class QTemporaryDir;
class SelfTestPage;
struct ProcessOutcome;

// Tries a new yt-dlp before it is used: it must report the expected version, and the
// downloader tool, run with it, must read the title of a page served on 127.0.0.1 just for
// this. The tool passes its own options, so an option the new yt-dlp rejects shows here.
// Each step runs in a process group of its own: finishing early or deleting the test ends the
// step with everything it started, at once and without waiting.
class YtDlpSelfTest : public QObject
{
    Q_OBJECT

public:
    static constexpr int kStepTimeoutMs = 90 * 1000;

    explicit YtDlpSelfTest(QObject *parent);
    ~YtDlpSelfTest() override;

    // A step that runs longer fails the test; 90 seconds unless set.
    void setStepTimeLimit(int ms) { mStepTimeLimitMs = ms; }
    void run(const QString &program, const QString &version);

signals:
    void finished(bool ok, const QString &error);

private:
    void onVersionEnded(const ProcessOutcome &outcome);
    void startTool();
    void onToolEnded(const ProcessOutcome &outcome);
    // False, after finishing with the reason, when the step did not run to its end.
    bool stepRan(const ProcessOutcome &outcome, const QString &program);
    void startProcess(const QString &program, const QStringList &arguments,
                      void (YtDlpSelfTest::*onEnded)(const ProcessOutcome &));
    void finish(bool ok, const QString &error);

    QString mProgram;
    QString mVersion;
    int mStepTimeLimitMs = kStepTimeoutMs;
    MyProcess *mProcess = nullptr;
    SelfTestPage *mPage = nullptr;
    QTemporaryDir *mFolder = nullptr;
};
