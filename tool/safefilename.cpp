/*
 * Turns free text into file names of limited length and finds one that no existing entry uses.
 * fromTitle filters a title character by character, trims it and cuts it; uniquePath then asks
 * candidatePath for numbered variants until neither the path nor its companions are taken. Lengths
 * are counted in UTF-8 bytes, not in characters, so both steps cut through truncateUtf8.
 */
#include "tool/safefilename.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <sys/stat.h>

namespace SafeFileName {

namespace {

bool isForbidden(QChar c)
{
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    return forbidden.contains(c);
}

QString trimmedEnds(QString name)
{
    // A leading dot hides the file, a leading dash reads as an option; trailing dots and
    // blanks are dropped by other systems.
    while (!name.isEmpty() && (name.front() == QLatin1Char('.') || name.front() == QLatin1Char('-')
                               || name.front().isSpace()))
        name.remove(0, 1);
    while (!name.isEmpty() && (name.back() == QLatin1Char('.') || name.back().isSpace()))
        name.chop(1);
    return name;
}

} // namespace

QString truncateUtf8(const QString &text, int maxBytes)
{
    QString result;
    int bytes = 0;
    for (int i = 0; i < text.size(); ++i) {
        // A surrogate pair is one piece of 4 bytes, so the cut falls before or after it: with
        // maxBytes 5, "ab" and an emoji (2 + 4 bytes) give "ab".
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size();
        const QString piece = pair ? text.mid(i, 2) : text.mid(i, 1);
        const int size = piece.toUtf8().size();
        if (bytes + size > maxBytes)
            break;
        result += piece;
        bytes += size;
        if (pair)
            ++i;
    }
    return result;
}

QString fromTitle(const QString &title, const QString &fallback)
{
    QString name;
    name.reserve(title.size());
    bool lastWasSpace = false;
    for (int i = 0; i < title.size(); ++i) {
        const QChar c = title.at(i);
        // Half of a character without its other half has no UTF-8 form: a file name or a tag
        // would hold something else than the name given.
        const bool halfOnly = c.isHighSurrogate() ? i + 1 == title.size() || !title.at(i + 1).isLowSurrogate()
                                                  : c.isLowSurrogate() && (i == 0 || !title.at(i - 1).isHighSurrogate());
        if (halfOnly)
            continue;
        const bool space = c.isSpace();
        // Tabs and line breaks are control characters too, but they count as space and so become a
        // blank instead of vanishing and joining two words.
        if (!space && (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format))
            continue;
        const QChar mapped = isForbidden(c) ? QLatin1Char('_') : (space ? QLatin1Char(' ') : c);
        // Dropped characters leave lastWasSpace as it is, so blanks on both sides of one still
        // collapse into one.
        if (mapped == QLatin1Char(' ') && lastWasSpace)
            continue;
        lastWasSpace = mapped == QLatin1Char(' ');
        name += mapped;
    }
    // The first trim keeps leading dots and blanks from using up the byte limit, the second
    // removes a dot or blank that the cut left at the end.
    name = trimmedEnds(truncateUtf8(trimmedEnds(name), kMaxFileNameBytes));
    return name.isEmpty() ? fallback : name;
}

bool isTaken(const QString &path)
{
    // lstat: a link counts whatever it points to, a dangling one included.
    struct stat entry;
    return ::lstat(QFile::encodeName(path).constData(), &entry) == 0;
}

QString candidatePath(const QString &folder, const QString &name, const QString &extension, int counter)
{
    const QString suffix = extension.isEmpty() ? QString() : QLatin1Char('.') + extension;
    const QString tail = (counter <= 1 ? QString() : QStringLiteral(" (%1)").arg(counter)) + suffix;
    // The counter and the extension are never cut, only the name: " (12).mp3" takes 9 bytes and
    // leaves 191 for it.
    const int room = kMaxFileNameBytes - tail.toUtf8().size();
    const QString base = trimmedEnds(truncateUtf8(name, room));
    return QDir(folder).filePath((base.isEmpty() ? QStringLiteral("audio") : base) + tail);
}

QString companionPath(const QString &path, const QString &extension)
{
    // completeBaseName drops only what follows the last dot: "a.b.mp3" becomes "a.b.lrc".
    const QFileInfo file(path);
    return file.dir().filePath(file.completeBaseName() + QLatin1Char('.') + extension);
}

bool companionTaken(const QString &path, const QStringList &companionExtensions)
{
    return std::any_of(companionExtensions.cbegin(), companionExtensions.cend(),
                       [&path](const QString &other) { return isTaken(companionPath(path, other)); });
}

QString uniquePath(const QString &folder, const QString &name, const QString &extension,
                   const QStringList &companionExtensions)
{
    for (int counter = 1;; ++counter) {
        const QString path = candidatePath(folder, name, extension, counter);
        // Both tests use the same number, so the audio and its companions share a base name: with
        // "Song.lrc" taken, even a free "Song.mp3" is passed over for "Song (2).mp3".
        if (!isTaken(path) && !companionTaken(path, companionExtensions))
            return path;
    }
}

} // namespace SafeFileName
