#pragma once

#include <QObject>

class MyProcess;
class QTemporaryDir;
struct ProcessOutcome;

// Tries a downloaded Deno before it is used: it must report the expected version and evaluate
// a small script to the value it computes. Each step has a time limit; deleting the test ends
// a running step at once.
class DenoSelfTest : public QObject
{
    Q_OBJECT

public:
    static constexpr int kStepTimeoutMs = 60 * 1000;

    explicit DenoSelfTest(QObject *parent);
    ~DenoSelfTest() override;

    void setStepTimeLimit(int ms) { mStepTimeLimitMs = ms; }
    void run(const QString &program, const QString &version);

signals:
    void finished(bool ok, const QString &error);

private:
    void startStep(const QStringList &arguments, void (DenoSelfTest::*onEnded)(const ProcessOutcome &));
    bool stepRan(const ProcessOutcome &outcome);
    void onVersionEnded(const ProcessOutcome &outcome);
    void onEvalEnded(const ProcessOutcome &outcome);
    QString takeOutput();
    void finish(bool ok, const QString &error);

    QString mProgram;
    QString mVersion;
    int mStepTimeLimitMs = kStepTimeoutMs;
    MyProcess *mProcess = nullptr;
    QTemporaryDir *mFolder = nullptr;
};
