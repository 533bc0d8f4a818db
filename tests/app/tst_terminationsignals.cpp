#include "app/terminationsignals.h"
#include "tests/common/testenvironment.h"

#include <QEventLoop>
#include <QTimer>

#include <csignal>

class TestTerminationSignals : public QObject
{
    Q_OBJECT

private slots:
    // SIGTERM (a session ending) quits the event loop in order instead of killing the process.
    void aTerminationSignalQuitsTheLoop()
    {
        quitOnTerminationSignals(QCoreApplication::instance());
        QEventLoop loop;
        QTimer::singleShot(0, [] { ::raise(SIGTERM); });
        QTimer::singleShot(10000, &loop, [&loop] { loop.exit(1); });
        QCOMPARE(loop.exec(), 0);
        // Once handled, the next signal takes its default course again.
        struct sigaction now = {};
        ::sigaction(SIGTERM, nullptr, &now);
        QVERIFY(now.sa_handler == SIG_DFL);
    }
};

TUNAVO_TEST_MAIN_CORE(TestTerminationSignals)
#include "tst_terminationsignals.moc"
