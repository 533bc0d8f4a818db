// Writes the seeds that come from the application's own writers into a corpus folder: task
// list files as the engine saves them (a long one, each of the four lists, and the damaged
// shapes the list tests hold) and the parameter file of each job kind. Paths of this machine
// become "$DIR", which fuzz_toolparams fills in again.
//   tunavo_fuzz_seeds <tests/fuzz/corpus>
#include "tests/common/testenvironment.h"

#include "app/appfolders.h"
#include "app/settingsdefaults.h"
#include "app/settingskeys.h"
#include "convert/mediainfo.h"
#include "engine/lists/tasklistfile.h"
#include "engine/operators/jobparams.h"
#include "engine/tasks/snifftask.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QtEndian>

#include <memory>
#include <vector>

namespace {

// Builds task records and job parameters through the application's own serializers and saves the
// bytes as named files, one folder per fuzz target. List seeds come from made-up records passed
// through listBytes; the damaged ones are cut or patched from one serialized pair of records by
// byte offset, so they follow the record layout. Parameter seeds come from the job builders and
// have this machine's paths replaced. The corpus folder must be set before any seed is written,
// and the list seeds come first because they create the source file that the parameter seeds name.
QString gCorpus;

// An existing seed of the same name is overwritten, so a second run refreshes the corpus. A short
// write ends the program, as a half-written seed would otherwise pass for a finished one. The
// result of mkpath needs no check of its own: without the folder, opening the file fails.
void writeSeed(const char *target, const QString &name, const QByteArray &bytes)
{
    const QString folder = gCorpus + QLatin1Char('/') + QLatin1String(target);
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
}

// Imitates one output line of the tool: the message goes under "msg" and its kind under "type",
// and the compact form keeps it all on one line, such as {"msg":{"ret_code":0},"type":"finished"}.
QByteArray line(const char *type, const QJsonObject &msg)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("type"), QLatin1String(type)}, {QStringLiteral("msg"), msg}})
        .toJson(QJsonDocument::Compact);
}

// One download as the engine keeps it at some point of its life.
std::unique_ptr<SniffTask> download(int n, int status)
{
    // Everything below derives from n and status alone, without clock or random values, so a
    // record comes out with the same values on each run.
    auto task = std::make_unique<SniffTask>(nullptr, RestoredTaskKind);
    task->mUrl = QStringLiteral("https://media.example.org/watch?v=%1&list=PL%2").arg(n, 6, 10, QLatin1Char('0')).arg(n / 50);
    task->mStatus = status;
    task->mTempDir = QStringLiteral("/home/u/Music/Tunavo/.temp/%1_Ab3dE5gH7jK").arg(n);
    // Every seventh title has letters outside ASCII, so the seeds also hold text whose UTF-8 form
    // is longer than its character count.
    const QString title = n % 7 == 0 ? QStringLiteral("Café – Träume (Live) %1").arg(n)
                                     : QStringLiteral("Song number %1 [Official Audio]").arg(n);
    task->mSniffInfo = line("sniff", {{QStringLiteral("title"), title},
                                      {QStringLiteral("thumbnail"), QStringLiteral("https://i.example.org/%1/hq.jpg").arg(n)},
                                      {QStringLiteral("duration"), 180 + n % 300}});
    // The stored messages follow the status: a waiting task has only its sniff line, a paused or
    // running one also a progress of 0.42, a finished one 1.0 and a result, and a failed one 0.42
    // and an exception text.
    if (status != Waiting)
        task->mDownloadingInfo = line("downloading", {{QStringLiteral("progress"), status == Finished ? 1.0 : 0.42},
                                                      {QStringLiteral("speed"), QStringLiteral("1.2MB/s")},
                                                      {QStringLiteral("filesize"), 4200000 + n},
                                                      {QStringLiteral("eta"), 3}});
    if (status == Finished)
        task->mFinishedInfo = line("finished", {{QStringLiteral("ret_code"), 0},
                                                {QStringLiteral("filepath"), QStringLiteral("/home/u/Music/Tunavo/%1.mp3").arg(title)},
                                                {QStringLiteral("local_thumbnail"), QStringLiteral("/home/u/Music/Tunavo/.thumb/%1.png").arg(n)}});
    if (status == Failed)
        task->mFinishedInfo = line("finished", {{QStringLiteral("ret_code"), 3},
                                                {QStringLiteral("exception"), QStringLiteral("ERROR: [generic] Unable to download webpage: HTTP Error 429: Too Many Requests")}});
    // The first ten of each fifty records carry playlist options, which gives the list both empty
    // and filled option maps. For n = 57 the remainder is 7, so the record belongs to "List 1",
    // matching the PL1 in its address.
    if (n % 50 < 10) {
        task->mOptions.insert(QStringLiteral("fromPlaylist"), QStringLiteral("List %1").arg(n / 50));
        task->mOptions.insert(QStringLiteral("add_playlist_index"), QStringLiteral("true"));
        task->mOptions.insert(QStringLiteral("playlistOrderMode"), QStringLiteral("Newest first"));
    }
    return task;
}

// An ffprobe-like answer for a FLAC file with an embedded cover: the second stream is video only
// in name, as attached_pic marks it. Durations and sizes are texts, so n = 1 gives "61.250000".
// The size of 6825 equals the bytes writeListSeeds puts into song.flac; change both together.
QJsonObject probeOf(int n)
{
    return QJsonObject{
        {QStringLiteral("streams"), QJsonArray{
            QJsonObject{{QStringLiteral("index"), 0}, {QStringLiteral("codec_type"), QStringLiteral("audio")},
                        {QStringLiteral("codec_name"), QStringLiteral("flac")}, {QStringLiteral("duration"), QStringLiteral("%1.250000").arg(60 + n)},
                        {QStringLiteral("bit_rate"), QStringLiteral("905000")}},
            QJsonObject{{QStringLiteral("index"), 1}, {QStringLiteral("codec_type"), QStringLiteral("video")},
                        {QStringLiteral("codec_name"), QStringLiteral("mjpeg")},
                        {QStringLiteral("disposition"), QJsonObject{{QStringLiteral("attached_pic"), 1}}}}}},
        {QStringLiteral("format"), QJsonObject{{QStringLiteral("duration"), QStringLiteral("%1.250000").arg(60 + n)},
                                               {QStringLiteral("bit_rate"), QStringLiteral("910000")},
                                               {QStringLiteral("size"), QStringLiteral("6825")}}}};
}

// One conversion, its source probed with a small cover. The record names the source as a user's
// music folder would, not this machine's temporary one.
std::unique_ptr<SniffTask> conversion(const QString &source, int n, int status)
{
    const QString folder = QFileInfo(source).path();
    const QString shown = QStringLiteral("/home/u/Music/") + QFileInfo(source).fileName();
    auto task = std::make_unique<SniffTask>(nullptr, RestoredTaskKind);
    task->mUrl = shown;
    task->mStatus = status;
    task->mTempDir = QStringLiteral("/home/u/Music/Tunavo/.temp/%1_Zy9xW8vU7tS").arg(n);
    QImage cover(8, 8, QImage::Format_RGB32);
    cover.fill(Qt::darkCyan);
    // The media info is built from the real path, and the folder is swapped in the finished bytes.
    // Without that, the random name of the temporary folder would end up in the seed and change it
    // on each run.
    task->mMediaInfo = mediaInfoWithThumbnailSize(mediaInfoBytes(buildMediaInfo(source, probeOf(n), cover)), QSize(8, 8))
                           .replace(folder.toUtf8() + '/', "/home/u/Music/");
    if (status == Finished)
        task->mFinishedInfo = line("finished", {{QStringLiteral("ret_code"), 0},
                                                {QStringLiteral("filepath"), QStringLiteral("/home/u/Music/Converted/track%1.mp3").arg(n)}});
    return task;
}

// The raw pointers are only borrowed for the call; the vector keeps ownership of the tasks.
QByteArray listBytes(const std::vector<std::unique_ptr<SniffTask>> &tasks)
{
    QList<SniffTask *> list;
    for (const auto &task : tasks)
        list.append(task.get());
    return serializeList(list);
}

// Four bytes with the highest first, the order QDataStream uses by default, so that a patched
// number reads back as meant: u32(9) is 00 00 00 09.
QByteArray u32(quint32 value)
{
    char raw[4];
    qToBigEndian(value, raw);
    return QByteArray(raw, 4);
}

void writeListSeeds(const QString &folder)
{
    std::vector<std::unique_ptr<SniffTask>> downloading, done, converting, converted;
    // The statuses take turns: 0 is downloading, 1 paused, 2 waiting, 3 downloading again.
    for (int n = 0; n < 2000; ++n)
        downloading.push_back(download(n, n % 3 == 0 ? Downloading : n % 3 == 1 ? Paused : Waiting));
    writeSeed("fuzz_tasklist", QStringLiteral("downloading-2000"), listBytes(downloading));
    // Drops all but the first 20 tasks, so the short seed holds the same leading records as the
    // long one.
    downloading.resize(20);
    writeSeed("fuzz_tasklist", QStringLiteral("downloading"), listBytes(downloading));
    // Of the 20 records, numbers 4, 9, 14 and 19 failed and the other 16 finished.
    for (int n = 0; n < 20; ++n)
        done.push_back(download(n, n % 5 == 4 ? Failed : Finished));
    writeSeed("fuzz_tasklist", QStringLiteral("done"), listBytes(done));
    QFile source(folder + QStringLiteral("/song.flac"));
    if (!source.open(QIODevice::WriteOnly) || source.write(QByteArray(6825, 'x')) != 6825)
        qFatal("cannot write the source");
    // Closing flushes the buffered bytes, so the file has its full length on disk before its path
    // goes to buildMediaInfo.
    source.close();
    for (int n = 0; n < 10; ++n) {
        converting.push_back(conversion(source.fileName(), n, n % 2 ? Preprocessed : PreprocessFailed));
        converted.push_back(conversion(source.fileName(), n, Finished));
    }
    writeSeed("fuzz_tasklist", QStringLiteral("converting"), listBytes(converting));
    writeSeed("fuzz_tasklist", QStringLiteral("converted"), listBytes(converted));
    writeSeed("fuzz_tasklist", QStringLiteral("empty"), u32(0));

    // The damaged shapes of the list tests, on a list of two.
    std::vector<std::unique_ptr<SniffTask>> two;
    two.push_back(download(1, Finished));
    two.push_back(download(2, Paused));
    const QByteArray whole = listBytes(two);
    const SniffTask &first = *two.front();
    // Strings are stored as a four-byte length and two bytes per character. The first address has
    // 49 characters, so the offset is 4 + 4 + 98 + 4 = 110, where the type of the first variant
    // begins.
    const int firstVariantType = 4 + 4 + first.mUrl.size() * 2 + 4; // count, url, status
    // The count still promises two records, but the bytes end early.
    writeSeed("fuzz_tasklist", QStringLiteral("truncated"), whole.left(whole.size() * 2 / 3));
    QByteArray flipped = whole;
    // The type is four bytes, highest first, so offset 3 is its lowest byte, and changing it alone
    // gives another small type number. The write detaches this copy and leaves whole intact for
    // the seeds that follow.
    flipped[firstVariantType + 3] = char(76);
    writeSeed("fuzz_tasklist", QStringLiteral("flipped-variant-type"), flipped);
    QByteArray list = whole;
    list[firstVariantType + 3] = char(9);
    writeSeed("fuzz_tasklist", QStringLiteral("variant-list"), list);
    // Each round adds a variant of type 9, a list, with a null flag and a count of one, so each
    // list holds just the next. That makes 5000 levels in 45000 bytes, closed by a one-byte byte
    // array.
    QByteArray nested = whole.left(firstVariantType);
    for (int i = 0; i < 5000; ++i)
        nested += u32(9) + QByteArray(1, '\0') + u32(1);
    writeSeed("fuzz_tasklist", QStringLiteral("nested-5000-deep"), nested + u32(12) + QByteArray(1, '\0') + u32(1) + "x");
    // Only the leading count changes: the header announces 268435456 records while two follow.
    writeSeed("fuzz_tasklist", QStringLiteral("count-2e28"), u32(1u << 28) + whole.mid(4));
    // With only the top bit set, the count is -2147483648 when read as a signed number.
    writeSeed("fuzz_tasklist", QStringLiteral("negative-count"), u32(0x80000000u) + whole.mid(4));
    // Bytes 4 to 7 hold the length of the first address. This value is even, so it passes as a
    // length of two-byte characters and is wrong only in its size.
    writeSeed("fuzz_tasklist", QStringLiteral("string-of-2GB"), whole.left(4) + u32(0x7FFFFFFE) + whole.mid(8));
    // Three bytes cannot hold whole two-byte characters.
    writeSeed("fuzz_tasklist", QStringLiteral("odd-string-length"), whole.left(4) + u32(3) + whole.mid(8));
    writeSeed("fuzz_tasklist", QStringLiteral("bytes-after-the-last-record"), whole + "xyz");
    // The first record's options given a count of 2^28: each variant takes its type, null flag
    // and length (9 bytes) before its bytes.
    const int mapCount = firstVariantType + (9 + first.mSniffInfo.size()) + (9 + first.mFinishedInfo.size())
        + (9 + first.mMediaInfo.size()) + 4 + first.mTempDir.size() * 2;
    writeSeed("fuzz_tasklist", QStringLiteral("map-count-2e28"), whole.left(mapCount) + u32(1u << 28) + whole.mid(mapCount + 4));
}

void writeParamSeeds(const QString &folder)
{
    // The settings are stored before the array below, because its initializers call the parameter
    // builders at once.
    QSettings().setValue(kDownload_AutoDownSubtitle, true);
    QSettings().setValue(kProxy_Setting_Enable, true);
    QSettings().setValue(kProxy_Setting_Http, QStringLiteral("127.0.0.1"));
    QSettings().setValue(kProxy_Setting_Port, QStringLiteral("3128"));
    const QMap<QString, QString> listEntry{{QStringLiteral("add_playlist_index"), QStringLiteral("true")},
                                           {QStringLiteral("playlistOrderMode"), QStringLiteral("Newest first")}};
    const QJsonObject facts = conversionSourceFacts(folder + QStringLiteral("/song.flac"), probeOf(1));
    const struct
    {
        const char *name;
        QJsonObject params;
    } seeds[] = {
        {"download.json", downloadParams(QStringLiteral("https://media.example.org/watch?v=000042"), {}, folder)},
        {"download-list-entry.json", downloadParams(QStringLiteral("https://media.example.org/watch?v=7&ovdl_pname=List&ovdl_pindex=2&ovdl_pcount=9"), listEntry, folder)},
        {"convert.json", convertParams(folder + QStringLiteral("/song.wav"), {}, folder)},
        {"convert-with-facts.json", convertParams(folder + QStringLiteral("/song.wav"), {}, folder, facts)},
        {"sniff.json", sniffOnlyParams(QStringLiteral("https://media.example.org/watch?v=000042"))},
        {"playlist.json", playlistParams(QStringLiteral("https://media.example.org/playlist?list=PL1"))},
    };
    for (const auto &seed : seeds) {
        QByteArray bytes = paramFileBytes(seed.params);
        // The preset and the source are the ones fuzz_toolparams puts into its own folder.
        QJsonObject root = QJsonDocument::fromJson(bytes).object();
        // The converter is a copy, so the changed one has to be put back into root before the
        // bytes are made again. The preset gets a path in the temporary folder first, and the
        // replacement below then turns it into "$DIR/mp3.json". Parameters without a preset keep
        // their bytes.
        QJsonObject converter = root.value(QLatin1String("converter")).toObject();
        if (converter.contains(QLatin1String("preset"))) {
            converter.insert(QStringLiteral("preset"), QString(folder + QStringLiteral("/mp3.json")));
            root.insert(QStringLiteral("converter"), converter);
            bytes = paramFileBytes(root);
        }
        // Nor does any other path of this machine.
        bytes.replace(folder.toUtf8(), "$DIR")
            .replace(QString(appDir() + QLatin1Char('/')).toUtf8(), "/usr/libexec/tunavo/")
            .replace(logDir().toUtf8(), "/home/u/.local/share/Tunavo/Log");
        writeSeed("fuzz_toolparams", QLatin1String(seed.name), bytes);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // Comes first, so that the settings written later land in the test's own folders and not in
    // the user's.
    TestEnvironment environment;
    QCoreApplication app(argc, argv);
    if (argc != 2)
        qFatal("usage: tunavo_fuzz_seeds <corpus folder>");
    gCorpus = QString::fromLocal8Bit(argv[1]);
    initSettingsDefaults();
    QTemporaryDir folder;
    // Both calls share one folder, and this one leaves song.flac in it for the conversion facts of
    // the next.
    writeListSeeds(folder.path());
    writeParamSeeds(folder.path());
    return 0;
}
