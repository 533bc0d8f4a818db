/*
 * Feeds generated media files to the progress window and checks what it reports through two
 * signals: onetaskfinishok for an accepted file and prelistfinished with the tasks of a whole
 * batch. The media is made once, while each test gets its own SniffMgr and dialog. Spies and
 * lambdas are connected before addFiles, then the test runs the event loop until the batch signal
 * arrives and compares file names, statuses and counter texts. TaskCreationWatch lets a test act
 * in the middle of a batch.
 */
#include "convert/mediainfo.h"
#include "engine/manager/sniffmgr.h"
#include "engine/tasks/snifftask.h"
#include "engine/tasks/taskstatus.h"
#include "tests/common/testenvironment.h"
#include "tests/ui/convert/convertmedia.h"
#include "tests/ui/convert/taskcreationwatch.h"
#include "ui/convert/mediainfocover.h"
#include "ui/convert/perfilesdialog.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>

// Lets a QVariant hold the list, which QSignalSpy needs to record the argument of prelistfinished
// and batchOf needs to read it back.
Q_DECLARE_METATYPE(QList<SniffTask *>)

namespace {

// Keeps the batch order but drops the folder, so expectations need only bare file names.
QStringList urlsOf(const QList<SniffTask *> &tasks)
{
    QStringList urls;
    for (const SniffTask *task : tasks)
        urls << QFileInfo(task->mUrl).fileName();
    return urls;
}

// Entry i belongs to the same task as entry i of urlsOf, so the two lists together describe a
// batch.
QList<int> statusesOf(const QList<SniffTask *> &tasks)
{
    QList<int> statuses;
    for (const SniffTask *task : tasks)
        statuses << task->mStatus;
    return statuses;
}

} // namespace

// The progress window of added files, with the real ffprobe and ffmpeg.
class TestPerfilesDialog : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ConvertMedia> mMedia;
    std::unique_ptr<SniffMgr> mMgr;
    // Holds a plain pointer to the manager, so it must be destroyed before mMgr; the declaration
    // order and cleanup() both see to that.
    std::unique_ptr<PerfilesDialog> mDialog;

    // Takes the first argument of the given emission, counted from 0. Wait for that emission
    // first. The task pointers are for use within the test, before cleanup() destroys the manager.
    QList<SniffTask *> batchOf(const QSignalSpy &spy, int index)
    {
        return spy.at(index).at(0).value<QList<SniffTask *>>();
    }

private slots:
    // Runs once before all tests, and a failed QVERIFY here keeps them from running. The types are
    // registered before the first spy is made.
    void initTestCase()
    {
        qRegisterMetaType<SniffTask *>();
        qRegisterMetaType<QList<SniffTask *>>();
        mMedia = std::make_unique<ConvertMedia>(QDir::homePath() + QLatin1String("/media"));
        for (const char *name : {"one.mp3", "three.mp3", "four.mp3", "five.mp3", "six.mp3"})
            QVERIFY(QFile::exists(mMedia->tone(QLatin1String(name))));
        QVERIFY(QFile::exists(mMedia->clip(QStringLiteral("clip.mp4"))));
        // Has an audio suffix but no media inside, which makes it the file whose probe fails in
        // the tests below.
        mMedia->notMedia(QStringLiteral("two.mp3"));
    }

    void init()
    {
        mMgr = std::make_unique<SniffMgr>();
        mDialog = std::make_unique<PerfilesDialog>(nullptr, mMgr.get());
    }

    // Qt Test calls this after a failed test too, so the next one never inherits a window or a
    // running batch.
    void cleanup()
    {
        mDialog.reset();
        mMgr.reset();
    }

    // Three files with a broken one between two good ones: it must not stop the batch, and it
    // keeps its place in the list that prelistfinished delivers.
    void badFileInTheMiddleIsListedOnceAtTheEnd()
    {
        QStringList counts;
        // Reads the label inside the signal, so the text must already be up to date when
        // onetaskfinishok is emitted.
        connect(mDialog.get(), &PerfilesDialog::onetaskfinishok, this,
                [&counts, this] { counts << mDialog->countLabel()->text(); });
        QSignalSpy good(mDialog.get(), &PerfilesDialog::onetaskfinishok);
        QSignalSpy done(mDialog.get(), &PerfilesDialog::prelistfinished);
        QPair<int, int> barAtEnd; // the window is reset soon after the batch
        connect(mDialog.get(), &PerfilesDialog::prelistfinished, this, [&barAtEnd, this] {
            barAtEnd = {mDialog->progressBar()->value(), mDialog->progressBar()->maximum()};
        });

        mDialog->addFiles({mMedia->path(QStringLiteral("one.mp3")), mMedia->path(QStringLiteral("two.mp3")),
                           mMedia->path(QStringLiteral("clip.mp4"))});
        QVERIFY(mDialog->isVisible());
        QCOMPARE(mDialog->statusLabel()->text(), QStringLiteral("Adding files..."));
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 60000);

        // The first number counts accepted files, not processed ones: two.mp3 adds no entry, so
        // clip.mp4 gives "2/ 3" and "3/ 3" never appears.
        QCOMPARE(counts, (QStringList{QStringLiteral("1/ 3"), QStringLiteral("2/ 3")}));
        QCOMPARE(good.size(), 2);
        // The bar follows the same count and ends at 2 of 3 because of the failure.
        QCOMPARE(barAtEnd, qMakePair(2, 3));
        const QList<SniffTask *> batch = batchOf(done, 0);
        QCOMPARE(urlsOf(batch), (QStringList{QStringLiteral("one.mp3"), QStringLiteral("two.mp3"),
                                             QStringLiteral("clip.mp4")}));
        QCOMPARE(statusesOf(batch), (QList<int>{Preprocessed, PreprocessFailed, Preprocessed}));
        QCOMPARE(batch.first()->mOptions.value(QStringLiteral("media_type")), QStringLiteral("audio"));
        // The video's still frame comes at the size the rows show.
        QImage cover;
        QVERIFY(cover.loadFromData(QByteArray::fromBase64(mediaInfoThumbnail(batch.last()->mMediaInfo).toLatin1())));
        QCOMPARE(cover.size(), kConvertCoverSize);
        QVERIFY(!mDialog->isVisible());
        // Keeps the event loop running a little longer, so that a second prelistfinished would be
        // caught.
        QTest::qWait(100);
        QCOMPARE(done.size(), 1);
    }

    // ffprobe ends well but tells nothing about streams: the file is not accepted, and it is
    // in the batch for the page to list with the failures.
    void probeWithoutStreamsIsNotAccepted()
    {
        ProbeWithoutStreams fakeProbe;
        QSignalSpy good(mDialog.get(), &PerfilesDialog::onetaskfinishok);
        QSignalSpy done(mDialog.get(), &PerfilesDialog::prelistfinished);
        mDialog->addFiles({mMedia->path(QStringLiteral("one.mp3"))});
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 60000);
        QCOMPARE(good.size(), 0);
        QCOMPARE(batchOf(done, 0).size(), 1);
        // Leaves open which other status the task has; only acceptance is ruled out.
        QVERIFY(batchOf(done, 0).first()->mStatus != Preprocessed);
    }

    // Cancel while the second of five is probed: that probe ends and counts, the first result
    // and the failure found are reported, the last three files are never probed.
    void cancelDuringTheSecondOfFive()
    {
        QSignalSpy good(mDialog.get(), &PerfilesDialog::onetaskfinishok);
        QSignalSpy done(mDialog.get(), &PerfilesDialog::prelistfinished);
        QStringList files;
        for (const char *name : {"one.mp3", "two.mp3", "three.mp3", "four.mp3", "five.mp3"})
            files << mMedia->path(QLatin1String(name));
        // Must exist before addFiles, which sets off the creation of the tasks it counts.
        TaskCreationWatch second(mMgr.get(), 2, [this] { mDialog->cancelButton()->click(); });
        mDialog->addFiles(files);
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 60000);

        const QList<SniffTask *> batch = batchOf(done, 0);
        QCOMPARE(urlsOf(batch), (QStringList{QStringLiteral("one.mp3"), QStringLiteral("two.mp3")}));
        QCOMPARE(statusesOf(batch), (QList<int>{Preprocessed, PreprocessFailed}));
        // Gives a third probe time to show up if cancelling had not stopped the queue.
        QTest::qWait(300);
        QCOMPARE(good.size(), 1);
        QCOMPARE(done.size(), 1);
        // Tasks are children of the manager, so two children prove that no task was even created
        // for the last three files.
        QCOMPARE(mMgr->findChildren<SniffTask *>().size(), 2);
    }

    // Adding a file while others are in progress raises the total instead of opening a second
    // batch: the counter goes from "1/ 2" to "2/ 3", and one prelistfinished carries all three
    // files.
    void filesAddedDuringABatchJoinIt()
    {
        QStringList counts;
        connect(mDialog.get(), &PerfilesDialog::onetaskfinishok, this,
                [&counts, this] { counts << mDialog->countLabel()->text(); });
        QSignalSpy good(mDialog.get(), &PerfilesDialog::onetaskfinishok);
        QSignalSpy done(mDialog.get(), &PerfilesDialog::prelistfinished);
        mDialog->addFiles({mMedia->path(QStringLiteral("one.mp3")), mMedia->path(QStringLiteral("three.mp3"))});
        // Waits for the first result only, so that four.mp3 arrives while three.mp3 is still
        // outstanding.
        QTRY_COMPARE_WITH_TIMEOUT(good.size(), 1, 60000);
        mDialog->addFiles({mMedia->path(QStringLiteral("four.mp3"))});
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 60000);

        QCOMPARE(good.size(), 3);
        QCOMPARE(counts, (QStringList{QStringLiteral("1/ 2"), QStringLiteral("2/ 3"), QStringLiteral("3/ 3")}));
        QCOMPARE(urlsOf(batchOf(done, 0)), (QStringList{QStringLiteral("one.mp3"), QStringLiteral("three.mp3"),
                                                        QStringLiteral("four.mp3")}));
        QTest::qWait(100);
        QCOMPARE(done.size(), 1);
    }

    // Cancelling and adding happen in one callback while one.mp3 is under way. That probe still
    // ends and closes the first batch, three.mp3 is dropped, and six.mp3 must come in a batch of
    // its own, hence two emissions.
    void filesAddedAfterCancelWaitForTheProbeUnderWay()
    {
        QSignalSpy done(mDialog.get(), &PerfilesDialog::prelistfinished);
        TaskCreationWatch first(mMgr.get(), 1, [this] {
            mDialog->cancelButton()->click();
            mDialog->addFiles({mMedia->path(QStringLiteral("six.mp3"))});
        });
        mDialog->addFiles({mMedia->path(QStringLiteral("one.mp3")), mMedia->path(QStringLiteral("three.mp3"))});
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 2, 60000);
        QCOMPARE(urlsOf(batchOf(done, 0)), QStringList{QStringLiteral("one.mp3")});
        QCOMPARE(urlsOf(batchOf(done, 1)), QStringList{QStringLiteral("six.mp3")});
        QCOMPARE(statusesOf(batchOf(done, 1)), QList<int>{Preprocessed});
    }

    // Checked before any file is added, so the name must be set from the start.
    void progressWindowNamesItsState()
    {
        QCOMPARE(mDialog->accessibleName(), QStringLiteral("Adding files..."));
        QCOMPARE(mDialog->cancelButton()->text(), QStringLiteral("Cancel"));
    }
};

TUNAVO_TEST_MAIN_WIDGETS(TestPerfilesDialog)
#include "tst_perfilesdialog.moc"
