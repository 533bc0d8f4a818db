/*
 * Turns a release document and a checksum file into checked values. fromJson finds the version and
 * the two addresses for one archive name, and checksumFor later picks that archive's hash out of
 * the downloaded sum file. Both signal failure by an empty value: a release without a version, or
 * an empty hash.
 */
#include "enginemgr/denorelease.h"

#include "enginemgr/ytdlprelease.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSysInfo>

namespace {
const QLatin1String kSumSuffix(".sha256sum");
} // namespace

// An empty name means there is no archive for the processor; callers have to test for it before
// they search a release.
QString DenoRelease::archiveNameFor(const QString &cpuArchitecture)
{
    if (cpuArchitecture == QLatin1String("x86_64"))
        return QStringLiteral("deno-x86_64-unknown-linux-gnu.zip");
    if (cpuArchitecture == QLatin1String("arm64") || cpuArchitecture == QLatin1String("aarch64"))
        return QStringLiteral("deno-aarch64-unknown-linux-gnu.zip");
    return QString();
}

QString DenoRelease::archiveName()
{
    return archiveNameFor(QSysInfo::currentCpuArchitecture());
}

DenoRelease DenoRelease::fromJson(const QByteArray &json, const QString &archive, QString *error)
{
    // Malformed JSON yields an empty object, so it fails the version test below like a document
    // without a tag. "v2.5.6" and "2.5.6" both give 2.5.6.
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    QString tag = root.value(QLatin1String("tag_name")).toString();
    const QString version = tag.startsWith(QLatin1Char('v')) ? tag.mid(1) : tag;
    if (!isVersion(version)) {
        *error = QCoreApplication::translate("DenoRelease", "The release document names no valid version.");
        return {};
    }
    DenoRelease release;
    const QJsonArray assets = root.value(QLatin1String("assets")).toArray();
    // Names must match exactly. If one is listed twice, the later entry wins.
    for (const QJsonValue &value : assets) {
        const QJsonObject asset = value.toObject();
        const QString name = asset.value(QLatin1String("name")).toString();
        const QUrl url(asset.value(QLatin1String("browser_download_url")).toString());
        if (name == archive)
            release.archiveUrl = url;
        else if (name == archive + kSumSuffix)
            release.sumUrl = url;
    }
    if (release.archiveUrl.isEmpty() || release.sumUrl.isEmpty()) {
        *error = QCoreApplication::translate("DenoRelease", "Release %1 lacks one of the files %2 and %3.")
                     .arg(tag, archive, archive + kSumSuffix);
        return {};
    }
    for (const QUrl &url : {release.archiveUrl, release.sumUrl}) {
        if (!YtDlpRelease::isAllowedUrl(url)) {
            *error = QCoreApplication::translate("DenoRelease", "Release %1 points to an address that is not https: %2")
                         .arg(tag, url.toDisplayString());
            return {};
        }
    }
    // The version is set only after every check, as it is what makes a release valid.
    release.version = version;
    release.archive = archive;
    return release;
}

bool DenoRelease::isVersion(const QString &text)
{
    // "2.5.6" matches; "2.5", "2.5.6-rc.1" and "../2.5.6" do not, so no slash reaches a folder
    // name. The end is \z because $ would also accept a trailing line break.
    static const QRegularExpression pattern(QStringLiteral("^\\d{1,4}\\.\\d{1,4}\\.\\d{1,4}\\z"));
    return pattern.match(text).hasMatch();
}

QByteArray DenoRelease::checksumFor(const QByteArray &sumFile, const QString &archive)
{
    // A line naming the archive takes precedence. Otherwise the whole trimmed file must be 64
    // hexadecimal digits: a hash followed by another file's name is too long and gives an empty
    // result.
    const QByteArray named = YtDlpRelease::checksumFor(sumFile, archive);
    if (!named.isEmpty())
        return named;
    // A file of a hash alone serves the one archive it sits beside.
    const QByteArray only = sumFile.trimmed().toLower();
    // All of the bytes: a zero byte would end the text early, a line break after the hash
    // would pass for its end.
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}\\z"));
    return hex.match(QString::fromLatin1(only.constData(), only.size())).hasMatch() ? only : QByteArray();
}
