#include "app/settingskeys.h"
#include "enginemgr/ytdlpstore.h"
#include "tests/common/testenvironment.h"
#include "ui/main/enginedialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSettings>

namespace {

void installScript(const QString &version)
{
    const QString program = YtDlpStore().programPath(version);
    QDir().mkpath(QFileInfo(program).path());
    QFile file(program);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\necho " + version.toUtf8() + "\n");
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

} // namespace

class TestEngineDialog : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QSettings().clear();
        // Nothing listens there: the newest version stays unknown at once.
        QSettings().setValue(kEngine_ReleaseUrl, QStringLiteral("http://127.0.0.1:9/latest.json"));
        QDir(YtDlpStore().root()).removeRecursively();
        installScript(QStringLiteral("2024.01.01"));
        installScript(QStringLiteral("2025.01.01"));
        QString error;
        QVERIFY(YtDlpStore().switchTo(QStringLiteral("2024.01.01"), &error));
        QVERIFY(YtDlpStore().switchTo(QStringLiteral("2025.01.01"), &error));
    }

    void managedVersionRollsBack()
    {
        EngineDialog dialog;
        QVERIFY(dialog.inUseLabel()->text().startsWith(QLatin1String("2025.01.01")));
        QTRY_COMPARE(dialog.latestLabel()->text(), QStringLiteral("unknown"));
        QVERIFY(dialog.updateButton()->isEnabled());
        QVERIFY(dialog.rollBackButton()->isEnabled());
        dialog.rollBackButton()->click();
        QCOMPARE(YtDlpStore().current(), QStringLiteral("2024.01.01"));
        QVERIFY(dialog.inUseLabel()->text().startsWith(QLatin1String("2024.01.01")));
        QVERIFY(dialog.statusLabel()->text().contains(QLatin1String("2024.01.01")));
    }

    void userSetYtDlpOnlyInforms()
    {
        QSettings().setValue(kTool_YtDlpPath, QStringLiteral("/opt/yt-dlp/yt-dlp"));
        EngineDialog dialog;
        QVERIFY(dialog.inUseLabel()->text().contains(QLatin1String("/opt/yt-dlp/yt-dlp")));
        QVERIFY(!dialog.updateButton()->isEnabled());
        QVERIFY(!dialog.rollBackButton()->isEnabled());
    }

    void missingRuntimeNamesTheChoices()
    {
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", "/nonexistent");
        EngineDialog dialog;
        QTRY_VERIFY(!dialog.runtimeLabel()->text().endsWith(QLatin1String("...")));
        qputenv("PATH", path);
        const QString hint = dialog.runtimeLabel()->text();
        for (const char *name : {"deno", "node", "qjs"})
            QVERIFY2(hint.contains(QLatin1String(name)), qPrintable(hint));
    }
};

TUNAVO_TEST_MAIN_WIDGETS(TestEngineDialog)
#include "tst_enginedialog.moc"
