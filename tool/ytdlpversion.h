#pragma once

#include <QObject>

class ChildProcess;

// Warns in the log when the yt-dlp found is older than the release that lets us restrict
// the extensions a site may choose. Asking costs a Python start, so the version the
// application already knows is taken, else the answer is kept per program file and the
// question runs beside the job.
class YtDlpVersion : public QObject
{
    Q_OBJECT

public:
    YtDlpVersion(const QString &ytdlp, QObject *parent);
    void check(const QString &knownVersion);

    // "2023.03.04" is older than "2024.07.01".
    static bool isOlderThanSafeRelease(const QString &version);

private:
    void remember(const QString &version);
    QString cacheFile() const;
    QString programStamp() const;

    QString mYtdlp;
    ChildProcess *mProcess = nullptr;
};
