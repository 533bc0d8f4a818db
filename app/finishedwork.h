#pragma once

#include <QCoreApplication>
#include <QMetaType>
#include <QString>
#include <QStringList>

// What ended in one batch of downloads or conversions, and how a desktop notification words it:
// "Evening Song downloaded" for one, "12 songs downloaded, 1 failed" for many.
class FinishedWork
{
    Q_DECLARE_TR_FUNCTIONS(FinishedWork)

public:
    enum class Kind { Downloads, Conversions };

    explicit FinishedWork(Kind kind = Kind::Downloads);

    // name is what the user knows the item by: a song's title, a converted file's name.
    // filePath, of a success, is where the result went.
    void add(const QString &name, bool succeeded, const QString &filePath = QString());
    void clear();

    Kind kind() const { return mKind; }
    bool isEmpty() const { return succeeded() + failed() == 0; }
    int succeeded() const { return mSucceeded; }
    int failed() const { return mFailed; }
    // The result that ended last, empty when all failed: the folder a notification offers.
    QString lastFile() const { return mLastFile; }

    QString summary() const;
    // The names behind a count, a few of them; empty for a single item, which the summary names.
    QString body() const;

private:
    Kind mKind;
    int mSucceeded = 0;
    int mFailed = 0;
    QString mFirstName; // of a batch of one
    QStringList mNames; // the first few, in the order they ended
    QString mLastFile;
};

Q_DECLARE_METATYPE(FinishedWork)
