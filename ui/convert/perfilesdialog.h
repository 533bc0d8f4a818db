#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QStringList>

#include <atomic>
#include <memory>

class MediaSniffOperator;
class QLabel;
class QProgressBar;
class QPushButton;
class SniffMgr;
class SniffTask;

// The small progress window of a batch of added files: probes them one at a time, hands every
// good one over at once and the whole batch at the end, failures included. Files added while
// a batch runs join it; files added after Cancel wait until the probe under way has ended.
class PerfilesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PerfilesDialog(QWidget *parent = nullptr, SniffMgr *mgr = nullptr);
    ~PerfilesDialog() override;

    void addFiles(const QStringList &files);
    // A batch runs: files wait, are being probed, or a cancelled probe has not ended yet.
    bool isBusy() const { return mBusy; }

    QLabel *statusLabel() const { return mStatLabel; }
    QLabel *fileLabel() const { return mFileLabel; }
    QLabel *countLabel() const { return mNumLabel; }
    QProgressBar *progressBar() const { return mProgress; }
    QPushButton *cancelButton() const { return mCancel; }

public slots:
    void slotTimekeeper(const QString &fname);
    void onExOperatorFinished(MediaSniffOperator *eopr);
    void preloadisok(const SniffTask *task);
    void slot_done();
    void on_pushButton_clicked();

signals:
    void onetaskfinishok(SniffTask *st);
    void prelistfinished(QList<SniffTask *> finishlist);

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildForm();
    void resetView();
    void startBatch(const QStringList &files);
    void joinBatch(const QStringList &files);
    void postNext();
    void endBatch();
    void showCount();

    SniffMgr *mgr;
    // Guarded: an accepted task's row may be deleted, and its task with it, before the batch ends.
    QList<QPointer<SniffTask>> mFinished;
    int mTotal = 0;
    int mSucceeded = 0;
    int mFailed = 0;
    QStringList mFiles;
    // Read by the worker that hands the next file back; a new batch gets a new flag, so a
    // worker of a cancelled batch can never post into the next one.
    std::shared_ptr<std::atomic_bool> mStop;
    bool mBusy = false;
    MediaSniffOperator *mProbe = nullptr;
    QStringList mWaitingAfterCancel;

    QLabel *mStatLabel = nullptr;
    QLabel *mFileLabel = nullptr;
    QLabel *mNumLabel = nullptr;
    QProgressBar *mProgress = nullptr;
    QPushButton *mCancel = nullptr;
};
