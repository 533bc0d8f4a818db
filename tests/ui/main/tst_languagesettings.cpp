/*
 * Checks how the interface language is chosen, saved and applied, driving the one shared
 * LanguageSettings instance and the settings store behind it. Qt Test runs the slots in the order
 * they are declared, and the first one needs a store with no language in it, which it then fills.
 * The tests of the table and the resource names only read. The switching tests change the active
 * language for the whole process, so the last one ends by setting index 0 again.
 */
#include "app/settingsdefaults.h"
#include "app/settingskeys.h"
#include "tests/common/testenvironment.h"
#include "ui/main/languagesettings.h"

#include <QApplication>
#include <QFile>
#include <QSettings>

namespace {

// Counts the language-change events a window receives.
class LanguageWatcher : public QWidget
{
public:
    int changes = 0;

protected:
    // Qt posts LanguageChange to top-level widgets when a translator is installed or removed, so
    // the count shows that the window was told to re-translate. The base class still gets the
    // event for its own handling.
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            ++changes;
        QWidget::changeEvent(event);
    }
};

} // namespace

class TestLanguageSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The defaults must leave kLanguage unset, or the first test would not find an empty
        // choice.
        initSettingsDefaults();
        qRegisterMetaType<LanguageSettings::LanguagesCategory>();
    }

    // Runs first: nothing saved yet, as on a first start.
    void firstStartSavesEnglish()
    {
        QVERIFY(!QSettings().contains(kLanguage));
        LanguageSettings *languages = LanguageSettings::instance();
        QCOMPARE(languages->savedLanguage(), 0);
        QSignalSpy changed(languages, &LanguageSettings::languageChanged);
        // Applying with nothing saved still emits the signal and writes 0, so the entry exists
        // from then on.
        languages->applySavedLanguage();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toInt(), 0);
        QCOMPARE(QSettings().value(kLanguage).toInt(), 0);
    }

    // The index is what the settings store keeps, so renumbering the table would turn a saved
    // choice into another language.
    void table()
    {
        const QMap<int, QString> languages = LanguageSettings::instance()->languages();
        QCOMPARE(languages.keys(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
        QCOMPARE(languages.value(0), QStringLiteral("English"));
        QCOMPARE(languages.value(1), QStringLiteral("Chinese(Simplified)"));
        QCOMPARE(languages.value(2), QStringLiteral("Chinese(Traditional)"));
        QCOMPARE(languages.value(4), QStringLiteral("German"));
        QCOMPARE(languages.value(8), QStringLiteral("Japanese"));
    }

    void resources_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("resource");
        // The position in this array is the language index: 4 gives de-de and so
        // :/translations/tunavo-de-de.qm.
        const char *const codes[] = {"en-us", "zh-cn", "zh-tw", "it-it", "de-de",
                                     "fr-fr", "es-es", "pt-pt", "ja-jp"};
        for (int i = 0; i < 9; ++i)
            QTest::addRow("%d", i) << i << QStringLiteral(":/translations/tunavo-%1.qm")
                                              .arg(QLatin1String(codes[i]));
        QTest::newRow("12 reads as English") << 12 << QStringLiteral(":/translations/tunavo-en-us.qm");
        QTest::newRow("-1 reads as English") << -1 << QStringLiteral(":/translations/tunavo-en-us.qm");
    }

    void resources()
    {
        QFETCH(int, index);
        QFETCH(QString, resource);
        QCOMPARE(LanguageSettings::translationResource(index), resource);
        // A correct name is not enough, as the file must also be built into the resources.
        QVERIFY2(QFile::exists(resource), qPrintable(resource));
    }

    void switching_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("german");

        QTest::newRow("German") << 4 << QStringLiteral("Abbrechen") << QStringLiteral("Deutsch");
        QTest::newRow("French") << 5 << QStringLiteral("Annuler") << QStringLiteral("Allemand");
        QTest::newRow("English again") << 0 << QStringLiteral("Cancel") << QStringLiteral("German");
        // English is already active from the row before, yet the signal and the window's event are
        // still expected, and 12 is stored unchanged.
        QTest::newRow("out of range: English, saved as asked") << 12 << QStringLiteral("Cancel")
                                                               << QStringLiteral("German");
    }

    // Each switch saves the choice, emits once and makes open windows re-translate.
    void switching()
    {
        QFETCH(int, index);
        QFETCH(QString, cancel);
        QFETCH(QString, german);

        LanguageWatcher window;
        window.show();
        QApplication::processEvents();
        // Counted after the pending events are handled, so that only events caused by the switch
        // below raise it.
        const int before = window.changes;
        QSignalSpy changed(LanguageSettings::instance(), &LanguageSettings::languageChanged);

        QVERIFY(LanguageSettings::instance()->setLanguage(index));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toInt(), index);
        QCOMPARE(QSettings().value(kLanguage).toInt(), index);
        QCOMPARE(QCoreApplication::translate("CloseConfirmDlg", "Cancel"), cancel);
        QCOMPARE(QObject::tr("German"), german);
        // The event is posted and arrives through the event loop, hence the wait. The signal count
        // is read again after it to catch a late second emission.
        QTRY_VERIFY(window.changes > before);
        QCOMPARE(changed.count(), 1);
    }

    // What was saved comes back at the next start.
    void savedLanguageAppliedAtStart()
    {
        QSettings().setValue(kLanguage, 4);
        // Makes English active, so that the German text below can only come from
        // applySavedLanguage. This call also stores 0, which is why 4 is written again after it.
        LanguageSettings::instance()->setLanguage(0);
        QSettings().setValue(kLanguage, 4);
        LanguageSettings::instance()->applySavedLanguage();
        QCOMPARE(QCoreApplication::translate("CloseConfirmDlg", "Cancel"), QStringLiteral("Abbrechen"));
        LanguageSettings::instance()->setLanguage(0);
    }
};

TUNAVO_TEST_MAIN_WIDGETS(TestLanguageSettings)
#include "tst_languagesettings.moc"
