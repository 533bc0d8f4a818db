#pragma once

#include <QObject>
#include <QString>

class MyProcess;

// What a bug report needs to know about this installation, in a few lines a user can paste:
// Tunavo's and Qt's versions, the distribution, the yt-dlp in use and where it comes from, the
// JavaScript runtime, FFmpeg's version and the cookie choice. Programs are asked in child
// processes; the home folder is written as "~" and nothing the user downloaded is named.
class DebugInfo : public QObject
{
    Q_OBJECT

public:
    struct Facts
    {
        QString appVersion;
        QString qtVersion;
        QString system;        // distribution and kernel
        QString ytdlpVersion;  // empty while unknown
        QString ytdlpOrigin;   // "managed", "system", "setting", "environment" or "none"
        QString ytdlpProgram;
        QString jsRuntime;     // "deno:/path" or empty
        QString jsRuntimeVersion;
        QString ffmpegVersion; // empty when FFmpeg did not answer
        QString ffmpegProgram;
        bool cookies = false;
        QString cookieBrowser;
    };

    explicit DebugInfo(QObject *parent);

    // Reads the facts and asks FFmpeg (and a yt-dlp whose version is unknown) for theirs; ready
    // follows, also when a program is missing or hangs.
    void collect(const QString &ffmpegProgram);

    // The report as it is copied; home is replaced by "~" wherever a path starts with it.
    static QString format(const Facts &facts, const QString &home);
    // "5.1.8-0+deb12u1" of ffmpeg's "ffmpeg version 5.1.8-0+deb12u1 Copyright ..." line.
    static QString ffmpegVersionOf(const QByteArray &versionOutput);

signals:
    void ready(const QString &text);

private:
    void ask(const QString &program, const QStringList &arguments, QString Facts::*field);
    void finishOne();

    Facts mFacts;
    int mPending = 0;
};
