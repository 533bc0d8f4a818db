/*
 * Drives the output format dialog through its own buttons and compares the quality entries on show
 * and the pair left in QSettings with what is expected. Tests that start from a stored choice
 * write it first, build the dialog, click, and read the settings back, so QSettings is the state
 * that links a test to the dialog. A separate data-driven test gives a Formatlabel a task with a
 * hand-written media info record and reads its four labels.
 */
#include "app/settingskeys.h"
#include "engine/tasks/snifftask.h"
#include "tests/common/testenvironment.h"
#include "ui/convert/formatlabel.h"
#include "ui/convert/formatmusic.h"
#include "ui/convert/musicsuffix.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>

// The output format dialog: what it offers, what OK stores and that Cancel stores nothing.
class TestFormatMusic : public QObject
{
    Q_OBJECT

private:
    // Lists the texts in display order, so one QCOMPARE checks wording, order and number of
    // entries together.
    static QStringList shownItems(const QComboBox *combo)
    {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }

    // Call this before constructing FormatMusic: the tests expect a new dialog to reflect the
    // stored pair without any reload.
    static void store(const QString &format, const QString &quality)
    {
        QSettings settings;
        settings.setValue(kConvert_AudioFormat, format);
        settings.setValue(kConvert_AudioQuality, quality);
    }

    // Format comes first and quality second, the order the expected lists use. A key that was
    // never written reads as an empty string.
    static QStringList stored()
    {
        QSettings settings;
        return {settings.value(kConvert_AudioFormat).toString(), settings.value(kConvert_AudioQuality).toString()};
    }

    // The full choice in combo box order. The first entry is display text only: it is stored as
    // "Best", while the bit rates are stored exactly as shown.
    const QStringList allItems{QStringLiteral("Same as source"), QStringLiteral("320Kb/s"), QStringLiteral("256Kb/s"),
                               QStringLiteral("128Kb/s"), QStringLiteral("64Kb/s")};

private slots:
    // Starts from MP3 at 320Kb/s so that both stored values have to change. The click on WAV must
    // cut the list to one entry, and OK must then write "Best" rather than the visible "Same as
    // source".
    void wavOffersOnlyTheSourceQuality()
    {
        store(QStringLiteral("MP3"), QStringLiteral("320Kb/s"));
        FormatMusic dialog;
        dialog.suffix()->wavButton()->click();
        QCOMPARE(shownItems(dialog.suffix()->comboBox()), QStringList{QStringLiteral("Same as source")});
        dialog.okButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(stored(), (QStringList{QStringLiteral("WAV"), QStringLiteral("Best")}));
    }

    // Each row gives the starting pair, the buttons to click and the pair expected after OK.
    void switchingFormatKeepsTheQuality_data()
    {
        QTest::addColumn<QString>("storedFormat");
        QTest::addColumn<QString>("storedQuality");
        QTest::addColumn<QStringList>("clicked"); // button object names, in order
        QTest::addColumn<QStringList>("saved");
        QTest::newRow("MP3 128 to M4A") << QStringLiteral("MP3") << QStringLiteral("128Kb/s")
                                        << QStringList{QStringLiteral("p_m4a")}
                                        << QStringList{QStringLiteral("M4A"), QStringLiteral("128Kb/s")};
        // A detour through WAV loses the bit rate: its list has no 64Kb/s, so the selection falls
        // to "Same as source", stays there when MP3 brings the full list back, and is saved as
        // "Best".
        QTest::newRow("MP3 64 to WAV and back") << QStringLiteral("MP3") << QStringLiteral("64Kb/s")
                                                << QStringList{QStringLiteral("p_wav"), QStringLiteral("p_mp3")}
                                                << QStringList{QStringLiteral("MP3"), QStringLiteral("Best")};
        // Without a click, OK alone must turn the stored "m4a" into "M4A" and leave the quality as
        // it was.
        QTest::newRow("stored in lower case") << QStringLiteral("m4a") << QStringLiteral("64Kb/s") << QStringList()
                                              << QStringList{QStringLiteral("M4A"), QStringLiteral("64Kb/s")};
    }

    void switchingFormatKeepsTheQuality()
    {
        QFETCH(QString, storedFormat);
        QFETCH(QString, storedQuality);
        QFETCH(QStringList, clicked);
        QFETCH(QStringList, saved);
        store(storedFormat, storedQuality);
        FormatMusic dialog;
        // The names must be object names of buttons in the dialog, because findChild returns null
        // for an unknown one.
        for (const QString &name : clicked)
            dialog.findChild<QPushButton *>(name)->click();
        // No row ends on a click on WAV, so the full list is expected whatever the path was.
        QCOMPARE(shownItems(dialog.suffix()->comboBox()), allItems);
        dialog.okButton()->click();
        QCOMPARE(stored(), saved);
    }

    // Pins a difference from clicking WAV: when WAV comes from the settings, the list keeps all
    // five entries until a format button is clicked.
    void storedWavShowsEveryQualityUntilAClick()
    {
        store(QStringLiteral("WAV"), QStringLiteral("Best"));
        FormatMusic dialog;
        QVERIFY(dialog.suffix()->wavButton()->isChecked());
        QCOMPARE(shownItems(dialog.suffix()->comboBox()), allItems);
        QCOMPARE(dialog.suffix()->comboBox()->currentText(), QStringLiteral("Same as source"));
    }

    void cancelAndCloseStoreNothing_data()
    {
        QTest::addColumn<bool>("viaClose");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close button") << true;
    }

    // WAV is clicked first so that there is an unsaved change to discard; the stored pair must
    // still be MP3 and 256Kb/s afterwards.
    void cancelAndCloseStoreNothing()
    {
        QFETCH(bool, viaClose);
        store(QStringLiteral("MP3"), QStringLiteral("256Kb/s"));
        FormatMusic dialog;
        // QDialog turns a close into a rejection only while it is visible.
        dialog.show();
        dialog.suffix()->wavButton()->click();
        if (viaClose)
            dialog.close();
        else
            dialog.cancelButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(stored(), (QStringList{QStringLiteral("MP3"), QStringLiteral("256Kb/s")}));
    }

    void factsLineReadsOnlyMediaInfoRecords_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QStringList>("facts");
        QTest::newRow("probed") << QByteArray(R"({"type":"mediainfo","msg":{"duration":"00:03:35","size":"8.2MB","format":"MP4","quality":"320Kb/s"}})")
                                << QStringList{QStringLiteral("00:03:35"), QStringLiteral("8.2MB"), QStringLiteral("MP4"),
                                               QStringLiteral("320Kb/s")};
        // The record spells the missing value "Unknow", but the label must show "Unknown".
        QTest::newRow("facts the probe did not know")
            << QByteArray(R"({"type":"mediainfo","msg":{"duration":"Unknow","size":"60.2KB","format":"WV","quality":"Unknow"}})")
            << QStringList{QStringLiteral("Unknown"), QStringLiteral("60.2KB"), QStringLiteral("WV"),
                           QStringLiteral("Unknown")};
        QTest::newRow("no record") << QByteArray() << QStringList{QString(), QString(), QString(), QString()};
        // The duration is present, yet the record's type is not "mediainfo", so every label must
        // end up empty.
        QTest::newRow("another line") << QByteArray(R"({"type":"sniff","msg":{"duration":"00:03:35"}})")
                                      << QStringList{QString(), QString(), QString(), QString()};
    }

    void factsLineReadsOnlyMediaInfoRecords()
    {
        QFETCH(QByteArray, record);
        QFETCH(QStringList, facts);
        // Declared before the label, so the task outlives the label that is given its address.
        SniffTask task(nullptr, RestoredTaskKind);
        task.mMediaInfo = record;
        Formatlabel label;
        // This placeholder shows until a task is set; setTask must replace it even when the record
        // is empty.
        QCOMPARE(label.timeLabel()->text(), QStringLiteral("unknow"));
        label.setTask(&task);
        QCOMPARE((QStringList{label.timeLabel()->text(), label.sizeLabel()->text(), label.formatLabel()->text(),
                              label.qualityLabel()->text()}),
                 facts);
    }

    void buttonsAreNamedForScreenReaders()
    {
        FormatMusic dialog;
        QCOMPARE(dialog.accessibleName(), QStringLiteral("Select Format"));
        QCOMPARE(dialog.okButton()->text(), QStringLiteral("OK"));
        QCOMPARE(dialog.cancelButton()->text(), QStringLiteral("Cancel"));
        QCOMPARE(dialog.suffix()->wavButton()->accessibleName(), QStringLiteral("WAV"));
    }
};

TUNAVO_TEST_MAIN_WIDGETS(TestFormatMusic)
#include "tst_formatmusic.moc"
