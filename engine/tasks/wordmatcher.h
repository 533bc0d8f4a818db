#pragma once

#include <QStringList>
#include <QStringMatcher>

#include <vector>

// The words of a search, lowered and prepared once, matched against texts kept in lower case:
// a text matches when every word occurs in it; no words match everything.
class WordMatcher
{
public:
    explicit WordMatcher(const QStringList &words);

    bool matches(const QString &lowerText) const;

private:
    std::vector<QStringMatcher> mMatchers;
};
