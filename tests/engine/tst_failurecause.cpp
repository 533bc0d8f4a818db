/*
 * Checks how FailureCause turns the text of a failed job into a cause, and which causes are worth
 * another try. classify_data() fills its table through row(), and classify() compares the cause,
 * the local problem, the geo flag and the path found in the text. Messages often carry words of
 * several causes at once, so many lines fix which of them wins. retryRule() then checks the two
 * answers about retrying, isPermanent() and isRetriedAfterWait().
 */
#include "engine/tasks/failurecause.h"
#include "tests/common/testenvironment.h"

// The table of failure texts, line by line with what yt-dlp, FFmpeg and the tool really write
// (as the tool passes them on: without "ERROR: " and without yt-dlp's request to report).
class TestFailureCause : public QObject
{
    Q_OBJECT

private:
    using C = FailureCause;
    using L = FailureCause::Local;

    // Streams the values in the order of the columns in classify_data(); QTest matches them by
    // position and type, so a column added there needs its value at the same place here. The enums
    // travel as int, which QTest can store without registering a metatype.
    static void row(const char *name, const char *text, C::Cause cause, L local = L::None, bool geo = false,
                    const char *path = "", bool jsRuntimeUsable = true)
    {
        QTest::newRow(name) << QString::fromUtf8(text) << jsRuntimeUsable << int(cause) << int(local) << geo
                            << QString::fromUtf8(path);
    }

private slots:
    void classify_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("jsRuntimeUsable");
        QTest::addColumn<int>("cause");
        QTest::addColumn<int>("local");
        QTest::addColumn<bool>("geo");
        QTest::addColumn<QString>("path");

        const char *const cookieHint = " Use --cookies-from-browser or --cookies for the authentication. See  "
                                       "https://github.com/yt-dlp/yt-dlp/wiki/FAQ#how-do-i-pass-cookies-to-yt-dlp  "
                                       "for how to manually pass cookies. Also see  "
                                       "https://github.com/yt-dlp/yt-dlp/wiki/Extractors#exporting-youtube-cookies  "
                                       "for tips on effectively exporting YouTube cookies";
        // The curly apostrophe U+2019 is spelled as its three UTF-8 bytes; the last escape ends at
        // the r, which is no hex digit. The next line has the straight one, and both must give the
        // same cause.
        const QByteArray bot = QByteArray("[youtube] dQw4w9WgXcQ: Sign in to confirm you\xE2\x80\x99re not a bot.") + cookieHint;
        row("not a bot, curly", bot.constData(), C::SignInRequired);
        row("not a bot, straight", "[youtube] dQw4w9WgXcQ: Sign in to confirm you're not a bot. This helps protect our community. Learn more",
            C::SignInRequired);
        const QByteArray age = QByteArray("[youtube] 07FYdnEawAQ: Sign in to confirm your age. This video may be inappropriate for some users.") + cookieHint;
        row("age", age.constData(), C::SignInRequired);
        row("members-only", "[youtube] Tq92D6wQ1mg: Join this channel to get access to members-only content like this video, and other exclusive perks.",
            C::SignInRequired);
        row("registered users",
            "[vimeo] 123456: This video is only available for registered users. Use --cookies, --cookies-from-browser, "
            "--username and --password, or --netrc (vimeo) to provide account credentials",
            C::SignInRequired);
        // Mentions a reached rate limit, yet expects SignInRequired and not TooManyRequests: the
        // login wording wins.
        row("cookies hint alone",
            "[instagram] Cx1: Requested content is not available, rate-limit reached or login required. Use --cookies, "
            "--cookies-from-browser, --username and --password, or --netrc (instagram) to provide account credentials",
            C::SignInRequired);
        row("login details", "[youtube:tab] LL: Login details are needed to download this content. Use --cookies-from-browser or --cookies for the authentication.",
            C::SignInRequired);

        // Holds "Sign in" and the cookie hint like the lines above, but "Private video" has to
        // win.
        const QByteArray privateVideo = QByteArray("[youtube] yYr8Q0Y5Jbk: Private video. Sign in if you've been granted access to this video.") + cookieHint;
        row("private, with the cookie hint", privateVideo.constData(), C::Unavailable);
        row("terminated account",
            "[youtube] Z4Vy5Nf3Y8k: Video unavailable. This video is no longer available because the YouTube account "
            "associated with this video has been terminated.",
            C::Unavailable);
        row("removed by the uploader", "[youtube] 5Oq9Zf1s0yU: Video unavailable. This video has been removed by the uploader",
            C::Unavailable);
        // Lacks the words "Video unavailable" that the neighbouring lines share, so the removal
        // has to be recognised by itself.
        row("removed for violating", "[youtube] UQv9Ab2kLhM: This video has been removed for violating YouTube's Terms of Service",
            C::Unavailable);
        row("video unavailable", "[youtube] aaaaaaaaaaa: Video unavailable", C::Unavailable);
        // A region block is no cause of its own: it stays Unavailable and sets the geo flag, here
        // for two different wordings.
        row("country", "[youtube] sJL6WA-aGkQ: The uploader has not made this video available in your country.", C::Unavailable,
            L::None, true);
        row("geo restriction", "[BBC] p01234: This video is not available from your location due to geo restriction",
            C::Unavailable, L::None, true);

        // The status code decides here, not "Unable to download", which in the reset line further
        // down goes with ConnectionLost.
        row("429", "[youtube] dQw4w9WgXcQ: Unable to download API page: HTTP Error 429: Too Many Requests",
            C::TooManyRequests);

        row("403", "unable to download video data: HTTP Error 403: Forbidden", C::EngineOutdated);
        row("unable to extract", "[youtube] dQw4w9WgXcQ: Unable to extract uploader id", C::EngineOutdated);
        row("nsig", "[youtube] dQw4w9WgXcQ: nsig extraction failed: You may experience throttling for some formats",
            C::EngineOutdated);
        row("signature", "[youtube] dQw4w9WgXcQ: Signature extraction failed: Some formats may be missing", C::EngineOutdated);
        // The host decides for an unsupported address. m.soundcloud.com has to count as
        // soundcloud.com, with a dot before the known name; notyoutube.com also ends in
        // youtube.com but has no dot there, so it must stay Unknown.
        row("unsupported, known site", "Unsupported URL: https://www.youtube.com/podcasts/new-kind/abc", C::EngineOutdated);
        row("unsupported, known site's subdomain", "Unsupported URL: https://m.soundcloud.com/a/b/c", C::EngineOutdated);
        row("unsupported, any other site", "Unsupported URL: https://example.com/page", C::Unknown);
        row("unsupported, a look-alike", "Unsupported URL: https://notyoutube.com/watch", C::Unknown);

        row("no runtime", "[youtube] dQw4w9WgXcQ: No supported JavaScript runtime could be found. Only deno is enabled by default; "
                          "to use another runtime add  --js-runtimes RUNTIME[:PATH]  to your command/config.",
            C::NoJsRuntime);
        // The same text as in the next line, with the runtime fact turned off: a missing format is
        // put down to the runtime just when none is usable.
        row("format, no runtime", "[youtube] dQw4w9WgXcQ: Requested format is not available. Use --list-formats for a list of available formats",
            C::NoJsRuntime, L::None, false, "", false);
        row("format, with a runtime", "[youtube] dQw4w9WgXcQ: Requested format is not available. Use --list-formats for a list of available formats",
            C::Unknown);
        // A missing runtime must not take over a text with a clearer sign: the 403 keeps its
        // cause.
        row("403 without a runtime", "unable to download video data: HTTP Error 403: Forbidden", C::EngineOutdated, L::None, false, "", false);

        // Three wordings, one from the tool and two from yt-dlp, in differing case, lead to the
        // same local problem.
        row("tool without ffmpeg", "FFmpeg was not found.", C::LocalProblem, L::FfmpegMissing);
        row("yt-dlp without ffmpeg", "ffprobe and ffmpeg not found. Please install or provide the path using --ffmpeg-location",
            C::LocalProblem, L::FfmpegMissing);
        row("merging without ffmpeg", "You have requested merging of multiple formats but ffmpeg is not installed. Aborting due to --abort-on-error",
            C::LocalProblem, L::FfmpegMissing);
        row("no yt-dlp", "yt-dlp was not found; install it or set TUNAVO_YTDLP.", C::LocalProblem, L::YtDlpMissing);
        row("disk full, yt-dlp", "unable to write data: [Errno 28] No space left on device", C::LocalProblem, L::DiskFull);
        // Names FFmpeg but reports a full disk, so FFmpeg must not be taken as missing. The
        // expected path stands between "FFmpeg: " and ": No space left"; the line above names no
        // file and expects an empty path.
        row("disk full, ffmpeg",
            "FFmpeg could not convert the file. FFmpeg: /home/ann/Music/Tunavo/Download/.temp/3/.work-Ab1/encoded.mp3: No space left on device",
            C::LocalProblem, L::DiskFull, false, "/home/ann/Music/Tunavo/Download/.temp/3/.work-Ab1/encoded.mp3");
        // A used-up quota is errno 122 on Linux, not 28, and still counts as DiskFull.
        row("quota", "unable to write data: [Errno 122] Disk quota exceeded", C::LocalProblem, L::DiskFull);
        // The path stands in single quotes and holds a blank, so it cannot end at the first space;
        // the quotes are not part of the result.
        row("permission denied",
            "unable to open for writing: [Errno 13] Permission denied: '/home/ann/My Music/.temp/3/media.webm.part'",
            C::LocalProblem, L::NotWritable, false, "/home/ann/My Music/.temp/3/media.webm.part");
        // Here the path is unquoted and runs to the end, while the apostrophe in "job's" must not
        // be taken for an opening quote.
        row("folder not writable", "The job's folder cannot be written: /media/usb/Music", C::LocalProblem, L::NotWritable,
            false, "/media/usb/Music");
        row("read-only", "unable to open for writing: [Errno 30] Read-only file system: '/media/cd/a.part'", C::LocalProblem,
            L::NotWritable, false, "/media/cd/a.part");

        row("stalled", "The download stalled: less than 10 KB arrived in 30 s.", C::Stalled);
        row("reset", "Unable to download webpage: [Errno 104] Connection reset by peer", C::ConnectionLost);
        // An HTTP status means that a server answered, so the words about a reset must not make
        // this a lost connection.
        row("404 after a reset", "HTTP Error 404: Not Found (connection reset)", C::Unknown);
        row("no media", "The page holds no media to download.", C::Unknown);
        row("empty", "", C::Unknown);
    }

    // QTest calls this once for each line of classify_data(); QFETCH finds a value by its column
    // name and needs the exact type.
    void classify()
    {
        QFETCH(QString, text);
        QFETCH(bool, jsRuntimeUsable);
        QFETCH(int, cause);
        QFETCH(int, local);
        QFETCH(bool, geo);
        QFETCH(QString, path);
        FailureCause::Facts facts;
        facts.jsRuntimeUsable = jsRuntimeUsable;
        const FailureCause found = FailureCause::classify(text, facts);
        QCOMPARE(int(found.cause()), cause);
        QCOMPARE(int(found.local()), local);
        QCOMPARE(found.isGeoRestricted(), geo);
        QCOMPARE(found.path(), path);
    }

    // Three outcomes are told apart: permanent, worth a retry after a wait, and neither. The 403
    // and the 404 have both flags false, although their causes differ. The texts come without the
    // site and id in front, so the phrases have to be found without them.
    void retryRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("permanent");
        QTest::addColumn<bool>("afterWait");
        QTest::newRow("sign in") << QStringLiteral("Sign in to confirm your age") << true << false;
        QTest::newRow("no runtime") << QStringLiteral("No supported JavaScript runtime could be found.") << true << false;
        QTest::newRow("unavailable") << QStringLiteral("Private video") << true << false;
        QTest::newRow("local") << QStringLiteral("FFmpeg was not found.") << true << false;
        QTest::newRow("outdated") << QStringLiteral("HTTP Error 403: Forbidden") << false << false;
        QTest::newRow("429") << QStringLiteral("HTTP Error 429: Too Many Requests") << false << true;
        QTest::newRow("stalled") << QStringLiteral("The download stalled: less than 10 KB arrived in 30 s.") << false << true;
        QTest::newRow("connection") << QStringLiteral("Read timed out.") << false << true;
        QTest::newRow("unknown") << QStringLiteral("HTTP Error 404: Not Found") << false << false;
    }

    void retryRule()
    {
        QFETCH(QString, text);
        QFETCH(bool, permanent);
        QFETCH(bool, afterWait);
        const FailureCause cause = FailureCause::classify(text);
        QCOMPARE(cause.isPermanent(), permanent);
        QCOMPARE(cause.isRetriedAfterWait(), afterWait);
    }
};

TUNAVO_TEST_MAIN_CORE(TestFailureCause)
#include "tst_failurecause.moc"
