#pragma once

#include "engine/tasks/taskstatus.h"

#include <QByteArray>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

class QDataStream;
class ThumbOperator;

// One job of the application: the download of one page URL or the conversion of one local
// file. The task keeps the tool's latest message line of each kind whole and leaves reading
// them to the accessors of ToolMessage. Its fields are public: the operators, the manager and
// the pages all work on them.
class SniffTask : public QObject
{
    Q_OBJECT

public:
    // kind is a TaskKind: downloads and conversions take the next number of their counter for
    // their temporary folder; a restored record reads the counter without advancing it.
    explicit SniffTask(QObject *parent = nullptr, int kind = -1);
    // Copies everything but the last "converting" line; the copy has no parent.
    SniffTask(const SniffTask &other);
    SniffTask &operator=(const SniffTask &other);

    // Stores the status and announces it, also when it has not changed: the rows refresh
    // their progress on every announcement.
    void setStatus(int status);

    // Saves the cover, already encoded as PNG, under the download folder's ".thumb" folder and
    // remembers where.
    void saveCover(const QByteArray &png);

    // Every word occurs in the title, ignoring case; no words match everything (WordMatcher:
    // a search over many tasks prepares its words once and matches lowerTitle() itself).
    bool matchesTitle(const QStringList &words) const;
    // The same test on the file name of mUrl.
    bool matchesFileName(const QStringList &words) const;

    // Read from mSniffInfo once per change of the line (a search over thousands of records, the
    // rows that show the title, or the scheduler's walk never parse them again).
    QString title() const;
    QString lowerTitle() const;
    bool hasThumbnail() const;
    QString lowerFileName() const; // of mUrl

    QString mUrl;                   // page URL, or the source file of a conversion
    int mStatus = Waiting;          // a TaskStatus
    QByteArray mSniffInfo;          // last "sniff" line
    QByteArray mDownloadingInfo;    // last "downloading" line
    QByteArray mConvertingInfo;     // last "converting" line; never saved
    QByteArray mFinishedInfo;       // the "finished" line
    QByteArray mMediaInfo;          // media information of a conversion's source file
    QString mTempDir;               // the task's own temporary folder
    QString mCoverPath;             // where saveCover wrote the cover
    QMap<QString, QString> mOptions;
    ThumbOperator *mThumbOperator = nullptr; // not owned
    bool mRemoveOnStop = false;     // delete the task when its operator ends
    bool mHasOperator = false;      // an operator was attached: no thumbnail job
    bool mDeleteFile = false;       // removing the finished task deletes its file too

signals:
    void taskStarted(const SniffTask *task);
    void taskPaused(const SniffTask *task);
    void taskResumed(const SniffTask *task);
    void taskSniffed(const SniffTask *task);
    void taskDownloading(const SniffTask *task);
    void taskConverting(const SniffTask *task);
    void taskFinished(const SniffTask *task);
    void taskpreprosessed(const SniffTask *task);

private:
    // What is read out of mSniffInfo and mUrl, with the values it was read from: the cache is
    // good while they are still the same shared data, so any assignment renews it.
    struct ReadCache
    {
        QByteArray sniffLine;
        QString title;
        QString lowerTitle;
        bool hasThumbnail = false;
        bool sniffRead = false;
        QString url;
        QString lowerFileName;
        bool urlRead = false;
    };

    const ReadCache &readSniff() const;
    const ReadCache &readUrl() const;
    void copyFrom(const SniffTask &other);
    void reportStatusChange(int newStatus) const;
    void announceStatus();

    mutable ReadCache mRead;
};

Q_DECLARE_METATYPE(SniffTask)

// The record of a task in the list files; the byte layout must never change.
QDataStream &operator<<(QDataStream &out, const SniffTask &task);
QDataStream &operator>>(QDataStream &in, SniffTask &task);
