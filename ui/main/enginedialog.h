#pragma once

#include <QDialog>

class DenoInstaller;
class EngineChannelRow;
class JsRuntime;
class QFormLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class YtDlpUpdater;
class YtDlpVersionProbe;

// "Download engine": the yt-dlp in use (version and where it comes from), the newest
// published version, the releases followed (stable or nightly), Update with its progress, Roll
// back, and the JavaScript runtime in use with its version (or why each one found was passed
// over), with "Get JavaScript runtime" when none fits. When the user set a yt-dlp of their own,
// the dialog only informs about yt-dlp.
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
    QPushButton *getRuntimeButton() const { return mGetRuntimeButton; }
    DenoInstaller *runtimeInstaller() const { return mDenoInstaller; }
    EngineChannelRow *channelRow() const { return mChannelRow; }

private:
    void showInUse();
    // Asks a yt-dlp outside the store its version, unless it is known.
    void probeInUse();
    void showRuntime();
    void getRuntime();
    void onRuntimeInstalled(bool ok, const QString &message);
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
    DenoInstaller *mDenoInstaller;
    QLabel *mInUse;
    QLabel *mLatest;
    QLabel *mStatus;
    QLabel *mRuntime;
    QProgressBar *mProgress;
    QPushButton *mUpdateButton;
    QPushButton *mRollBackButton;
    QPushButton *mGetRuntimeButton;
    QPushButton *mCloseButton;
    EngineChannelRow *mChannelRow = nullptr;
    bool mUpdating = false;
};
