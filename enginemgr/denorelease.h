#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// One published Deno release, as its latest-release document describes it (the same shape as
// yt-dlp's): the version and, for this machine, the zip holding the program and the file with
// the zip's SHA-256 that Deno publishes beside it.
class DenoRelease
{
public:
    // "deno-x86_64-unknown-linux-gnu.zip" for "x86_64", "deno-aarch64-unknown-linux-gnu.zip" for
    // "arm64" (QSysInfo's names); empty where Deno publishes no Linux build.
    static QString archiveNameFor(const QString &cpuArchitecture);
    static QString archiveName();

    // Reads "tag_name" ("v2.5.6") and the assets named archive and archive + ".sha256sum".
    // Returns an invalid release and sets error when one lacks or an address is not followed.
    static DenoRelease fromJson(const QByteArray &json, const QString &archive, QString *error);

    // "2.5.6": three numbers, also safe as a folder name.
    static bool isVersion(const QString &text);
    // The lowercase hexadecimal SHA-256 a ".sha256sum" file gives for archive: its line for
    // archive, or the only hash of a file naming none. Empty when absent.
    static QByteArray checksumFor(const QByteArray &sumFile, const QString &archive);

    bool isValid() const { return !version.isEmpty(); }

    QString version;
    QString archive;
    QUrl archiveUrl;
    QUrl sumUrl;
};
