/*
 * Checks the text a finished batch of work shows and the timing that gathers single ends into
 * batches. The wording tests feed made-up names straight into a FinishedWork and compare its
 * summary and body under a loaded translation. The batching tests run a FinishedWorkBatcher with
 * short times in a live event loop and watch its batchEnded signal through a spy, taking the
 * FinishedWork back out of the recorded arguments. All tests share one translator, which is taken
 * off again after each of them.
 */
#include "app/finishedwork.h"
#include "app/finishedworkbatcher.h"
#include "tests/common/testenvironment.h"

#include <QSignalSpy>
#include <QTranslator>

namespace {

struct Ended
{
    QString name;
    bool succeeded;
};

using EndedList = QList<Ended>;

// Successes come first and failures after them, each numbered from 1: songs(2, 1) gives Song 1,
// Song 2, Broken 1. The expected bodies below rely on that order.
EndedList songs(int succeeded, int failed)
{
    EndedList list;
    for (int i = 1; i <= succeeded; ++i)
        list += {QStringLiteral("Song %1").arg(i), true};
    for (int i = 1; i <= failed; ++i)
        list += {QStringLiteral("Broken %1").arg(i), false};
    return list;
}

} // namespace

// QTest columns and QFETCH carry values as QVariant, which needs both types known to the meta-type
// system.
Q_DECLARE_METATYPE(EndedList)
Q_DECLARE_METATYPE(FinishedWork::Kind)

// How a notification words a batch of ends, in the languages the translations give, and how
// ends that follow each other closely make one batch.
class TestFinishedWork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Resources linked in from a static library are not registered by themselves; without this
        // the .qm files could be missing when wording() loads them.
        Q_INIT_RESOURCE(tunavo_translations);
        qRegisterMetaType<FinishedWork>();
    }

    void cleanup()
    {
        // Runs after each data row too, so no language carries over into the next row or into the
        // batching tests, which expect English. Removing a translator that was not installed does
        // nothing.
        QCoreApplication::removeTranslator(&mTranslator);
    }

    void wording_data()
    {
        using Kind = FinishedWork::Kind;
        QTest::addColumn<QString>("language");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<EndedList>("ended");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("body");
        const EndedList evening{{QStringLiteral("Evening Song"), true}};
        const EndedList broken{{QStringLiteral("Evening Song"), false}};
        const EndedList file{{QStringLiteral("Evening Song.mp3"), true}};

        // With a single end the name goes into the summary and the body stays empty.
        QTest::newRow("one song") << "en-us" << Kind::Downloads << evening << "Evening Song downloaded" << "";
        QTest::newRow("one failed") << "en-us" << Kind::Downloads << broken << "Evening Song could not be downloaded" << "";
        QTest::newRow("one converted") << "en-us" << Kind::Conversions << file << "Evening Song.mp3 converted" << "";
        QTest::newRow("two songs") << "en-us" << Kind::Downloads << songs(2, 0) << "2 songs downloaded" << "Song 1\nSong 2";
        // The body names at most three ends: 12 + 1 = 13 ends, less the 3 named, leaves "and 10
        // more".
        QTest::newRow("batch with a failure")
            << "en-us" << Kind::Downloads << songs(12, 1) << "12 songs downloaded, 1 failed"
            << "Song 1\nSong 2\nSong 3\nand 10 more";
        QTest::newRow("one each") << "en-us" << Kind::Downloads << songs(1, 1) << "1 song downloaded, 1 failed"
                                  << "Song 1\nBroken 1";
        // Without any success the summary counts failures alone, in a sentence of its own rather
        // than as "0 songs downloaded, 4 failed".
        QTest::newRow("all failed") << "en-us" << Kind::Downloads << songs(0, 4) << "4 downloads failed"
                                    << "Broken 1\nBroken 2\nBroken 3\nand 1 more";
        QTest::newRow("files") << "en-us" << Kind::Conversions << songs(3, 2) << "3 files converted, 2 failed"
                               << "Song 1\nSong 2\nSong 3\nand 2 more";
        QTest::newRow("German one") << "de-de" << Kind::Downloads << evening << "Evening Song heruntergeladen" << "";
        QTest::newRow("German batch") << "de-de" << Kind::Downloads << songs(12, 1)
                                      << "12 Titel heruntergeladen, 1 fehlgeschlagen"
                                      << "Song 1\nSong 2\nSong 3\nund 10 weitere";
        // Exactly three ends are all named, so no line about further ones follows.
        QTest::newRow("Japanese batch") << "ja-jp" << Kind::Conversions << songs(2, 1)
                                        << "2 個のファイルを変換しました、1 件失敗" << "Song 1\nSong 2\nBroken 1";
    }

    void wording()
    {
        QFETCH(QString, language);
        QFETCH(FinishedWork::Kind, kind);
        QFETCH(EndedList, ended);
        QFETCH(QString, summary);
        QFETCH(QString, body);
        QVERIFY(mTranslator.load(QStringLiteral(":/translations/tunavo-%1.qm").arg(language)));
        QCoreApplication::installTranslator(&mTranslator);

        FinishedWork work(kind);
        for (const Ended &end : ended)
            work.add(end.name, end.succeeded, QStringLiteral("/music/") + end.name);
        QCOMPARE(work.summary(), summary);
        QCOMPARE(work.body(), body);
    }

    void theFolderOfferedIsTheLastResult()
    {
        FinishedWork work;
        work.add(QStringLiteral("One"), true, QStringLiteral("/music/One.mp3"));
        work.add(QStringLiteral("Two"), true, QStringLiteral("/music/list/Two.mp3"));
        // A failure brings no path and must not clear the one kept from the success before it.
        work.add(QStringLiteral("Three"), false);
        QCOMPARE(work.lastFile(), QStringLiteral("/music/list/Two.mp3"));
        FinishedWork failures;
        failures.add(QStringLiteral("One"), false);
        QCOMPARE(failures.lastFile(), QString());
    }

    void endsCloseTogetherMakeOneBatch()
    {
        // Quiet time 300 ms, longest wait 60 s. The ends come about 100 ms apart, so each arrives
        // before the quiet time has run out.
        FinishedWorkBatcher batcher(FinishedWork::Kind::Downloads, nullptr, 300, 60000);
        QSignalSpy batches(&batcher, &FinishedWorkBatcher::batchEnded);
        batcher.add(QStringLiteral("One"), true);
        QTest::qWait(100);
        batcher.add(QStringLiteral("Two"), false);
        QTest::qWait(100);
        batcher.add(QStringLiteral("Three"), true);
        QVERIFY(batches.wait(2000));
        QCOMPARE(batches.size(), 1);
        const auto work = batches.at(0).at(0).value<FinishedWork>();
        QCOMPARE(work.succeeded(), 2);
        QCOMPARE(work.failed(), 1);

        // After a quiet time, the next end starts a batch of its own.
        batcher.add(QStringLiteral("Four"), true);
        QVERIFY(batches.wait(2000));
        QCOMPARE(batches.at(1).at(0).value<FinishedWork>().summary(), QStringLiteral("Four downloaded"));
    }

    void aStreamThatNeverPausesIsToldAfterTheLongestWait()
    {
        // The quiet time never passes while the loop runs: only the longest wait can end it.
        FinishedWorkBatcher batcher(FinishedWork::Kind::Downloads, nullptr, 10000, 500);
        QSignalSpy batches(&batcher, &FinishedWorkBatcher::batchEnded);
        QElapsedTimer clock;
        clock.start();
        // The 8 s limit lies below the 10 s quiet time, so a longest wait that never fires ends in
        // a failed comparison, not in an endless loop.
        while (batches.isEmpty() && clock.elapsed() < 8000) {
            batcher.add(QStringLiteral("Song"), true);
            QTest::qWait(100);
        }
        QCOMPARE(batches.size(), 1);
        QVERIFY(batches.at(0).at(0).value<FinishedWork>().succeeded() >= 2);
    }

    void discardedEndsAreNeverTold()
    {
        FinishedWorkBatcher batcher(FinishedWork::Kind::Conversions, nullptr, 100, 60000);
        QSignalSpy batches(&batcher, &FinishedWorkBatcher::batchEnded);
        batcher.add(QStringLiteral("One"), true);
        batcher.discard();
        QVERIFY(!batcher.isPending());
        // Waiting four times the quiet time gives a timer that survived discard() the chance to
        // show itself.
        QVERIFY(!batches.wait(400));
    }

private:
    QTranslator mTranslator;
};

TUNAVO_TEST_MAIN_CORE(TestFinishedWork)
#include "tst_finishedwork.moc"
