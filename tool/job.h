#pragma once

#include "tool/toolparams.h"

#include <QJsonObject>
#include <QObject>

// One run of the tool: starts its children, reports its messages and ends with exactly one
// "finished" line (a sniff ends with its "sniff" line) and one ended signal.
class Job : public QObject
{
    Q_OBJECT

public:
    Job(const ToolParams &params, QObject *parent);

    virtual void start() = 0;
    // Stops every child as Ctrl+C would; ended follows once they are gone.
    void stop();

    // Result codes of the "finished" line.
    enum RetCode { Success = 0, FetchFailed = 1, BadInput = 2, ConvertFailed = 3, Stopped = 5 };

signals:
    void ended(int exitCode);

protected:
    // Interrupts the running children; false when none runs.
    virtual bool interruptChildren() = 0;

    void fail(RetCode retCode, const QString &exception);
    void succeed(const QJsonObject &finished);
    void endQuietly();
    bool isStopping() const { return mStopping; }

    ToolParams mParams;

private:
    bool mStopping = false;
    bool mEnded = false;
};
