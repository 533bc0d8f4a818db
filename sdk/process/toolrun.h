#pragma once

#include "sdk/process/processoutcome.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

class MyProcess;
class ToolServer;

// One run of the downloader tool for one job: writes the job's parameter file (owner-only),
// starts the tool with it in a process group of its own, hands out its lines and reports its
// end once. The file goes as soon as the tool says it has read it ("param" line) and at the
// latest when the run ends or the run object goes. A file that cannot be written starts no
// tool: a "finished" line saying why, then the end, follow from the event loop.
// A served run hands its job to a tool server (ToolServerPool) instead of starting the tool:
// for jobs that come many at a time and take little time each, conversions.
class ToolRun : public QObject
{
    Q_OBJECT

public:
    enum class Launch { OwnProcess, Served };

    explicit ToolRun(QObject *parent = nullptr);
    ~ToolRun() override;

    void start(const QString &program, const QString &paramPath, const QByteArray &paramBytes,
               Launch launch = Launch::OwnProcess);
    // Ends the tool with everything it started; no line is delivered afterwards.
    void kill();

    bool isKilled() const { return mKilled; }
    bool isRunning() const;
    // The tool's process group, 0 when none runs.
    qint64 processGroup() const;
    MyProcess *process() const { return mProcess; }

signals:
    void lineReceived(const QByteArray &line);
    void runEnded(const ProcessOutcome &outcome);

private:
    void onLine(const QByteArray &line);
    void onEnded(const ProcessOutcome &outcome);
    void onServedJobEnded(const ProcessOutcome &outcome);
    void failWithoutStart(const QString &reason);
    void removeParamFile();

    MyProcess *mProcess;
    QPointer<ToolServer> mServer; // while a served job runs
    QString mParamPath;
    QByteArray mParamBytes;
    bool mKilled = false;
};
