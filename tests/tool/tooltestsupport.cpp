/*
 * Starts the built tool and the helpers ffmpeg, ffprobe and Python as child processes, and turns
 * what they print into Qt values a test can compare. A test builds its parameters with
 * downloadParams, stores them with writeParams, passes the path to run, and reads the answer
 * through Result. Nothing is kept between calls, and the functions that start a program block
 * until it ends or its time is up. Failures are not asserted here: they come back as false or as
 * empty values, so the caller has to check.
 */
#include "tests/tool/tooltestsupport.h"

#include "sdk/process/procstat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>

#include <cstdio>

namespace ToolTest {

// Read from the environment at each call; with TUNAVO_BIN_DIR unset the result is "/vidoray-dl",
// which the tests then fail to find.
QString toolPath()
{
    return qEnvironmentVariable("TUNAVO_BIN_DIR") + QLatin1String("/vidoray-dl");
}

QString presetPath(const QString &format)
{
    return qEnvironmentVariable("TUNAVO_BIN_DIR") + QLatin1String("/formats/") + format + QLatin1String(".json");
}

QString ffmpegFolder()
{
    // absolutePath() ends without a slash, so one is added: "/usr/bin/ffmpeg" gives "/usr/bin/".
    return QFileInfo(QStandardPaths::findExecutable(QStringLiteral("ffmpeg"))).absolutePath() + QLatin1Char('/');
}

QString writeParams(const QString &folder, const QJsonObject &params)
{
    // The name is fixed, so a second call for the same folder replaces the first file. That is
    // fine between runs, as run() returns only after the tool has ended.
    const QString path = QDir(folder).filePath(QStringLiteral("param.json"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QJsonDocument(params).toJson(QJsonDocument::Indented) + '\n');
    return path;
}

// The quality goes in twice, for the download and for the conversion, and both have to agree. The
// log path is the parent of the save path, so logs stay out of the folder whose contents a test
// lists.
QJsonObject downloadParams(const QString &url, const QString &savePath, const QString &format, const QString &quality)
{
    const QJsonObject downloader{{QStringLiteral("url"), url},
                                 {QStringLiteral("media_type"), QStringLiteral("audio")},
                                 {QStringLiteral("audio_quality"), quality},
                                 {QStringLiteral("add_playlist_index"), QStringLiteral("false")},
                                 {QStringLiteral("save_path"), savePath},
                                 {QStringLiteral("save_id3"), QStringLiteral("true")},
                                 {QStringLiteral("uuid"), QStringLiteral("1a2b3c4d")},
                                 {QStringLiteral("read_cookie"), QStringLiteral("false")}};
    const QJsonObject converter{{QStringLiteral("input"), QStringLiteral("downloader")},
                                {QStringLiteral("preset"), presetPath(format)},
                                {QStringLiteral("save_path"), QStringLiteral("downloader")},
                                {QStringLiteral("isNeedConvert"), QStringLiteral("true")},
                                {QStringLiteral("audio"), QJsonObject{{QStringLiteral("bit_rate"), quality}}}};
    return {{QStringLiteral("ffmpeg_location"), ffmpegFolder()},
            {QStringLiteral("log_path"), QString(savePath + QLatin1String("/.."))},
            {QStringLiteral("downloader"), downloader},
            {QStringLiteral("converter"), converter}};
}

QStringList Result::types() const
{
    QStringList types;
    for (const QJsonObject &line : lines)
        types.append(line.value(QLatin1String("type")).toString());
    return types;
}

QJsonObject Result::last(const QString &type) const
{
    // Searched from the end, so of several lines with one type the latest wins. A line whose "msg"
    // is no object gives the same empty result as no line at all.
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        if (it->value(QLatin1String("type")).toString() == type)
            return it->value(QLatin1String("msg")).toObject();
    }
    return QJsonObject();
}

QVector<QJsonObject> parseLines(const QByteArray &output)
{
    QVector<QJsonObject> lines;
    for (const QByteArray &line : output.split('\n')) {
        // Skips the empty piece after the final newline. A line that is not a JSON object still
        // counts, as an empty object, so stray output shows up in types() as an empty string.
        if (!line.trimmed().isEmpty())
            lines.append(QJsonDocument::fromJson(line).object());
    }
    return lines;
}

Result run(const QString &paramPath)
{
    QProcess process;
    process.start(toolPath(), {paramPath});
    Result result;
    // After 240 seconds the tool is killed and waited for again, so that the exit values below are
    // final; a killed run then reports crashed as true.
    if (!process.waitForFinished(240000)) {
        process.kill();
        process.waitForFinished();
    }
    result.exitCode = process.exitCode();
    result.crashed = process.exitStatus() != QProcess::NormalExit;
    result.output = process.readAllStandardOutput();
    result.errorOutput = process.readAllStandardError();
    std::fwrite(result.errorOutput.constData(), 1, size_t(result.errorOutput.size()), stderr);
    result.lines = parseLines(result.output);
    return result;
}

QJsonObject probe(const QString &path)
{
    QProcess process;
    // The "file:" prefix keeps a colon in the file name from being read as a protocol.
    process.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-print_format"),
                                              QStringLiteral("json"), QStringLiteral("-show_format"),
                                              QStringLiteral("-show_streams"), QLatin1String("file:") + path});
    process.waitForFinished(60000);
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

QJsonObject firstStream(const QJsonObject &report, const QString &codecType)
{
    // A cover picture is listed by ffprobe as a "video" stream, so this finds covers as well as
    // audio.
    const QJsonArray streams = report.value(QLatin1String("streams")).toArray();
    for (const QJsonValue &stream : streams) {
        if (stream.toObject().value(QLatin1String("codec_type")).toString() == codecType)
            return stream.toObject();
    }
    return QJsonObject();
}

bool processAlive(qint64 pid)
{
    ProcStat stat;
    return ProcStat::read(pid, &stat) && stat.isRunning();
}

QVector<qint64> groupMembers(qint64 group)
{
    return ProcStat::runningMembersOf(group).toVector();
}

bool makeMedia(const QStringList &arguments)
{
    // execute() returns a negative number when ffmpeg cannot start or crashes, so those cases are
    // false too.
    return QProcess::execute(QStringLiteral("ffmpeg"),
                             QStringList{QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                                         QStringLiteral("-y")} + arguments) == 0;
}

QByteArray audioPacketsMd5(const QString &path)
{
    QProcess ffmpeg;
    // Mapping only "0:a:0" keeps an embedded cover out of the sum, so a changed picture does not
    // alter it.
    ffmpeg.start(QStringLiteral("ffmpeg"), {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                                            QStringLiteral("-i"), QLatin1String("file:") + path, QStringLiteral("-map"),
                                            QStringLiteral("0:a:0"), QStringLiteral("-c"), QStringLiteral("copy"),
                                            QStringLiteral("-f"), QStringLiteral("md5"), QStringLiteral("-")});
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
        return QByteArray();
    return ffmpeg.readAllStandardOutput().trimmed();
}

QJsonObject dumpTags(const QString &path)
{
    QProcess reader;
    reader.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(TUNAVO_TAGDUMP_SCRIPT), path});
    // The exit code is checked before parsing, so partial output of a failed script is not taken
    // for tags.
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0)
        return QJsonObject();
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
}

} // namespace ToolTest
