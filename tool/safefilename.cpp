#include "tool/safefilename.h"

#include <QDir>
#include <QFileInfo>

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
    for (const QChar c : title) {
        const bool space = c.isSpace();
        if (!space && (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format))
            continue;
        const QChar mapped = isForbidden(c) ? QLatin1Char('_') : (space ? QLatin1Char(' ') : c);
        if (mapped == QLatin1Char(' ') && lastWasSpace)
            continue;
        lastWasSpace = mapped == QLatin1Char(' ');
        name += mapped;
    }
    name = trimmedEnds(truncateUtf8(trimmedEnds(name), kMaxFileNameBytes));
    return name.isEmpty() ? fallback : name;
}

QString uniquePath(const QString &folder, const QString &name, const QString &extension)
{
    const QDir dir(folder);
    const QString suffix = extension.isEmpty() ? QString() : QLatin1Char('.') + extension;
    for (int counter = 1;; ++counter) {
        const QString tail = (counter == 1 ? QString() : QStringLiteral(" (%1)").arg(counter)) + suffix;
        const int room = kMaxFileNameBytes - tail.toUtf8().size();
        const QString base = trimmedEnds(truncateUtf8(name, room));
        const QString path = dir.filePath((base.isEmpty() ? QStringLiteral("audio") : base) + tail);
        if (!QFileInfo::exists(path))
            return path;
    }
}

} // namespace SafeFileName
