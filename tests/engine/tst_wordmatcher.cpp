/*
 * Checks word search as plain tables of input and result. A search text is split by wordsOf(), a
 * matcher is built from the words, and a text matches when it holds each word somewhere, in any
 * order. The matcher lowers its words but leaves the text as it comes, so matches() lowers the
 * text before the call. The later slots hand word lists straight to the constructor and pin down
 * what separates two words.
 */
#include "engine/tasks/wordmatcher.h"
#include "tests/common/testenvironment.h"

// The rule every search follows, in the manager and on the pages.
class TestWordMatcher : public QObject
{
    Q_OBJECT

private slots:
    void matches_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("matches");
        QTest::newRow("empty search") << QString() << QStringLiteral("anything") << true;
        QTest::newRow("only blanks") << QStringLiteral("   ") << QStringLiteral("anything") << true;
        QTest::newRow("empty search, empty text") << QString() << QString() << true;
        QTest::newRow("a word, empty text") << QStringLiteral("a") << QString() << false;
        QTest::newRow("every word, any case") << QStringLiteral("ABC xyz") << QStringLiteral("xyz abcd") << true;
        QTest::newRow("any order") << QStringLiteral("second first") << QStringLiteral("first second") << true;
        QTest::newRow("one word missing") << QStringLiteral("abc XYZ") << QStringLiteral("abc") << false;
        QTest::newRow("blanks between words") << QStringLiteral("  live   tour ") << QStringLiteral("tour (live)") << true;
        QTest::newRow("inside a word") << QStringLiteral("ong") << QStringLiteral("my song") << true;
        // "ab" is found at 0 and "bc" at 1: both use the same b, so a found word does not use up
        // its letters.
        QTest::newRow("words may overlap") << QStringLiteral("ab bc") << QStringLiteral("abc") << true;
        QTest::newRow("a word twice") << QStringLiteral("la la") << QStringLiteral("la") << true;
        QTest::newRow("accented") << QStringLiteral("ÉTÉ") << QStringLiteral("café été") << true;
        QTest::newRow("words, not a phrase") << QStringLiteral("b c") << QStringLiteral("bc") << true;
        QTest::newRow("punctuation as it is") << QStringLiteral("a#b") << QStringLiteral("a#b.mp3") << true;
    }

    // The text is kept in lower case by its owner; the words are lowered here.
    void matches()
    {
        QFETCH(QString, search);
        QFETCH(QString, text);
        QFETCH(bool, matches);
        const WordMatcher matcher(WordMatcher::wordsOf(search));
        QCOMPARE(matcher.matches(text.toLower()), matches);
        // A search of blanks has no words, so the matcher is empty and, by the rows above, accepts
        // any text.
        QCOMPARE(matcher.isEmpty(), search.trimmed().isEmpty());
    }

    // A list of words, as the manager's search gets them: empty ones are dropped, the others
    // lowered, so that a search whose words did not change is seen as the same.
    void wordsAreLoweredWithoutTheEmptyOnes_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("none") << QStringList() << QStringList();
        // A null string and an empty one are both dropped; kept as words they would make isEmpty()
        // false.
        QTest::newRow("empty ones") << QStringList{QString(), QStringLiteral("")} << QStringList();
        QTest::newRow("lowered") << QStringList{QStringLiteral("Tune"), QString(), QStringLiteral("ÉTÉ")}
                                 << QStringList{QStringLiteral("tune"), QStringLiteral("été")};
    }

    void wordsAreLoweredWithoutTheEmptyOnes()
    {
        QFETCH(QStringList, words);
        QFETCH(QStringList, kept);
        const WordMatcher matcher(words);
        QCOMPARE(matcher.words(), kept);
        QCOMPARE(matcher.isEmpty(), kept.isEmpty());
        // Each kept word stands inside the joined text, as in "tune+été". With nothing kept, the
        // joined text is empty and must still match.
        QVERIFY(matcher.matches(kept.join(QLatin1Char('+'))));
    }

    void searchTextIsSplitAtBlanks()
    {
        // Only the space splits here: the tab stays inside "at\tHome". Doubled and outer spaces
        // give no empty words, and case is kept, since lowering is the constructor's work.
        QCOMPARE(WordMatcher::wordsOf(QStringLiteral(" Live  at\tHome ")),
                 (QStringList{QStringLiteral("Live"), QStringLiteral("at\tHome")}));
        // Both sides come down to "a" and "b".
        QCOMPARE(WordMatcher(WordMatcher::wordsOf(QStringLiteral("A  b"))).words(),
                 WordMatcher(WordMatcher::wordsOf(QStringLiteral(" a B "))).words());
    }
};

TUNAVO_TEST_MAIN_CORE(TestWordMatcher)
#include "tst_wordmatcher.moc"
