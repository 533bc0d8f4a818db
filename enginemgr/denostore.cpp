#include "enginemgr/denostore.h"

#include "enginemgr/denorelease.h"

#include <QDir>

DenoStore::DenoStore(const QString &root)
    : YtDlpStore(root, QStringLiteral("deno"), &DenoRelease::isVersion)
{
}

QString DenoStore::defaultRoot()
{
    // Beside the yt-dlp versions, whose store passes over a folder not named as a release.
    return QDir(YtDlpStore::defaultRoot()).filePath(QStringLiteral("deno"));
}
