#pragma once

#include <QDialog>
#include <QMap>
#include <QVariantList>

class CheckboxHeader;
class PlaylistEntryModel;
class PlaylistOperator;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QMovie;
class QPushButton;
class QTableView;

// The dialog that enumerates a playlist page with the tool and lets the user tick, order and
// number the entries to download. Entries are rows of a model with tick boxes, so a channel of
// thousands of entries opens at once.
class PlaylistConfirmDlg : public QDialog
{
    Q_OBJECT

public:
    explicit PlaylistConfirmDlg(QWidget *parent = nullptr);
    ~PlaylistConfirmDlg() override;

    // Starts the enumeration of the page.
    void setUrl(const QString &url);
    QVariantList selectedVideos() const;
    QMap<QString, QString> options() const;

    QTableView *table() const { return mTable; }
    CheckboxHeader *header() const { return mHeader; }
    PlaylistEntryModel *entryModel() const { return mModel; }
    QCheckBox *numberingBox() const { return mNumbering; }
    QComboBox *orderBox() const { return mOrder; }
    // Shown for one address whose media has chapters: split it into tracks or not.
    QCheckBox *splitBox() const { return mSplit; }
    QPushButton *downloadButton() const { return mDownload; }
    QPushButton *retryButton() const { return mRetry; }
    QWidget *retryPanel() const { return mRetryPanel; }
    PlaylistOperator *currentOperator() const { return mOperator; }

public slots:
    void accept() override;
    void onCheckAll(bool isOn);
    void onFoundVideos(const QVariantList &videos);
    void onClickRetry();
    void orderModeChange(int state);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void startOperator();
    void stopOperator();
    void onFinished(PlaylistOperator *op);
    void showLoading();
    void showResult();
    void createRetryPanel();
    void onRowTickChanged(bool ticked, bool allEqual);
    void offerSplit(const QVariantList &videos);

    QString mUrl;
    QTableView *mTable = nullptr;
    CheckboxHeader *mHeader = nullptr;
    PlaylistEntryModel *mModel = nullptr;
    QDialogButtonBox *mButtons = nullptr;
    QPushButton *mDownload = nullptr;
    PlaylistOperator *mOperator = nullptr;
    QLabel *mLoadingMovie = nullptr;
    QLabel *mLoadingText = nullptr;
    QMovie *mMovie = nullptr;
    QWidget *mRetryPanel = nullptr;
    QPushButton *mRetry = nullptr;
    QCheckBox *mNumbering = nullptr;
    QComboBox *mOrder = nullptr;
    QCheckBox *mSplit = nullptr;
};
