#pragma once

#include "sdk/process/myprocess.h"

// One child of the tool (yt-dlp, FFmpeg, ffprobe): a run of the shared process layer that stays
// in the tool's process group and dies with the tool. Standard output and error come as whole
// lines; its end is reported once, with -1 when it could not start or died from a signal.
// Deleting it while it runs (its job ended first) kills it without a report.
class ChildProcess : public MyProcess
{
    Q_OBJECT

public:
    explicit ChildProcess(QObject *parent = nullptr);

    void startProgram(const QString &program, const QStringList &arguments);
    qint64 pid() const { return processId(); }

signals:
    void outputLine(const QByteArray &line);
    void errorLine(const QByteArray &line);
    void ended(int exitCode);
};
