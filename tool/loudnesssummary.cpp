#include "tool/loudnesssummary.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// ebur128 reports -70 LUFS, its absolute gate, when no block of the input was loud enough.
constexpr double kAbsoluteGateLufs = -70.0;
// Far beyond any level a file holds: a larger figure is no measurement (and 10^(figure/20)
// would be no number).
constexpr double kMaxLevelDb = 1000.0;

// "-23.0", "-inf" or "inf" as FFmpeg prints them; false for anything else.
bool readNumber(const QString &text, double *value)
{
    if (text == QLatin1String("-inf")) {
        *value = -INFINITY;
        return true;
    }
    bool ok = false;
    *value = text.toDouble(&ok);
    return ok && std::abs(*value) <= kMaxLevelDb;
}

} // namespace

void LoudnessSummary::feed(const QByteArray &line)
{
    if (line.contains("Summary:") && line.contains("ebur128")) {
        mInSummary = true;
        return;
    }
    if (!mInSummary)
        return;
    static const QRegularExpression value(QStringLiteral("^\\s*(I|Peak):\\s+(\\S+)\\s+(LUFS|dBFS)\\s*$"));
    const QRegularExpressionMatch match = value.match(QString::fromLatin1(line));
    if (!match.hasMatch())
        return;
    double number = 0;
    if (!readNumber(match.captured(2), &number))
        return;
    if (match.captured(1) == QLatin1String("I") && match.captured(3) == QLatin1String("LUFS")) {
        mIntegrated = number;
        mHasIntegrated = true;
    } else if (match.captured(1) == QLatin1String("Peak") && match.captured(3) == QLatin1String("dBFS")) {
        mPeak = number;
        mHasPeak = true;
    }
}

bool LoudnessSummary::isComplete() const
{
    return mHasIntegrated && mHasPeak && mIntegrated > kAbsoluteGateLufs;
}
