/*
 * Table-driven check of LineSplitter, which turns byte pieces of arbitrary size into whole lines.
 * A row lists the pieces, the lines due from append() after each of them, and the lines finish()
 * must add at the end. One splitter lives through a row, so an unfinished line has to survive from
 * one append() to the next.
 */
#include "sdk/process/linesplitter.h"
#include "tests/common/testenvironment.h"

using Pieces = QList<QByteArray>;
using Lines = QList<QList<QByteArray>>;
Q_DECLARE_METATYPE(Lines)

class TestLineSplitter : public QObject
{
    Q_OBJECT

private slots:
    // perPiece: the lines handed out after each piece; atEnd: what finish() adds.
    void splitsPiecesIntoLines_data()
    {
        QTest::addColumn<Pieces>("pieces");
        QTest::addColumn<Lines>("perPiece");
        QTest::addColumn<QList<QByteArray>>("atEnd");
        QTest::newRow("one line") << Pieces{"{\"type\":\"sniff\"}\n"} << Lines{{"{\"type\":\"sniff\"}"}}
                                  << QList<QByteArray>{};
        QTest::newRow("two lines in one piece") << Pieces{"a\nb\n"} << Lines{{"a", "b"}} << QList<QByteArray>{};
        // "ab" and "cd" end no line, so both give an empty list. The third piece closes "abcdef"
        // and leaves "g", which only finish() hands out.
        QTest::newRow("a line across three pieces") << Pieces{"ab", "cd", "ef\ng"}
                                                    << Lines{{}, {}, {"abcdef"}} << QList<QByteArray>{"g"};
        QTest::newRow("a piece that only ends a line") << Pieces{"abc", "\n"} << Lines{{}, {"abc"}}
                                                       << QList<QByteArray>{};
        // The carriage return of "b" arrives one piece before its newline, so it must be held back
        // and still be dropped.
        QTest::newRow("carriage return line ends") << Pieces{"a\r\nb\r", "\n"} << Lines{{"a"}, {"b"}}
                                                   << QList<QByteArray>{};
        QTest::newRow("blank lines are dropped") << Pieces{"\n\n \r\na\n\n"} << Lines{{"a"}}
                                                 << QList<QByteArray>{};
        QTest::newRow("garbage is kept as it is") << Pieces{QByteArray("\x01\xff{", 3) + "\n"}
                                                  << Lines{{QByteArray("\x01\xff{", 3)}} << QList<QByteArray>{};
        QTest::newRow("nothing at all") << Pieces{""} << Lines{{}} << QList<QByteArray>{};
    }

    void splitsPiecesIntoLines()
    {
        QFETCH(Pieces, pieces);
        QFETCH(Lines, perPiece);
        QFETCH(QList<QByteArray>, atEnd);
        LineSplitter splitter;
        // perPiece needs one entry for each piece, even an empty one, as it is read at the same
        // index.
        for (int i = 0; i < pieces.size(); ++i)
            QCOMPARE(splitter.append(pieces.at(i)), perPiece.at(i));
        QCOMPARE(splitter.finish(), atEnd);
        QVERIFY(splitter.pending().isEmpty());
        // A second finish() must not hand out the last line again.
        QCOMPARE(splitter.finish(), QList<QByteArray>{});
    }
};

TUNAVO_TEST_MAIN_CORE(TestLineSplitter)
#include "tst_linesplitter.moc"
