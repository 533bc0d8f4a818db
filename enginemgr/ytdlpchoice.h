#pragma once

#include "engine/operators/jobengine.h"

#include <QString>

// Which yt-dlp the next job runs: the one the user set (the setting kTool_YtDlpPath, else the
// environment variable TUNAVO_YTDLP), else the managed current version, else yt-dlp on PATH.
// Read at every job start, so a switch or a rollback reaches the next job at once while
// running jobs keep the program they started with.
class YtDlpChoice
{
public:
    enum class Origin { Setting, Environment, Managed, System, None };

    static YtDlpChoice current();
    // yt-dlp on PATH, the one the system ships; empty when there is none.
    static QString systemProgram();
    // What the next job runs: the yt-dlp's path where the tool's own choice would differ, and
    // the JavaScript runtime when one was found and the chosen yt-dlp knows the option.
    static JobEngine jobEngine();
    // Makes jobEngine() the answer every job of the engine gets.
    static void installAsJobEngine();

    // Versions learnt by asking a program ("yt-dlp --version"), kept while the file is unchanged.
    static void rememberVersion(const QString &program, const QString &version);
    static QString knownVersion(const QString &program);

    bool isUserSet() const { return origin == Origin::Setting || origin == Origin::Environment; }

    Origin origin = Origin::None;
    QString program;
    QString version; // empty while unknown
};
