#pragma once

#include <QString>

// Where the programs the tool drives are found.
namespace ToolPaths {

// yt-dlp: "ytdlp_path" of the parameter file, else the environment variable TUNAVO_YTDLP,
// else yt-dlp on PATH. Empty when none is an executable file.
QString ytdlp(const QString &fromParams);

// FFmpeg's programs ("ffmpeg", "ffprobe"): in "ffmpeg_location" (a folder, or the ffmpeg
// program itself) first, else on PATH.
QString ffmpegProgram(const QString &location, const QString &name);

// The value of yt-dlp's "--cookies-from-browser" for a choice of browser ("auto" or a name),
// from this user's profiles; empty when Automatic finds none. The log says which and where.
QString cookieBrowser(const QString &choice);

} // namespace ToolPaths
