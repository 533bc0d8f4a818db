/*
 * Reads an output format from JSON and decides from it whether audio is copied and at which bit
 * rate it is encoded otherwise. load() fills the fields and checks them at the end;
 * losslessMaster() builds a preset without a file. Each quality text is matched against the
 * special words, then the preset's own names, then parseKbps(). Rates are in kbit/s throughout,
 * with 0 for none or unknown.
 */
#include "tool/formatpreset.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>

int parseKbps(const QString &text)
{
    // At most four digits and an optional unit, in any case: "320Kb/s" gives 320, while "12345"
    // and "320.5k" give 0.
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,4})\\s*(k|kb/s|kbps)?\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

bool FormatPreset::load(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("The format preset cannot be read: ") + path;
        return false;
    }
    // Text that is not a JSON object gives an empty root, so every field stays empty and the check
    // at the end rejects it.
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    mFormat = root.value(QLatin1String("format")).toString();
    mCodec = root.value(QLatin1String("codec")).toString();
    mContainer = root.value(QLatin1String("container")).toString();
    mExtension = root.value(QLatin1String("extension")).toString();
    mCover = root.value(QLatin1String("cover")).toBool();
    mLossless = root.value(QLatin1String("lossless")).toBool();
    mCutCopy = root.value(QLatin1String("cut_copy")).toBool();
    mBestKbps = parseKbps(root.value(QLatin1String("best")).toString());
    const QJsonObject rates = root.value(QLatin1String("bit_rates")).toObject();
    for (auto it = rates.begin(); it != rates.end(); ++it) {
        const int kbps = parseKbps(it.value().toString());
        // Named rates that do not parse are left out, so such a name is not a known quality.
        if (kbps > 0)
            mBitRates.insert(it.key(), kbps);
    }
    // A preset that names a rate below the default minimum lowers the minimum to it: with a named
    // 24K it goes from 32 to 24.
    if (!mBitRates.isEmpty())
        mMinKbps = std::min(mMinKbps, *std::min_element(mBitRates.cbegin(), mBitRates.cend()));
    const QJsonArray copyCodecs = root.value(QLatin1String("copy_codecs")).toArray();
    for (const QJsonValue &codec : copyCodecs)
        mCopyCodecs.append(codec.toString());
    const QJsonArray options = root.value(QLatin1String("options")).toArray();
    for (const QJsonValue &option : options)
        mOptions.append(option.toString());

    // Lower-case letters, digits and underscores only, so no path separator, dot, space or leading
    // dash gets through. "\z" is used because "$" would also match before a final line break.
    static const QRegularExpression safeWord(QStringLiteral("^[a-z0-9_]+\\z"));
    if (!safeWord.match(mCodec).hasMatch() || !safeWord.match(mContainer).hasMatch()
        || !safeWord.match(mExtension).hasMatch() || mFormat.isEmpty()
        || (!mLossless && mBestKbps <= 0)) {
        *error = QStringLiteral("The format preset is incomplete: ") + path;
        return false;
    }
    return true;
}

FormatPreset FormatPreset::losslessMaster()
{
    // The best rate stays 0, which load() would accept for a lossless format too; bitRateKbps()
    // returns before using it.
    FormatPreset preset;
    preset.mFormat = QStringLiteral("FLAC");
    preset.mCodec = QStringLiteral("flac");
    preset.mContainer = QStringLiteral("flac");
    preset.mExtension = QStringLiteral("flac");
    preset.mLossless = true;
    preset.mCopyCodecs = QStringList{QStringLiteral("flac")};
    return preset;
}

int FormatPreset::bitRateKbps(const QString &quality, int sourceKbps) const
{
    if (mLossless)
        return 0;
    // With an unknown source rate "origin" falls through: it is no number, so unless the preset
    // names it the result is the best rate.
    if (quality.compare(QLatin1String("origin"), Qt::CaseInsensitive) == 0 && sourceKbps > 0)
        return std::clamp(sourceKbps, mMinKbps, mBestKbps);
    // A named rate is used as the preset gives it, without the clamp that a plain number gets.
    const auto named = mBitRates.constFind(quality.trimmed());
    if (named != mBitRates.cend())
        return *named;
    const int kbps = parseKbps(quality);
    // With limits of 32 and 320, "500K" gives 320 and "16K" gives 32.
    return kbps > 0 ? std::clamp(kbps, mMinKbps, mBestKbps) : mBestKbps;
}

bool FormatPreset::knowsQuality(const QString &quality) const
{
    const QString text = quality.trimmed();
    return text.compare(QLatin1String("best"), Qt::CaseInsensitive) == 0
        || text.compare(QLatin1String("origin"), Qt::CaseInsensitive) == 0 || mBitRates.contains(text)
        || parseKbps(text) > 0;
}

bool FormatPreset::copiesAudio(const QString &codecName, const QString &quality, int sourceKbps) const
{
    // The codec is compared with case, so the preset has to spell it as the caller does.
    if (codecName.isEmpty() || !mCopyCodecs.contains(codecName))
        return false;
    const QString text = quality.trimmed();
    if (mLossless || text.compare(QLatin1String("best"), Qt::CaseInsensitive) == 0
        || text.compare(QLatin1String("origin"), Qt::CaseInsensitive) == 0)
        return true;
    const auto named = mBitRates.constFind(text);
    // An unknown text gives 0, which is below any known source rate, so the audio is encoded.
    const int wanted = named != mBitRates.cend() ? *named : parseKbps(text);
    // Asking for 320 from a 256 source copies it, asking for 128 encodes it. An unknown source
    // rate is not copied for a numeric quality.
    return sourceKbps > 0 && wanted >= sourceKbps;
}

bool FormatPreset::copiesAnyOf(const QStringList &codecNames) const
{
    return std::any_of(codecNames.cbegin(), codecNames.cend(),
                       [this](const QString &codec) { return mCopyCodecs.contains(codec); });
}
