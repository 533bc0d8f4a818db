#pragma once

#include <QObject>

// Turns SIGTERM, SIGINT and SIGHUP into a signal of the event loop: the handler only writes a
// byte to a non-blocking socket pair, which the loop reads. One watcher per process.
class StopSignals : public QObject
{
    Q_OBJECT

public:
    // Once: after the first signal the default handling returns, so a second one ends the
    // process at once. Always: every signal is reported.
    enum class Repeat { Once, Always };

    explicit StopSignals(Repeat repeat, QObject *parent = nullptr);
    ~StopSignals() override;

    // False when the socket pair could not be made; the signals then keep their default course.
    bool isWatching() const { return mWatching; }

signals:
    void stopRequested(int signal);

private:
    void onReadable();

    bool mWatching = false;
};
