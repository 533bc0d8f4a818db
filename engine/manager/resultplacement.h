#pragma once

#include <QString>

// Where a finished job's file goes: out of the task's temporary folder into the download or
// conversion folder, or into a playlist sub-folder of it, together with its lyrics.

struct PlacedResult
{
    bool ok = false;
    QString filePath;  // the file at its destination
    QString lyricPath; // where its lyrics belong (the file exists only when the job made one)
    QString error;
};

// The playlist folder name carried by the "ovdl_pname" query item of a task URL, decoded;
// empty when the URL has none.
QString playlistNameOfUrl(const QString &url);

// Moves producedFile, which must lie inside taskTempDir, into root (or root/<playlist> with the
// playlist name made safe), under a free name: an existing file of the same name is kept and
// the new one becomes "Name (2).ext" (then 3, 4...). The first ".lrc" file of the temporary
// folder follows it under the same base name. A file outside the task's folder or a
// failed move leaves everything in place and reports why.
PlacedResult placeResult(const QString &producedFile, const QString &taskTempDir,
                         const QString &root, const QString &playlistName);

// Moves an album, the folder producedFolder with the named files (its tracks and their lyrics)
// inside the task's temporary folder, into root (or root/<playlist>) as a new folder under a
// free name: "Title", else "Title (2)"... Only the named plain files go, nothing a link points
// to; an existing folder of that name is never written into. filePath is the new folder.
PlacedResult placeAlbum(const QString &producedFolder, const QStringList &files, const QString &taskTempDir,
                        const QString &root, const QString &playlistName);
