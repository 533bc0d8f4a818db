/*
 * Probes a batch of added files one after another and shows how far it has got. One round goes
 * from postNext to a pool thread that lowers its own priority, back to slotTimekeeper in the GUI
 * thread, through the probe and into onExOperatorFinished, which posts the next file or ends the
 * batch. mBusy spans the whole batch, mProbe is set only while a probe is under way, and mStop is
 * the cancel flag shared with the worker. Apart from that flag the batch state is touched in the
 * GUI thread alone, so it needs no lock.
 */
#include "ui/convert/perfilesdialog.h"

#include "analytics/trackevent.h"
#include "convert/mediasniffoperator.h"
#include "engine/manager/sniffmgr.h"
#include "engine/tasks/snifftask.h"
#include "sdk/process/backgroundthread.h"
#include "ui/convert/mediainfocover.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QThreadPool>
#include <QTimer>

namespace {

// The leading dot limits the rule to plain QWidget objects, so the labels, the bar and the button
// inside the panel do not get its border. Qt reads an eight-digit colour with alpha first.
const char *const kPanelStyle =
    ".QWidget{\nbackground:rgba(255,255,255,1);\nborder:2px solid #55999999;\nborder-radius:8px;\n}";
const char *const kBarStyle =
    "QProgressBar{border:0px solid #FFFFFF;text-align:center;background:#E6E6FA;}"
    "QProgressBar::chunk{background:qlineargradient(spread:pad,x1:0,y1:0,x2:1,y2:0,stop:0 #0765b6,"
    "stop:1 #33beef);}";
const char *const kButtonStyle =
    "QPushButton{border:none;\npadding-top :4px;\npadding-bottom:4px;\npadding-left:20px;\n"
    "padding-right:20px;\ncolor:#FFFFFF;\nbackground:#2F93C9;\n}\nQPushButton:hover\n"
    "{border:1px solid #002F93C9;background-color:#107DBB;}\n"
    "QPushButton:pressed{background-color:#2eA3D9;border:1px solid #2F93C9;}";

QLabel *makeLabel(QWidget *parent, const char *name, int points, const QString &style)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    QFont font = label->font();
    font.setPointSize(points);
    label->setFont(font);
    label->setStyleSheet(style);
    return label;
}

// Runs on the global thread pool and only hands the file name back to the GUI thread. It
// holds no pointer to the dialog it could follow: the guarded pointer is read in the GUI
// thread, and a cancelled batch's flag stops the hand-over there too.
void postNextFile(QPointer<PerfilesDialog> dialog, std::shared_ptr<std::atomic_bool> stop,
                  const QString &fname)
{
    // Saves the trip when the batch is already cancelled. The test inside the posted call is the
    // one that counts, as Cancel may come while that call waits in the queue.
    if (stop->load())
        return;
    // The application object is the receiver: using the dialog would mean touching, from this
    // thread, an object the GUI thread may be deleting.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [dialog, stop, fname] {
            if (dialog && !stop->load())
                dialog->slotTimekeeper(fname);
        },
        Qt::QueuedConnection);
}

} // namespace

// mStop is made here, before the first batch, so Cancel and the destructor can set it without a
// null check.
PerfilesDialog::PerfilesDialog(QWidget *parent, SniffMgr *manager)
    : QDialog(parent)
    , mgr(manager ? manager : SniffMgr::instance())
    , mStop(std::make_shared<std::atomic_bool>(false))
{
    buildForm();
    resetView();
}

PerfilesDialog::~PerfilesDialog()
{
    // A worker may still hold the flag through its own shared pointer; setting it keeps that
    // worker from posting for a dialog that is gone.
    mStop->store(true);
}

void PerfilesDialog::buildForm()
{
    setObjectName(QStringLiteral("PerfilesDialog"));
    resize(669, 238);
    setWindowTitle(QStringLiteral("Dialog"));
    setStyleSheet(QStringLiteral(
        "alternate-background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
        "stop:0 rgba(0, 0, 0, 255), stop:1 rgba(255, 255, 255, 255));"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);

    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("widget"));
    panel->setStyleSheet(QLatin1String(kPanelStyle));
    auto *outer = new QHBoxLayout(this);
    outer->addWidget(panel);

    mStatLabel = makeLabel(panel, "label_stat", 11, QStringLiteral("color: rgb(0, 0, 86);"));
    QFont bold = mStatLabel->font();
    bold.setBold(true);
    mStatLabel->setFont(bold);
    mFileLabel = makeLabel(panel, "sfilename", 10, QStringLiteral("color:#333333;"));
    mFileLabel->setMaximumWidth(500);
    mNumLabel = makeLabel(panel, "label_num", 10, QStringLiteral("color:#333333;"));
    mNumLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mProgress = new QProgressBar(panel);
    mProgress->setObjectName(QStringLiteral("progressBar"));
    mProgress->setMaximumHeight(10);
    mProgress->setStyleSheet(QLatin1String(kBarStyle));
    mProgress->setTextVisible(false);
    mProgress->setFormat(QStringLiteral("%v/%m"));
    mCancel = new QPushButton(panel);
    mCancel->setObjectName(QStringLiteral("pushButton"));
    QFont buttonFont = mCancel->font();
    buttonFont.setPointSize(10);
    mCancel->setFont(buttonFont);
    mCancel->setStyleSheet(QLatin1String(kButtonStyle));
    connect(mCancel, &QPushButton::clicked, this, &PerfilesDialog::on_pushButton_clicked);

    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(20, 15, 20, 20);
    grid->addWidget(mStatLabel, 0, 0, 1, 2);
    grid->setRowMinimumHeight(1, 10);
    grid->addWidget(mFileLabel, 2, 0, 1, 4);
    grid->setColumnStretch(4, 1); // in front of the counter
    grid->addWidget(mNumLabel, 2, 5);
    grid->setRowMinimumHeight(3, 10);
    grid->addWidget(mProgress, 4, 0, 1, 6);
    grid->setRowStretch(5, 1);
    grid->addWidget(mCancel, 7, 5);
    mCancel->setText(tr("Cancel"));
}

void PerfilesDialog::resetView()
{
    mProgress->setValue(0);
    mFileLabel->setText(tr("Please wait..."));
    mNumLabel->setText(QStringLiteral(" "));
    mStatLabel->setText(tr("Adding files..."));
    setAccessibleName(mStatLabel->text());
}

// Three cases: an idle dialog starts a batch, a running batch takes the files in, and a cancelled
// one parks them until endBatch. An empty list is turned away here because startBatch and postNext
// need at least one file.
void PerfilesDialog::addFiles(const QStringList &files)
{
    if (files.isEmpty())
        return;
    if (mBusy && mStop->load()) {
        // The cancelled batch still waits for its last probe: these files start the next one.
        mWaitingAfterCancel += files;
        return;
    }
    if (mBusy)
        joinBatch(files);
    else
        startBatch(files);
}

void PerfilesDialog::startBatch(const QStringList &files)
{
    mFiles.clear();
    mFinished.clear();
    mTotal = mSucceeded = mFailed = 0;
    resetView();
    // The new flag must be in place before postNext copies it. The old one may still be true after
    // a Cancel; the worker would then drop the file and the batch would never end.
    mStop = std::make_shared<std::atomic_bool>(false);
    mFiles = files;
    mTotal = files.size();
    mProgress->setRange(0, mTotal);
    mBusy = true;
    show();
    trackEvent(QStringLiteral("Convert"), QStringLiteral("AddFile"), QString::number(files.size()));
    postNext();
}

// Posts nothing: the round under way finds the new files when it ends. A second post would run two
// probes at once and overwrite mProbe. With 2 of 5 files done, 3 more turn the counter into "2/
// 8".
void PerfilesDialog::joinBatch(const QStringList &files)
{
    mFiles += files;
    mTotal += files.size();
    mProgress->setRange(0, mTotal);
    if (mSucceeded > 0)
        showCount();
    trackEvent(QStringLiteral("Convert"), QStringLiteral("AddFile"), QString::number(files.size()));
}

void PerfilesDialog::postNext()
{
    const QString fname = mFiles.takeFirst();
    QPointer<PerfilesDialog> self(this);
    std::shared_ptr<std::atomic_bool> stop = mStop;
    QThreadPool::globalInstance()->start([self, stop, fname] {
        lowerThisThreadsPriority();
        postNextFile(self, stop, fname);
    });
}

void PerfilesDialog::slotTimekeeper(const QString &fname)
{
    mFileLabel->setText(QFileInfo(fname).fileName());
    SniffTask *task = mgr->createTask(fname, {}, AddedConvertTaskKind);
    task->mOptions.insert(QStringLiteral("media_type"), QStringLiteral("audio"));
    mProbe = new MediaSniffOperator(task, this);
    // The still frame is kept at the size the row shows: records stay a few KB.
    mProbe->setCoverSize(kConvertCoverSize);
    // Queued, so the slot runs after the operator has returned from its own signal and can be
    // killed and given to deleteLater. A probe that fails inside start() is likewise reported only
    // after start() is back.
    connect(mProbe, &MediaSniffOperator::operatorFinished, this, &PerfilesDialog::onExOperatorFinished,
            Qt::QueuedConnection);
    connect(task, &SniffTask::taskpreprosessed, this, &PerfilesDialog::preloadisok);
    mProbe->start();
}

void PerfilesDialog::onExOperatorFinished(MediaSniffOperator *eopr)
{
    SniffTask *task = eopr->task();
    mFinished.append(task);
    qDebug() << "[operator] onOperatorFinished" << task->mStatus;
    if (eopr == mProbe)
        mProbe = nullptr;
    if (!eopr->isIdle())
        eopr->kill();
    eopr->deleteLater();
    disconnect(task, nullptr, this, nullptr);

    mFileLabel->setText(QFileInfo(task->mUrl).fileName());
    if (task->mStatus == Preprocessed) {
        ++mSucceeded;
        mProgress->setValue(mSucceeded);
        showCount();
        emit onetaskfinishok(task);
    } else {
        // Also a probe that ended without a usable answer: it is listed with the failures.
        ++mFailed;
    }
    // Checked after the hand-over, so files that a receiver of onetaskfinishok adds still join
    // this batch.
    if (!mFiles.isEmpty() && !mStop->load())
        postNext();
    else
        endBatch();
}

// State is cleared before prelistfinished goes out, so a receiver that adds files in its slot
// starts a fresh batch. Tasks deleted meanwhile have become null in mFinished and are left out.
void PerfilesDialog::endBatch()
{
    hide();
    QList<SniffTask *> finished;
    for (const QPointer<SniffTask> &task : qAsConst(mFinished)) {
        if (task)
            finished += task.data();
    }
    mFinished.clear();
    mFiles.clear();
    mBusy = false;
    emit prelistfinished(finished);
    if (!mWaitingAfterCancel.isEmpty()) {
        const QStringList next = mWaitingAfterCancel;
        mWaitingAfterCancel.clear();
        startBatch(next);
        return;
    }
    // The labels are reset only after the window has been hidden. slot_done tests mBusy because
    // another batch can start within these 30 ms.
    QTimer::singleShot(30, this, &PerfilesDialog::slot_done);
}

void PerfilesDialog::showCount()
{
    mNumLabel->setText(QStringLiteral("%1/ %2").arg(mSucceeded).arg(mTotal));
}

void PerfilesDialog::preloadisok(const SniffTask *task)
{
    if (task->mStatus == Preprocessed)
        qDebug() << "preprocessed" << task->mUrl;
}

void PerfilesDialog::slot_done()
{
    if (mBusy) // a new batch has started meanwhile
        return;
    mTotal = mSucceeded = mFailed = 0;
    resetView();
    close();
}

void PerfilesDialog::on_pushButton_clicked()
{
    // Files not yet probed are dropped; the probe under way ends normally and the batch is
    // reported with every result found so far, failures included.
    mStop->store(true);
    mFiles.clear();
    hide();
    // With no probe under way nothing would call endBatch later, so it is called here. Otherwise
    // onExOperatorFinished sees the flag and does it.
    if (mBusy && !mProbe)
        endBatch();
}

void PerfilesDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        mCancel->setText(tr("Cancel"));
        // resetView would wipe the bar and the counter of a running batch, so its labels wait for
        // the next reset.
        if (!mBusy)
            resetView();
    }
    QDialog::changeEvent(event);
}
