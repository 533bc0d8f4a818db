#pragma once

#include <QObject>

class MyProcess;

// The JavaScript runtime that newer yt-dlp needs for some sites: the first of deno, node
// (version 22 or later, as yt-dlp requires) and qjs found on PATH. Finding node's version takes a child process,
// so the search runs in the background and its answer is kept for the jobs that start later.
class JsRuntime : public QObject
{
    Q_OBJECT

public:
    explicit JsRuntime(QObject *parent);

    // The last answer: yt-dlp's "--js-runtimes" value ("node:/usr/bin/node"), empty when
    // none was found or no search has ended yet.
    static QString found();
    // The first yt-dlp that knows "--js-runtimes".
    static bool isKnownBy(const QString &ytdlpVersion);
    // "20" of "v20.11.1"; 0 when unreadable.
    static int nodeMajorVersion(const QString &versionText);

    void search();

signals:
    // name "deno", "node" or "qjs" and its path; both empty when none fits.
    void searched(const QString &name, const QString &path);

private:
    void finish(const QString &name, const QString &path);

    MyProcess *mNode = nullptr;
};
