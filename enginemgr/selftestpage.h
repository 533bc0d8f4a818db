#pragma once

#include <QObject>
#include <QUrl>

class QTcpServer;

// A tiny web page on 127.0.0.1, served only while a new yt-dlp is tried: a title and one short
// sound, enough for yt-dlp's generic extractor to find a title and a format.
class SelfTestPage : public QObject
{
    Q_OBJECT

public:
    explicit SelfTestPage(QObject *parent);

    static const QLatin1String kTitle;

    bool listen();
    QUrl url() const;

private:
    void answer();

    QTcpServer *mServer;
};
