#pragma once

#include <QByteArray>
#include <QProcess>

// One child of the tool (yt-dlp, FFmpeg, ffprobe), started from an argument list, never
// through a shell. Splits standard output and error into whole lines, keeps an unfinished
// last line for the next read, hands the rest over when the child ends, and reports exactly
// one end for every way a run can end, a failed start included.
class ChildProcess : public QProcess
{
    Q_OBJECT

public:
    explicit ChildProcess(QObject *parent = nullptr);
    // A child still running when its owner goes is killed without a word: its end must not
    // reach an owner that is being destroyed.
    ~ChildProcess() override;

    void startProgram(const QString &program, const QStringList &arguments);
    bool isRunning() const { return state() != QProcess::NotRunning; }
    qint64 pid() const { return processId(); }

    // Asks the child to stop as Ctrl+C would.
    void interrupt();

signals:
    void outputLine(const QByteArray &line);
    void errorLine(const QByteArray &line);
    // exitCode is -1 when the child could not start or died from a signal.
    void ended(int exitCode);

protected:
    void setupChildProcess() override;

private:
    void readOutput();
    void readErrors();
    void finish(int exitCode);

    QByteArray mOutput;
    QByteArray mErrors;
    bool mEnded = false;
};
