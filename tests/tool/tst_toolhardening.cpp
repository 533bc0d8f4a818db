#include "tests/common/mediaserver.h"
#include "tests/common/testenvironment.h"
#include "tests/tool/tooltestsupport.h"

#include <QDir>
#include <QUrl>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace ToolTest;

// The built tool against hostile pages, stalled servers and bad parameter files, with the
// real yt-dlp and FFmpeg and media served from 127.0.0.1.
class TestToolHardening : public QObject
{
    Q_OBJECT

private:
    QString newJobFolder(const QString &name)
    {
        const QString path = mWork.filePath(name);
        QDir().mkpath(path);
        return path;
    }

    static void writeFile(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    MediaServer mServer;
    QTemporaryDir mWork;

private slots:
    void initTestCase()
    {
        QVERIFY(mWork.isValid());
        QVERIFY2(QFileInfo(toolPath()).isExecutable(), qPrintable(toolPath()));
        QVERIFY(mServer.start());
    }

    // Bad parameter files end with one "finished" line before any "param" line, at once.
    void badParameterFilesEndBeforeTheJob_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");
        QTest::newRow("FIFO") << QStringLiteral("fifo") << QStringLiteral("not a regular file");
        QTest::newRow("endless device") << QStringLiteral("/dev/zero") << QStringLiteral("not a regular file");
        QTest::newRow("over 1 MB") << QStringLiteral("big") << QStringLiteral("larger than 1 MB");
        QTest::newRow("broken preset") << QStringLiteral("broken preset") << QStringLiteral("format preset");
        QTest::newRow("unknown quality") << QStringLiteral("quality") << QStringLiteral("Unknown audio quality");
    }

    void badParameterFilesEndBeforeTheJob()
    {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        const QString folder = newJobFolder(QStringLiteral("bad-") + QString(kind).replace(QLatin1Char('/'), QLatin1Char('_')));
        QString paramPath = QDir(folder).filePath(QStringLiteral("param.json"));
        QJsonObject params = downloadParams(mServer.url(QStringLiteral("/media/unused.mp3")), folder);
        if (kind == QLatin1String("fifo")) {
            QVERIFY(::mkfifo(QFile::encodeName(paramPath).constData(), 0600) == 0);
        } else if (kind.startsWith(QLatin1Char('/'))) {
            paramPath = kind;
        } else if (kind == QLatin1String("big")) {
            params.insert(QStringLiteral("padding"), QString(1100 * 1024, QLatin1Char('x')));
            writeParams(folder, params);
        } else if (kind == QLatin1String("broken preset")) {
            const QString preset = QDir(folder).filePath(QStringLiteral("broken.json"));
            writeFile(preset, "{\"format\": \"MP3\", \"codec\": ");
            QJsonObject converter = params.value(QLatin1String("converter")).toObject();
            converter.insert(QStringLiteral("preset"), preset);
            params.insert(QStringLiteral("converter"), converter);
            writeParams(folder, params);
        } else {
            params = downloadParams(mServer.url(QStringLiteral("/media/unused.mp3")), folder, QStringLiteral("mp3"),
                                    QStringLiteral("999Mb/s"));
            writeParams(folder, params);
        }
        const Result result = run(paramPath);
        QCOMPARE(result.exitCode, 2);
        QCOMPARE(result.types(), QStringList({QStringLiteral("finished")}));
        const QString exception = result.last(QStringLiteral("finished")).value(QLatin1String("exception")).toString();
        QVERIFY2(exception.contains(expected), qPrintable(exception));
    }

    // A title past the kernel's 128 KiB per-argument limit once kept FFmpeg from starting.
    void pageWithAHugeTitleDownloads()
    {
        const QString folder = newJobFolder(QStringLiteral("huge-title"));
        const QString unit = QString::fromUtf8("\xF0\x9D\x84\x9E \xC3\xBC ");
        const int repeat = 131100 / unit.toUtf8().size() + 1;
        const QString url = mServer.url(QStringLiteral("/page/huge.html?seconds=1&kind=audio&title=")
                                        + QString::fromLatin1(QUrl::toPercentEncoding(unit))
                                        + QStringLiteral("&title_repeat=%1").arg(repeat));
        const Result result = run(writeParams(folder, downloadParams(url, folder)));
        QCOMPARE(result.exitCode, 0);
        QVERIFY(result.last(QStringLiteral("sniff")).value(QLatin1String("title")).toString().toUtf8().size() >= 131100);
        const QString file = result.last(QStringLiteral("finished")).value(QLatin1String("filepath")).toString();
        const QString tag = probe(file).value(QLatin1String("format")).toObject().value(QLatin1String("tags")).toObject()
                                .value(QLatin1String("title")).toString();
        QVERIFY(tag.size() > 1000 && tag.size() <= 1024);
        QVERIFY(unit.repeated(repeat).startsWith(tag));
    }
};

TUNAVO_TEST_MAIN_CORE(TestToolHardening)
#include "tst_toolhardening.moc"
