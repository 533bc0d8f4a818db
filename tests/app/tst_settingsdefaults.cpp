/*
 * Runs the defaults routine over an empty store, a store with values in it and a store with one
 * key missing, and checks what it fills in and what it leaves. Each preference has two keys: its
 * own, written only when absent, and a companion holding the factory value, rewritten on each run.
 * A table of expected values drives the check of a first start. The store is emptied before each
 * case, so the cases do not build on each other.
 */
#include "app/settingsdefaults.h"
#include "app/settingskeys.h"
#include "tests/common/testenvironment.h"

#include <QSettings>

namespace {

// One preference with its two keys. After a first start both hold the same value.
struct Expected
{
    QString key;
    QString companion;
    QString value;
};

// Values are kept as text because the checks compare with toString(), which gives "3" for a number
// and "false" for a bool.
QList<Expected> expectedDefaults()
{
    // Read at each call, so the folder entries follow the HOME in force at that moment.
    const QString home = QDir::homePath();
    return {
        {kDownload_MaxTask, kDownload_MaxTask_Default, QStringLiteral("3")},
        {kConvert_MaxTask, kConvert_MaxTask_Default, QStringLiteral("2")},
        {kDownload_MediaType, kDownload_MediaType_Default, QStringLiteral("audio")},
        {kDownload_AudioFormat, kDownload_AudioFormat_Default, QStringLiteral("MP3")},
        {kDownload_VideoQuality, kDownload_VideoQuality_Default, QStringLiteral("1080P")},
        {kDownload_AudioQuality, kDownload_AudioQuality_Default, QStringLiteral("320Kb/s")},
        {kConvert_AudioQuality, kConvert_AudioQuality_Default, QStringLiteral("320Kb/s")},
        {kConvert_AudioFormat, kConvert_AudioFormat_Default, QStringLiteral("MP3")},
        {kDownload_Subtitle, kDownload_Subtitle_Default, QStringLiteral("English")},
        {kDownload_AutoDownSubtitle, kDownload_AutoDownSubtitle_Default, QStringLiteral("true")},
        {kDownload_ResumeOnStartup, kDownload_ResumeOnStartup_Default, QStringLiteral("false")},
        {kConvert_ResumeOnStartup, kConvert_ResumeOnStartup_Default, QStringLiteral("false")},
        {kDownload_ReadCookie, kDownload_ReadCookie_Default, QStringLiteral("false")},
        {kDownloadPlaylist_OrderNumber, kDownloadPlaylist_OrderNumber_Default, QStringLiteral("true")},
        {kPlaylist_OrderMode, kPlaylist_OrderMode_Default, QStringLiteral("Newest first")},
        {kPlaylist_MediaType, kPlaylist_MediaType_Default, QStringLiteral("audio")},
        {kPlaylist_VideoQuality, kPlaylist_VideoQuality_Default, QStringLiteral("1080P")},
        {kPlaylist_AudioQuality, kPlaylist_AudioQuality_Default, QStringLiteral("320Kb/s")},
        {kLocation_DownloadDir, kLocation_DownloadDir_Default, home + QLatin1String("/Music/Tunavo/Download")},
        {kLocation_ConvertDir, kLocation_ConvertDir_Default, home + QLatin1String("/Music/Tunavo/Converted")},
        {kProxy_Setting_Enable, kProxy_Setting_Enable_Default, QStringLiteral("false")},
        {kProxy_Setting_Authorization, kProxy_Setting_Authorization_Default, QStringLiteral("false")},
        {kDownload_CookieBrowser, kDownload_CookieBrowser_Default, QStringLiteral("auto")},
        {kDownload_SplitChapters, kDownload_SplitChapters_Default, QStringLiteral("false")},
        {kAudio_LoudnessTags, kAudio_LoudnessTags_Default, QStringLiteral("false")},
        {kNotify_FinishedWork, kNotify_FinishedWork_Default, QStringLiteral("true")},
        {kLyrics_LookupEnabled, kLyrics_LookupEnabled_Default, QStringLiteral("false")},
        {kSponsorBlock_Enabled, kSponsorBlock_Enabled_Default, QStringLiteral("false")},
        {kUpdate_InfoUrl, kUpdate_InfoUrl_Default, QStringLiteral("https://brambleworks.org/tunavo/update.json")},
    };
}

} // namespace

class TestSettingsDefaults : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        initSettingsDefaults(); // sets the store's identity first
        // Has to follow the call above, which names the store; otherwise another store would be
        // cleared. This also removes what that call has just written.
        QSettings().clear();
    }

    void storeIsPerUserAndOutsideTheRealHome()
    {
        initSettingsDefaults();
        QSettings settings;
        // These names decide the path of the settings file, so changing them would make a user's
        // existing settings unreachable.
        QCOMPARE(settings.organizationName(), QStringLiteral("Brambleworks"));
        QCOMPARE(settings.applicationName(), QStringLiteral("Tunavo"));
        QVERIFY2(settings.fileName().startsWith(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"))),
                 qPrintable(settings.fileName()));
    }

    void firstStartFillsEveryPreferenceAndCompanion()
    {
        initSettingsDefaults();
        QSettings settings;
        for (const Expected &expected : expectedDefaults()) {
            QCOMPARE(settings.value(expected.key).toString(), expected.value);
            QCOMPARE(settings.value(expected.companion).toString(), expected.value);
        }
        // The store may hold nothing beyond the pairs: 29 entries make 58 keys. A new default
        // therefore needs its line in expectedDefaults().
        QCOMPARE(settings.allKeys().size(), 2 * expectedDefaults().size());
        // These have no default and must stay absent after a first start. The count above covers
        // them as well, but here a failure names the key.
        const QStringList absent = {kProxy_Setting_Http, kProxy_Setting_Port, kProxy_Setting_Login,
                                    kProxy_Setting_Password, kLanguage, kFirstLaunch,
                                    kPopCloseWindowsConfirm, kDownloadNum, kConvertNum,
                                    kPlaylistNum, kAnalyticsClientId, kAnalyticsUserId,
                                    kAppleInterfaceStyle};
        for (const QString &key : absent)
            QVERIFY2(!settings.contains(key), qPrintable(key));
    }

    void presentValuesSurviveAndCompanionsAreRefreshed_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("companion");
        QTest::addColumn<QString>("factory");
        // The stored 7 has to stay, while the companion goes back to "3".
        QTest::newRow("chosen limit") << kDownload_MaxTask << QVariant(7)
                                      << kDownload_MaxTask_Default << QStringLiteral("3");
        // A number stored as text is kept as it is, not replaced by the default.
        QTest::newRow("text for an int") << kDownload_MaxTask << QVariant(QStringLiteral("5"))
                                         << kDownload_MaxTask_Default << QStringLiteral("3");
        // A value that is no known format still counts as present: filling in defaults does not
        // validate.
        QTest::newRow("value not offered") << kDownload_AudioFormat << QVariant(QStringLiteral("XYZ"))
                                           << kDownload_AudioFormat_Default << QStringLiteral("MP3");
        // False is a stored choice, not a missing one, so the default true must not replace it.
        QTest::newRow("false bool") << kDownload_AutoDownSubtitle << QVariant(false)
                                    << kDownload_AutoDownSubtitle_Default << QStringLiteral("true");
        // An empty string is present too. The test for absence has to ask whether the key exists,
        // not whether its value is empty.
        QTest::newRow("empty folder") << kLocation_DownloadDir << QVariant(QStringLiteral(""))
                                      << kLocation_DownloadDir_Default
                                      << QDir::homePath() + QLatin1String("/Music/Tunavo/Download");
    }

    void presentValuesSurviveAndCompanionsAreRefreshed()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QString, companion);
        QFETCH(QString, factory);
        {
            // The inner scope destroys the writing object, which flushes its changes before the
            // defaults run.
            QSettings settings;
            settings.setValue(key, stored);
            // A wrong value put there on purpose: if it survives, the companion was only filled
            // when missing instead of being refreshed.
            settings.setValue(companion, QStringLiteral("stale"));
        }
        initSettingsDefaults();
        QSettings settings;
        // Compared as text, so 7 is checked as "7" and false as "false", whatever type the store
        // gives back.
        QCOMPARE(settings.value(key).toString(), stored.toString());
        QCOMPARE(settings.value(companion).toString(), factory);
    }

    void aKeyDeletedByHandComesBackAlone()
    {
        initSettingsDefaults();
        {
            QSettings settings;
            // Two values that differ from the factory ones, 2 and English, so a reset of the whole
            // store would show.
            settings.setValue(kConvert_MaxTask, 4);
            settings.setValue(kDownload_Subtitle, QStringLiteral("German"));
            // Leaves the companion in place, so that key alone must not keep the preference from
            // being filled in again.
            settings.remove(kDownload_AudioFormat);
        }
        initSettingsDefaults();
        QSettings settings;
        QCOMPARE(settings.value(kDownload_AudioFormat).toString(), QStringLiteral("MP3"));
        QCOMPARE(settings.value(kConvert_MaxTask).toInt(), 4);
        QCOMPARE(settings.value(kDownload_Subtitle).toString(), QStringLiteral("German"));
    }

    void folderDefaultsFollowTheHomeFolder()
    {
        const QByteArray realHome = qgetenv("HOME");
        // The double slash checks that the stored path is cleaned: it has to end in
        // /other/home/Music/Tunavo/Converted.
        const QString otherHome = QString::fromLocal8Bit(realHome) + QLatin1String("/other//home");
        qputenv("HOME", QFile::encodeName(otherHome));
        initSettingsDefaults();
        // Put back before the first check, because a failing check returns at once and would leave
        // the changed HOME to later cases.
        qputenv("HOME", realHome);

        QSettings settings;
        // The companion keeps the folder worked out while the other HOME was set.
        QCOMPARE(settings.value(kLocation_ConvertDir_Default).toString(),
                 QDir::cleanPath(otherHome + QLatin1String("/Music/Tunavo/Converted")));
        // This function must work from the current HOME, not from what the store holds, so it
        // already gives the real one again.
        QCOMPARE(defaultDownloadDir(),
                 QString::fromLocal8Bit(realHome) + QLatin1String("/Music/Tunavo/Download"));
    }
};

// The include after this line is needed because a class with Q_OBJECT declared in a .cpp file has
// its moc code compiled here.
TUNAVO_TEST_MAIN_CORE(TestSettingsDefaults)
#include "tst_settingsdefaults.moc"
