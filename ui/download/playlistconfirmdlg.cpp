/*
 * Enumerates the entries behind an address and lets the user choose among them before downloading.
 * setUrl() starts a PlaylistOperator and covers the table with a loading animation; the videos it
 * reports fill the model, and an empty result brings up a panel with a retry button. mOperator
 * points to the current run and is null when none is active, which is how signals of replaced runs
 * are told apart. The choices are read back through selectedVideos() and options(), while accept()
 * stores the numbering and order for the next time.
 */
#include "ui/download/playlistconfirmdlg.h"

#include "analytics/trackevent.h"
#include "app/settingskeys.h"
#include "app/systemhelpers.h"
#include "engine/operators/playlistoperator.h"
#include "sdk/log/applog.h"
#include "ui/download/checkboxheader.h"
#include "ui/download/playlistentrymodel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDialogButtonBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Changes the size on a copy of the widget's font, so its family and other traits are kept.
QFont pointFont(const QWidget *widget, int size)
{
    QFont font = widget->font();
    font.setPointSize(size);
    return font;
}

} // namespace

PlaylistConfirmDlg::PlaylistConfirmDlg(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Confirm the list"));
    auto *layout = new QVBoxLayout(this);

    mModel = new PlaylistEntryModel(this);
    mTable = new QTableView(this);
    mTable->setModel(mModel);
    mTable->verticalHeader()->hide();
    // One fixed row height: thousands of rows lay out without measuring each.
    mTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    mTable->verticalHeader()->setDefaultSectionSize(30);
    mHeader = new CheckboxHeader(Qt::Horizontal, mTable);
    mHeader->setSectionsClickable(true);
    mTable->setHorizontalHeader(mHeader);
    // The tick boxes carry the choice, so row selection is turned off to avoid a second, competing
    // kind of mark.
    mTable->setSelectionMode(QAbstractItemView::NoSelection);
    mTable->setWordWrap(false);
    mTable->setColumnWidth(0, 30);
    mTable->setColumnWidth(1, 570);
    // The title takes the width left, so the table never scrolls sideways.
    mHeader->setSectionResizeMode(1, QHeaderView::Stretch);
    mTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mTable->setAccessibleName(tr("Title"));
    connect(mHeader, &CheckboxHeader::checkAll, this, &PlaylistConfirmDlg::onCheckAll);
    connect(mModel, &PlaylistEntryModel::rowTickChanged, this, &PlaylistConfirmDlg::onRowTickChanged);
    layout->addWidget(mTable);
    layout->addSpacing(20);

    auto *optionLine = new QHBoxLayout();
    mNumbering = new QCheckBox(tr("Add numerical order to the file name."), this);
    mNumbering->setFont(pointFont(this, 13));
    QSettings settings;
    mNumbering->setChecked(settings.value(kDownloadPlaylist_OrderNumber).toBool());
    // Connected after the stored state is set, so that first change does not reach
    // orderModeChange(); the order box gets its first visibility by hand below.
    connect(mNumbering, &QCheckBox::stateChanged, this, &PlaylistConfirmDlg::orderModeChange);
    mOrder = new QComboBox(this);
    // The second argument is the untranslated value that goes into the settings and options(), so
    // a stored order is still found after the language changes.
    mOrder->addItem(tr("Newest first"), QStringLiteral("Newest first"));
    mOrder->addItem(tr("Oldest first"), QStringLiteral("Oldest first"));
    mOrder->setCurrentIndex(mOrder->findData(settings.value(kPlaylist_OrderMode).toString()));
    mOrder->setMaximumWidth(140);
    mOrder->setAccessibleName(tr("Order"));
    mOrder->setVisible(mNumbering->isChecked());
    optionLine->addWidget(mNumbering);
    optionLine->addSpacing(20);
    optionLine->addWidget(mOrder);
    optionLine->addStretch();
    layout->addLayout(optionLine);
    mSplit = new QCheckBox(this);
    mSplit->setFont(pointFont(this, 13));
    // Stays hidden until offerSplit() finds chapters; options() takes a hidden box to mean that no
    // choice was offered.
    mSplit->hide();
    layout->addWidget(mSplit);
    layout->addSpacing(30);

    mButtons = new QDialogButtonBox(this);
    mDownload = mButtons->addButton(tr("Download"), QDialogButtonBox::ApplyRole);
    mDownload->setDefault(true);
    mButtons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    // A button with ApplyRole does not make the button box emit accepted(), so it is connected to
    // accept() directly.
    connect(mDownload, &QPushButton::pressed, this, &PlaylistConfirmDlg::accept);
    connect(mButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(mButtons);

    setStyleSheet(QStringLiteral(
        "QDialog{background:qlineargradient(x1:0,y1:1,x2:0,y2:0,stop:0 rgb(233,243,251),stop:1 white);}"
        "QPushButton{background:#2F93C9;color:white;padding:5px 15px;border:1px solid #002F93C9;}"
        "QPushButton:hover{background:#107DBB;}"
        "QPushButton:pressed{background:#2eA3D9;border:1px solid #2F93C9;}"));
}

PlaylistConfirmDlg::~PlaylistConfirmDlg()
{
    // The operator is created without a parent, so Qt would not delete it together with the
    // dialog, and a run may still be going.
    stopOperator();
}

void PlaylistConfirmDlg::setUrl(const QString &url)
{
    mUrl = url;
    startOperator();
    showLoading();
}

void PlaylistConfirmDlg::startOperator()
{
    if (mUrl.isNull())
        return;
    stopOperator(); // one run at a time: a retry ends the previous one
    auto *op = new PlaylistOperator();
    // Set before start(), so that anything the operator emits while starting already counts as
    // coming from the current run.
    mOperator = op;
    // Lines of a run that is no longer current are ignored.
    connect(op, &PlaylistOperator::operatorVideos, this, [this, op](const QVariantList &videos) {
        if (op == mOperator)
            onFoundVideos(videos);
    });
    connect(op, &PlaylistOperator::operatorFinished, this, &PlaylistConfirmDlg::onFinished);
    op->start(mUrl);
}

void PlaylistConfirmDlg::stopOperator()
{
    if (!mOperator)
        return;
    PlaylistOperator *op = mOperator;
    // The pointer is cleared and the signals are cut before kill(), so the end of a stopped run
    // cannot reach onFinished() and put up the retry panel over its successor.
    mOperator = nullptr;
    disconnect(op, nullptr, this, nullptr);
    op->kill();
    // Deletion waits for the event loop, so calls still running inside the operator can return
    // first.
    op->deleteLater();
}

void PlaylistConfirmDlg::showLoading()
{
    // The overlay is built on the first run and reused afterwards; a retry takes the other branch
    // and only shows it again. Its layout sits on the table itself, which places the animation and
    // text over the rows.
    if (!mLoadingMovie) {
        auto *overlay = new QVBoxLayout(mTable);
        overlay->addSpacing(40);
        mLoadingMovie = new QLabel(mTable);
        mLoadingMovie->setAlignment(Qt::AlignCenter);
        mMovie = new QMovie(QStringLiteral(":/tunavo-icon/loading.gif"), QByteArray(), this);
        mMovie->setScaledSize(QSize(300, 225));
        mLoadingMovie->setMovie(mMovie);
        overlay->addWidget(mLoadingMovie, 0, Qt::AlignCenter);
        mLoadingText = new QLabel(tr("Please be patient, the more music in your playlist,the longer you will wait."), mTable);
        mLoadingText->setTextFormat(Qt::PlainText);
        mLoadingText->setFont(pointFont(this, 16));
        mLoadingText->setStyleSheet(QStringLiteral("QLabel {color: #555555;}"));
        mLoadingText->setAlignment(Qt::AlignHCenter);
        mLoadingText->setWordWrap(true);
        overlay->addWidget(mLoadingText);
    } else {
        qDebug() << "unxpected...";
    }
    mLoadingMovie->show();
    mLoadingText->show();
    mMovie->start();
}

void PlaylistConfirmDlg::onFoundVideos(const QVariantList &videos)
{
    // Replaces the earlier rows and ticks all the new ones. It must come before showResult(),
    // which judges success by the number of rows.
    mModel->setEntries(videos);
    offerSplit(videos);
    showResult();
}

// Offers the split only for a single entry with at least two chapters. One entry whose "chapters"
// value is 12 shows "Split into 12 tracks by chapters"; two entries give 0 tracks and hide the
// box.
void PlaylistConfirmDlg::offerSplit(const QVariantList &videos)
{
    // A list's entries come without their chapters; one media of its own comes with them.
    const int tracks = videos.size() == 1 ? videos.first().toMap().value(QStringLiteral("chapters")).toInt() : 0;
    mSplit->setVisible(tracks > 1);
    if (tracks <= 1)
        return;
    mSplit->setText(tr("Split into %n tracks by chapters", nullptr, tracks));
    // The preference only sets the starting state; accept() does not write the box back.
    mSplit->setChecked(QSettings().value(kDownload_SplitChapters).toBool());
}

// Reached both when videos arrive and when the run ends. The null checks allow for
// onFoundVideos(), a public slot, being called before any loading overlay exists.
void PlaylistConfirmDlg::showResult()
{
    if (mMovie)
        mMovie->stop();
    if (mLoadingMovie) {
        mLoadingMovie->hide();
        mLoadingText->hide();
    }
    const bool failed = mModel->rowCount() == 0;
    if (failed) {
        createRetryPanel();
        // The panel is a sibling of the table and in no layout, so it is given the table's place
        // and raised above it.
        mRetryPanel->setGeometry(mTable->geometry());
        mRetryPanel->show();
        mRetryPanel->raise();
    }
    const QString label = failed ? QStringLiteral("Fail") : QStringLiteral("Success");
    trackEvent(QStringLiteral("Download"), QStringLiteral("PlaylistSuccessRate"), label);
    appLog(QStringLiteral("PlaylistSuccessRate"), label);
}

void PlaylistConfirmDlg::onFinished(PlaylistOperator *op)
{
    if (op != mOperator)
        return; // a run replaced by a retry
    // A run that reported no videos leaves the model empty, and this call is then what brings up
    // the retry panel.
    showResult();
    // From here the destructor and the next start find no run to stop, so the operator is not
    // killed or deleted a second time.
    mOperator = nullptr;
    op->deleteLater();
    appLog(QStringLiteral("playlist operator finished."), QString());
}

void PlaylistConfirmDlg::createRetryPanel()
{
    // Built on the first failure only; until then retryPanel() and retryButton() return null.
    if (mRetryPanel)
        return;
    mRetryPanel = new QWidget(this);
    auto *layout = new QVBoxLayout(mRetryPanel);
    layout->addStretch();
    auto *label = new QLabel(tr("Analysis failed. Please try again later."), mRetryPanel);
    label->setTextFormat(Qt::PlainText);
    label->setFont(pointFont(this, 16));
    label->setAlignment(Qt::AlignCenter);
    if (!isDarkStyle())
        label->setStyleSheet(QStringLiteral("QLabel {color: #555555;}"));
    layout->addWidget(label);
    auto *line = new QHBoxLayout();
    line->addStretch();
    mRetry = new QPushButton(tr("Retry"), mRetryPanel);
    mRetry->setFont(pointFont(this, 15));
    mRetry->setMaximumWidth(150);
    QFile sheet(QStringLiteral(":/ovik/qss/reg_btn.qss"));
    // If the resource cannot be opened or is empty, the button keeps the push button style
    // inherited from the dialog.
    if (sheet.open(QIODevice::ReadOnly)) {
        const QString text = QString::fromUtf8(sheet.readAll());
        if (!text.isEmpty())
            mRetry->setStyleSheet(text);
    }
    connect(mRetry, &QPushButton::clicked, this, &PlaylistConfirmDlg::onClickRetry);
    line->addWidget(mRetry);
    line->addStretch();
    layout->addLayout(line);
    layout->addStretch();
}

void PlaylistConfirmDlg::onClickRetry()
{
    mRetryPanel->hide();
    startOperator();
    showLoading();
}

void PlaylistConfirmDlg::onCheckAll(bool isOn)
{
    mModel->setAllTicked(isOn);
}

void PlaylistConfirmDlg::onRowTickChanged(bool ticked, bool allEqual)
{
    if (allEqual)
        qDebug() << "check all: " << (ticked ? "true" : "false");
    // Passes true only when every row is ticked. With three ticked rows, clearing one gives
    // allEqual false, and clearing the last gives allEqual true with ticked false; both pass
    // false.
    mHeader->setOn(allEqual ? ticked : false);
}

void PlaylistConfirmDlg::orderModeChange(int state)
{
    mOrder->setVisible(state != 0);
}

QVariantList PlaylistConfirmDlg::selectedVideos() const
{
    return mModel->tickedEntries();
}

// Encodes yes and no as the strings "true" and "false". The split choice is tested with isHidden()
// rather than isVisible(), because a child of a closed dialog is not visible, yet an offered box
// must still count when the options are read after acceptance.
QMap<QString, QString> PlaylistConfirmDlg::options() const
{
    QMap<QString, QString> options{
        // The key the task record reads to know an entry of a playlist.
        {QStringLiteral("fromPlaylist"), QStringLiteral("true")},
        {QStringLiteral("add_playlist_index"), mNumbering->isChecked() ? QStringLiteral("true") : QStringLiteral("false")},
        {QStringLiteral("playlistOrderMode"), mOrder->currentData().toString()},
    };
    // The choice made here holds for this download only; elsewhere the preference decides.
    if (!mSplit->isHidden())
        options.insert(QStringLiteral("split_chapters"), mSplit->isChecked() ? QStringLiteral("true") : QStringLiteral("false"));
    return options;
}

// Only accepting stores the numbering and order; cancelling leaves the settings as they were.
void PlaylistConfirmDlg::accept()
{
    QSettings settings;
    settings.setValue(kDownloadPlaylist_OrderNumber, mNumbering->isChecked());
    settings.setValue(kPlaylist_OrderMode, mOrder->currentData());
    QDialog::accept();
}

// No layout manages the retry panel, so it has to follow the table by hand.
void PlaylistConfirmDlg::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (mRetryPanel)
        mRetryPanel->setGeometry(mTable->geometry());
}
