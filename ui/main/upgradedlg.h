#pragma once

#include <QDialog>
#include <QVariantMap>

class QAbstractButton;
class QDialogButtonBox;
class QFrame;
class QLabel;
class QNetworkAccessManager;
class QNetworkReply;

// Tells whether a newer version is published and offers to open its download address. Opened
// with the document the automatic check fetched, or empty, to fetch it itself.
class UpgradeDlg : public QDialog
{
    Q_OBJECT

public:
    explicit UpgradeDlg(const QVariantMap &info = QVariantMap(), QWidget *parent = nullptr);

    QLabel *statusLabel() const { return mStatusLabel; }
    QLabel *infoLabel() const { return mInfoLabel; }
    QLabel *notesLabel() const { return mNotesLabel; }
    QDialogButtonBox *buttonBox() const { return mButtons; }
    QAbstractButton *upgradeButton() const;
    bool fetchDone() const { return mFetchDone; }

    void fetchInfo();

private slots:
    void onClicked(QAbstractButton *button);
    void onNetworkFinished(QNetworkReply *reply);

private:
    void buildContents();
    void refresh();
    QString statusText() const;
    void startBusy();

    QLabel *mStatusLabel = nullptr;
    QLabel *mInfoLabel = nullptr;
    QFrame *mLine = nullptr;
    QLabel *mNotesLabel = nullptr;
    QDialogButtonBox *mButtons = nullptr;
    QLabel *mBusyLabel = nullptr;
    bool mFetchDone = false;
    QVariantMap mInfo;
    QNetworkAccessManager *mNetworkManager = nullptr;
};
