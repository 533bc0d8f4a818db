/*
 * Supplies the two extension lists and tests a file name against both; the test uses a set joined
 * from the lists, so an extension added to either one is recognised too.
 */
#include "convert/mediaextensions.h"

#include <QFileInfo>
#include <QSet>

QStringList videoFileExtensions()
{
    return {QStringLiteral("mp4"), QStringLiteral("m4v"), QStringLiteral("3gp"), QStringLiteral("mpeg"),
            QStringLiteral("dat"), QStringLiteral("avi"), QStringLiteral("asf"), QStringLiteral("wmv"),
            QStringLiteral("vob"), QStringLiteral("mkv"), QStringLiteral("flv"), QStringLiteral("3gs"),
            QStringLiteral("3g2"), QStringLiteral("f4v"), QStringLiteral("webm"), QStringLiteral("ts"),
            QStringLiteral("rmvb"), QStringLiteral("mov"), QStringLiteral("rm")};
}

QStringList audioFileExtensions()
{
    return {QStringLiteral("mp3"), QStringLiteral("aac"), QStringLiteral("ac3"), QStringLiteral("flac"),
            QStringLiteral("m4a"), QStringLiteral("wav"), QStringLiteral("wma"), QStringLiteral("amr"),
            QStringLiteral("mka"), QStringLiteral("mp2"), QStringLiteral("aif"), QStringLiteral("au"),
            QStringLiteral("aiff"), QStringLiteral("caf"), QStringLiteral("ogg"), QStringLiteral("ram"),
            QStringLiteral("ra"), QStringLiteral("m4b"), QStringLiteral("m4r"), QStringLiteral("ape"),
            QStringLiteral("opus")};
}

bool hasMediaFileExtension(const QString &fileName)
{
    // Built on the first call and kept; the language makes other threads wait for that, which
    // matters because the folder scan calls this from a pool thread.
    static const QSet<QString> known = [] {
        const QStringList all = videoFileExtensions() + audioFileExtensions();
        return QSet<QString>(all.cbegin(), all.cend());
    }();
    // The part after the last dot decides: "Live.2.MP3" gives "mp3". A name without a dot gives
    // empty text, which is in neither list.
    return known.contains(QFileInfo(fileName).suffix().toLower());
}
