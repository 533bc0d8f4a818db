#pragma once

#include <QObject>

class MyProcess;

// Asks a yt-dlp its version in a child process and remembers the answer for the jobs
// (YtDlpChoice::knownVersion), so they know which options it takes.
class YtDlpVersionProbe : public QObject
{
    Q_OBJECT

public:
    explicit YtDlpVersionProbe(QObject *parent);

    void probe(const QString &program);

signals:
    // Empty when the program gave no answer.
    void probed(const QString &program, const QString &version);

private:
    MyProcess *mProcess = nullptr;
};
