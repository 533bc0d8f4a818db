#include "enginemgr/jsruntime.h"

#include "enginemgr/ytdlprelease.h"
#include "sdk/process/myprocess.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

namespace {

const QLatin1String kFirstKnowingRelease("2025.11.12");
// yt-dlp refuses Node.js before 22.
constexpr int kFirstNodeMajor = 22;

QString &foundArgument()
{
    static QString argument;
    return argument;
}

} // namespace

JsRuntime::JsRuntime(QObject *parent)
    : QObject(parent)
{
}

QString JsRuntime::found()
{
    return foundArgument();
}

bool JsRuntime::isKnownBy(const QString &ytdlpVersion)
{
    return YtDlpRelease::isVersion(ytdlpVersion)
           && YtDlpRelease::compareVersions(ytdlpVersion, kFirstKnowingRelease) >= 0;
}

int JsRuntime::nodeMajorVersion(const QString &versionText)
{
    static const QRegularExpression pattern(QStringLiteral("^v?(\\d+)\\."));
    const QRegularExpressionMatch match = pattern.match(versionText.trimmed());
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

void JsRuntime::search()
{
    const QString deno = QStandardPaths::findExecutable(QStringLiteral("deno"));
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    const QString qjs = QStandardPaths::findExecutable(QStringLiteral("qjs"));
    if (!deno.isEmpty() || node.isEmpty()) {
        const QString name = !deno.isEmpty() ? QStringLiteral("deno") : qjs.isEmpty() ? QString() : QStringLiteral("qjs");
        const QString path = !deno.isEmpty() ? deno : qjs;
        QTimer::singleShot(0, this, [this, name, path] { finish(name, path); });
        return;
    }
    if (mNode)
        return;
    // Ended without waiting when the application quits while it runs.
    mNode = new MyProcess(this, MyProcess::Output::Raw);
    connect(mNode, &MyProcess::runEnded, this, [this, node, qjs](const ProcessOutcome &outcome) {
        const bool recent = outcome.succeeded()
                            && nodeMajorVersion(QString::fromUtf8(mNode->readAllStandardOutput())) >= kFirstNodeMajor;
        mNode->deleteLater();
        mNode = nullptr;
        if (recent)
            finish(QStringLiteral("node"), node);
        else
            finish(qjs.isEmpty() ? QString() : QStringLiteral("qjs"), qjs);
    });
    // A node that hangs counts as none.
    mNode->setTimeLimit(10 * 1000);
    mNode->start(node, {QStringLiteral("--version")});
}

void JsRuntime::finish(const QString &name, const QString &path)
{
    // yt-dlp calls QuickJS "quickjs".
    const QString runtime = name == QLatin1String("qjs") ? QStringLiteral("quickjs") : name;
    foundArgument() = name.isEmpty() ? QString() : runtime + QLatin1Char(':') + path;
    emit searched(name, path);
}
