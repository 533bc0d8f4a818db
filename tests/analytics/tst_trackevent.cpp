/*
 * Checks the order in which the process-wide client behind trackEvent() sends its hits, including
 * a failed first one. The tracking id and address are stored before the first trackEvent() call,
 * which also brings the system and product events ahead of its own. A later event is sent after
 * those have arrived, to show that they are not repeated.
 */
#include "analytics/trackevent.h"
#include "app/settingskeys.h"
#include "tests/analytics/hitrecorder.h"
#include "tests/common/testenvironment.h"

#include <QGuiApplication>
#include <QSettings>

// The process-wide client: one per run, so one run of events per test process.
class TestTrackEvent : public QObject
{
    Q_OBJECT

private slots:
    void firstEventComesAfterTheSystemAndProductEvents()
    {
        HitRecorder server({500, 200});
        QSettings().setValue(kAnalytics_TrackingId, QStringLiteral("UA-TEST-9"));
        QSettings().setValue(kAnalytics_Url, server.collectUrl());

        trackEvent(QStringLiteral("Download"), QStringLiteral("PastURL"), QStringLiteral("Clip"));
        // The first hit fails once and is sent again one interval (2 s) later; then all follow.
        QTRY_COMPARE_WITH_TIMEOUT(server.requests.size(), 7, 60000);
        // Sent once the queue has run empty, so it travels alone.
        trackEvent(QStringLiteral("Lifecycle"), QStringLiteral("Quit"));
        QTRY_COMPARE_WITH_TIMEOUT(server.requests.size(), 8, 60000);

        QStringList events;
        QByteArrayList connections;
        for (const auto &hit : qAsConst(server.requests)) {
            events << hit.param(QStringLiteral("ec")) + QLatin1Char('/') + hit.param(QStringLiteral("ea"));
            connections << hit.headers.value("connection").toLower();
        }
        // Six different hits and one repeat make the first seven: the system hit that got 500
        // appears twice.
        QCOMPARE(events, strings({"System/SysOS", "System/SysOS", "System/SysLanguage", "System/SysCountry",
                                      "System/SysScreenResolution", "Product/2.6.0", "Download/PastURL",
                                      "Lifecycle/Quit"}));
        // "close" marks a hit with nothing queued behind it: the download event, and later the
        // quit event.
        QCOMPARE(connections, QByteArrayList({"keep-alive", "keep-alive", "keep-alive", "keep-alive", "keep-alive",
                                              "keep-alive", "close", "close"}));
        QCOMPARE(server.requests.at(6).param(QStringLiteral("el")), QStringLiteral("Clip"));
        // Index 5 is the product event, which has no label.
        QVERIFY(!server.requests.at(5).keys().contains(QStringLiteral("el")));
        for (const auto &hit : qAsConst(server.requests))
            QCOMPARE(hit.param(QStringLiteral("tid")), QStringLiteral("UA-TEST-9"));

        const qint64 firstAge = server.requests.at(0).param(QStringLiteral("qt")).toLongLong();
        const qint64 retryAge = server.requests.at(1).param(QStringLiteral("qt")).toLongLong();
        // The retry comes one interval of 2000 ms later; 1900 allows for timer tolerance.
        QVERIFY2(retryAge - firstAge >= 1900, qPrintable(QStringLiteral("%1 then %2").arg(firstAge).arg(retryAge)));
    }
};

TUNAVO_TEST_MAIN_CORE(TestTrackEvent)
#include "tst_trackevent.moc"
