#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// One published yt-dlp release, as its latest-release document describes it: the version and
// the addresses of the three assets an update uses.
class YtDlpRelease
{
public:
    // The assets: the zipapp that runs on the system's python3, the checksums and their signature.
    static const QLatin1String kProgramAsset;
    static const QLatin1String kSumsAsset;
    static const QLatin1String kSignatureAsset;

    // Reads "tag_name" and "assets"[]."name"/"browser_download_url". Returns an invalid
    // release and sets error when the document lacks one of them or names an address we do
    // not follow.
    static YtDlpRelease fromJson(const QByteArray &json, QString *error);

    // https only; plain http only to this machine (loopback), where no one can listen in.
    static bool isAllowedUrl(const QUrl &url);
    // Release names such as "2025.11.12" or "2025.11.12.1": digits and dots, so a version is
    // also safe as a folder name.
    static bool isVersion(const QString &text);
    // Negative, zero or positive as a is older than, equal to or newer than b.
    static int compareVersions(const QString &a, const QString &b);
    // The lowercase hexadecimal SHA-256 that the checksum list gives for name; empty when absent.
    static QByteArray checksumFor(const QByteArray &sums, const QString &name);

    bool isValid() const { return !version.isEmpty(); }

    QString version;
    QUrl programUrl;
    QUrl sumsUrl;
    QUrl signatureUrl;
};
