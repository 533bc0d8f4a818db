#include "tests/common/testenvironment.h"

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTextStream>

namespace {

QString sourceFile(const QString &relative)
{
    return qEnvironmentVariable("TUNAVO_SOURCE_DIR") + QLatin1Char('/') + relative;
}

QStringList linesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines;
    QTextStream stream(&file);
    while (!stream.atEnd())
        lines << stream.readLine();
    return lines;
}

// The system's media types by their names and their aliases' names (shared-mime-info's
// "types" and "aliases" files), each with the type it stands for; in lower case, as media
// type names compare ("audio/AMR").
QHash<QString, QString> knownTypes()
{
    QHash<QString, QString> known;
    for (const QString &line : linesOf(QStringLiteral("/usr/share/mime/types")))
        known.insert(line.trimmed().toLower(), line.trimmed().toLower());
    for (const QString &line : linesOf(QStringLiteral("/usr/share/mime/aliases"))) {
        const QStringList pair = line.toLower().split(QLatin1Char(' '));
        if (pair.size() == 2)
            known.insert(pair.at(0), pair.at(1));
    }
    return known;
}

QString entryValue(const QStringList &entry, const QString &key)
{
    for (const QString &line : entry) {
        if (line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    }
    return QString();
}

} // namespace

// The desktop entry as the desktop reads it: valid, started with the files or addresses it is
// given or by D-Bus activation, and offered for the media types of the repository's table,
// each of which this system's shared-mime-info knows as an audio or video type.
class TestDesktopEntry : public QObject
{
    Q_OBJECT

private slots:
    void theTableNamesKnownMediaTypes()
    {
        const QHash<QString, QString> known = knownTypes();
        QVERIFY2(!known.isEmpty(), "shared-mime-info is not installed");
        QStringList problems;
        QSet<QString> seen;
        for (const QString &type : table()) {
            const QString canonical = known.value(type.toLower());
            if (canonical.isEmpty()) {
                problems << type + QLatin1String(": not in shared-mime-info");
                continue;
            }
            if (!canonical.startsWith(QLatin1String("audio/")) && !canonical.startsWith(QLatin1String("video/")))
                problems << type + QLatin1String(": stands for ") + canonical;
            if (seen.contains(canonical))
                problems << type + QLatin1String(": listed twice");
            seen.insert(canonical);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        QVERIFY(seen.contains(QStringLiteral("audio/mpeg")) && seen.contains(QStringLiteral("video/mp4")));
    }

    void theEntryListsTheTableAndTakesWork()
    {
        const QStringList entry = linesOf(sourceFile(QStringLiteral("res/linux/com.brambleworks.Tunavo.desktop")));
        QCOMPARE(entryValue(entry, QStringLiteral("MimeType")), table().join(QLatin1Char(';')) + QLatin1Char(';'));
        QCOMPARE(entryValue(entry, QStringLiteral("Exec")), QStringLiteral("tunavo %U"));
        QCOMPARE(entryValue(entry, QStringLiteral("DBusActivatable")), QStringLiteral("true"));
        // A handler of web addresses would take every link the user clicks away from the browser.
        QVERIFY(!entryValue(entry, QStringLiteral("MimeType")).contains(QLatin1String("x-scheme-handler")));
    }

    void theEntryValidates()
    {
        QProcess validate;
        validate.setProcessChannelMode(QProcess::MergedChannels);
        validate.start(QStringLiteral("desktop-file-validate"),
                       {sourceFile(QStringLiteral("res/linux/com.brambleworks.Tunavo.desktop"))});
        QVERIFY2(validate.waitForFinished(30000), qPrintable(validate.errorString()));
        const QByteArray output = validate.readAll();
        QVERIFY2(validate.exitStatus() == QProcess::NormalExit && validate.exitCode() == 0 && output.trimmed().isEmpty(),
                 output.constData());
    }

private:
    static QStringList table()
    {
        QStringList types;
        for (const QString &line : linesOf(sourceFile(QStringLiteral("res/linux/mimetypes.txt")))) {
            if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1Char('#')))
                types << line.trimmed();
        }
        return types;
    }
};

TUNAVO_TEST_MAIN_CORE(TestDesktopEntry)
#include "tst_desktopentry.moc"
