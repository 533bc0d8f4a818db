#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// One output format from the "formats" folder: how FFmpeg writes it and what each quality
// the application offers means for it.
class FormatPreset
{
public:
    // False with a reason when the file is missing or incomplete.
    bool load(const QString &path, QString *error);

    QString format() const { return mFormat; }        // "MP3": shown as the file type
    QString codec() const { return mCodec; }
    QString container() const { return mContainer; }  // FFmpeg's muxer name
    QString extension() const { return mExtension; }
    bool canEmbedCover() const { return mCover; }
    bool isLossless() const { return mLossless; }
    QStringList extraOptions() const { return mOptions; }
    // Whether a file of this format can be cut into tracks by copying its stream: its frames
    // stand alone, so the pieces play whole and add up to the file's length.
    bool cutsByCopy() const { return mCutCopy; }

    // The FLAC master of an album whose format cannot be cut by copy: cut by encoding it
    // again, which loses nothing, then each track is encoded once into the chosen format (or
    // copied, for FLAC itself). A copied FLAC piece would keep the whole master's length in
    // its header.
    static FormatPreset losslessMaster();

    // The encoder's bit rate in kbit/s for a quality the application sends ("320Kb/s",
    // "320K", "Best", "origin"); 0 for a lossless format. "origin" keeps sourceKbps within
    // what the format can take; an unknown source or quality means "Best".
    int bitRateKbps(const QString &quality, int sourceKbps) const;
    // True for a quality the application may send: "Best", "origin", a named quality of the
    // preset or a bit rate text ("192K", "192Kb/s").
    bool knowsQuality(const QString &quality) const;
    // True when audio of this codec (ffprobe's name) at sourceKbps (0: unknown) goes into the
    // result as it is: the codec is the format's and the quality is "Best", "origin" or not
    // below the source's rate. Every re-encode costs quality and time.
    bool copiesAudio(const QString &codecName, const QString &quality, int sourceKbps) const;
    // True when audio of one of these codecs could go into the result as it is.
    bool copiesAnyOf(const QStringList &codecNames) const;

private:
    QString mFormat;
    QString mCodec;
    QString mContainer;
    QString mExtension;
    bool mCover = false;
    bool mLossless = false;
    bool mCutCopy = false;
    int mBestKbps = 0;
    int mMinKbps = 32;
    QMap<QString, int> mBitRates;
    QStringList mOptions;
    QStringList mCopyCodecs;
};

// "320k", "320K", "320Kb/s" or "320" as kbit/s; 0 when it is not such a text.
int parseKbps(const QString &text);
