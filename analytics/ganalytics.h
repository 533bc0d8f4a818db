#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// The client of the usage analytics service (Measurement Protocol version 1, hits as HTTP POST
// bodies). Hits are queued in memory and sent one after another from a timer, in order; a hit
// that fails stays first in the queue and is tried again at the next tick, until it is four
// hours old. Without a tracking id nothing is queued and nothing goes out.
class GAnalytics : public QObject
{
    Q_OBJECT
    Q_PROPERTY(LogLevel logLevel READ logLevel WRITE setLogLevel NOTIFY logLevelChanged)
    Q_PROPERTY(QString viewportSize READ viewportSize WRITE setViewportSize NOTIFY viewportSizeChanged)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(QString trackingID READ trackingID WRITE setTrackingID NOTIFY trackingIDChanged)
    Q_PROPERTY(QString userID READ userID WRITE setUserID NOTIFY userIDChanged)
    Q_PROPERTY(int sendInterval READ sendInterval WRITE setSendInterval NOTIFY sendIntervalChanged)
    Q_PROPERTY(bool isSending READ isSending NOTIFY isSendingChanged)

public:
    enum LogLevel { Debug = 0, Info = 1, Error = 2, None = 3 };
    Q_ENUM(LogLevel)

    class Private;

    explicit GAnalytics(const QString &trackingID, QObject *parent = nullptr);
    ~GAnalytics() override;

    LogLevel logLevel() const;
    void setLogLevel(LogLevel level);
    QString viewportSize() const;
    void setViewportSize(const QString &size);
    QString language() const;
    void setLanguage(const QString &language);
    QString trackingID() const;
    void setTrackingID(const QString &trackingID);
    QString userID() const;
    void setUserID(const QString &userID);
    int sendInterval() const;
    void setSendInterval(int milliseconds);
    bool isSending() const;

    // Queues one event hit; returns at once.
    void sendEvent(const QString &category, const QString &action, const QString &label = QString(),
                   const QVariant &value = QVariant(), const QVariantMap &customValues = QVariantMap());
    // Queues the four system events (operating system, language, country, screen) and writes
    // them to the application log.
    void sendSystemInfo();

signals:
    void logLevelChanged();
    void viewportSizeChanged();
    void languageChanged();
    void trackingIDChanged();
    void userIDChanged();
    void sendIntervalChanged();
    void isSendingChanged(bool sending);

private:
    Private *d;
};
