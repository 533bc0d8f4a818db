/*
 * Shows the state of the download engine and runs its updates, with the work done by helper
 * objects the dialog owns. refresh() fills the labels with what is known and starts the look-ups;
 * their signals later replace the "looking..." texts. The updater serves both plain looks and
 * installs, and mUpdating tells the two apart, which decides the status line, the progress bar and
 * the buttons. The runtime installer runs independently of the updater but shares the bar and the
 * status line with it. Most paths end in showInUse(), which reads the current choice afresh and
 * updates the buttons.
 */
#include "ui/main/enginedialog.h"

#include "enginemgr/denoinstaller.h"
#include "enginemgr/jsruntime.h"
#include "enginemgr/ytdlpautoupdate.h"
#include "enginemgr/ytdlpchoice.h"
#include "enginemgr/ytdlprelease.h"
#include "enginemgr/ytdlpupdater.h"
#include "enginemgr/ytdlpversionprobe.h"
#include "ui/main/enginechannelrow.h"
#include "ui/widgets/smalldialogstyle.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

EngineDialog::EngineDialog(QWidget *parent)
    : QDialog(parent)
    , mUpdater(new YtDlpUpdater(this))
    , mProbe(new YtDlpVersionProbe(this))
    , mJsRuntime(new JsRuntime(this))
    , mDenoInstaller(new DenoInstaller(this))
    , mInUse(new QLabel(this))
    , mLatest(new QLabel(this))
    , mStatus(new QLabel(this))
    , mRuntime(new QLabel(this))
    , mProgress(new QProgressBar(this))
    , mUpdateButton(new QPushButton(tr("Update"), this))
    , mRollBackButton(new QPushButton(tr("Roll back"), this))
    , mGetRuntimeButton(new QPushButton(tr("Get JavaScript runtime"), this))
    , mCloseButton(new QPushButton(tr("Close"), this))
{
    setWindowTitle(tr("Download engine"));
    // Selectable, so versions, paths and error texts can be copied.
    for (QLabel *label : {mInUse, mLatest, mStatus, mRuntime}) {
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    mInUse->setMinimumWidth(380);
    // An empty range makes the bar a busy indicator, used until a total size is known.
    mProgress->setRange(0, 0);
    mProgress->setVisible(false);

    auto *form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignTop);
    form->addRow(tr("yt-dlp in use:"), mInUse);
    form->addRow(tr("Newest published:"), mLatest);
    // Called at this point because the order of the addRow() calls is the order on screen.
    addChannelRow(form);
    form->addRow(tr("JavaScript runtime:"), mRuntime);
    // Offered only once a search found none that yt-dlp accepts.
    mGetRuntimeButton->setVisible(false);
    auto *runtimeRow = new QHBoxLayout;
    runtimeRow->addWidget(mGetRuntimeButton);
    runtimeRow->addStretch();
    form->addRow(QString(), runtimeRow);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(20);
    buttonRow->addWidget(mRollBackButton);
    buttonRow->addStretch();
    buttonRow->addWidget(mCloseButton);
    buttonRow->addWidget(mUpdateButton);
    mUpdateButton->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 14);
    // The dialog follows its texts: a status that wraps to a second line makes it taller
    // instead of squeezing the rows above.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    mStatus->setMinimumWidth(500);
    layout->addLayout(form);
    layout->addWidget(mStatus);
    layout->addWidget(mProgress);
    layout->addLayout(buttonRow);

    connect(mUpdateButton, &QPushButton::clicked, this, &EngineDialog::startUpdate);
    connect(mRollBackButton, &QPushButton::clicked, this, &EngineDialog::rollBack);
    connect(mCloseButton, &QPushButton::clicked, this, &QDialog::reject);
    // The hint needs a known version in use. With 2025.01.10 in use, 2025.02.01 is shown as newer;
    // if the version is unknown or the same, the number stands alone.
    connect(mUpdater, &YtDlpUpdater::latestFound, this, [this](const QString &version) {
        const QString inUse = YtDlpChoice::current().version;
        const bool newer = !inUse.isEmpty() && YtDlpRelease::compareVersions(version, inUse) > 0;
        mLatest->setText(newer ? tr("%1, newer than the one in use").arg(version) : version);
    });
    connect(mUpdater, &YtDlpUpdater::stepChanged, mStatus, &QLabel::setText);
    // Progress is scaled to thousandths because byte counts are 64-bit while the bar takes int:
    // 3,000,000 of 12,000,000 bytes gives 250. Without a total the bar goes back to the busy
    // indicator, which also avoids dividing by zero.
    connect(mUpdater, &YtDlpUpdater::progressed, this, [this](qint64 received, qint64 total) {
        mProgress->setRange(0, total > 0 ? 1000 : 0);
        if (total > 0)
            mProgress->setValue(int(received * 1000 / total));
    });
    connect(mUpdater, &YtDlpUpdater::finished, this, &EngineDialog::onFinished);
    // The probe's answer is not read here: showInUse() asks YtDlpChoice again.
    connect(mProbe, &YtDlpVersionProbe::probed, this, &EngineDialog::showInUse);
    connect(mJsRuntime, &JsRuntime::searched, this, &EngineDialog::showRuntime);
    connect(mGetRuntimeButton, &QPushButton::clicked, this, &EngineDialog::getRuntime);
    connect(mDenoInstaller, &DenoInstaller::stepChanged, mStatus, &QLabel::setText);
    connect(mDenoInstaller, &DenoInstaller::progressed, this, [this](qint64 received, qint64 total) {
        mProgress->setRange(0, total > 0 ? 1000 : 0);
        if (total > 0)
            mProgress->setValue(int(received * 1000 / total));
    });
    connect(mDenoInstaller, &DenoInstaller::finished, this, &EngineDialog::onRuntimeInstalled);

    setStyleSheet(smallDialogStyleSheet(QStringLiteral("EngineDialog"), false));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    // Comes before refresh(), because the look started there writes its own steps to the same
    // label.
    mStatus->setText(YtDlpAutoUpdate::lastLine());
    refresh();
}

// Runs at construction and again whenever the channel row reports a change. A run already in
// progress is left alone, and its own latestFound fills the label.
void EngineDialog::refresh()
{
    showInUse();
    probeInUse();
    mRuntime->setText(tr("looking..."));
    mJsRuntime->search();
    if (!mUpdater->isRunning()) {
        // This text doubles as a marker: onFinished() compares the label with it to see that no
        // version arrived. Both places must use the same string.
        mLatest->setText(tr("looking..."));
        mUpdater->checkLatest();
    }
    // Repeated although showInUse() has already done it: only now is the look running, and Roll
    // back has to be disabled meanwhile.
    updateButtons();
}

// The wording depends on where yt-dlp comes from, since only the managed copy is kept up to date
// by the application. An empty version is shown as unknown instead of leaving a gap.
void EngineDialog::showInUse()
{
    const YtDlpChoice choice = YtDlpChoice::current();
    const QString version = choice.version.isEmpty() ? tr("version unknown") : choice.version;
    switch (choice.origin) {
    case YtDlpChoice::Origin::Managed:
        mInUse->setText(tr("%1, kept up to date by Tunavo").arg(version));
        break;
    case YtDlpChoice::Origin::Setting:
    case YtDlpChoice::Origin::Environment:
        mInUse->setText(tr("%1, set by you: %2\nUpdates here do not change it.").arg(version, choice.program));
        break;
    case YtDlpChoice::Origin::System:
        mInUse->setText(tr("%1, the system's: %2").arg(version, choice.program));
        break;
    case YtDlpChoice::Origin::None:
        mInUse->setText(tr("none found: press Update to install yt-dlp"));
        break;
    }
    // The origin also decides whether Update and Roll back are allowed, so the buttons are kept in
    // step with the label.
    updateButtons();
}

void EngineDialog::probeInUse()
{
    const YtDlpChoice choice = YtDlpChoice::current();
    if (choice.origin != YtDlpChoice::Origin::Managed && choice.version.isEmpty())
        mProbe->probe(choice.program);
}

// Builds the text from the latest search. With a runtime chosen, it gives name, version and path,
// then any rejected candidates on a second line. With only rejected ones, it lists each reason on
// its own line; with no candidates at all, it names what to install. An empty name means that
// nothing was chosen.
void EngineDialog::showRuntime()
{
    const JsRuntime::Candidate chosen = JsRuntime::chosen();
    QStringList passedOver;
    for (const JsRuntime::Candidate &candidate : JsRuntime::candidates()) {
        if (!candidate.accepted)
            passedOver << candidate.reason;
    }
    QString text;
    if (!chosen.name.isEmpty()) {
        text = chosen.managed ? tr("%1 %2, installed by Tunavo (%3)").arg(chosen.name, chosen.version, chosen.path)
                              : tr("%1 %2 (%3)").arg(chosen.name, chosen.version, chosen.path);
        if (!passedOver.isEmpty())
            text += QLatin1Char('\n') + tr("Passed over: %1").arg(passedOver.join(QLatin1String("; ")));
    } else if (!passedOver.isEmpty()) {
        text = tr("none that yt-dlp accepts:") + QLatin1Char('\n') + passedOver.join(QLatin1Char('\n'));
    } else {
        text = tr("none found. The biggest video site needs one: install deno, node (version 22 "
                  "or later) or qjs (QuickJS).");
    }
    mRuntime->setText(text);
    mGetRuntimeButton->setVisible(chosen.name.isEmpty());
    // A search can end while an install is running, and must not make the button clickable again.
    mGetRuntimeButton->setEnabled(!mDenoInstaller->isRunning());
}

// The bar starts as a busy indicator, also when an update was already showing its progress there;
// the next progress signal from either one sets the range again.
void EngineDialog::getRuntime()
{
    if (mDenoInstaller->isRunning())
        return;
    mGetRuntimeButton->setEnabled(false);
    mProgress->setRange(0, 0);
    mProgress->setVisible(true);
    mDenoInstaller->install();
}

void EngineDialog::onRuntimeInstalled(bool ok, const QString &message)
{
    // An engine update may still be using the bar, so it is hidden only when none is under way.
    mProgress->setVisible(mUpdating);
    mStatus->setText(message);
    // Enabled after a failure too, so the user can try again. After a success the new search hides
    // the button once a runtime is chosen.
    mGetRuntimeButton->setEnabled(true);
    // The jobs, and this dialog, learn the new runtime from a new search.
    if (ok) {
        mRuntime->setText(tr("looking..."));
        mJsRuntime->search();
    }
}

void EngineDialog::startUpdate()
{
    // While the newest version is looked for, the update goes on from the document it brings.
    if (mUpdater->isRunning() && !mUpdater->isChecking())
        return;
    // Set before update() is called, so that any signal emitted during the call already finds it
    // true. It marks the run as one the user asked for, even when it continues a look that was
    // started by refresh().
    mUpdating = true;
    mProgress->setRange(0, 0);
    mProgress->setVisible(true);
    mUpdater->update();
    updateButtons();
}

// Needs mUpdater and mStatus to exist. A channel change comes back as refresh(), which starts the
// look on the new channel.
void EngineDialog::addChannelRow(QFormLayout *form)
{
    mChannelRow = new EngineChannelRow(mUpdater, this);
    form->addRow(EngineChannelRow::label(), mChannelRow);
    connect(mChannelRow, &EngineChannelRow::told, mStatus, &QLabel::setText);
    connect(mChannelRow, &EngineChannelRow::channelChanged, this, &EngineDialog::refresh);
    connect(mChannelRow, &EngineChannelRow::installStableRequested, this, &EngineDialog::installStable);
}

void EngineDialog::installStable()
{
    // Like Update, it goes on from the document a running look brings.
    if (mUpdater->isRunning() && !mUpdater->isChecking())
        return;
    mUpdating = true;
    mProgress->setRange(0, 0);
    mProgress->setVisible(true);
    // Not update(): the stable release offered here is older than the build in use, so it has to
    // be installed despite the comparison.
    mUpdater->installNewest();
    updateButtons();
}

// The call is static, so this dialog's updater emits no finished signal for it. The status, the
// version label and the probe are therefore brought up to date by hand.
void EngineDialog::rollBack()
{
    QString message;
    YtDlpUpdater::rollBack(&message);
    mStatus->setText(message);
    showInUse();
    probeInUse();
}

// Ends looks and installs alike. A look that succeeds leaves the status line as it was; a failed
// look, or any run started by the user, puts its message there.
void EngineDialog::onFinished(bool ok, const QString &message)
{
    Q_UNUSED(ok)
    mProgress->setVisible(mDenoInstaller->isRunning());
    // A failed look for the newest version is worth a line in the dialog as well.
    if (mLatest->text() == tr("looking..."))
        mLatest->setText(tr("unknown"));
    if (mUpdating || !ok)
        mStatus->setText(message);
    // Cleared before showInUse(), whose updateButtons() call reads it.
    mUpdating = false;
    showInUse();
}

// Update stays enabled during a plain look, because startUpdate() can continue from it: busy is
// true but mUpdating is false. Roll back is disabled during any run and when there is nothing to
// go back to. A yt-dlp set by the user disables both.
void EngineDialog::updateButtons()
{
    const bool userSet = YtDlpChoice::current().isUserSet();
    const bool busy = mUpdater->isRunning();
    mUpdateButton->setEnabled(!userSet && !(busy && mUpdating));
    mRollBackButton->setEnabled(!userSet && !busy && YtDlpUpdater::canRollBack());
}
