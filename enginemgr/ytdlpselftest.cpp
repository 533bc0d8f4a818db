/*
 * Runs two processes one after the other and judges them by what they print: first the new program
 * with --version, then the downloader tool pointed at a local page. run starts the chain,
 * startProcess launches each step, and the end handler of the first step starts the second.
 * mProcess holds the step in progress and must be released before the next one takes its place.
 * Success and failure alike go through finish, which drops the process, page and folder before it
 * emits finished.
 */
#include "enginemgr/ytdlpselftest.h"

#include "sdk/process/myprocess.h"
#include "sdk/process/paramfile.h"

#include "engine/operators/jobparams.h"
#include "engine/operators/toolprogram.h"
#include "enginemgr/jsruntime.h"
#include "enginemgr/selftestpage.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QTemporaryDir>

YtDlpSelfTest::YtDlpSelfTest(QObject *parent)
    : QObject(parent)
{
}

YtDlpSelfTest::~YtDlpSelfTest()
{
    // Deleting a running process ends its group at once; the process layer collects it.
    delete mProcess;
    // The folder is no QObject and has no parent, so it needs its own delete; the page is a child
    // of this object and goes with it.
    delete mFolder;
}

// Overwrites mProcess, so the caller must have let go of the step before. onEnded is the member
// that gets this step's outcome.
void YtDlpSelfTest::startProcess(const QString &program, const QStringList &arguments,
                                 void (YtDlpSelfTest::*onEnded)(const ProcessOutcome &))
{
    mProcess = new MyProcess(this, MyProcess::Output::Raw);
    // The page is on this machine: a proxy from the environment would only stand in the way.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A copy of the names, so removing variables does not disturb the loop. The suffix test
    // catches http_proxy and HTTPS_PROXY alike.
    const QStringList names = environment.keys();
    for (const QString &name : names) {
        if (name.endsWith(QLatin1String("_proxy"), Qt::CaseInsensitive))
            environment.remove(name);
    }
    mProcess->setProcessEnvironment(environment);
    mProcess->setTimeLimit(mStepTimeLimitMs);
    connect(mProcess, &MyProcess::runEnded, this, onEnded);
    mProcess->start(program, arguments);
}

// On false, finished has already been emitted, so the caller must return at once. Outcomes other
// than these two count as having run: the caller then judges the output, not the exit code.
bool YtDlpSelfTest::stepRan(const ProcessOutcome &outcome, const QString &program)
{
    if (outcome.result == ProcessResult::FailedToStart) {
        finish(false, tr("%1 could not be started: %2").arg(program, outcome.reason));
        return false;
    }
    if (outcome.result == ProcessResult::TimedOut) {
        finish(false, tr("The new yt-dlp did not answer within %1 seconds.").arg(mStepTimeLimitMs / 1000));
        return false;
    }
    return true;
}

void YtDlpSelfTest::run(const QString &program, const QString &version)
{
    mProgram = program;
    mVersion = version;
    startProcess(program, {QStringLiteral("--ignore-config"), QStringLiteral("--version")},
                 &YtDlpSelfTest::onVersionEnded);
}

void YtDlpSelfTest::onVersionEnded(const ProcessOutcome &outcome)
{
    if (!stepRan(outcome, mProgram))
        return;
    // The output has to be read before the process is let go. It is deleted later, not here,
    // because this slot runs inside its own signal.
    const QString reported = QString::fromUtf8(mProcess->readAllStandardOutput()).trimmed();
    mProcess->deleteLater();
    mProcess = nullptr;
    if (reported != mVersion)
        finish(false, tr("The new yt-dlp reports version \"%1\" instead of %2.").arg(reported.left(80), mVersion));
    else
        startTool();
}

void YtDlpSelfTest::startTool()
{
    mPage = new SelfTestPage(this);
    mFolder = new QTemporaryDir;
    const QString paramFile = mFolder->filePath(QStringLiteral("selftest.json"));
    // The page must listen before its address is asked for below. If either part fails, finish
    // deletes both.
    if (!mPage->listen() || !mFolder->isValid()) {
        finish(false, tr("The self-test could not prepare its page."));
        return;
    }
    QJsonObject params{{QStringLiteral("url"), mPage->url().toString()},
                       {QStringLiteral("sniff_only"), QStringLiteral("true")},
                       {QStringLiteral("ytdlp_path"), mProgram}};
    // The option is passed only if a runtime exists and this version knows it; otherwise an older
    // yt-dlp could fail the test over an option it does not have.
    if (!JsRuntime::found().isEmpty() && JsRuntime::isKnownBy(mVersion))
        params.insert(QStringLiteral("js_runtime"), JsRuntime::found());
    if (writeParamFile(paramFile, QJsonDocument(params).toJson(QJsonDocument::Compact)) != 0) {
        finish(false, tr("The self-test could not write its parameter file."));
        return;
    }
    startProcess(toolProgram(), {paramFile}, &YtDlpSelfTest::onToolEnded);
}

void YtDlpSelfTest::onToolEnded(const ProcessOutcome &outcome)
{
    if (!stepRan(outcome, toolProgram()))
        return;
    QString title;
    QString exception;
    // A line that is not a JSON object parses to an empty one and matches neither type, so other
    // output between the messages does no harm. The last message of a type wins.
    const QList<QByteArray> lines = mProcess->readAllStandardOutput().split('\n');
    for (const QByteArray &line : lines) {
        const QJsonObject message = QJsonDocument::fromJson(line).object();
        const QJsonObject msg = message.value(QLatin1String("msg")).toObject();
        if (message.value(QLatin1String("type")).toString() == QLatin1String("sniff"))
            title = msg.value(QLatin1String("title")).toString();
        else if (message.value(QLatin1String("type")).toString() == QLatin1String("finished"))
            exception = msg.value(QLatin1String("exception")).toString();
    }
    // The title alone decides; an exception the tool reported serves only to explain a missing
    // title.
    if (title.contains(SelfTestPage::kTitle))
        finish(true, QString());
    else
        finish(false, tr("The new yt-dlp failed its test run: %1")
                          .arg(exception.isEmpty() ? tr("no title found") : exception.left(300)));
}

void YtDlpSelfTest::finish(bool ok, const QString &error)
{
    // Cleared and disconnected first, so that no later signal of this process can reach the test
    // again. After a passed version step mProcess holds the tool; it is null when preparing the
    // page failed.
    if (MyProcess *process = mProcess) {
        mProcess = nullptr;
        process->disconnect(this);
        // Called from its own end report: it goes once that returns.
        process->deleteLater();
    }
    delete mPage;
    mPage = nullptr;
    delete mFolder;
    mFolder = nullptr;
    // Comes last: by now no member is needed any more, and a receiver finds the process released
    // and the page and folder gone.
    emit finished(ok, error);
}
