/*
 * Prepares search words once and tests texts against all of them: "Foo" and "bar" must both occur,
 * in whatever order and also inside longer words, so "rebar food" matches.
 */
#include "engine/tasks/wordmatcher.h"

WordMatcher::WordMatcher(const QStringList &words)
{
    mMatchers.reserve(size_t(words.size()));
    for (const QString &word : words) {
        if (word.isEmpty())
            continue;
        mWords.append(word.toLower());
        mMatchers.emplace_back(mWords.constLast());
    }
}

QStringList WordMatcher::wordsOf(const QString &searchText)
{
    return searchText.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool WordMatcher::matches(const QString &lowerText) const
{
    // The comparison is case-sensitive, so a text that is not already lowered can miss a word.
    for (const QStringMatcher &matcher : mMatchers) {
        if (matcher.indexIn(lowerText) < 0)
            return false;
    }
    return true;
}
