/*
 * Finds a usable JavaScript runtime by starting each candidate program in turn and reading its
 * version from the output. search() lists the candidates, probeNext() and onProbed() then
 * alternate until the list is used up, and finish() publishes the result. The result lives in one
 * process-wide answer that the static getters read, so a search by one object changes what all of
 * them report. Until finish() has run, the getters keep giving the previous answer.
 */
#include "enginemgr/jsruntime.h"

#include "enginemgr/denostore.h"
#include "enginemgr/ytdlprelease.h"
#include "sdk/process/myprocess.h"

#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

const QLatin1String kFirstKnowingRelease("2025.11.12");
// The oldest runtimes yt-dlp accepts.
const QLatin1String kFirstDeno("2.3.0");
constexpr int kFirstNodeMajor = 22;
const QLatin1String kFirstQuickJs("2023-12-09");
// A runtime that does not tell its version within this time counts as none.
constexpr int kProbeTimeLimitMs = 10 * 1000;

struct Answer
{
    bool searched = false;
    QString argument;
    QList<JsRuntime::Candidate> candidates;
};

// Built at first use and shared by all JsRuntime objects, so the answer outlives the object that
// searched. It has no lock: searches and getters belong on the same thread.
Answer &lastAnswer()
{
    static Answer answer;
    return answer;
}

QString capture(const QString &pattern, const QString &text)
{
    // Multiline makes ^ match at the start of each line, so a version is still found when a
    // warning is printed before it.
    const QRegularExpression expression(pattern, QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = expression.match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

JsRuntime::JsRuntime(QObject *parent)
    : QObject(parent)
{
}

JsRuntime::~JsRuntime()
{
    // A running probe ends with it, without waiting.
    delete mProcess;
}

QString JsRuntime::found()
{
    return lastAnswer().argument;
}

bool JsRuntime::hasSearched()
{
    return lastAnswer().searched;
}

QList<JsRuntime::Candidate> JsRuntime::candidates()
{
    return lastAnswer().candidates;
}

JsRuntime::Candidate JsRuntime::chosen()
{
    // The same rule as in finish(), the first accepted in list order, so this is the runtime that
    // found() names.
    for (const Candidate &candidate : lastAnswer().candidates) {
        if (candidate.accepted)
            return candidate;
    }
    return Candidate();
}

bool JsRuntime::isKnownBy(const QString &ytdlpVersion)
{
    // The form is checked first, so an empty or odd version gives false without being compared.
    return YtDlpRelease::isVersion(ytdlpVersion)
           && YtDlpRelease::compareVersions(ytdlpVersion, kFirstKnowingRelease) >= 0;
}

int JsRuntime::nodeMajorVersion(const QString &versionText)
{
    // The v is optional because versionIn() strips it: "v20.11.1" gives 20 and "22.1.0" gives 22.
    // Without a dot the result is 0, which isAccepted() refuses as too old.
    static const QRegularExpression pattern(QStringLiteral("^v?(\\d+)\\."));
    const QRegularExpressionMatch match = pattern.match(versionText.trimmed());
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QString JsRuntime::versionIn(const QString &name, const QString &output)
{
    if (name == QLatin1String("deno"))
        return capture(QStringLiteral("^deno (\\d+\\.\\d+\\.\\d+)"), output);
    if (name == QLatin1String("node"))
        return capture(QStringLiteral("^v(\\d+\\.\\d+\\.\\d+)"), output);
    // QuickJS names its release date, QuickJS-NG a version number.
    const QString ng = capture(QStringLiteral("^QuickJS-ng version (\\d+\\.\\d+\\.\\d+)"), output);
    // The "ng " prefix lets isAccepted() tell a version number from a release date, as in "ng
    // 0.10.1" against "2025-04-26".
    if (!ng.isEmpty())
        return QStringLiteral("ng ") + ng;
    return capture(QStringLiteral("^QuickJS version (\\d{4}-\\d{2}-\\d{2})"), output);
}

// Tests the version against the minimum for its name. The minimum itself passes: node "22.0.0" is
// taken and "21.9.0" is not. The reason is written in both cases and cleared on acceptance, so it
// must not be null.
bool JsRuntime::isAccepted(const QString &name, const QString &version, QString *reason)
{
    if (version.isEmpty()) {
        *reason = tr("%1 found, but its version could not be read").arg(name);
        return false;
    }
    if (name == QLatin1String("deno") && YtDlpRelease::compareVersions(version, kFirstDeno) < 0) {
        *reason = tr("%1 %2 found; yt-dlp needs %3 or later").arg(name, version, kFirstDeno);
        return false;
    }
    if (name == QLatin1String("node") && nodeMajorVersion(version) < kFirstNodeMajor) {
        *reason = tr("%1 %2 found; yt-dlp needs %3 or later").arg(name, version, QString::number(kFirstNodeMajor));
        return false;
    }
    // Dates written alike compare as text; every QuickJS-NG will do.
    if (name == QLatin1String("qjs") && !version.startsWith(QLatin1String("ng ")) && version < kFirstQuickJs) {
        *reason = tr("%1 %2 found; yt-dlp needs %3 or later").arg(name, version, kFirstQuickJs);
        return false;
    }
    reason->clear();
    return true;
}

void JsRuntime::search()
{
    // However many calls arrive during a probe, they lead to one repeat, started by finish().
    if (mProcess) {
        // What changed since this search began is seen by the next one.
        mAgain = true;
        return;
    }
    mCandidates.clear();
    mNext = 0;
    const auto add = [this](const QString &name, const QString &path, bool managed) {
        if (path.isEmpty())
            return;
        for (const Candidate &known : qAsConst(mCandidates)) {
            // Canonical paths see through symbolic links. The first entry stays, so a managed Deno
            // that is also on PATH is listed once, as managed.
            if (QFileInfo(known.path).canonicalFilePath() == QFileInfo(path).canonicalFilePath())
                return;
        }
        Candidate candidate;
        candidate.name = name;
        candidate.path = path;
        candidate.managed = managed;
        mCandidates.append(candidate);
    };
    // The order of these calls is the order of preference, as finish() takes the first accepted
    // candidate.
    add(QStringLiteral("deno"), DenoStore().currentProgram(), true);
    add(QStringLiteral("deno"), QStandardPaths::findExecutable(QStringLiteral("deno")), false);
    add(QStringLiteral("node"), QStandardPaths::findExecutable(QStringLiteral("node")), false);
    add(QStringLiteral("qjs"), QStandardPaths::findExecutable(QStringLiteral("qjs")), false);
    probeNext();
}

// Starts the child for the candidate at mNext, or queues finish() when none is left. onProbed()
// moves mNext on and calls back here, so one child runs at a time.
void JsRuntime::probeNext()
{
    if (mNext >= mCandidates.size()) {
        // Reported from the event loop, like a probe's end, even when nothing was found.
        QMetaObject::invokeMethod(this, &JsRuntime::finish, Qt::QueuedConnection);
        return;
    }
    const Candidate &candidate = mCandidates.at(mNext);
    mProcess = new MyProcess(this, MyProcess::Output::Raw);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Only the version line: no colours, and no look for a newer Deno.
    environment.insert(QStringLiteral("NO_COLOR"), QStringLiteral("1"));
    environment.insert(QStringLiteral("DENO_NO_UPDATE_CHECK"), QStringLiteral("1"));
    mProcess->setProcessEnvironment(environment);
    mProcess->setTimeLimit(kProbeTimeLimitMs);
    connect(mProcess, &MyProcess::runEnded, this, &JsRuntime::onProbed);
    // QuickJS has no version option: its help starts with the version, and exits with 1.
    mProcess->start(candidate.path, {candidate.name == QLatin1String("qjs") ? QStringLiteral("-h")
                                                                            : QStringLiteral("--version")});
}

void JsRuntime::onProbed(const ProcessOutcome &outcome)
{
    // Only the result is tested here, not an exit code, since qjs exits with 1 even when it has
    // printed its version. A failed probe leaves the output empty, hence no version, and the
    // candidate stays listed as not accepted with a reason.
    const bool answered = outcome.result == ProcessResult::Finished;
    const QString output = answered ? QString::fromUtf8(mProcess->readAllStandardOutput()) : QString();
    // Deleted later because this slot runs inside a signal of that very process. Clearing the
    // pointer tells search() and finish() that no probe is running.
    mProcess->deleteLater();
    mProcess = nullptr;
    Candidate &candidate = mCandidates[mNext++];
    candidate.version = versionIn(candidate.name, output);
    candidate.accepted = isAccepted(candidate.name, candidate.version, &candidate.reason);
    probeNext();
}

void JsRuntime::finish()
{
    // A search() called while this call was queued has refilled the list and begun a probe. Its
    // own end queues another finish(), so the half-probed list is not published here.
    if (mProcess)
        return;
    // The results just gathered may be out of date, so they are dropped without a signal and the
    // repeat reports instead.
    if (mAgain) {
        mAgain = false;
        search();
        return;
    }
    Answer answer;
    answer.searched = true;
    answer.candidates = mCandidates;
    QString name;
    QString path;
    // With deno 2.1.0 and node 22.1.0 on PATH, deno is passed over and the argument becomes
    // "node:" followed by the path of node.
    for (const Candidate &candidate : qAsConst(mCandidates)) {
        if (!candidate.accepted)
            continue;
        name = candidate.name;
        path = candidate.path;
        // yt-dlp calls QuickJS "quickjs".
        answer.argument = (name == QLatin1String("qjs") ? QStringLiteral("quickjs") : name) + QLatin1Char(':') + path;
        break;
    }
    // Stored before the signal, so a slot that calls found() or chosen() already sees the new
    // answer.
    lastAnswer() = answer;
    emit searched(name, path);
}
