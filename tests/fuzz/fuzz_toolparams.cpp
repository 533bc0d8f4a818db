// The tool's parameter file, as the tool reads it before it does anything else. "$DIR" in an
// input stands for a folder holding a preset, a source file and room to save, so that inputs
// also reach the checks behind the paths.
#include "tests/fuzz/fuzzenvironment.h"

#include "tool/toolparams.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QString jobFolder()
{
    static QTemporaryDir folder;
    static const bool filled = [] {
        QFile preset(folder.filePath(QStringLiteral("mp3.json")));
        QFile source(folder.filePath(QStringLiteral("song.wav")));
        return QFile::copy(QStringLiteral(TUNAVO_SOURCE_DIR "/tool/formats/mp3.json"), preset.fileName())
            && source.open(QIODevice::WriteOnly);
    }();
    return filled ? folder.path() : QString();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startFuzzEnvironment(argc, argv);
    if (jobFolder().isEmpty())
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray json = fuzzBytes(data, size);
    json.replace("$DIR", jobFolder().toUtf8());
    const ToolParamsResult result = parseToolParams(json);
    FUZZ_ASSERT(result.ok || !result.error.isEmpty());
    if (result.ok) {
        const QStringList secrets = secretsOf(result.params);
        FUZZ_ASSERT(!secrets.contains(QString()));
        modeName(result.params.mode);
        isWebUrl(result.params.url);
    }
    return 0;
}
