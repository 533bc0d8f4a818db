/*
 * Compares the committed translation files with what lupdate extracts from the sources now, then
 * checks the compiled translations in the running program. initTestCase has to come first, as Qt
 * Test arranges: it fills a temporary folder with refreshed copies, and completeAndUpToDate reads
 * each file from both places through readTs and compares them key by key. The later tests leave
 * those files alone and switch the language through LanguageSettings. Each test that looks at
 * translated texts sets the language it needs first, so it does not depend on the one before.
 */
#include "tests/common/testenvironment.h"
#include "ui/convert/convertedpage.h"
#include "ui/convert/convertingpage.h"
#include "ui/download/donerowpainter.h"
#include "ui/download/downloadedpage.h"
#include "ui/download/downloadingpage.h"
#include "ui/download/downloadtaskrows.h"
#include "ui/download/playlistconfirmdlg.h"
#include "ui/main/enginedialog.h"
#include "ui/main/languagesettings.h"
#include "ui/main/mainwindowform.h"
#include "ui/main/preferencesdlg.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

struct TsMessage
{
    QString type; // "unfinished", "vanished", "obsolete" or empty when finished
    QStringList translations; // one per plural form for numerus messages
};

// Context and source text, the identity of a message.
using TsKey = QPair<QString, QString>;
using TsMessages = QMap<TsKey, TsMessage>;

// Reads one .ts file in a single pass and stores a message when its end tag arrives. A file that
// cannot be opened gives an empty map. After an XML error the messages read so far are still
// returned, so callers have to look at error, which is written only on failure, before they use
// the map.
TsMessages readTs(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    TsMessages messages;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    TsMessage message;
    bool inMessage = false;
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringRef name = xml.name();
            if (name == QLatin1String("name") && !inMessage) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                inMessage = true;
                numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                source.clear();
                // Starts afresh, so that a message without a translation element cannot inherit
                // the texts of the one before it.
                message = TsMessage();
            } else if (name == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (name == QLatin1String("comment")) {
                // The disambiguating comment becomes part of the key, because one source text may
                // be translated differently in two places. "Open" with the comment "verb" is
                // stored as "Open // verb".
                source += QLatin1String(" // ") + xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                // With plural forms the translation element holds numerusform children, and
                // readElementText raises an error on child elements. Those forms are collected one
                // by one in the branch below.
                if (!numerus)
                    message.translations << xml.readElementText();
            } else if (name == QLatin1String("numerusform")) {
                message.translations << xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            inMessage = false;
            messages.insert({context, source}, message);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

QString describe(const TsKey &key)
{
    return key.first + QLatin1String(": \"") + key.second + QLatin1Char('"');
}

// The placeholders %1, %2... a text fills, in order.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(L?)(\\d{1,2}|n)"));
    QStringList found;
    auto it = placeholder.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(0);
    // A translation may move placeholders around, so "%2 of %1" and "%1: %2" both give %1, %2.
    // Repeats are kept, so using %1 twice does not equal using it once.
    std::sort(found.begin(), found.end());
    return found;
}

QStringList translationFiles()
{
    return QDir(QStringLiteral(TUNAVO_TS_DIR))
        .entryList({QStringLiteral("tunavo-*.ts")}, QDir::Files, QDir::Name);
}

// A few texts of each page and window, read through the class's own translation function, so
// that they come from the context the class really uses. Each pair: source, what is shown.
QVector<QPair<QString, QString>> keyTexts()
{
    // tr runs while this list is built, so the list has to be requested after the language is set.
    // Without a translation tr returns the source text, which is how a caller recognises a gap, so
    // both literals of a pair must be identical.
    return {
        {QStringLiteral("Paste URL"), MainWindowForm::tr("Paste URL")},
        {QStringLiteral("Downloading"), MainWindowForm::tr("Downloading")},
        {QStringLiteral("Downloaded"), MainWindowForm::tr("Downloaded")},
        {QStringLiteral("Converting"), MainWindowForm::tr("Converting")},
        {QStringLiteral("Converted"), MainWindowForm::tr("Converted")},
        {QStringLiteral("Convert All"), MainWindowForm::tr("Convert All")},
        {QStringLiteral("Search"), MainWindowForm::tr("Search")},
        {QStringLiteral("Convert"), MainWindowForm::tr("Convert")},
        {QStringLiteral("Languages"), MainWindowForm::tr("Languages")},
        {QStringLiteral("Copy URL"), DownloadingPage::tr("Copy URL")},
        {QStringLiteral("Download playlist"), DownloadingPage::tr("Download playlist")},
        {QStringLiteral("Waiting for parsing..."), DownloadTaskRows::tr("Waiting for parsing...")},
        {QStringLiteral("Analyzing..."), DownloadTaskRows::tr("Analyzing...")},
        {QStringLiteral("Go to Source Page"), DownloadedPage::tr("Go to Source Page")},
        {QStringLiteral("Play"), DoneRowPainter::tr("Play")},
        {QStringLiteral("Confirm the list"), PlaylistConfirmDlg::tr("Confirm the list")},
        {QStringLiteral("Add Files"), ConvertingPage::tr("Add Files")},
        {QStringLiteral("Waiting to convert..."), ConvertingPage::tr("Waiting to convert...")},
        {QStringLiteral("Show the File"), ConvertedPage::tr("Show the File")},
        {QStringLiteral("Preferences"), PreferencesDlg::tr("Preferences")},
        {QStringLiteral("Save downloaded files to:"), PreferencesDlg::tr("Save downloaded files to:")},
        {QStringLiteral("Download engine"), EngineDialog::tr("Download engine")},
        {QStringLiteral("Converting..."), QObject::tr("Converting...")},
        {QStringLiteral("remaining"), QObject::tr("remaining")},
        {QStringLiteral("German"), QObject::tr("German")},
    };
}

} // namespace

// The nine translation files: complete for the texts the sources have today, and compiled into
// the application in a form that translates what each page shows.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void completeAndUpToDate_data();
    void completeAndUpToDate();
    void everyCompiledTranslationLoads_data();
    void everyCompiledTranslationLoads();
    void pagesShowTranslatedTexts_data();
    void pagesShowTranslatedTexts();
    void englishCorrectsTheSourceTypos();

private:
    // Filled once by initTestCase, read by completeAndUpToDate and deleted along with this object.
    QTemporaryDir mRefreshed;
};

// If a check fails here, Qt Test runs none of the test functions, so no comparison is made against
// half-refreshed copies.
void TestTranslations::initTestCase()
{
    QVERIFY(mRefreshed.isValid());
    const QStringList files = translationFiles();
    QCOMPARE(files.size(), 9);

    // lupdate refreshes copies of the committed files from the sources, as the
    // update_translations target does; what it changes is what the committed files lack.
    QStringList arguments{QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-no-obsolete"),
                          QStringLiteral("-I"), QStringLiteral(TUNAVO_SOURCE_ROOT)};
    arguments += QString::fromUtf8(TUNAVO_TRANSLATED_DIRS).split(QLatin1Char('|'), Qt::SkipEmptyParts);
    arguments << QStringLiteral("-ts");
    for (const QString &name : files) {
        const QString copy = mRefreshed.filePath(name);
        QVERIFY(QFile::copy(QDir(QStringLiteral(TUNAVO_TS_DIR)).filePath(name), copy));
        arguments << copy;
    }
    QProcess lupdate;
    // lupdate may print its warnings on the error channel, and the search for an unknown class
    // below has to see them too.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(TUNAVO_LUPDATE), arguments);
    // Waits up to two minutes. The result is also false when the program could not be started, and
    // errorString then gives the reason.
    QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
    const QString output = QString::fromLocal8Bit(lupdate.readAll());
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0, qPrintable(output));
    // A class lupdate cannot see would give its texts another context than the program uses.
    QVERIFY2(!output.contains(QLatin1String("unknown namespace/class")), qPrintable(output));
}

void TestTranslations::completeAndUpToDate_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : translationFiles())
        QTest::newRow(qPrintable(name)) << name;
}

void TestTranslations::completeAndUpToDate()
{
    QFETCH(QString, name);
    QString error;
    const TsMessages committed = readTs(QDir(QStringLiteral(TUNAVO_TS_DIR)).filePath(name), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const TsMessages refreshed = readTs(mRefreshed.filePath(name), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!refreshed.isEmpty());

    // Problems are gathered instead of failing at the first, so that one run lists everything to
    // mend in this file.
    QStringList problems;
    for (auto it = refreshed.cbegin(); it != refreshed.cend(); ++it) {
        if (!committed.contains(it.key()))
            problems << QLatin1String("missing, new in the sources: ") + describe(it.key());
    }
    for (auto it = committed.cbegin(); it != committed.cend(); ++it) {
        const TsMessage &message = it.value();
        // The refreshed copy was written with -no-obsolete and so lacks messages the sources no
        // longer use; a key found only in the committed file is one of those.
        if (!refreshed.contains(it.key()))
            problems << QLatin1String("obsolete, gone from the sources: ") + describe(it.key());
        if (!message.type.isEmpty())
            problems << message.type + QLatin1String(": ") + describe(it.key());
        // Covers a message with no text element at all, for which the loop below would not run. A
        // plain translation element that is present but blank yields one empty string and is
        // caught inside the loop.
        if (message.translations.isEmpty())
            problems << QLatin1String("empty translation: ") + describe(it.key());
        // Each plural form is checked by itself: for "%n files" a form that reads "one file" is
        // reported, because it drops %n.
        for (const QString &translation : message.translations) {
            if (translation.trimmed().isEmpty())
                problems << QLatin1String("empty translation: ") + describe(it.key());
            else if (placeholders(translation) != placeholders(it.key().second))
                problems << QLatin1String("placeholders differ: ") + describe(it.key()) + QLatin1String(" -> ")
                                + translation;
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestTranslations::everyCompiledTranslationLoads_data()
{
    QTest::addColumn<int>("language");
    const QMap<int, QString> languages = LanguageSettings::instance()->languages();
    for (auto it = languages.cbegin(); it != languages.cend(); ++it)
        QTest::newRow(qPrintable(it.value())) << it.key();
}

void TestTranslations::everyCompiledTranslationLoads()
{
    QFETCH(int, language);
    QTranslator translator;
    QVERIFY(translator.load(LanguageSettings::translationResource(language)));
    QVERIFY(!translator.isEmpty());
    QVERIFY(LanguageSettings::instance()->setLanguage(language));
}

void TestTranslations::pagesShowTranslatedTexts_data()
{
    QTest::addColumn<int>("language");
    const QMap<int, QString> languages = LanguageSettings::instance()->languages();
    for (auto it = languages.cbegin(); it != languages.cend(); ++it) {
        // English texts may rightly equal their source, as "Paste URL" does, and the test would
        // count them as untranslated.
        if (it.key() != LanguageSettings::English)
            QTest::newRow(qPrintable(it.value())) << it.key();
    }
}

void TestTranslations::pagesShowTranslatedTexts()
{
    QFETCH(int, language);
    QVERIFY(LanguageSettings::instance()->setLanguage(language));
    QStringList untranslated;
    for (const auto &text : keyTexts()) {
        // A correct translation spelled like the English source would be reported too, so such a
        // text cannot go into keyTexts.
        if (text.second.isEmpty() || text.second == text.first)
            untranslated << text.first;
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1String(", "))));
}

void TestTranslations::englishCorrectsTheSourceTypos()
{
    QVERIFY(LanguageSettings::instance()->setLanguage(LanguageSettings::English));
    // The misspelled source is the lookup key and has to stay as it is here. With the corrected
    // spelling as key, a failed lookup would return that same text and the check would pass
    // without any translation.
    QCOMPARE(PreferencesDlg::tr("Eable proxy"), QStringLiteral("Enable proxy"));
    QCOMPARE(DownloadTaskRows::tr("Check to allow Cookies in the Prefrences, then open the url with FireFox/Chrome."),
             QStringLiteral("Allow reading cookies in the Preferences, then open the URL with Firefox/Chrome."));
    QCOMPARE(MainWindowForm::tr("Paste URL"), QStringLiteral("Paste URL"));
}

TUNAVO_TEST_MAIN_WIDGETS(TestTranslations)

#include "tst_translations.moc"
