/*
 * Reads a release document into a version and three download addresses, and offers the text checks
 * and comparisons the update steps share. The functions keep no state, so they can be called in
 * any order. fromJson leans on isVersion and isAllowedUrl and fills in the version last, after
 * each check has passed; since isValid looks at the version alone, a failed read can't look like a
 * usable release.
 */
#include "enginemgr/ytdlprelease.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

const QLatin1String YtDlpRelease::kProgramAsset("yt-dlp");
const QLatin1String YtDlpRelease::kSumsAsset("SHA2-256SUMS");
const QLatin1String YtDlpRelease::kSignatureAsset("SHA2-256SUMS.sig");

// error is written without a null check on failure and left as it was on success.
YtDlpRelease YtDlpRelease::fromJson(const QByteArray &json, QString *error)
{
    // Malformed JSON, or a document that is not an object, gives an empty object here and so fails
    // at the version check with an empty tag.
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    YtDlpRelease release;
    const QString tag = root.value(QLatin1String("tag_name")).toString();
    if (!isVersion(tag)) {
        *error = QCoreApplication::translate("YtDlpRelease", "The release document names no valid version.");
        return {};
    }
    const QJsonArray assets = root.value(QLatin1String("assets")).toArray();
    // Other assets are passed over; if a wanted name came twice, the later entry would win.
    for (const QJsonValue &value : assets) {
        const QJsonObject asset = value.toObject();
        const QString name = asset.value(QLatin1String("name")).toString();
        const QUrl url(asset.value(QLatin1String("browser_download_url")).toString());
        if (name == kProgramAsset)
            release.programUrl = url;
        else if (name == kSumsAsset)
            release.sumsUrl = url;
        else if (name == kSignatureAsset)
            release.signatureUrl = url;
    }
    if (release.programUrl.isEmpty() || release.sumsUrl.isEmpty() || release.signatureUrl.isEmpty()) {
        *error = QCoreApplication::translate("YtDlpRelease", "Release %1 lacks one of the files %2, %3 and %4.")
                     .arg(tag, kProgramAsset, kSumsAsset, kSignatureAsset);
        return {};
    }
    for (const QUrl &url : {release.programUrl, release.sumsUrl, release.signatureUrl}) {
        if (!isAllowedUrl(url)) {
            *error = QCoreApplication::translate("YtDlpRelease", "Release %1 points to an address that is not https: %2")
                         .arg(tag, url.toDisplayString());
            return {};
        }
    }
    release.version = tag;
    return release;
}

bool YtDlpRelease::isAllowedUrl(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    const QString host = url.host().toLower();
    return host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
}

bool YtDlpRelease::isVersion(const QString &text)
{
    // \z instead of $, which would also match before a final line break and let "2025.11.12\n"
    // through.
    static const QRegularExpression pattern(QStringLiteral("^\\d{4}\\.\\d{1,2}\\.\\d{1,2}(\\.\\d{1,10})?\\z"));
    return pattern.match(text).hasMatch();
}

int YtDlpRelease::compareVersions(const QString &a, const QString &b)
{
    // Releases are named by date; the parts compare as numbers, a missing part as zero.
    const QStringList left = a.trimmed().split(QLatin1Char('.'));
    const QStringList right = b.trimmed().split(QLatin1Char('.'));
    // "2025.11.12" against "2025.11.12.1" ties on three parts, then compares 0 with 1 and gives
    // -1; "2025.1.2" equals "2025.01.02". A fourth part may have ten digits, more than an int can
    // hold.
    for (int i = 0; i < qMax(left.size(), right.size()); ++i) {
        const qlonglong l = i < left.size() ? left.at(i).toLongLong() : 0;
        const qlonglong r = i < right.size() ? right.at(i).toLongLong() : 0;
        if (l != r)
            return l < r ? -1 : 1;
    }
    return 0;
}

QByteArray YtDlpRelease::checksumFor(const QByteArray &sums, const QString &name)
{
    // Lines of "<64 hex digits>  <name>", the name possibly marked binary with '*'.
    const QList<QByteArray> lines = sums.split('\n');
    for (QByteArray line : lines) {
        line = line.trimmed();
        const int space = line.indexOf(' ');
        // The first space at index 64 means exactly 64 characters stand before it; blank and
        // shorter lines drop out here.
        if (space != 64)
            continue;
        QByteArray file = line.mid(space).trimmed();
        if (file.startsWith('*'))
            file.remove(0, 1);
        // All of the bytes: a zero byte would end the text early.
        if (file != name.toUtf8())
            continue;
        const QByteArray hash = line.left(64).toLower();
        static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}\\z"));
        // The first line with the name decides: if its hash is not hexadecimal the answer is
        // empty, and later lines are not tried.
        return hex.match(QString::fromLatin1(hash.constData(), hash.size())).hasMatch() ? hash : QByteArray();
    }
    return QByteArray();
}
