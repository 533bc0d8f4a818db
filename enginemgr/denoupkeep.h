#pragma once

#include <QObject>

class DenoInstaller;
class JsRuntime;

// Keeps the JavaScript runtime yt-dlp gets: learns it once at start, and, while the setting
// kEngine_AutoUpdate is on, gets Deno by itself the first time the application finds no
// runtime yt-dlp accepts (once: kEngine_JsRuntimeAutoInstalled), and keeps a Deno it installed
// current with a look at most once a day (kEngine_JsRuntimeLastCheck). A runtime the user
// installed is never touched.
class DenoUpkeep : public QObject
{
    Q_OBJECT

public:
    explicit DenoUpkeep(QObject *parent);

    // Looks for the runtimes, then installs Deno when none fits and it is allowed.
    void start();
    // Looks for a newer Deno when one installed by Tunavo is in the store and a day has
    // passed; true when it started a look.
    bool checkIfDue();

    DenoInstaller *installer() const { return mInstaller; }

signals:
    // An install or a failure, in one line for the user.
    void told(const QString &line);

private:
    void onSearched(const QString &name);
    void onFinished(bool ok, const QString &message);

    JsRuntime *mRuntime;
    DenoInstaller *mInstaller;
    bool mStarted = false;
    bool mInstalled = false;
};
