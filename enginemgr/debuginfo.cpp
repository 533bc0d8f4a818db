/*
 * Gathers facts about the installation and turns them into a short text report. collect fills
 * mFacts with what can be read at once and starts child processes for versions that must be asked
 * for. mPending counts the steps still open: ask adds one for each process, and finishOne takes
 * one off and emits ready when none is left. The static format and ffmpegVersionOf use only their
 * arguments, so they work without a running collection.
 */
#include "enginemgr/debuginfo.h"

#include "app/settingskeys.h"
#include "app/version.h"
#include "enginemgr/jsruntime.h"
#include "enginemgr/ytdlpchoice.h"
#include "enginemgr/ytdlprelease.h"
#include "sdk/process/myprocess.h"

#include <QDir>
#include <QRegularExpression>
#include <QSettings>
#include <QSysInfo>
#include <QTimer>

namespace {

// Programs that do not answer within this long are reported as silent.
constexpr int kAnswerLimitMs = 20 * 1000;

// None leaves the switch by break and shares the last return with a value outside the enum, so the
// report has a word for the origin in either case.
QString originName(YtDlpChoice::Origin origin)
{
    switch (origin) {
    case YtDlpChoice::Origin::Setting:
        return QStringLiteral("set in the settings");
    case YtDlpChoice::Origin::Environment:
        return QStringLiteral("TUNAVO_YTDLP");
    case YtDlpChoice::Origin::Managed:
        return QStringLiteral("managed by Tunavo");
    case YtDlpChoice::Origin::System:
        return QStringLiteral("the system's");
    case YtDlpChoice::Origin::None:
        break;
    }
    return QStringLiteral("none");
}

QString orUnknown(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("unknown") : text;
}

} // namespace

DebugInfo::DebugInfo(QObject *parent)
    : QObject(parent)
{
}

void DebugInfo::collect(const QString &ffmpegProgram)
{
    // A call during a running collection is dropped; the ready already due answers both callers.
    if (mPending > 0)
        return;
    // Starting from empty facts matters because a yt-dlp answer is stored only when it is valid:
    // without the reset, a version from an earlier run could stay in the report.
    mFacts = Facts();
    mFacts.appVersion = kAppVersion;
    mFacts.qtVersion = QString::fromLatin1(qVersion());
    mFacts.system = QSysInfo::prettyProductName() + QLatin1String(", ") + QSysInfo::kernelType() + QLatin1Char(' ')
                    + QSysInfo::kernelVersion() + QLatin1String(", ") + QSysInfo::currentCpuArchitecture();
    const YtDlpChoice choice = YtDlpChoice::current();
    mFacts.ytdlpOrigin = originName(choice.origin);
    mFacts.ytdlpProgram = choice.program;
    mFacts.ytdlpVersion = choice.version;
    mFacts.jsRuntime = JsRuntime::found();
    mFacts.jsRuntimeVersion = JsRuntime::chosen().version;
    mFacts.ffmpegProgram = ffmpegProgram;
    const QSettings settings;
    mFacts.cookies = settings.value(kDownload_ReadCookie).toBool();
    mFacts.cookieBrowser = settings.value(kDownload_CookieBrowser, QStringLiteral("auto")).toString();

    // One pending step for the facts above, so ready always comes from the event loop.
    mPending = 1;
    if (!ffmpegProgram.isEmpty())
        ask(ffmpegProgram, {QStringLiteral("-hide_banner"), QStringLiteral("-version")}, &Facts::ffmpegVersion);
    // yt-dlp is started only when the choice names a program but no version; a version already
    // known is used as it is.
    if (choice.version.isEmpty() && !choice.program.isEmpty())
        ask(choice.program, {QStringLiteral("--ignore-config"), QStringLiteral("--version")}, &Facts::ytdlpVersion);
    QTimer::singleShot(0, this, &DebugInfo::finishOne);
}

// The member pointer says which fact the answer belongs to, so one handler serves both programs.
// The count rises before the process starts, which keeps it right even if the run ends during
// start.
void DebugInfo::ask(const QString &program, const QStringList &arguments, QString Facts::*field)
{
    ++mPending;
    auto *process = new MyProcess(this, MyProcess::Output::Raw);
    connect(process, &MyProcess::runEnded, this, [this, process, field](const ProcessOutcome &outcome) {
        const QByteArray answer = outcome.succeeded() ? process->readAllStandardOutput() : QByteArray();
        // The handler runs inside the process's own signal, so the object may only be deleted
        // later; its output has been read by then.
        process->deleteLater();
        if (field == &Facts::ffmpegVersion) {
            mFacts.ffmpegVersion = ffmpegVersionOf(answer);
        } else {
            // Text that is not a valid version, such as an error message, leaves the field empty,
            // and format then writes "unknown".
            const QString version = QString::fromUtf8(answer).trimmed();
            if (YtDlpRelease::isVersion(version))
                mFacts.*field = version;
        }
        // Reached after success and failure alike, to balance the increment in ask; a return
        // before it would hold ready back for good.
        finishOne();
    });
    process->setTimeLimit(kAnswerLimitMs);
    process->start(program, arguments);
}

void DebugInfo::finishOne()
{
    // The count is already zero when ready is emitted, so a receiver may call collect again from
    // its slot.
    if (--mPending > 0)
        return;
    emit ready(format(mFacts, QDir::homePath()));
}

QString DebugInfo::ffmpegVersionOf(const QByteArray &versionOutput)
{
    // The match must begin at the start of the output and ends at the first white space. Empty
    // output, which a failed run hands over, gives an empty version.
    static const QRegularExpression pattern(QStringLiteral("^ffmpeg version (\\S+)"));
    const QRegularExpressionMatch match = pattern.match(QString::fromUtf8(versionOutput));
    return match.hasMatch() ? match.captured(1) : QString();
}

QString DebugInfo::format(const Facts &facts, const QString &home)
{
    // Replaces the home folder only at a path boundary: with home "/home/user",
    // "/home/user/bin/ffmpeg" becomes "~/bin/ffmpeg", while "/home/user2/bin" stays. A home of "/"
    // is left alone, or every absolute path would change.
    const auto tilde = [&home](QString path) {
        const QString prefix = QDir::cleanPath(home);
        if (prefix.size() > 1 && (path == prefix || path.startsWith(prefix + QLatin1Char('/'))))
            path.replace(0, prefix.size(), QStringLiteral("~"));
        return path;
    };
    // The path follows the first colon and is shortened on its own: "deno:/home/user/bin/deno" is
    // split after "deno:" and becomes "deno:~/bin/deno". Text without a colon is returned
    // unchanged.
    const auto inRuntime = [&tilde](const QString &runtime) {
        const int colon = runtime.indexOf(QLatin1Char(':'));
        return colon < 0 ? runtime : runtime.left(colon + 1) + tilde(runtime.mid(colon + 1));
    };

    QStringList lines;
    lines << QStringLiteral("Tunavo: %1").arg(facts.appVersion);
    lines << QStringLiteral("Qt: %1").arg(facts.qtVersion);
    lines << QStringLiteral("System: %1").arg(facts.system);
    QString ytdlp = QStringLiteral("yt-dlp: %1 (%2)").arg(orUnknown(facts.ytdlpVersion), facts.ytdlpOrigin);
    if (!facts.ytdlpProgram.isEmpty())
        ytdlp += QLatin1Char(' ') + tilde(facts.ytdlpProgram);
    lines << ytdlp;
    QString runtime = facts.jsRuntime.isEmpty() ? QStringLiteral("none") : inRuntime(facts.jsRuntime);
    if (!facts.jsRuntimeVersion.isEmpty())
        runtime += QStringLiteral(" (%1)").arg(facts.jsRuntimeVersion);
    lines << QStringLiteral("JavaScript runtime: %1").arg(runtime);
    // "not found" means no program was given, "unknown" that one was given but yielded no version.
    QString ffmpeg = QStringLiteral("FFmpeg: %1").arg(facts.ffmpegProgram.isEmpty() ? QStringLiteral("not found")
                                                                                     : orUnknown(facts.ffmpegVersion));
    if (!facts.ffmpegProgram.isEmpty())
        ffmpeg += QLatin1Char(' ') + tilde(facts.ffmpegProgram);
    lines << ffmpeg;
    QString cookies = facts.cookies ? QStringLiteral("on") : QStringLiteral("off");
    if (facts.cookies && !facts.cookieBrowser.isEmpty())
        cookies += QStringLiteral(", %1").arg(facts.cookieBrowser);
    lines << QStringLiteral("Cookies from the browser: %1").arg(cookies);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
