/*
 * Tallies ended items one by one and words the tally on request. add() feeds the counts and a
 * short list of names, while summary() and body() only read them and can be asked in either order.
 * A tally of one names its item in the summary and leaves the body empty; a larger one gives
 * counts in the summary and names in the body.
 */
#include "app/finishedwork.h"

namespace {

// A notification shows a few lines; the rest is counted.
constexpr int kNamesShown = 3;

} // namespace

FinishedWork::FinishedWork(Kind kind)
    : mKind(kind)
{
}

void FinishedWork::add(const QString &name, bool succeeded, const QString &filePath)
{
    // isEmpty() reads the counts, so this test has to come before they are raised below.
    if (isEmpty())
        mFirstName = name;
    if (mNames.size() < kNamesShown)
        mNames += name;
    if (succeeded) {
        ++mSucceeded;
        // A failure leaves the path alone, so a success followed by failures still offers its
        // file.
        mLastFile = filePath;
    } else {
        ++mFailed;
    }
}

void FinishedWork::clear()
{
    *this = FinishedWork(mKind);
}

QString FinishedWork::summary() const
{
    const bool downloads = mKind == Kind::Downloads;
    if (mSucceeded + mFailed == 1) {
        if (mSucceeded == 1)
            return (downloads ? tr("%1 downloaded") : tr("%1 converted")).arg(mFirstName);
        return (downloads ? tr("%1 could not be downloaded") : tr("%1 could not be converted")).arg(mFirstName);
    }
    if (mSucceeded == 0)
        return downloads ? tr("%n download(s) failed", nullptr, mFailed) : tr("%n conversion(s) failed", nullptr, mFailed);
    const QString done = downloads ? tr("%n song(s) downloaded", nullptr, mSucceeded) : tr("%n file(s) converted", nullptr, mSucceeded);
    if (mFailed == 0)
        return done;
    //: What succeeded, then what failed: "12 songs downloaded, 1 failed".
    return tr("%1, %2").arg(done, tr("%n failed", nullptr, mFailed));
}

QString FinishedWork::body() const
{
    const int count = mSucceeded + mFailed;
    if (count <= 1)
        return QString();
    QStringList lines = mNames;
    // With five ended items the list holds three names and this line says "and 2 more".
    if (count > mNames.size())
        lines += tr("and %n more", nullptr, count - int(mNames.size()));
    return lines.join(QLatin1Char('\n'));
}
