#pragma once

#include "enginemgr/ytdlpstore.h"

// The Deno versions Tunavo installed: engine/deno/<version>/deno, with the same state file,
// rollback and pruning as the managed yt-dlp.
class DenoStore : public YtDlpStore
{
public:
    explicit DenoStore(const QString &root = defaultRoot());

    static QString defaultRoot();
};
