#pragma once

#include <QString>

// Titles of web pages become file names: no separators or characters that other systems
// forbid, no control characters, no leading dot or dash, at most kMaxFileNameBytes bytes.
namespace SafeFileName {

constexpr int kMaxFileNameBytes = 200;

// The cleaned title; "fallback" when nothing usable is left.
QString fromTitle(const QString &title, const QString &fallback = QStringLiteral("audio"));

// folder/name.extension, with " (2)", " (3)" ... when that file exists already; the whole
// file name stays within kMaxFileNameBytes.
QString uniquePath(const QString &folder, const QString &name, const QString &extension);

// Cuts text to at most maxBytes bytes of UTF-8 without splitting a character.
QString truncateUtf8(const QString &text, int maxBytes);

} // namespace SafeFileName
