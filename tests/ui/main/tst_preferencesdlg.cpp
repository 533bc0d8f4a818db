/*
 * Drives the real preferences dialog the way a user does and compares its controls with what
 * QSettings holds before and after. A typical test stores values, builds the dialog so that it
 * loads them, finds controls by their visible wording, presses Apply, Reset or Cancel, and reads
 * the settings or a second dialog back. Stored values and environment variables must be in place
 * before the dialog is constructed. QSettings, the proxy password and the http_proxy variable are
 * shared by the whole process, so init() puts them back between tests. The later tests cover the
 * folder row and the two functions that open the dialog modally.
 */
#include "app/proxycredentials.h"
#include "app/settingsdefaults.h"
#include "app/settingskeys.h"
#include "engine/manager/sniffmgr.h"
#include "tests/common/testenvironment.h"
#include "tests/ui/main/modalwatcher.h"
#include "tool/cookieprofiles.h"
#include "ui/main/folderrow.h"
#include "ui/main/preferencesdlg.h"
#include "ui/main/preferencesentry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

// Qt Test runs the private slots in order of declaration. A slot whose name ends in _data supplies
// the rows for its namesake, and init() runs again before each row, so rows can't inherit settings
// from one another.
class TestPreferencesDlg : public QObject
{
    Q_OBJECT

    // Controls are found the way a screen reader finds them: by the name of their label.
    template <typename T>
    static T *control(QWidget *dialog, const QString &name)
    {
        // The search goes through nested children and the first match wins. The accessible name
        // covers fields named by a separate label, and the text property covers check boxes, which
        // carry their own wording. For a line edit that property is its content, so a field
        // holding the searched wording would match too.
        const auto all = dialog->findChildren<T *>();
        for (T *widget : all) {
            if (widget->accessibleName() == name || widget->property("text").toString() == name)
                return widget;
        }
        // This aborts the whole test program instead of returning null, which is why callers use
        // the result without checking it.
        qFatal("no control %s", qPrintable(name));
    }

    static QComboBox *combo(QWidget *dialog, const char *label)
    {
        return control<QComboBox>(dialog, QLatin1String(label));
    }

    // Returns the data behind the entries, in list order, and not the wording on screen. The two
    // can differ: the browser list shows "Microsoft Edge" for the data "edge".
    static QStringList entries(QComboBox *box)
    {
        QStringList data;
        for (int i = 0; i < box->count(); ++i)
            data << box->itemData(i).toString();
        return data;
    }

    // The click is delivered synchronously and works on a dialog that was never shown, so results
    // can be checked on the next line.
    static void press(PreferencesDlg &dialog, QDialogButtonBox::StandardButton which)
    {
        dialog.buttonBox()->button(which)->click();
    }

    // Copies the keys along with their values, so comparing two snapshots reveals added and
    // removed keys as well as changed values.
    static QMap<QString, QVariant> snapshot()
    {
        QSettings settings;
        QMap<QString, QVariant> values;
        for (const QString &key : settings.allKeys())
            values.insert(key, settings.value(key));
        return values;
    }

    // The order matters: lists are compared entry by entry, and the Apply test picks "128Kb/s" by
    // its index, 3.
    const QStringList kBitRates = {QStringLiteral("Best"), QStringLiteral("320Kb/s"), QStringLiteral("256Kb/s"),
                                   QStringLiteral("128Kb/s"), QStringLiteral("64Kb/s")};

private slots:
    void init()
    {
        initSettingsDefaults();
        // Clearing drops whatever the previous test stored, and the defaults are then set up again
        // on the empty store.
        QSettings().clear();
        initSettingsDefaults();
        ProxyCredentials::setPassword(QString());
        // The dialog can take its proxy host and port from this variable, so one set in the
        // developer's shell would otherwise leak into the proxy fields.
        qunsetenv("http_proxy");
    }

    void applyWritesEveryControlAndPushesTheLimits()
    {
        // A value stored beforehand shows that the dialog loads settings when it is built.
        QSettings().setValue(kDownload_MaxTask, 3);
        PreferencesDlg dialog;
        QCOMPARE(combo(&dialog, "The maximum number of downloading tasks:")->currentData().toInt(), 3);
        QCOMPARE(entries(combo(&dialog, "Lyric:")).mid(0, 3), (QStringList{QStringLiteral("English"), QStringLiteral("German"), QStringLiteral("Spanish")}));
        QCOMPARE(entries(combo(&dialog, "Lyric:")).last(), QStringLiteral("fil"));
        // The task lists start at 1, so an index is one less than its value: index 4 stores 5
        // downloads, and index 3 below stores 4 conversions.
        combo(&dialog, "The maximum number of downloading tasks:")->setCurrentIndex(4);
        combo(&dialog, "The maximum number of converting tasks:")->setCurrentIndex(3);
        // The format is set before the quality because changing it can replace the entries of the
        // quality list, and with them an earlier choice.
        QComboBox *format = combo(&dialog, "Format:");
        format->setCurrentIndex(format->findData(QStringLiteral("OGG")));
        combo(&dialog, "Quality:")->setCurrentIndex(3);
        combo(&dialog, "Lyric:")->setCurrentIndex(combo(&dialog, "Lyric:")->findData(QStringLiteral("Japanese")));
        control<QCheckBox>(&dialog, QStringLiteral("Auto resume unfinished tasks on startup"))->setChecked(true);
        QCheckBox *split = control<QCheckBox>(&dialog, QStringLiteral("Split into tracks by chapters"));
        QVERIFY(!split->isChecked()); // off until the user asks for it
        split->setChecked(true);
        QCheckBox *loudness = control<QCheckBox>(&dialog, QStringLiteral("Write loudness tags (ReplayGain)"));
        QVERIFY(!loudness->isChecked()); // off unless asked for
        loudness->setChecked(true);
        QCheckBox *notify = control<QCheckBox>(&dialog, QStringLiteral("Notify me when downloads and conversions finish in the background"));
        QVERIFY(notify->isChecked()); // on by default
        notify->setChecked(false);
        control<QLineEdit>(&dialog, QStringLiteral("Save downloaded files to:"))->setText(QStringLiteral("/music/in"));
        control<QCheckBox>(&dialog, QStringLiteral("Eable proxy"))->setChecked(true);
        control<QLineEdit>(&dialog, QStringLiteral("HTTP Proxy"))->setText(QStringLiteral("proxy.lan"));
        control<QLineEdit>(&dialog, QStringLiteral("Port"))->setText(QStringLiteral("3128"));
        press(dialog, QDialogButtonBox::Apply);

        // Apply also closes the dialog with an accepted result; it doesn't leave it open for more
        // edits.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QSettings settings;
        QCOMPARE(settings.value(kDownload_MaxTask).toInt(), 5);
        QCOMPARE(settings.value(kConvert_MaxTask).toInt(), 4);
        QCOMPARE(settings.value(kDownload_AudioFormat).toString(), QStringLiteral("OGG"));
        QCOMPARE(settings.value(kDownload_AudioQuality).toString(), QStringLiteral("128Kb/s"));
        QCOMPARE(settings.value(kDownload_Subtitle).toString(), QStringLiteral("Japanese"));
        QCOMPARE(settings.value(kDownload_ResumeOnStartup).toBool(), true);
        QCOMPARE(settings.value(kDownload_SplitChapters).toBool(), true);
        QCOMPARE(settings.value(kAudio_LoudnessTags).toBool(), true);
        QCOMPARE(settings.value(kNotify_FinishedWork).toBool(), false);
        QCOMPARE(settings.value(kLocation_DownloadDir).toString(), QStringLiteral("/music/in"));
        QCOMPARE(settings.value(kProxy_Setting_Enable).toBool(), true);
        QCOMPARE(settings.value(kProxy_Setting_Http).toString(), QStringLiteral("proxy.lan"));
        QCOMPARE(settings.value(kProxy_Setting_Port).toString(), QStringLiteral("3128"));
        // The password must stay out of the plain settings, where the other proxy values are kept.
        QVERIFY(!settings.contains(kProxy_Setting_Password));
        // Apply has to hand the limits to the running manager as well, so that they count without
        // a restart.
        QCOMPARE(SniffMgr::instance()->maxDownload(), 5);
        QCOMPARE(SniffMgr::instance()->maxConvert(), 4);
    }

    void webServicesAreOffUntilTurnedOnAndTheLyricsServiceFollowsLyrics()
    {
        PreferencesDlg dialog;
        auto *lyrics = control<QCheckBox>(&dialog, QStringLiteral("Auto download lyric"));
        auto *lookup = control<QCheckBox>(&dialog, QStringLiteral("Use synced lyrics from LRCLIB when the page has none"));
        auto *sponsorBlock = control<QCheckBox>(&dialog, QStringLiteral("Remove non-music parts (SponsorBlock)"));
        QVERIFY(!lookup->isChecked());
        QVERIFY(!sponsorBlock->isChecked());
        // The lookup box is unticked but usable, because lyric download starts ticked. Unticking
        // that box below must disable the lookup.
        QVERIFY(lookup->isEnabled());
        lyrics->setChecked(false);
        QVERIFY(!lookup->isEnabled());
        lyrics->setChecked(true);
        lookup->setChecked(true);
        sponsorBlock->setChecked(true);
        press(dialog, QDialogButtonBox::Apply);
        QSettings settings;
        QCOMPARE(settings.value(kLyrics_LookupEnabled).toBool(), true);
        QCOMPARE(settings.value(kSponsorBlock_Enabled).toBool(), true);

        // A second dialog shows that the stored values are loaded again, and gives Reset something
        // to turn off.
        PreferencesDlg again;
        QVERIFY(control<QCheckBox>(&again, QStringLiteral("Remove non-music parts (SponsorBlock)"))->isChecked());
        press(again, QDialogButtonBox::Reset);
        QVERIFY(!control<QCheckBox>(&again, QStringLiteral("Use synced lyrics from LRCLIB when the page has none"))->isChecked());
        QVERIFY(!control<QCheckBox>(&again, QStringLiteral("Remove non-music parts (SponsorBlock)"))->isChecked());
    }

    // An empty "chosen" means the stored format is kept. The stored quality is "Best" for all
    // rows, so a different "selected" value comes from the change of format.
    void qualityFollowsTheFormat_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("qualities");
        QTest::addColumn<QString>("selected");
        QTest::newRow("FLAC chosen") << "MP3" << "FLAC" << QStringList{QStringLiteral("Best")} << "Best";
        // "Best" is in the MP3 list too, yet coming from FLAC must select "320Kb/s": the only
        // choice of a lossless format isn't carried over as a preference.
        QTest::newRow("MP3 after FLAC") << "FLAC" << "MP3" << kBitRates << "320Kb/s";
        QTest::newRow("WAV stored") << "WAV" << QString() << QStringList{QStringLiteral("Best")} << "Best";
        QTest::newRow("AIFF chosen") << "M4A" << "AIFF" << QStringList{QStringLiteral("Best")} << "Best";
    }

    void qualityFollowsTheFormat()
    {
        QFETCH(QString, stored);
        QFETCH(QString, chosen);
        QFETCH(QStringList, qualities);
        QFETCH(QString, selected);
        QSettings().setValue(kDownload_AudioFormat, stored);
        QSettings().setValue(kDownload_AudioQuality, QStringLiteral("Best"));
        PreferencesDlg dialog;
        // The dialog is shown so that the format list can take the focus and the key presses
        // below.
        dialog.show();
        QComboBox *format = combo(&dialog, "Format:");
        if (!chosen.isEmpty()) {
            // As the user does it: open the list and pick the entry.
            format->setFocus();
            // Starts on a row other than the target, so at least one key press has to change the
            // format. A target in row 0 starts from row 1, any other from row 0.
            format->setCurrentIndex(format->findData(chosen) == 0 ? 1 : 0);
            // The chosen format must be one the list offers. With the target in row 3, for
            // example, the loop starts at row 0 and presses Down three times.
            const int target = format->findData(chosen);
            while (format->currentIndex() != target)
                QTest::keyClick(format, format->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
        }
        QCOMPARE(entries(combo(&dialog, "Quality:")), qualities);
        QCOMPARE(combo(&dialog, "Quality:")->currentData().toString(), selected);
    }

    // A value no entry offers selects the factory default, so Apply never stores nothing.
    void unknownStoredValuesFallBackToTheDefaults()
    {
        QSettings settings;
        // None of these four values is offered: 42 is beyond the task list, and "mp3" differs from
        // the entry "MP3" in case.
        settings.setValue(kDownload_MaxTask, 42);
        settings.setValue(kDownload_AudioFormat, QStringLiteral("mp3"));
        settings.setValue(kDownload_AudioQuality, QStringLiteral("999Kb/s"));
        settings.setValue(kDownload_Subtitle, QStringLiteral("Klingon"));
        PreferencesDlg dialog;
        press(dialog, QDialogButtonBox::Apply);
        // The same QSettings object sees what the dialog wrote, since instances for the same store
        // share their data within a process.
        QCOMPARE(settings.value(kDownload_MaxTask).toInt(), 3);
        QCOMPARE(settings.value(kDownload_AudioFormat).toString(), QStringLiteral("MP3"));
        // An unknown quality ends as "Best" here, while switching from FLAC to MP3, or Reset from
        // WAV, selects "320Kb/s".
        QCOMPARE(settings.value(kDownload_AudioQuality).toString(), QStringLiteral("Best"));
        QCOMPARE(settings.value(kDownload_Subtitle).toString(), QStringLiteral("English"));
    }

    void resetThenCancelChangesNothing()
    {
        QSettings settings;
        settings.setValue(kDownload_MaxTask, 8);
        settings.setValue(kDownload_AudioFormat, QStringLiteral("WAV"));
        settings.setValue(kDownload_AudioQuality, QStringLiteral("Best"));
        settings.setValue(kLocation_ConvertDir, QStringLiteral("/elsewhere"));
        settings.setValue(kProxy_Setting_Http, QStringLiteral("proxy.lan"));
        settings.setValue(kDownload_SplitChapters, true);
        // Taken before the dialog exists, so a write made while it is being built would also count
        // as a change.
        const auto before = snapshot();
        PreferencesDlg dialog;
        // Reset changes what the controls show; the stored values must stay as they are until
        // Apply.
        press(dialog, QDialogButtonBox::Reset);
        QVERIFY(!control<QCheckBox>(&dialog, QStringLiteral("Split into tracks by chapters"))->isChecked());
        QCOMPARE(combo(&dialog, "The maximum number of downloading tasks:")->currentData().toInt(), 3);
        QCOMPARE(combo(&dialog, "Format:")->currentData().toString(), QStringLiteral("MP3"));
        // Going from WAV back to MP3 must also refill the quality list, which had held a single
        // entry.
        QCOMPARE(entries(combo(&dialog, "Quality:")), kBitRates);
        QCOMPARE(combo(&dialog, "Quality:")->currentData().toString(), QStringLiteral("320Kb/s"));
        QCOMPARE(control<QLineEdit>(&dialog, QStringLiteral("Save converted files to:"))->text(), defaultConvertDir());
        // The proxy host is left out of the reset and keeps what the user entered.
        QCOMPARE(control<QLineEdit>(&dialog, QStringLiteral("HTTP Proxy"))->text(), QStringLiteral("proxy.lan"));
        // The dialog was never shown, so the second half decides: the result is still 0, whereas
        // accepting would have made it 1.
        QVERIFY(dialog.isVisible() || dialog.result() == 0);
        press(dialog, QDialogButtonBox::Cancel);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(snapshot(), before);
    }

    void proxyFieldsFollowTheirBoxes()
    {
        PreferencesDlg dialog;
        auto *enable = control<QCheckBox>(&dialog, QStringLiteral("Eable proxy"));
        auto *auth = control<QCheckBox>(&dialog, QStringLiteral("Authorization required"));
        auto *host = control<QLineEdit>(&dialog, QStringLiteral("HTTP Proxy"));
        auto *port = control<QLineEdit>(&dialog, QStringLiteral("Port"));
        auto *login = control<QLineEdit>(&dialog, QStringLiteral("Login"));
        auto *password = control<QLineEdit>(&dialog, QStringLiteral("Password"));
        // With the proxy off, the authorization box is disabled too, so the login fields can't be
        // reached through it.
        QVERIFY(!host->isEnabled() && !port->isEnabled() && !auth->isEnabled());
        QVERIFY(!login->isEnabled() && !password->isEnabled());
        // In this mode characters are readable while being typed and masked otherwise.
        QCOMPARE(password->echoMode(), QLineEdit::PasswordEchoOnEdit);
        enable->setChecked(true);
        QVERIFY(host->isEnabled() && port->isEnabled() && auth->isEnabled());
        // Turning the proxy on isn't enough for the login fields; they wait for the authorization
        // box.
        QVERIFY(!login->isEnabled());
        auth->setChecked(true);
        QVERIFY(login->isEnabled() && password->isEnabled());
        enable->setChecked(false);
        // The login field follows the authorization box alone, so it stays enabled when the proxy
        // is turned off with that box still ticked.
        QVERIFY(!host->isEnabled() && login->isEnabled());
    }

    void systemProxyFillsHostAndPort()
    {
        qputenv("http_proxy", "http://10.1.2.3:8080/");
        PreferencesDlg dialog;
        QCOMPARE(control<QLineEdit>(&dialog, QStringLiteral("HTTP Proxy"))->text(), QStringLiteral("10.1.2.3"));
        QCOMPARE(control<QLineEdit>(&dialog, QStringLiteral("Port"))->text(), QStringLiteral("8080"));
        // Applying turns the values found in the environment into stored settings.
        press(dialog, QDialogButtonBox::Apply);
        QCOMPARE(QSettings().value(kProxy_Setting_Http).toString(), QStringLiteral("10.1.2.3"));
        QCOMPARE(QSettings().value(kProxy_Setting_Port).toString(), QStringLiteral("8080"));
    }

    void folderWriteTestLeavesTheFolderAsItWas()
    {
        QTemporaryDir root;
        // A "Tunavo" sub-folder with the user's files must survive the test untouched.
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("Tunavo")));
        QFile keep(root.filePath(QStringLiteral("Tunavo/song.mp3")));
        QVERIFY(keep.open(QIODevice::WriteOnly));
        keep.close();
        QVERIFY(FolderRow::isWritableFolder(root.path()));
        // Hidden entries are listed as well, so a leftover probe file with a leading dot would be
        // noticed.
        QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("Tunavo")});
        QVERIFY(keep.exists());

        FolderRow row(QStringLiteral("Save downloaded files to:"));
        row.setFolder(QStringLiteral("/kept"));
        // A missing folder and a path that is a file are both refused, and a refusal must leave
        // the earlier folder in place.
        QVERIFY(!row.takeChosenFolder(root.filePath(QStringLiteral("missing"))));
        QVERIFY(!row.takeChosenFolder(keep.fileName()));
        QCOMPARE(row.folder(), QStringLiteral("/kept"));
        QVERIFY(row.takeChosenFolder(root.path()));
        QCOMPARE(row.folder(), root.path());
    }

    void theCookieBrowserIsChosenBesideItsBox_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // An empty "stored" writes nothing, so this row sees the default. The unknown name must
        // show the same "auto" entry.
        QTest::newRow("factory default") << QString() << QStringLiteral("auto");
        QTest::newRow("a browser") << QStringLiteral("vivaldi") << QStringLiteral("vivaldi");
        QTest::newRow("unknown") << QStringLiteral("netscape") << QStringLiteral("auto");
    }

    void theCookieBrowserIsChosenBesideItsBox()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        if (!stored.isEmpty())
            QSettings().setValue(kDownload_CookieBrowser, stored);
        PreferencesDlg dialog;
        QCheckBox *allow = control<QCheckBox>(&dialog, QStringLiteral("Read cookies from the browser:"));
        QComboBox *browser = combo(&dialog, "Browser");
        // The tool knows every browser offered, by the same name.
        QCOMPARE(entries(browser), QStringList{QStringLiteral("auto")} + CookieProfiles::browserNames());
        QCOMPARE(browser->currentData().toString(), shown);
        // A stored browser doesn't imply permission: the box starts unticked, and the list stays
        // disabled until it is ticked.
        QVERIFY(!allow->isChecked());
        QVERIFY(!browser->isEnabled());
        allow->setChecked(true);
        QVERIFY(browser->isEnabled());
        browser->setCurrentIndex(browser->findData(QStringLiteral("edge")));
        press(dialog, QDialogButtonBox::Apply);
        QCOMPARE(QSettings().value(kDownload_ReadCookie).toBool(), true);
        QCOMPARE(QSettings().value(kDownload_CookieBrowser).toString(), QStringLiteral("edge"));

        PreferencesDlg again;
        QCOMPARE(combo(&again, "Browser")->currentText(), QStringLiteral("Microsoft Edge"));
        press(again, QDialogButtonBox::Reset);
        QCOMPARE(combo(&again, "Browser")->currentData().toString(), QStringLiteral("auto"));
        // Reset also unticks the cookie box, which disables the list again.
        QVERIFY(!combo(&again, "Browser")->isEnabled());
    }

    void aSiteThatWantsASignedInBrowserOpensTheCookieOption()
    {
        // The callback records its findings here for checking afterwards, because a failed QVERIFY
        // inside the lambda would leave just the lambda.
        bool focused = false;
        bool visible = false;
        // The watcher must exist before the dialog opens, since showCookiePreferences() doesn't
        // return until the dialog closes. The callback's click on Cancel is what ends it.
        ModalWatcher<PreferencesDlg> watcher([&](PreferencesDlg *dialog) {
            focused = dialog->focusWidget() == dialog->readCookieBox();
            // A widget counts as visible when its parents are too, so this fails if the box sits
            // on a page that isn't in front.
            visible = dialog->readCookieBox()->isVisible();
            dialog->buttonBox()->button(QDialogButtonBox::Cancel)->click();
        });
        showCookiePreferences();
        QCOMPARE(watcher.count(), 1);
        QVERIFY(focused);
        QVERIFY(visible);
    }

    void sizeComesFromTheLayoutAndLabelsNameTheirFields()
    {
        PreferencesDlg dialog;
        dialog.adjustSize();
        // The first check sets a floor of 650 by 420; the second makes sure larger content, such
        // as longer text, still gets the room it asks for.
        QVERIFY(dialog.width() >= 650 && dialog.height() >= 420);
        QVERIFY(dialog.width() >= dialog.sizeHint().width() && dialog.height() >= dialog.sizeHint().height());
        int buddies = 0;
        for (QLabel *label : dialog.findChildren<QLabel *>()) {
            if (!label->buddy())
                continue;
            ++buddies;
            // Screen readers and control() above both rely on this match between a label and its
            // field.
            QCOMPARE(label->buddy()->accessibleName(), label->text());
        }
        // Without the count, a label that lost its buddy would be skipped by the loop unnoticed.
        // Adding or removing a labelled field means changing this number.
        QCOMPARE(buddies, 11);
    }

    void entryPointRunsTheDialogModally()
    {
        // Cancelling from the callback lets the modal call return, and the count then shows that
        // exactly one dialog appeared.
        ModalWatcher<PreferencesDlg> watcher([](PreferencesDlg *dialog) {
            dialog->buttonBox()->button(QDialogButtonBox::Cancel)->click();
        });
        showPreferencesDialog();
        QCOMPARE(watcher.count(), 1);
    }
};

TUNAVO_TEST_MAIN_WIDGETS(TestPreferencesDlg)
#include "tst_preferencesdlg.moc"
