#include "engine/tasks/wordmatcher.h"

WordMatcher::WordMatcher(const QStringList &words)
{
    mMatchers.reserve(size_t(words.size()));
    for (const QString &word : words)
        mMatchers.emplace_back(word.toLower());
}

bool WordMatcher::matches(const QString &lowerText) const
{
    for (const QStringMatcher &matcher : mMatchers) {
        if (matcher.indexIn(lowerText) < 0)
            return false;
    }
    return true;
}
