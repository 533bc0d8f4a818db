#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QString>

// The parameter files that hand one job to the downloader tool. Values are JSON strings, as the
// tool reads them; settings are read at the moment a job starts.

// "proxy" object from the proxy settings: host, port and protocol only when both host and port
// are set, the login only when authorisation is on as well; empty login texts otherwise.
QJsonObject proxyParams();

// Download of one page URL into tempDir, converted to the download format and quality.
QJsonObject downloadParams(const QString &url, const QMap<QString, QString> &options,
                           const QString &tempDir);
// Conversion of one local file into tempDir, in the conversion format and quality.
QJsonObject convertParams(const QString &source, const QMap<QString, QString> &options,
                          const QString &tempDir,
                          const QJsonObject &sourceFacts = QJsonObject());
// Title and cover of a page, without downloading.
QJsonObject sniffOnlyParams(const QString &url);
// The entries of a playlist page, without downloading.
QJsonObject playlistParams(const QString &url);
// One album gain for finished tracks: [{"path", "loudness"}], as their jobs reported them.
QJsonObject albumGainParams(const QJsonArray &tracks);

// "320Kb/s" -> "320K"; a quality without "Kb/s" keeps the source's bit rate ("origin").
QString convertBitRate(const QString &quality);
// The first group of a fresh random UUID: 8 hexadecimal digits.
QString jobUuid();

// The file's content: the JSON indented, ending with a newline (ToolRun writes it).
QByteArray paramFileBytes(const QJsonObject &params, bool local8Bit = false);
