#pragma once

#include <QDialog>

class EngineChannelRow;
class JsRuntime;
class QFormLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class YtDlpUpdater;
class YtDlpVersionProbe;

// "Download engine": the yt-dlp in use (version and where it comes from), the newest
// published version, the releases followed (stable or nightly), Update with its progress, Roll back, and the JavaScript runtime found.
// When the user set a yt-dlp of their own, the dialog only informs.
class EngineDialog : public QDialog
{
    Q_OBJECT

public:
    explicit EngineDialog(QWidget *parent = nullptr);

    // Reads the state again and starts the look-ups (version in use, newest release, runtime).
    void refresh();

    YtDlpUpdater *updater() const { return mUpdater; }
    QLabel *inUseLabel() const { return mInUse; }
    QLabel *latestLabel() const { return mLatest; }
    QLabel *statusLabel() const { return mStatus; }
    QLabel *runtimeLabel() const { return mRuntime; }
    QPushButton *updateButton() const { return mUpdateButton; }
    QPushButton *rollBackButton() const { return mRollBackButton; }
    EngineChannelRow *channelRow() const { return mChannelRow; }

private:
    void showInUse();
    // Asks a yt-dlp outside the store its version, unless it is known.
    void probeInUse();
    void showRuntime(const QString &name, const QString &path);
    void startUpdate();
    // The releases followed, stable or nightly, and the way back to a stable release.
    void addChannelRow(QFormLayout *form);
    void installStable();
    void rollBack();
    void onFinished(bool ok, const QString &message);
    void updateButtons();

    YtDlpUpdater *mUpdater;
    YtDlpVersionProbe *mProbe;
    JsRuntime *mJsRuntime;
    QLabel *mInUse;
    QLabel *mLatest;
    QLabel *mStatus;
    QLabel *mRuntime;
    QProgressBar *mProgress;
    QPushButton *mUpdateButton;
    QPushButton *mRollBackButton;
    QPushButton *mCloseButton;
    EngineChannelRow *mChannelRow = nullptr;
    bool mUpdating = false;
};
