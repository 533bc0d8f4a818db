#pragma once

#include "tool/job.h"

#include <QJsonObject>

class ChildProcess;

// Reads a page without downloading: its title, cover and length ("sniff_only"), or the
// entries of a playlist.
class InfoJob : public Job
{
    Q_OBJECT

public:
    InfoJob(const ToolParams &params, QObject *parent);
    void start() override;

    // The "playlist" message of yt-dlp's description of a list: the entries in the list's
    // order, each address carrying its place in the list.
    static QJsonObject playlistMessage(const QJsonObject &list, const QString &pageUrl);

protected:
    bool interruptChildren() override;

private:
    void onOutputLine(const QByteArray &line);
    void onEnded(int exitCode);

    ChildProcess *mYtdlp = nullptr;
    QString mLastError;
    bool mAnswered = false;
};
