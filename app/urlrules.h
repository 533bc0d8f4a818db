#pragma once

#include <QString>
#include <QStringList>

// Pure functions that turn pasted text into URLs and sort each URL into a clip, a list page
// (playlist, album, artist, channel, set) or a clip inside a list. All tests are case-sensitive.

// Pieces between CR and LF characters, empty pieces dropped, not trimmed.
QStringList splitLines(const QString &text);
// Starts with "http://" or "https://".
bool isHttpUrl(const QString &text);
// Names a list, alone or together with one clip of the list.
bool isPlaylistUrl(const QString &url);
// Names a list and is not the page of one clip.
bool isPlaylistOnlyUrl(const QString &url);
// Short site label for the usage events ("youtube" for https://www.youtube.com/...), or null.
QString siteNameOfUrl(const QString &url);
