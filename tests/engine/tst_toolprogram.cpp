/*
 * Lays out small program trees in a temporary directory and checks which folder toolDirFor picks
 * from the application's folder and a path relative to it. makeTool puts an executable script in
 * place, and the tests choose which of the two folders get one. The application's folder wins if
 * it has the tool, and is also the answer when neither has.
 */
#include "engine/operators/toolprogram.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

void makeTool(const QString &folder)
{
    QDir().mkpath(folder);
    QFile tool(folder + QLatin1String("/vidoray-dl"));
    QVERIFY(tool.open(QIODevice::WriteOnly));
    tool.write("#!/bin/sh\n");
    tool.close();
    // The permission to execute is what makes the file count as the tool; without it the file is
    // passed over, as the last test shows.
    tool.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace

// Where the application finds its tool: beside itself in a build tree, in its private program
// folder once installed.
class TestToolProgram : public QObject
{
    Q_OBJECT

private slots:
    void toolDirFor_data()
    {
        QTest::addColumn<bool>("beside");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("build tree") << true << false << QStringLiteral("bin");
        QTest::newRow("installed") << false << true << QStringLiteral("libexec/tunavo");
        QTest::newRow("both: the one beside wins") << true << true << QStringLiteral("bin");
        QTest::newRow("neither") << false << false << QStringLiteral("bin");
    }

    void toolDirFor()
    {
        QFETCH(bool, beside);
        QFETCH(bool, installed);
        QFETCH(QString, expected);
        QTemporaryDir root;
        const QString bin = root.filePath(QStringLiteral("bin"));
        QDir().mkpath(bin);
        if (beside)
            makeTool(bin);
        if (installed)
            makeTool(root.filePath(QStringLiteral("libexec/tunavo")));
        // The leading :: is needed because this test method has the same name and would hide the
        // function. The result must come back without the "..": root/bin/../libexec/tunavo is
        // expected as root/libexec/tunavo.
        QCOMPARE(::toolDirFor(bin, QStringLiteral("../libexec/tunavo")), root.filePath(expected));
    }

    void aFileThatIsNotAProgramIsNotTheTool()
    {
        QTemporaryDir root;
        const QString bin = root.filePath(QStringLiteral("bin"));
        QDir().mkpath(bin);
        // The name is right, but a newly created file has no permission to execute, so the search
        // has to go on to the other folder.
        QFile plain(bin + QLatin1String("/vidoray-dl"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        makeTool(root.filePath(QStringLiteral("libexec/tunavo")));
        QCOMPARE(::toolDirFor(bin, QStringLiteral("../libexec/tunavo")),
                 root.filePath(QStringLiteral("libexec/tunavo")));
    }
};

QTEST_GUILESS_MAIN(TestToolProgram)
#include "tst_toolprogram.moc"
