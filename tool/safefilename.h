#pragma once

#include <QString>
#include <QStringList>

// Titles of web pages become file names: no separators or characters that other systems
// forbid, no control characters, no leading dot or dash, at most kMaxFileNameBytes bytes.
namespace SafeFileName {

constexpr int kMaxFileNameBytes = 200;

// The cleaned title; "fallback" when nothing usable is left.
QString fromTitle(const QString &title, const QString &fallback = QStringLiteral("audio"));

// True when the folder holds any entry of that name: a file, a folder, a link (dangling or
// not), anything lstat sees.
bool isTaken(const QString &path);

// folder/name.extension for counter 1, else "folder/name (counter).extension"; the whole file
// name stays within kMaxFileNameBytes.
QString candidatePath(const QString &folder, const QString &name, const QString &extension, int counter);

// path with its extension replaced: "Song (2).mp3" and "lrc" give "Song (2).lrc".
QString companionPath(const QString &path, const QString &extension);

// True when a name beside path with one of these extensions is taken.
bool companionTaken(const QString &path, const QStringList &companionExtensions);

// The first candidate path whose name is not taken, nor the names with companionExtensions
// (the lyrics beside the audio).
QString uniquePath(const QString &folder, const QString &name, const QString &extension,
                   const QStringList &companionExtensions = QStringList());

// Cuts text to at most maxBytes bytes of UTF-8 without splitting a character.
QString truncateUtf8(const QString &text, int maxBytes);

} // namespace SafeFileName
