#pragma once

#include <QFrame>
#include <QPixmap>

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;

// A framed picture that can fetch itself from the network: task rows show their cover while
// the download runs. A failed or undecodable download leaves the current picture alone.
class RFImageView : public QFrame
{
    Q_OBJECT

public:
    explicit RFImageView(QWidget *parent = nullptr);

    QSize sizeHint() const override;

    void load(const QString &url);
    // Tries the last URL again while no picture has arrived yet.
    void reloadIfNeeded();
    void setPixmap(const QPixmap &pixmap);

    QString url() const { return mUrl; }
    bool isLoaded() const { return mLoaded; }
    QPixmap pixmap() const; // what the view shows, at device pixels

signals:
    void imageDownloaded(QPixmap pixmap, QString url);

private:
    void onReplyFinished(QNetworkReply *reply);

    QString mUrl;
    QLabel *mLabel = nullptr;
    QNetworkAccessManager *mNetwork = nullptr;
    bool mLoaded = false;
};
