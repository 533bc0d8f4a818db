#pragma once

#include <QString>
#include <QStringList>
#include <QStringMatcher>

#include <vector>

// The one rule of every search, on the four pages and in the manager: the words are lowered
// and prepared once, and a text kept in lower case matches when every word occurs in it. Empty
// words are dropped, as they occur in every text; no words match everything.
class WordMatcher
{
public:
    WordMatcher() = default;
    explicit WordMatcher(const QStringList &words);

    // The words of a search box: the text split at each blank.
    static QStringList wordsOf(const QString &searchText);

    bool isEmpty() const { return mWords.isEmpty(); }
    // Lowered, without the empty ones: a search that has not changed them filters nothing anew.
    const QStringList &words() const { return mWords; }
    bool matches(const QString &lowerText) const;

private:
    QStringList mWords;
    std::vector<QStringMatcher> mMatchers;
};
