#pragma once

#include <QList>
#include <QObject>

class MyProcess;
struct ProcessOutcome;

// The JavaScript runtime that newer yt-dlp needs for some sites, chosen by version among the
// Deno Tunavo installed, then deno, node and qjs on PATH: Deno 2.3.0 or later, Node.js 22 or
// later, QuickJS dated 2023-12-09 or later or any QuickJS-NG, as yt-dlp requires. Each
// version is read from a child process, one at a time in the background, and the answer is
// kept for the jobs that start later and for the "Download engine" dialog.
class JsRuntime : public QObject
{
    Q_OBJECT

public:
    // One runtime found: what it is, where, its version and whether yt-dlp takes it.
    struct Candidate
    {
        QString name;    // "deno", "node" or "qjs"
        QString path;
        QString version; // as the runtime reports it ("2.5.6", "22.1.0", "2025-04-26", "ng 0.10.1"); empty when unreadable
        bool managed = false; // the Deno Tunavo installed
        bool accepted = false;
        QString reason;  // why it was passed over, for the user
    };

    explicit JsRuntime(QObject *parent);
    ~JsRuntime() override;

    // The last answer: yt-dlp's "--js-runtimes" value ("node:/usr/bin/node"), empty when
    // none was found or no search has ended yet.
    static QString found();
    // Whether a search has ended in this process: before that, found() knows nothing yet.
    static bool hasSearched();
    // Every runtime the last search found, in the order of preference.
    static QList<Candidate> candidates();
    // The one in use from the last search; name empty when none.
    static Candidate chosen();
    // The first yt-dlp that knows "--js-runtimes".
    static bool isKnownBy(const QString &ytdlpVersion);
    // "20" of "v20.11.1"; 0 when unreadable.
    static int nodeMajorVersion(const QString &versionText);
    // The version in what "deno --version", "node --version" or "qjs -h" print; empty when
    // none is there.
    static QString versionIn(const QString &name, const QString &output);
    // Whether yt-dlp takes this runtime at this version; reason says why not.
    static bool isAccepted(const QString &name, const QString &version, QString *reason);

    void search();
    bool isSearching() const { return mProcess != nullptr; }

signals:
    // name "deno", "node" or "qjs" and its path; both empty when none fits.
    void searched(const QString &name, const QString &path);

private:
    void probeNext();
    void onProbed(const ProcessOutcome &outcome);
    void finish();

    QList<Candidate> mCandidates;
    int mNext = 0;
    MyProcess *mProcess = nullptr;
    bool mAgain = false;
};
