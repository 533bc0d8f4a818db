/*
 * Decides which yt-dlp program is used and packs it, with its version and a JavaScript runtime,
 * for the jobs. Each call of current() looks again, in the order setting, environment variable,
 * managed store, PATH, and the first non-empty path wins. Versions of programs outside the store
 * come from a process-wide table that rememberVersion() fills.
 */
#include "enginemgr/ytdlpchoice.h"

#include "app/settingskeys.h"
#include "enginemgr/jsruntime.h"
#include "enginemgr/ytdlpstore.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QStandardPaths>

namespace {

QHash<QString, QString> &versions()
{
    static QHash<QString, QString> known;
    return known;
}

// Identifies a program by real path, size and modification time, so one replaced in place gets a
// new key and its old version is no longer reported. A missing file has no key.
QString stamp(const QString &program)
{
    const QFileInfo info(program);
    if (!info.exists())
        return QString();
    return info.canonicalFilePath() + QLatin1Char('|') + QString::number(info.size()) + QLatin1Char('|')
           + QString::number(info.lastModified().toMSecsSinceEpoch());
}

} // namespace

YtDlpChoice YtDlpChoice::current()
{
    YtDlpChoice choice;
    const QString setting = QSettings().value(kTool_YtDlpPath).toString();
    const QString environment = qEnvironmentVariable("TUNAVO_YTDLP");
    const YtDlpStore store;
    if (!setting.isEmpty()) {
        choice.origin = Origin::Setting;
        choice.program = setting;
    } else if (!environment.isEmpty()) {
        choice.origin = Origin::Environment;
        choice.program = environment;
    } else if (!(choice.program = store.currentProgram()).isEmpty()) {
        choice.origin = Origin::Managed;
        choice.version = store.current();
        // The store knows its own version; the other origins need the table, which may have none
        // yet.
        return choice;
    } else {
        choice.program = systemProgram();
        choice.origin = choice.program.isEmpty() ? Origin::None : Origin::System;
    }
    choice.version = knownVersion(choice.program);
    return choice;
}

QString YtDlpChoice::systemProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("yt-dlp"));
}

JobEngine YtDlpChoice::jobEngine()
{
    const YtDlpChoice choice = current();
    JobEngine engine;
    // The tool reads the environment variable and PATH itself.
    if (choice.origin == Origin::Setting || choice.origin == Origin::Managed)
        engine.ytdlpPath = choice.program;
    engine.ytdlpVersion = choice.version;
    // An unknown version counts as too old for the option: "2025.11.12" gets the runtime,
    // "2025.10.22" or an empty version does not.
    if (!JsRuntime::found().isEmpty() && JsRuntime::isKnownBy(choice.version))
        engine.jsRuntime = JsRuntime::found();
    return engine;
}

void YtDlpChoice::installAsJobEngine()
{
    setJobEngineSource(&YtDlpChoice::jobEngine);
}

void YtDlpChoice::rememberVersion(const QString &program, const QString &version)
{
    const QString key = stamp(program);
    if (!key.isEmpty())
        versions().insert(key, version);
}

QString YtDlpChoice::knownVersion(const QString &program)
{
    const QString key = stamp(program);
    return key.isEmpty() ? QString() : versions().value(key);
}
