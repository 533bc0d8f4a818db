#pragma once

#include <QDialog>

class FolderRow;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLayout;
class QLineEdit;
class QTabWidget;
class QWidget;

// Edits the preferences: the concurrency limits, the one-click format, quality and lyric
// language, the download options, what songs get from web services, the notifications of
// finished work, the two output folders and the HTTP proxy. Reads the settings when built, writes them all on Apply and pushes the
// limits to the task manager.
class PreferencesDlg : public QDialog
{
    Q_OBJECT

public:
    explicit PreferencesDlg(QWidget *parent = nullptr);

    QDialogButtonBox *buttonBox() const { return mButtons; }
    QCheckBox *readCookieBox() const { return mReadCookie; }
    QComboBox *cookieBrowserBox() const { return mCookieBrowser; }

    // Shows the Download tab with the cookie option in focus: where a site that wants a
    // signed-in browser sends the user.
    void showCookieOption();

protected slots:
    void accept() override;
    void onClicked(QAbstractButton *btn);
    void authEnableChanged(int state);
    void proxyEnableChanged(int state);
    void onMediaTypeChanged(int index);

private:
    QWidget *buildDownloadTab();
    QLayout *buildCookieRow(QWidget *tab);
    QWidget *buildMusicTab();
    QWidget *buildProxyTab();
    QWidget *buildConvertTab();
    void fillQuality(bool bitRates);
    void loadProxyAddress();
    void updatePasswordNote();

    QTabWidget *mTabs = nullptr;
    QDialogButtonBox *mButtons = nullptr;
    QComboBox *mDownloadMax = nullptr;
    QComboBox *mFormat = nullptr;
    QComboBox *mQuality = nullptr;
    QComboBox *mLyric = nullptr;
    QCheckBox *mAutoLyric = nullptr;
    QCheckBox *mLyricsLookup = nullptr;
    QCheckBox *mSponsorBlock = nullptr;
    QCheckBox *mResumeOnStartup = nullptr;
    QCheckBox *mSplitChapters = nullptr;
    QCheckBox *mLoudnessTags = nullptr;
    QCheckBox *mNotify = nullptr;
    QCheckBox *mReadCookie = nullptr;
    QComboBox *mCookieBrowser = nullptr;
    FolderRow *mDownloadDir = nullptr;
    QComboBox *mConvertMax = nullptr;
    FolderRow *mConvertDir = nullptr;
    QCheckBox *mProxyEnable = nullptr;
    QLineEdit *mProxyHost = nullptr;
    QLineEdit *mProxyPort = nullptr;
    QCheckBox *mProxyAuth = nullptr;
    QLineEdit *mProxyLogin = nullptr;
    QLineEdit *mProxyPassword = nullptr;
    QLabel *mPasswordNote = nullptr;
};
