#pragma once

#include "app/finishedwork.h"

#include <QElapsedTimer>
#include <QObject>

class QTimer;

// Gathers the ends of downloads, or of conversions, into batches: ends that follow each other
// within a quiet time make one batch, told once the queue has been quiet that long, so a
// playlist that ends song after song gives one notification, not one per song. A stream of
// ends that never pauses is still told at least once per longest wait.
class FinishedWorkBatcher : public QObject
{
    Q_OBJECT

public:
    static constexpr int kQuietMs = 4000;
    static constexpr int kLongestWaitMs = 60000;

    explicit FinishedWorkBatcher(FinishedWork::Kind kind, QObject *parent = nullptr,
                                 int quietMs = kQuietMs, int longestWaitMs = kLongestWaitMs);

    void add(const QString &name, bool succeeded, const QString &filePath = QString());
    // Forgets the ends gathered so far: the user has seen them.
    void discard();
    bool isPending() const { return !mWork.isEmpty(); }

signals:
    void batchEnded(const FinishedWork &work);

private:
    void flush();

    FinishedWork mWork;
    QTimer *mQuiet;
    QElapsedTimer mSinceFirst;
    const int mQuietMs;
    const int mLongestWaitMs;
};
