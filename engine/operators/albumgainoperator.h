#pragma once

#include "sdk/process/processoutcome.h"

#include <QJsonArray>
#include <QObject>

class ToolRun;

// Runs the tool once to give a set of finished tracks one album gain and peak: each track is
// named by its file and the "loudness" its own job reported. The tool retags the files one by
// one by stream copy; nothing here waits for it.
class AlbumGainOperator : public QObject
{
    Q_OBJECT

public:
    AlbumGainOperator(const QJsonArray &tracks, QObject *parent);

    void start();

signals:
    // ok: at least one file carries the album's tags now.
    void finished(AlbumGainOperator *op, bool ok);

private:
    void onLine(const QByteArray &line);
    void onEnded(const ProcessOutcome &outcome);

    QJsonArray mTracks;
    ToolRun *mRun = nullptr; // a child: deleting the operator ends a run still going
    bool mTagged = false;
};
