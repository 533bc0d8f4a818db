#pragma once

#include "tests/common/ffmpegfixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Local files for the convert page tests, made with the real ffmpeg: short tones as MP3 or
// M4A, a clip with a picture track, and a text file dressed up as an MP3.
class ConvertMedia
{
public:
    explicit ConvertMedia(const QString &folder)
        : mFolder(folder)
    {
        QDir().mkpath(folder);
    }

    QString path(const QString &name) const { return mFolder + QLatin1Char('/') + name; }

    QString tone(const QString &name, double seconds = 1.0) const
    {
        const QString file = path(name);
        if (!QFile::exists(file))
            runFfmpeg(lavfi(QStringLiteral("sine=frequency=440:duration=%1").arg(seconds))
                      + QStringList{QStringLiteral("-b:a"), QStringLiteral("64k"), file});
        return file;
    }

    QString clip(const QString &name) const
    {
        const QString file = path(name);
        if (!QFile::exists(file))
            runFfmpeg(lavfi(QStringLiteral("testsrc=duration=2:size=160x120:rate=10"))
                      + lavfi(QStringLiteral("sine=duration=2"))
                      + QStringList{QStringLiteral("-c:v"), QStringLiteral("mpeg4"), QStringLiteral("-c:a"),
                                    QStringLiteral("aac"), QStringLiteral("-shortest"), file});
        return file;
    }

    QString notMedia(const QString &name) const
    {
        QFile file(path(name));
        if (file.open(QIODevice::WriteOnly))
            file.write("only words, no sound\n");
        return file.fileName();
    }

private:
    QString mFolder;
};

// Puts an "ffprobe" that answers exit 0 with JSON lacking "streams" first on PATH while it
// lives; ffmpeg stays the real one.
class ProbeWithoutStreams
{
public:
    ProbeWithoutStreams()
        : mOldPath(qgetenv("PATH"))
    {
        QFile script(mDir.filePath(QStringLiteral("ffprobe")));
        script.open(QIODevice::WriteOnly);
        script.write("#!/bin/sh\necho '{\"format\":{\"duration\":\"1.0\"}}'\nexit 0\n");
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("PATH", QFile::encodeName(mDir.path()) + ':' + mOldPath);
    }
    ~ProbeWithoutStreams() { qputenv("PATH", mOldPath); }

private:
    QTemporaryDir mDir;
    QByteArray mOldPath;
};
