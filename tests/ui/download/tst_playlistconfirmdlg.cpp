/*
 * Exercises the playlist dialog with entries from two sources: scripts played by a fake tool,
 * which cover waiting, failure and retry, and lists handed straight to onFoundVideos(), which need
 * no process. The checks go through the dialog's accessors to its model, header, boxes and
 * options. Scripts live in one temporary folder named in an environment variable, and QSettings
 * carries over between cases, so a case that depends on a preference writes it first.
 */
#include "app/settingsdefaults.h"
#include "app/settingskeys.h"
#include "engine/operators/toolprogram.h"
#include "tests/common/testenvironment.h"
#include "ui/download/checkboxheader.h"
#include "ui/download/playlistconfirmdlg.h"
#include "ui/download/playlistentrymodel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSettings>
#include <QTableView>

namespace {

QString str(const char *text)
{
    return QString::fromUtf8(text);
}

// Opening for writing truncates, so a script can be replaced during a test. The file is closed
// when the function returns, which makes the text complete before a tool is started on it. A
// failed QVERIFY leaves only this helper; the calling test carries on.
void writeScript(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Keeps the order of the entries; one without a title gives an empty string, so the count still
// matches.
QStringList titlesOf(const QVariantList &entries)
{
    QStringList titles;
    for (const QVariant &entry : entries)
        titles += entry.toMap().value(str("title")).toString();
    return titles;
}

} // namespace

// The playlist dialog over the scripted fake tool's enumeration.
class TestPlaylistConfirmDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initSettingsDefaults();
        setToolProgram(QStringLiteral(FAKETOOL_PATH));
        QVERIFY(mScripts.isValid());
        // Child processes inherit the environment, so this has to be set before the first dialog
        // starts the tool.
        qputenv("FAKETOOL_SCRIPT_DIR", QFile::encodeName(mScripts.path()));
        // Each script is named like the last part of the address that a test opens, here
        // list/three. The second title contains markup to show that it is kept as plain text.
        writeScript(mScripts.filePath(str("three")),
                    "out {\"type\":\"playlist\",\"msg\":{\"videos\":["
                    "{\"title\":\"One\",\"url\":\"https://e.com/1\"},"
                    "{\"title\":\"<b>Two</b>\",\"url\":\"https://e.com/2\"},"
                    "{\"title\":\"Three\",\"url\":\"https://e.com/3\"}]}}\n");
        // No "out" line, so this run ends without having listed anything.
        writeScript(mScripts.filePath(str("empty")), "sleep 10\n");
    }

    void ticksAndTheHeaderBox()
    {
        PlaylistConfirmDlg dialog;
        dialog.setUrl(str("https://e.com/list/three"));
        PlaylistEntryModel *model = dialog.entryModel();
        // The entries arrive from another process, so the row count is retried.
        QTRY_COMPARE(model->rowCount(), 3);
        QVERIFY(dialog.header()->isOn());
        QCOMPARE(titlesOf(dialog.selectedVideos()), (QStringList{str("One"), str("<b>Two</b>"), str("Three")}));
        // The tick box is read out with its entry's title.
        QCOMPARE(model->index(2, 0).data(Qt::AccessibleTextRole).toString(), str("Three"));

        // Unticking one of three entries must also turn the header box off, since it is on only
        // while every entry is ticked.
        model->setData(model->index(1, 0), Qt::Unchecked, Qt::CheckStateRole);
        QVERIFY(!dialog.header()->isOn());
        QCOMPARE(titlesOf(dialog.selectedVideos()), (QStringList{str("One"), str("Three")}));
        model->setData(model->index(1, 0), Qt::Checked, Qt::CheckStateRole);
        QVERIFY(dialog.header()->isOn());

        dialog.resize(640, 540);
        dialog.show();
        // The clicks below use real header positions, which need a window that is laid out and
        // shown.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        CheckboxHeader *header = dialog.header();
        // Offsets are taken from each section's start: 15 pixels into the first lands on the box,
        // 50 into the second lands on a title.
        const QPoint box(header->sectionViewportPosition(0) + 15, header->height() / 2);
        const QPoint title(header->sectionViewportPosition(1) + 50, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, box);
        QCOMPARE(model->tickedCount(), 0);
        QVERIFY(!header->isOn());
        // One tick out of three leaves the header off. The next click, beside the box, does not
        // toggle it but applies that state to the rows, so the count goes from 1 to 0.
        model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, title); // applies "off" again
        QCOMPARE(model->tickedCount(), 0);
        // On the box itself the click toggles off to on, and all three rows follow.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, box);
        QCOMPARE(model->tickedCount(), 3);
    }

    void numberingAndOrderAreRememberedOnDownloadOnly()
    {
        QSettings().setValue(kDownloadPlaylist_OrderNumber, false);
        QSettings().setValue(kPlaylist_OrderMode, str("Newest first"));
        {
            PlaylistConfirmDlg dialog;
            // isHidden() is used because this dialog is never shown: isVisible() would be false
            // whatever the box's own state.
            QVERIFY(dialog.orderBox()->isHidden());
            dialog.numberingBox()->setChecked(true);
            QVERIFY(!dialog.orderBox()->isHidden());
            dialog.orderBox()->setCurrentIndex(1);
            // Rejected after both boxes were changed, so a setting written on change instead of on
            // acceptance would show up below.
            dialog.reject();
        }
        QCOMPARE(QSettings().value(kDownloadPlaylist_OrderNumber).toBool(), false);

        PlaylistConfirmDlg dialog;
        dialog.numberingBox()->setChecked(true);
        // Looked up by the stored value, so the check does not depend on the order of the choices.
        dialog.orderBox()->setCurrentIndex(dialog.orderBox()->findData(str("Oldest first")));
        emit dialog.downloadButton()->pressed(); // pressing is enough
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(QSettings().value(kDownloadPlaylist_OrderNumber).toBool(), true);
        QCOMPARE(QSettings().value(kPlaylist_OrderMode).toString(), str("Oldest first"));
        // The key the task record reads for an entry of a playlist.
        const QMap<QString, QString> options = dialog.options();
        QCOMPARE(options.value(str("fromPlaylist")), str("true"));
        QCOMPARE(options.value(str("add_playlist_index")), str("true"));
        QCOMPARE(options.value(str("playlistOrderMode")), str("Oldest first"));

        // A new dialog can know the choices only from what the accepted one saved.
        PlaylistConfirmDlg next;
        QVERIFY(next.numberingBox()->isChecked());
        QCOMPARE(next.orderBox()->currentData().toString(), str("Oldest first"));
    }

    void aFailedEnumerationOffersRetry()
    {
        PlaylistConfirmDlg dialog;
        dialog.resize(640, 540);
        dialog.show();
        dialog.setUrl(str("https://e.com/list/empty"));
        // The panel may not exist until a run has failed, hence the null check before the
        // visibility check.
        QTRY_VERIFY(dialog.retryPanel() && dialog.retryPanel()->isVisible());
        QVERIFY(!dialog.currentOperator()); // released once finished
        QCOMPARE(dialog.retryButton()->text(), str("Retry"));
        dialog.retryButton()->click();
        // Checked without waiting: the click itself must hide the panel and start a new run. That
        // run plays the same script, so the panel comes back.
        QVERIFY(!dialog.retryPanel()->isVisible());
        QVERIFY(dialog.currentOperator());
        QTRY_VERIFY(dialog.retryPanel()->isVisible());
    }

    // The first run reports an empty list, which brings up the retry panel while its process still
    // has a later line to send.
    void aRetryEndsTheRunBeforeIt()
    {
        writeScript(mScripts.filePath(str("slow")),
                    "out {\"type\":\"playlist\",\"msg\":{\"videos\":[]}}\n"
                    "sleep 800\n"
                    "out {\"type\":\"playlist\",\"msg\":{\"videos\":[{\"title\":\"Late\",\"url\":\"https://e.com/l\"}]}}\n");
        PlaylistConfirmDlg dialog;
        dialog.show();
        dialog.setUrl(str("https://e.com/list/slow"));
        QTRY_VERIFY(dialog.retryPanel() && dialog.retryPanel()->isVisible());
        // Replaced before the retry, so the second run prints nothing and a row titled "Late"
        // could come only from the first.
        writeScript(mScripts.filePath(str("slow")), "sleep 2000\n");
        dialog.retryButton()->click();
        // The first run's late entry never reaches the table.
        QTest::qWait(1500);
        // Zero rows mean something only because the wait gave the first run time to send its
        // second line.
        QCOMPARE(dialog.entryModel()->rowCount(), 0);
    }

    // One address whose media has chapters: the dialog asks whether to split it, starting
    // from the preference, and the answer goes to that task only. A list's entries do not
    // say, and media without chapters has nothing to split.
    void oneAddressWithChaptersOffersTheSplit_data()
    {
        QTest::addColumn<QVariantList>("entries");
        QTest::addColumn<bool>("preference");
        QTest::addColumn<QString>("shown"); // the box's text, empty when hidden
        const QVariantMap album{{str("title"), str("Album")}, {str("url"), str("https://e.com/a")}, {str("chapters"), 12}};
        const QVariantMap plain{{str("title"), str("Song")}, {str("url"), str("https://e.com/s")}};
        QTest::newRow("album, preference off") << QVariantList{album} << false << str("Split into 12 tracks by chapters");
        QTest::newRow("album, preference on") << QVariantList{album} << true << str("Split into 12 tracks by chapters");
        // The preference is on in both hidden cases, so it is the entries that hide the box. In
        // the list, even an entry with chapters does not bring it up.
        QTest::newRow("no chapters") << QVariantList{plain} << true << QString();
        QTest::newRow("a list") << QVariantList{album, plain} << true << QString();
    }

    void oneAddressWithChaptersOffersTheSplit()
    {
        QFETCH(QVariantList, entries);
        QFETCH(bool, preference);
        QFETCH(QString, shown);
        // Written before the dialog is built, because the box starts from it.
        QSettings().setValue(kDownload_SplitChapters, preference);
        PlaylistConfirmDlg dialog;
        dialog.onFoundVideos(entries);
        QCOMPARE(!dialog.splitBox()->isHidden(), !shown.isEmpty());
        if (shown.isEmpty()) {
            // The key must be absent, not "false", when the question was not asked.
            QVERIFY(!dialog.options().contains(str("split_chapters")));
            return;
        }
        QCOMPARE(dialog.splitBox()->text(), shown);
        QCOMPARE(dialog.splitBox()->isChecked(), preference);
        // The answer is made the opposite of the preference; otherwise the last check could not
        // tell a kept preference from an overwritten one.
        dialog.splitBox()->setChecked(!preference);
        QCOMPARE(dialog.options().value(str("split_chapters")), !preference ? str("true") : str("false"));
        emit dialog.downloadButton()->pressed();
        QCOMPARE(QSettings().value(kDownload_SplitChapters).toBool(), preference); // the preference stays
    }

    void fiveThousandEntriesAreRowsOfAModel()
    {
        QVariantList entries;
        for (int i = 0; i < 5000; ++i)
            entries += QVariantMap{{str("title"), QStringLiteral("Entry %1").arg(i)}, {str("url"), QStringLiteral("https://e.com/%1").arg(i)}};
        PlaylistConfirmDlg dialog;
        dialog.onFoundVideos(entries);
        QCOMPARE(dialog.entryModel()->tickedCount(), 5000);
        QVERIFY(dialog.header()->isOn());
        // No widget sits in the first row's cell: ticks are drawn from the model, which keeps a
        // list of this length cheap.
        QCOMPARE(dialog.table()->indexWidget(dialog.entryModel()->index(0, 0)), nullptr);
    }

private:
    // The folder and its scripts are deleted with the test object, after the last case.
    QTemporaryDir mScripts;
};

TUNAVO_TEST_MAIN_WIDGETS(TestPlaylistConfirmDlg)
#include "tst_playlistconfirmdlg.moc"
