/*
 * Passes a growing file into an encoder's input and reports a single outcome. The feed first
 * delivers the head; once onHeadGrew accepts the container, startEncoder makes the encoder the
 * feed's sink. inputComplete then gives the feed the final path, onDrained closes the encoder's
 * input and onEncoded reports success. Failures go through giveUp, and mEnded keeps a second
 * outcome from being reported.
 */
#include "tool/streamingencode.h"

#include "tool/audioencoder.h"
#include "tool/growingfilefeed.h"
#include "tool/streamablemedia.h"
#include "tool/toollog.h"

#include <utility>

namespace {
// The first bytes looked at for the container; an MP4's index comes within them or not at all
// for this purpose.
constexpr qint64 kHeadLimit = 512 * 1024;
}

StreamingEncode::StreamingEncode(const QString &ffmpeg, const QString &partialPath, QObject *parent)
    : QObject(parent)
    , mFfmpeg(ffmpeg)
    , mFeed(new GrowingFileFeed(partialPath, this))
{
    connect(mFeed, &GrowingFileFeed::headGrew, this, &StreamingEncode::onHeadGrew);
    connect(mFeed, &GrowingFileFeed::drained, this, &StreamingEncode::onDrained);
    connect(mFeed, &GrowingFileFeed::broken, this, &StreamingEncode::giveUp);
}

void StreamingEncode::start(const QStringList &arguments, qint64 expectedMs, const QString &workingDirectory)
{
    mArguments = arguments;
    mExpectedMs = expectedMs;
    mWorkingDirectory = workingDirectory;
    mFeed->start(kHeadLimit);
}

void StreamingEncode::onHeadGrew()
{
    // Once an encoder exists the container is settled; without this test a further signal would
    // start a second one.
    if (mEncoder || mEnded)
        return;
    const QByteArray head = mFeed->head();
    const StreamableMedia::Verdict verdict = StreamableMedia::fromHead(head);
    if (verdict == StreamableMedia::Verdict::Streamable)
        return startEncoder();
    if (verdict != StreamableMedia::Verdict::NeedMore)
        return giveUp(StreamableMedia::reason(verdict));
    // Still undecided after 512 KB counts as an index that is not near the start, so the wait has
    // a limit.
    if (head.size() >= kHeadLimit)
        giveUp(StreamableMedia::reason(StreamableMedia::Verdict::IndexAfterData));
}

void StreamingEncode::startEncoder()
{
    ToolLog::write(QStringLiteral("encoding while downloading"));
    mEncoder = new AudioEncoder(mFfmpeg, this);
    // Held until inputComplete releases it, when the download is over.
    mEncoder->holdProgress(true);
    connect(mEncoder, &AudioEncoder::ended, this, &StreamingEncode::onEncoded);
    mEncoder->start(mArguments, mExpectedMs, mWorkingDirectory);
    mFeed->setSink([this](const QByteArray &bytes) { mEncoder->writeInput(bytes); },
                   [this] { return mEncoder->inputBacklog(); });
}

void StreamingEncode::inputComplete(const QString &finalPath)
{
    // exchange sets the flag and returns its old value, so a second call does nothing.
    if (mEnded || std::exchange(mInputComplete, true))
        return;
    // No encoder here means that the bytes seen so far never settled the container, as with a very
    // short download.
    if (!mEncoder)
        return giveUp(QStringLiteral("the download ended before encoding could start"));
    ToolLog::write(QStringLiteral("download complete; %1 s encoded, %2 bytes passed on")
                       .arg(mEncoder->writtenMs() / 1000.0).arg(mFeed->bytesRead()));
    mEncoder->holdProgress(false);
    mFeed->finish(finalPath);
}

void StreamingEncode::onDrained(bool whole, const QString &why)
{
    if (!whole)
        return giveUp(why);
    // Must be set before the input is closed: onEncoded takes a successful end without it for a
    // run that stopped too early.
    mInputWhole = true;
    ToolLog::write(QStringLiteral("the whole download passed on; %1 s encoded").arg(mEncoder->writtenMs() / 1000.0));
    mEncoder->closeInput();
}

void StreamingEncode::onEncoded(bool ok, qint64 durationMs, const QString &error)
{
    if (mEnded)
        return;
    // FFmpeg ending before all of the download went in made no result of the whole song.
    if (ok && !mInputWhole)
        return giveUp(QStringLiteral("FFmpeg ended before the download did"));
    if (!ok)
        return giveUp(error);
    mEnded = true;
    mFeed->stop();
    emit ended(true, durationMs, QString());
}

void StreamingEncode::giveUp(const QString &why)
{
    if (mEnded)
        return;
    mEnded = true;
    mFeed->stop();
    if (mEncoder) {
        // Deleting the run kills FFmpeg; what it wrote is overwritten by the encode that follows.
        mEncoder->disconnect(this);
        // Deleted later, since giveUp can be called from the encoder's own ended signal by way of
        // onEncoded.
        mEncoder->deleteLater();
        mEncoder = nullptr;
    }
    emit ended(false, 0, why);
}

void StreamingEncode::interrupt()
{
    // The feed stops first, so that it passes no more bytes to an encoder told to end. mEnded
    // stays false, so an ended signal from the encoder is still reported.
    mFeed->stop();
    if (mEncoder)
        mEncoder->interrupt();
}

bool StreamingEncode::isRunning() const
{
    // False while the head is still being judged, as no encoder exists yet.
    return mEncoder && mEncoder->isRunning();
}
