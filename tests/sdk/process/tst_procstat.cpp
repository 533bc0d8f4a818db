/*
 * Checks how ProcStat reads a process's state, parent and group from the text of a Linux stat
 * line, first with fixed lines and then with this very process. The living process is compared
 * with what the system calls say about it.
 */
#include "sdk/process/procstat.h"
#include "tests/common/testenvironment.h"

#include <unistd.h>

class TestProcStat : public QObject
{
    Q_OBJECT

private slots:
    void parsesTheStatLine_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<char>("state");
        QTest::addColumn<qint64>("parent");
        QTest::addColumn<qint64>("group");
        QTest::newRow("plain") << QByteArray("42 (vidoray-dl) S 7 42 42 0 -1") << true << 'S' << qint64(7) << qint64(42);
        // The name may itself hold ") ", so it ends at the last parenthesis: here it is "a) b (c",
        // followed by Z, 1 and 40.
        QTest::newRow("blanks and parentheses in the name")
            << QByteArray("43 (a) b (c) Z 1 40 40 0") << true << 'Z' << qint64(1) << qint64(40);
        // The state is there but parent and group are missing, so parsing must fail.
        QTest::newRow("cut short") << QByteArray("44 (x) R") << false << char(0) << qint64(0) << qint64(0);
        QTest::newRow("no name") << QByteArray("garbage") << false << char(0) << qint64(0) << qint64(0);
    }

    void parsesTheStatLine()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        ProcStat stat;
        QCOMPARE(ProcStat::parse(text, &stat), ok);
        // The other columns of a failing row are only fillers and are not compared.
        if (!ok)
            return;
        QTEST(stat.state, "state");
        QTEST(stat.parent, "parent");
        QTEST(stat.group, "group");
    }

    void readsTheLivingProcess()
    {
        ProcStat stat;
        QVERIFY(ProcStat::read(::getpid(), &stat));
        QVERIFY(stat.isRunning());
        QCOMPARE(stat.parent, qint64(::getppid()));
        QCOMPARE(stat.group, qint64(::getpgrp()));
        QVERIFY(ProcStat::runningMembersOf(::getpgrp()).contains(::getpid()));
    }
};

TUNAVO_TEST_MAIN_CORE(TestProcStat)
#include "tst_procstat.moc"
