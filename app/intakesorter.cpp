/*
 * Puts each item through a fixed chain of tests, where the first that fits decides: web address,
 * file URI, other scheme, option, absolute path, relative path. An item ends in one of the three
 * lists of the result, except a blank one, which is dropped. sort() judges by the text alone;
 * refuseMissing() can then move paths that fail on disk to the refused list, and toUris() turns
 * what is left into one list of URIs.
 */
#include "app/intakesorter.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace {

const QString kNotAnAddressOrFile = QStringLiteral("neither a web address nor a local file");

// "ftp://...", "smb://...", and the schemes that carry no "//".
bool namesOtherScheme(const QString &item)
{
    // Without the slashes only the listed schemes are refused, because a colon is also legal in a
    // file name: "Live: Berlin.mp3" goes on as a path.
    static const QRegularExpression withSlashes(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    static const QRegularExpression bare(
        QStringLiteral("^(about|blob|data|javascript|magnet|mailto|tel|vbscript):"),
        QRegularExpression::CaseInsensitiveOption);
    return withSlashes.match(item).hasMatch() || bare.match(item).hasMatch();
}

bool startsWithScheme(const QString &item, QLatin1String scheme)
{
    return item.startsWith(scheme, Qt::CaseInsensitive);
}

void sortOne(const QString &raw, const QString &workingFolder, IntakeSorter::Result *result)
{
    const QString item = raw.trimmed();
    if (item.isEmpty())
        return;
    // Records the text as it came in, blanks included, so the user can recognise it.
    auto refuse = [&](const QString &reason) { result->refused.append({raw, reason}); };

    if (startsWithScheme(item, QLatin1String("http://")) || startsWithScheme(item, QLatin1String("https://"))) {
        const QUrl url(item, QUrl::TolerantMode);
        // The ends are already trimmed, so a blank found here lies inside the item, as when two
        // addresses were pasted on one line. The tolerant parser could accept it, hence the
        // separate test.
        if (!url.isValid() || url.host().isEmpty() || item.contains(QRegularExpression(QStringLiteral("\\s"))))
            return refuse(QStringLiteral("not a complete web address"));
        // The rest of the application knows the scheme in lower case only.
        const int colon = item.indexOf(QLatin1Char(':'));
        result->addresses.append(item.left(colon).toLower() + item.mid(colon));
        return;
    }
    if (startsWithScheme(item, QLatin1String("file:"))) {
        QUrl url(item, QUrl::StrictMode);
        // Decided while the host is still in place; once it is cleared below, a file on another
        // machine would look local.
        const bool local = url.isValid() && url.isLocalFile()
                           && (url.host().isEmpty() || url.host() == QLatin1String("localhost"));
        url.setHost(QString()); // "localhost" would come back as a network path
        const QString path = local ? url.toLocalFile() : QString();
        // "file:song.mp3" gives the relative path "song.mp3" and is refused, because a URI has no
        // working folder to start from.
        if (path.isEmpty() || path.startsWith(QLatin1Char(':')) || !QDir::isAbsolutePath(path))
            return refuse(QStringLiteral("not a file on this computer"));
        result->paths.append(QDir::cleanPath(path));
        return;
    }
    if (namesOtherScheme(item))
        return refuse(kNotAnAddressOrFile);
    // A file whose name begins with a dash has to be given as "./-name" or with its full path.
    if (raw.startsWith(QLatin1Char('-')))
        return refuse(QStringLiteral("unknown option"));
    // A path keeps its blanks: a file name may begin or end with one. Qt takes a name that
    // begins with a colon for one of the application's own resources; here it is a file's.
    const QString path = raw.startsWith(QLatin1Char(':')) ? QStringLiteral("./") + raw : raw;
    if (QDir::isAbsolutePath(path)) {
        result->paths.append(QDir::cleanPath(path));
        return;
    }
    if (workingFolder.isEmpty())
        return refuse(kNotAnAddressOrFile);
    // With the working folder "/home/u", "./:a.mp3" becomes "/home/u/:a.mp3" and "../b.mp3"
    // becomes "/home/b.mp3".
    result->paths.append(QDir::cleanPath(QDir(workingFolder).absoluteFilePath(path)));
}

} // namespace

IntakeSorter::Result IntakeSorter::sort(const QStringList &items, const QString &workingFolder)
{
    Result result;
    for (const QString &item : items)
        sortOne(item, workingFolder, &result);
    return result;
}

void IntakeSorter::refuseMissing(Result *result)
{
    QStringList kept;
    for (const QString &path : qAsConst(result->paths)) {
        const QFileInfo info(path);
        // exists() follows symbolic links, so a link whose target is gone is refused as missing.
        if (!info.exists())
            result->refused.append({path, QStringLiteral("no such file or folder")});
        else if (!info.isFile() && !info.isDir())
            result->refused.append({path, QStringLiteral("not a regular file")});
        else
            kept.append(path);
    }
    result->paths = kept;
}

QStringList IntakeSorter::toUris(const Result &result)
{
    QStringList uris = result.addresses;
    for (const QString &path : result.paths)
        uris.append(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded));
    return uris;
}
