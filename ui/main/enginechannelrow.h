#pragma once

#include <QWidget>

class QComboBox;
class QPushButton;
class YtDlpUpdater;

// The "Releases" row of the "Download engine" dialog: yt-dlp's stable releases or its nightly
// builds. Back on stable releases with a nightly build in use that is newer than the newest
// stable release, no update replaces it by itself: the row says so and offers a button that
// installs that stable release.
class EngineChannelRow : public QWidget
{
    Q_OBJECT

public:
    // updater: the dialog's, whose looks for the newest version the row follows.
    EngineChannelRow(YtDlpUpdater *updater, QWidget *parent);

    static QString label();

    QComboBox *channelBox() const { return mChannel; }
    QPushButton *installStableButton() const { return mInstallStable; }

signals:
    // The channel followed changed: the newest version is another one.
    void channelChanged();
    void installStableRequested();
    // One line for the dialog's status.
    void told(const QString &line);

private:
    void choose(int index);
    // Tells the dialog to look for the newest version of the channel now followed.
    void lookAgain();
    void onLatestFound(const QString &version);
    void updateInstallButton();

    YtDlpUpdater *mUpdater;
    QComboBox *mChannel;
    QPushButton *mInstallStable;
    QString mLatest;
    bool mLookAgain = false;
};
