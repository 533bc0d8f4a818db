#pragma once

#include "sdk/process/processoutcome.h"

#include <QByteArray>
#include <QObject>
#include <QProcessEnvironment>
#include <QString>

class MyProcess;

// One `vidoray-dl --serve` process, which runs the jobs it is handed one at a time, each named
// by its parameter file on the tool's standard input. The current job's lines are handed out as
// they come; its end is the tool's "served" line, which comes once the job's files are gone, or
// the end of the process while the job ran. The process leads a group of its own, as a tool
// run does: killing the server ends the job and everything it started.
class ToolServer : public QObject
{
    Q_OBJECT

public:
    ToolServer(const QString &program, QObject *parent = nullptr);
    ~ToolServer() override;

    // Starts the process; a start that fails is reported from the event loop, as the end of
    // the job handed over meanwhile.
    void start();

    const QString &program() const { return mProgram; }
    // The environment it was started with: a later job that would start under another one
    // must not be run here.
    const QProcessEnvironment &environment() const { return mEnvironment; }
    // Running, neither killed nor closed: it can take a job when it is not busy.
    bool isAlive() const;
    bool isBusy() const { return mBusy; }
    qint64 processGroup() const;

    // Hands it the job of this parameter file; it must be alive and idle.
    void run(const QString &paramPath);
    // Ends the process with everything it started; a job it ran ends when the process has gone.
    void kill();
    // No more jobs: the process ends by itself once idle.
    void close();

signals:
    void lineReceived(const QByteArray &line);
    void jobEnded(const ProcessOutcome &outcome);
    // The process has ended (after jobEnded, when a job was running).
    void gone();

private:
    void onLine(const QByteArray &line);
    void onProcessEnded(const ProcessOutcome &outcome);

    MyProcess *mProcess;
    QString mProgram;
    QProcessEnvironment mEnvironment;
    bool mBusy = false;
    bool mClosed = false;
    bool mGone = false;
};
