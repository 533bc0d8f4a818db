#pragma once

#include "sdk/process/processoutcome.h"

#include <QObject>
#include <QVariantList>

class ToolRun;

// Asks the tool for the entries of a playlist page without downloading anything. One operator
// serves one URL and one run; its owner (the playlist dialog) kills it when it closes.
class PlaylistOperator : public QObject
{
    Q_OBJECT

public:
    explicit PlaylistOperator(QObject *parent = nullptr);

    // False, doing nothing, when a run exists already.
    bool start(const QString &url);
    void kill();
    QString paramFileName() const { return mParamFileName; }

signals:
    // Each entry is a map with at least "title" and "url".
    void operatorVideos(const QVariantList &videos);
    void operatorFinished(PlaylistOperator *op);

private slots:
    void onReadyRead(const QByteArray &line);
    void onFinished(const ProcessOutcome &outcome);

private:
    ToolRun *mRun = nullptr; // a child: it removes the parameter file, also when deleted early
    bool mKilled = false;
    QString mUrl;
    QString mParamFileName;
};
