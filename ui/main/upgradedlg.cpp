/*
 * Shows whether a newer release is published and opens its download address on request. The
 * constructor builds the widgets, then either displays the document it was given or starts a
 * fetch, whose finished signal stores the new document. Both paths end in refresh, which derives
 * the texts, visibility and button state from mInfo and mFetchDone, so those two must be set
 * before it is called.
 */
#include "ui/main/upgradedlg.h"

#include "app/systemhelpers.h"
#include "ui/main/updateinfo.h"
#include "ui/widgets/pixmaphelpers.h"
#include "ui/widgets/smalldialogstyle.h"

#include <QDebug>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

void setPoints(QWidget *widget, int points, bool bold)
{
    // Changing a copy of the widget's own font keeps its family and other attributes.
    QFont font = widget->font();
    font.setPointSize(points);
    font.setBold(bold);
    widget->setFont(font);
}

} // namespace

UpgradeDlg::UpgradeDlg(const QVariantMap &info, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                          | Qt::WindowCloseButtonHint)
    , mInfo(info)
{
    setObjectName(QStringLiteral("UpgradeDlg"));
    resize(480, 350);
    buildContents();
    if (UpdateInfo::isNewer(mInfo)) {
        mFetchDone = true;
        refresh();
    } else {
        // A document that is not newer is dropped before fetching; otherwise statusText would
        // report "up to date" from it while the new request is still running.
        mInfo.clear();
        fetchInfo();
    }
}

void UpgradeDlg::buildContents()
{
    setWindowTitle(tr("Upgrade"));
    auto *icon = new QLabel(this);
    setLabelPixmap(icon, QSize(50, 50), QPixmap(QStringLiteral(":/tunavo-icon/appIcon.png")));
    auto *name = new QLabel(tr("Tunavo"), this);
    setPoints(name, 20, true);
    name->setStyleSheet(QStringLiteral("color:#107DBB;"));
    auto *header = new QHBoxLayout;
    header->addWidget(icon);
    header->addWidget(name, 1);

    mStatusLabel = new QLabel(this);
    setPoints(mStatusLabel, 11, true);
    mInfoLabel = new QLabel(this);
    setPoints(mInfoLabel, 9, false);
    mLine = new QFrame(this);
    mLine->setFrameShape(QFrame::HLine);
    mLine->setFrameShadow(QFrame::Sunken);
    mNotesLabel = new QLabel(this);
    setPoints(mNotesLabel, 9, false);
    mNotesLabel->setWordWrap(true);
    // The notes come from the network, so markup in them is shown as literal text instead of being
    // rendered.
    mNotesLabel->setTextFormat(Qt::PlainText);
    mBusyLabel = new QLabel(this);
    mBusyLabel->setFixedSize(120, 120);
    mBusyLabel->setAlignment(Qt::AlignCenter);
    mBusyLabel->hide();

    mButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    mButtons->button(QDialogButtonBox::Ok)->setText(tr("Upgrade Now"));
    mButtons->button(QDialogButtonBox::Cancel)->setText(tr("Remind Me Later"));
    mButtons->button(QDialogButtonBox::Ok)->setDefault(true);
    // Fixes one button order instead of following the platform's own.
    mButtons->setStyleSheet(QStringLiteral("* { button-layout: 1 }"));
    mButtons->hide();
    // "Upgrade Now" keeps the dialog open; only "Remind Me Later" and the close button close it.
    connect(mButtons, &QDialogButtonBox::clicked, this, &UpgradeDlg::onClicked);
    connect(mButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(mStatusLabel);
    layout->addWidget(mInfoLabel);
    layout->addWidget(mLine);
    layout->addWidget(mNotesLabel);
    layout->addStretch();
    layout->addWidget(mBusyLabel, 0, Qt::AlignCenter);
    layout->addWidget(mButtons);
    setStyleSheet(smallDialogStyleSheet(QStringLiteral("UpgradeDlg"), false));
}

QAbstractButton *UpgradeDlg::upgradeButton() const
{
    return mButtons->button(QDialogButtonBox::Ok);
}

void UpgradeDlg::fetchInfo()
{
    mFetchDone = false;
    if (mNetworkManager) {
        // Cuts the old manager off at once, since deleteLater acts later and a late reply would
        // otherwise overwrite mInfo and end the wait for the new request.
        mNetworkManager->disconnect(this);
        mNetworkManager->deleteLater();
    }
    mNetworkManager = new QNetworkAccessManager(this);
    connect(mNetworkManager, &QNetworkAccessManager::finished, this, &UpgradeDlg::onNetworkFinished);
    UpdateInfo::fetch(mNetworkManager);
    // The order matters: refresh stops and hides the busy animation, so startBusy has to follow
    // it. An mInfo left from an earlier fetch stays on display until the new reply arrives.
    refresh();
    startBusy();
}

void UpgradeDlg::startBusy()
{
    auto *movie = new QMovie(isDarkStyle() ? QStringLiteral(":/res/loading_black.gif")
                                           : QStringLiteral(":/res/loading.gif"),
                             QByteArray(), mBusyLabel);
    // The label does not own the movie set on it, so the previous one is deleted here; on the
    // first run this deletes null, which does nothing.
    delete mBusyLabel->movie();
    mBusyLabel->setMovie(movie);
    mBusyLabel->show();
    movie->start();
}

void UpgradeDlg::onNetworkFinished(QNetworkReply *reply)
{
    // Deletion waits for the event loop, so the reply can still be read below.
    reply->deleteLater();
    mFetchDone = true;
    // A failed reply yields an empty map, which together with mFetchDone makes statusText report
    // the failure.
    mInfo = UpdateInfo::read(reply);
    refresh();
}

QString UpgradeDlg::statusText() const
{
    // The document decides first. Without one, mFetchDone separates a request still running from
    // one that ended with nothing usable.
    if (!mInfo.isEmpty())
        return UpdateInfo::isNewer(mInfo) ? tr("A new version is available!")
                                          : tr("Current version is up to date.");
    return mFetchDone ? tr("Fetch update info failed. Please retry later.")
                      : tr("Waiting for checking...");
}

void UpgradeDlg::refresh()
{
    // There is no movie until startBusy has run, as when the dialog opens with a newer document.
    if (QMovie *movie = mBusyLabel->movie())
        movie->stop();
    mBusyLabel->hide();

    const bool newer = UpdateInfo::isNewer(mInfo);
    mStatusLabel->setText(statusText());
    const QString version = mInfo.value(QStringLiteral("Version")).toString();
    // Passing the three values in one arg call replaces the markers in a single pass, so a "%2"
    // inside the version text is not itself replaced.
    mInfoLabel->setText(version.isEmpty()
                            ? QString()
                            : tr("Version: %1 | Size: %2 | Release Date: %3")
                                  .arg(version, mInfo.value(QStringLiteral("Size")).toString(),
                                       mInfo.value(QStringLiteral("Release Date")).toString()));
    mNotesLabel->setText(mInfo.value(QStringLiteral("What's New")).toString());
    mButtons->setVisible(newer);
    // A newer release without a usable address still shows the buttons, but "Upgrade Now" is
    // disabled and "Remind Me Later" keeps working.
    upgradeButton()->setEnabled(!UpdateInfo::downloadUrl(mInfo).isEmpty());
    // The details stay hidden unless the release is newer, even though their texts were filled in
    // above.
    mInfoLabel->setVisible(newer && !mInfoLabel->text().isEmpty());
    mLine->setVisible(newer);
    mNotesLabel->setVisible(newer);
}

void UpgradeDlg::onClicked(QAbstractButton *button)
{
    // The clicked signal also arrives for "Remind Me Later", which the rejected connection
    // handles.
    if (button != upgradeButton())
        return;
    const QUrl url = UpdateInfo::downloadUrl(mInfo);
    if (!url.isEmpty())
        QDesktopServices::openUrl(url);
}
