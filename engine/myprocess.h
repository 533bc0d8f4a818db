#pragma once

#include "engine/linesplitter.h"

#include <QProcess>

// The process of one external run. The program leads a process group of its own, so that
// killTree() ends it together with everything it started. Standard output is delivered as
// whole lines (lineReceived), and every run, whatever way it ends (normal exit, crash, kill,
// failed start), is reported exactly once by runEnded. Every process listens to the kill-all
// broadcast of MyProcessHelper. Deleting a running process ends its group without a report;
// release it with deleteLater(), never from inside one of its signals.
class MyProcess : public QProcess
{
    Q_OBJECT

public:
    // Raw output leaves standard output to the caller (readAllStandardOutput at the end).
    enum class Output { Lines, Raw };

    explicit MyProcess(Output output = Output::Lines);
    ~MyProcess() override;

    // Starts the program with the parameter file as its one argument.
    void startTool(const QString &program, const QString &paramPath);
    // Ends the run and its process group: SIGTERM, then SIGKILL after a short grace time.
    // No line is delivered afterwards; runEnded follows when the program has ended.
    void killTree();
    bool isKilled() const { return mKilled; }

signals:
    void lineReceived(const QByteArray &line);
    void runEnded(int exitCode, QProcess::ExitStatus exitStatus);

public slots:
    void onKillAll();

protected:
    void setupChildProcess() override;

private:
    void onStateChanged(QProcess::ProcessState state);
    void onReadyRead();
    void onProcessFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void onErrorOccurred(QProcess::ProcessError error);
    void deliver(const QList<QByteArray> &lines);
    void reportEnd(int exitCode, QProcess::ExitStatus exitStatus);

    Output mOutput;
    LineSplitter mLines;
    bool mKilled = false;
    bool mEnded = false;
};
