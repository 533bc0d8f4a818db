/*
 * Lets the user pick the yt-dlp channel and offers a way back from a nightly build to the stable
 * release. A choice is stored first, then channelChanged() asks the dialog for a fresh look, whose
 * latestFound answer decides whether the install button appears. If the updater is busy,
 * mLookAgain postpones that look until the run has finished. The row installs nothing itself: the
 * button only emits installStableRequested().
 */
#include "ui/main/enginechannelrow.h"

#include "enginemgr/ytdlpchannel.h"
#include "enginemgr/ytdlpchoice.h"
#include "enginemgr/ytdlprelease.h"
#include "enginemgr/ytdlpupdater.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>

EngineChannelRow::EngineChannelRow(YtDlpUpdater *updater, QWidget *parent)
    : QWidget(parent)
    , mUpdater(updater)
    , mChannel(new QComboBox(this))
    , mInstallStable(new QPushButton(this))
{
    // In the order of YtDlpChannel::Kind.
    mChannel->addItem(tr("Stable releases"));
    mChannel->addItem(tr("Nightly builds"));
    mChannel->setToolTip(tr("Nightly builds follow changes of the sites within a day, with less testing "
                            "than stable releases."));
    // Selected before choose() is connected, so showing the stored channel does not count as a
    // choice by the user.
    mChannel->setCurrentIndex(int(YtDlpChannel::current()));
    mInstallStable->setVisible(false);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mChannel);
    layout->addWidget(mInstallStable);
    layout->addStretch();

    connect(mChannel, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &EngineChannelRow::choose);
    connect(mInstallStable, &QPushButton::clicked, this, &EngineChannelRow::installStableRequested);
    connect(mUpdater, &YtDlpUpdater::latestFound, this, &EngineChannelRow::onLatestFound);
    // A run reads the channel when it starts: the choice waits for it to end.
    connect(mUpdater, &YtDlpUpdater::started, this, [this] {
        mChannel->setEnabled(false);
        mInstallStable->setEnabled(false);
    });
    connect(mUpdater, &YtDlpUpdater::finished, this, [this] {
        mChannel->setEnabled(true);
        mInstallStable->setEnabled(true);
        // The run may have replaced the yt-dlp in use, so the comparison behind the button is made
        // again.
        updateInstallButton();
        // The look that ran when the channel changed read the other channel's document; the
        // next one starts once this one has been told to everyone.
        if (mLookAgain) {
            mLookAgain = false;
            QTimer::singleShot(0, this, &EngineChannelRow::lookAgain);
        }
    });
}

void EngineChannelRow::lookAgain()
{
    emit channelChanged();
    // After the look's first step, which takes the status line.
    emit told(YtDlpChannel::current() == YtDlpChannel::Kind::Nightly
                  ? tr("From now on, updates install yt-dlp's nightly builds.")
                  : tr("From now on, updates install stable releases only."));
}

QString EngineChannelRow::label()
{
    return tr("Releases:");
}

// The known newest version belongs to the channel being left, so it is cleared, which also hides
// the button until a new answer comes. During a run the look must wait, because the dialog's
// refresh() starts none while the updater is running.
void EngineChannelRow::choose(int index)
{
    const auto kind = YtDlpChannel::Kind(index);
    if (kind == YtDlpChannel::current())
        return;
    YtDlpChannel::set(kind);
    mLatest.clear();
    updateInstallButton();
    if (mUpdater->isRunning())
        mLookAgain = true;
    else
        lookAgain();
}

void EngineChannelRow::onLatestFound(const QString &version)
{
    // With a new look pending, this answer is for the previous channel and would be compared
    // wrongly.
    if (mLookAgain)
        return;
    mLatest = version;
    // isHidden() reports only whether the button itself was hidden. isVisible() would also be
    // false while the dialog is not on screen. The explanation is told only when the button goes
    // from hidden to shown, so repeated looks do not repeat it.
    const bool wasShown = !mInstallStable->isHidden();
    updateInstallButton();
    if (!mInstallStable->isHidden() && !wasShown) {
        emit told(tr("yt-dlp %1 stays in use until a stable release newer than it comes out. \"%2\" "
                     "returns to stable releases now.")
                      .arg(YtDlpChoice::current().version, mInstallStable->text()));
    }
}

// Shows the button only when following stable releases would leave a newer managed build in place.
// With 2025.01.10 as the newest stable and 2025.02.01 in use, the comparison is negative and the
// button appears; with equal versions it is zero and the button stays hidden. An empty mLatest
// means no answer yet, and a yt-dlp from another origin never qualifies.
void EngineChannelRow::updateInstallButton()
{
    const YtDlpChoice choice = YtDlpChoice::current();
    const bool newerInUse = YtDlpChannel::current() == YtDlpChannel::Kind::Stable && !mLatest.isEmpty()
                            && choice.origin == YtDlpChoice::Origin::Managed
                            && YtDlpRelease::compareVersions(mLatest, choice.version) < 0;
    mInstallStable->setText(tr("Install stable %1").arg(mLatest));
    mInstallStable->setVisible(newerInUse);
}
