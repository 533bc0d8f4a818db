#pragma once

#include <QString>

// Counts the downloads and conversions ever started, for the numbers of their temporary
// folders. Each write of the settings file rewrites it and syncs it to disk, far too slow to
// do for every entry of a long playlist or every added file: the counts live in memory once
// read and reach the settings a second after the last change and when the application quits.
namespace TaskCounter {

// The next number under the settings key: one more than the last.
int next(const QString &key);
// Writes the pending counts to the settings now.
void flush();

} // namespace TaskCounter
