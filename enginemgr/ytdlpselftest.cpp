#include "enginemgr/ytdlpselftest.h"

#include "sdk/process/paramfile.h"

#include "engine/operators/jobparams.h"
#include "engine/operators/toolprogram.h"
#include "enginemgr/jsruntime.h"
#include "enginemgr/selftestpage.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

namespace {
const int kStepTimeoutMs = 90 * 1000;
}

YtDlpSelfTest::YtDlpSelfTest(QObject *parent)
    : QObject(parent)
    , mTimeout(new QTimer(this))
{
    mTimeout->setSingleShot(true);
    connect(mTimeout, &QTimer::timeout, this, [this] {
        finish(false, tr("The new yt-dlp did not answer within %1 seconds.").arg(kStepTimeoutMs / 1000));
    });
}

YtDlpSelfTest::~YtDlpSelfTest()
{
    if (mProcess) {
        mProcess->disconnect(this);
        mProcess->kill();
        mProcess->waitForFinished(1000);
    }
    delete mFolder;
}

QProcess *YtDlpSelfTest::startProcess(const QString &program, const QStringList &arguments)
{
    mProcess = new QProcess(this);
    // The page is on this machine: a proxy from the environment would only stand in the way.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QStringList names = environment.keys();
    for (const QString &name : names) {
        if (name.endsWith(QLatin1String("_proxy"), Qt::CaseInsensitive))
            environment.remove(name);
    }
    mProcess->setProcessEnvironment(environment);
    connect(mProcess, &QProcess::errorOccurred, this, [this, program](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish(false, tr("%1 could not be started: %2").arg(program, mProcess->errorString()));
    });
    mTimeout->start(kStepTimeoutMs);
    mProcess->start(program, arguments);
    return mProcess;
}

void YtDlpSelfTest::run(const QString &program, const QString &version)
{
    mProgram = program;
    mVersion = version;
    QProcess *process = startProcess(program, {QStringLiteral("--ignore-config"), QStringLiteral("--version")});
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this, [this, process] {
        const QString reported = QString::fromUtf8(process->readAllStandardOutput()).trimmed();
        process->deleteLater();
        mProcess = nullptr;
        if (reported != mVersion)
            finish(false, tr("The new yt-dlp reports version \"%1\" instead of %2.").arg(reported.left(80), mVersion));
        else
            startTool();
    });
}

void YtDlpSelfTest::startTool()
{
    mPage = new SelfTestPage(this);
    mFolder = new QTemporaryDir;
    const QString paramFile = mFolder->filePath(QStringLiteral("selftest.json"));
    if (!mPage->listen() || !mFolder->isValid()) {
        finish(false, tr("The self-test could not prepare its page."));
        return;
    }
    QJsonObject params{{QStringLiteral("url"), mPage->url().toString()},
                       {QStringLiteral("sniff_only"), QStringLiteral("true")},
                       {QStringLiteral("ytdlp_path"), mProgram}};
    if (!JsRuntime::found().isEmpty() && JsRuntime::isKnownBy(mVersion))
        params.insert(QStringLiteral("js_runtime"), JsRuntime::found());
    if (writeParamFile(paramFile, QJsonDocument(params).toJson(QJsonDocument::Compact)) != 0) {
        finish(false, tr("The self-test could not write its parameter file."));
        return;
    }
    QProcess *process = startProcess(toolProgram(), {paramFile});
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this, &YtDlpSelfTest::onToolEnded);
}

void YtDlpSelfTest::onToolEnded()
{
    QString title;
    QString exception;
    const QList<QByteArray> lines = mProcess->readAllStandardOutput().split('\n');
    for (const QByteArray &line : lines) {
        const QJsonObject message = QJsonDocument::fromJson(line).object();
        const QJsonObject msg = message.value(QLatin1String("msg")).toObject();
        if (message.value(QLatin1String("type")).toString() == QLatin1String("sniff"))
            title = msg.value(QLatin1String("title")).toString();
        else if (message.value(QLatin1String("type")).toString() == QLatin1String("finished"))
            exception = msg.value(QLatin1String("exception")).toString();
    }
    if (title.contains(SelfTestPage::kTitle))
        finish(true, QString());
    else
        finish(false, tr("The new yt-dlp failed its test run: %1")
                          .arg(exception.isEmpty() ? tr("no title found") : exception.left(300)));
}

void YtDlpSelfTest::finish(bool ok, const QString &error)
{
    mTimeout->stop();
    if (QProcess *process = mProcess) {
        mProcess = nullptr;
        process->disconnect(this);
        if (process->state() == QProcess::NotRunning) {
            process->deleteLater();
        } else {
            // The tool stops its yt-dlp on SIGTERM; a kill would leave it behind.
            connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), process,
                    &QObject::deleteLater);
            process->terminate();
            QTimer::singleShot(5000, process, &QProcess::kill);
        }
    }
    delete mPage;
    mPage = nullptr;
    delete mFolder;
    mFolder = nullptr;
    emit finished(ok, error);
}
