#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// What the application asks for, read from the one parameter file the tool is given.
enum class ToolMode { Download, SniffOnly, Playlist, Conversion, AlbumGain };

struct ProxySettings
{
    QString host;
    QString port;
    QString username;
    QString password;

    bool isSet() const { return !host.isEmpty() && !port.isEmpty(); }
};

struct ToolParams
{
    ToolMode mode = ToolMode::Download;
    QString url;          // the page of a download, a sniff or a playlist
    QString inputFile;    // the local source of a conversion
    QJsonObject sourceFacts; // the application's probe of inputFile, with its size and time of change
    QString savePath;     // the job's own folder: everything the tool writes goes here
    QString ffmpegLocation;
    QString logPath;
    QString ytdlpPath;
    QString ytdlpVersion; // as the application last saw it; empty: the tool asks yt-dlp
    QString jsRuntime;    // yt-dlp's "--js-runtimes" value ("node:/usr/bin/node"); empty: none
    QString presetPath;
    QString bitRate;      // "320Kb/s", "320K", "Best" or "origin"
    QString lyricLanguage;
    // Web services asked on the way; empty: not asked. Lyrics are looked up only for pages
    // without subtitles in lyricLanguage, non-music parts only for the site the service knows.
    QString lyricsService;      // an LRCLIB service: "https://lrclib.net"
    QString sponsorBlockService; // a SponsorBlock service: "https://sponsor.ajay.app"
    QString uuid;
    bool addPlaylistIndex = false;
    bool reversePlaylistIndex = false;
    bool saveTags = false;
    bool loudnessTags = false; // measure each result and write its ReplayGain track tags
    QJsonArray albumTracks;    // the album to tag: [{"path", "loudness": {...}}] as results reported them
    bool readCookie = false;
    bool splitChapters = false; // media with chapters becomes a folder of tracks
    QString cookieBrowser; // "auto" or yt-dlp's name of the browser whose cookies are read
    ProxySettings proxy;
};

struct ToolParamsResult
{
    bool ok = false;
    ToolParams params;
    QString error;
};

// A parameter file is at most this large; anything bigger is not ours.
constexpr int kMaxParamFileBytes = 1024 * 1024;

// Reads and checks the parameter file at path: a regular file of at most 1 MB (a FIFO or a
// device is refused, never waited on or read without end).
ToolParamsResult readToolParams(const QString &path);

// Parses and checks a parameter file. Values may be JSON strings, numbers or booleans.
ToolParamsResult parseToolParams(const QByteArray &json);

// What must never be printed or logged: the proxy's password and that of the address.
QStringList secretsOf(const ToolParams &params);

// True for an absolute http or https address with a host.
bool isWebUrl(const QString &text);

QString modeName(ToolMode mode);
