/*
 * Checks where the downloader tool is looked for and how its parameter file is written. The
 * writing test reads the file back and compares it byte for byte with Qt's indented JSON, and a
 * path in a missing folder must make writeParamFile return false.
 */
#include "app/appfolders.h"
#include "engine/toolparamfile.h"
#include "tests/common/testenvironment.h"

#include <QJsonDocument>
#include <QTemporaryDir>

class TestToolParamFile : public QObject
{
    Q_OBJECT

private slots:
    void toolLivesBesideTheApplication()
    {
        QCOMPARE(downloaderToolPath(), QCoreApplication::applicationDirPath() + QLatin1String("/vidoray-dl"));
    }

    void writesIndentedJsonReplacingTheOldContent()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("param.json"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // The old content is far longer than the new JSON, so a write that did not truncate the
        // file would leave a tail of x and fail the comparison.
        old.write(QByteArray(4096, 'x'));
        old.close();

        const QJsonObject root{{QStringLiteral("log_path"), QStringLiteral("/tmp/Log")},
                               {QStringLiteral("downloader"), QJsonObject{{QStringLiteral("url"), QStringLiteral("http://127.0.0.1/é")}}}};
        QVERIFY(writeParamFile(path, root));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QCOMPARE(text, QJsonDocument(root).toJson(QJsonDocument::Indented));
        QVERIFY(text.endsWith("}\n"));
        QVERIFY(text.contains("\n    \"downloader\": {"));
        QCOMPARE(QJsonDocument::fromJson(text).object(), root);
    }

    void reportsAFileThatCannotBeWritten()
    {
        QVERIFY(!writeParamFile(QStringLiteral("/nonexistent-folder/param.json"), QJsonObject()));
    }
};

TUNAVO_TEST_MAIN_CORE(TestToolParamFile)
#include "tst_toolparamfile.moc"
