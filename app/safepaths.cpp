/*
 * Cleans foreign text into folder names and decides whether a path may be deleted.
 * removeTaskTempFolder() relies on isInsideFolder(), which compares both paths only after
 * resolvedPath() has made them absolute and followed their links.
 */
#include "app/safepaths.h"

#include "app/appfolders.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr int kMaxFolderNameLength = 120;

// Resolves symbolic links of the longest existing part, so that a link cannot lead outside.
QString resolvedPath(const QString &path)
{
    QFileInfo info(QDir::cleanPath(QDir().absoluteFilePath(path)));
    QString tail;
    // For "/m/new/x" where only "/m" exists, the walk stops at "/m" with the tail "/new/x". A link
    // without a target also stops it, and then its own path is used, since a canonical path exists
    // only for existing files.
    while (!info.exists() && !info.isSymLink() && info.filePath() != QLatin1String("/")) {
        tail = QLatin1Char('/') + info.fileName() + tail;
        info = QFileInfo(info.path());
    }
    const QString base = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    return QDir::cleanPath(base + tail);
}

bool isUnsafeCharacter(QChar c)
{
    // Format characters are replaced too: they are invisible and can change how a name is
    // displayed.
    static const QString rejected = QStringLiteral("/\\:*?\"<>|");
    return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
           || rejected.contains(c);
}

} // namespace

QString safeFolderName(const QString &name)
{
    QString cleaned;
    cleaned.reserve(name.size());
    for (const QChar c : name)
        cleaned += isUnsafeCharacter(c) ? QLatin1Char('_') : c;

    // Runs after the replacement, so "../AC/DC" is ".._AC_DC" by now and becomes "_AC_DC".
    int start = 0;
    while (start < cleaned.size() && (cleaned.at(start) == QLatin1Char('.') || cleaned.at(start).isSpace()))
        ++start;
    // Trimmed after the cut, because the cut itself can leave a blank at the end.
    cleaned = cleaned.mid(start).left(kMaxFolderNameLength).trimmed();
    // Trailing dots vanish on some file systems and would merge two names.
    while (cleaned.endsWith(QLatin1Char('.')))
        cleaned.chop(1);
    // Nothing but replaced characters, dots and blanks says nothing about the list.
    const bool meaningless = std::all_of(cleaned.cbegin(), cleaned.cend(), [](QChar c) {
        // An empty string also passes this test and gives an empty result.
        return c == QLatin1Char('_') || c == QLatin1Char('.') || c.isSpace();
    });
    return meaningless ? QString() : cleaned;
}

bool isInsideFolder(const QString &path, const QString &folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    const QString resolvedFolder = resolvedPath(folder);
    const QString resolved = resolvedPath(path);
    // The closing slash keeps "/m/.temp2" from counting as inside "/m/.temp". The root folder
    // already ends in one.
    const QString prefix = resolvedFolder.endsWith(QLatin1Char('/')) ? resolvedFolder
                                                                      : resolvedFolder + QLatin1Char('/');
    // The size test matters for the folder "/", which would otherwise count as inside itself.
    return resolved.startsWith(prefix) && resolved.size() > prefix.size();
}

bool removeTaskTempFolder(const QString &path)
{
    // exists() follows links, so a link without a target needs the second test. A folder that is
    // already gone counts as removed, wherever it was.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return true;
    if (!isInsideFolder(path, tempRoot(false)) && !isInsideFolder(path, convertTempRoot(false))) {
        qWarning() << "refusing to delete a folder outside the temporary roots:" << path;
        return false;
    }
    return QDir(path).removeRecursively();
}
