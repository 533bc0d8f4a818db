#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QVector>

// Runs the built vidoray-dl on a parameter file and reads its JSON lines, for the tests.
namespace ToolTest {

QString toolPath();
QString presetPath(const QString &format);
// The folder of the ffmpeg on PATH, as the application writes "ffmpeg_location".
QString ffmpegFolder();

// Writes the object as the application does: indented JSON and a newline.
QString writeParams(const QString &folder, const QJsonObject &params);

// The parameter file of a download, every value a string as the application writes it.
QJsonObject downloadParams(const QString &url, const QString &savePath, const QString &format = QStringLiteral("mp3"),
                           const QString &quality = QStringLiteral("320Kb/s"));

struct Result
{
    int exitCode = -1;
    bool crashed = false;
    QByteArray output;
    QByteArray errorOutput; // also passed on to the test's own error output
    QVector<QJsonObject> lines;

    QStringList types() const;
    // "msg" of the last line of that type, empty when none.
    QJsonObject last(const QString &type) const;
};

QVector<QJsonObject> parseLines(const QByteArray &output);

// Runs the tool to its end (generous time for a loaded machine).
Result run(const QString &paramPath);

// ffprobe's JSON report of a file.
QJsonObject probe(const QString &path);
QJsonObject firstStream(const QJsonObject &report, const QString &codecType);

// True while the process exists and is not a zombie.
bool processAlive(qint64 pid);

// The living processes of a process group.
QVector<qint64> groupMembers(qint64 group);

// Runs ffmpeg with these arguments (after "-nostdin -v error -y"); true on success.
bool makeMedia(const QStringList &arguments);

// The MD5 of the first audio stream's packets as they stand (no decoding): equal for two files
// exactly when the audio was left byte for byte. Empty when FFmpeg cannot read the file.
QByteArray audioPacketsMd5(const QString &path);

// Every tag and the number of pictures as mutagen reads them (tagdump.py): {"tags": {key:
// [values]}, "pictures": n}. Empty when mutagen cannot read the file.
QJsonObject dumpTags(const QString &path);

} // namespace ToolTest
