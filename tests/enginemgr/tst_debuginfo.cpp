/*
 * Checks the text report that DebugInfo makes, first in its separate steps and then as a whole.
 * format() turns filled-in facts and a home folder into lines, and ffmpegVersionOf() picks a
 * version out of a program's output; both are fed fixed strings and start no process. collect()
 * gathers the facts itself and hands over the finished text through the ready signal, so that slot
 * needs a running event loop.
 */
#include "enginemgr/debuginfo.h"
#include "tests/common/testenvironment.h"

#include <QSignalSpy>

// The debugging facts a user pastes into a report: the home folder never shows, and a program
// that is missing or silent still gives a report.
class TestDebugInfo : public QObject
{
    Q_OBJECT

private slots:
    void homeIsWrittenAsTilde_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("runtime");
        QTest::addColumn<QString>("ytdlpLine");
        QTest::addColumn<QString>("runtimeLine");

        QTest::newRow("managed") << "/home/ana/.local/share/Tunavo/engine/2025.11.12/yt-dlp"
                                 << "deno:/home/ana/.local/share/Tunavo/engine/deno/2.5.6/deno"
                                 << "yt-dlp: 2025.11.12 (managed by Tunavo) ~/.local/share/Tunavo/engine/2025.11.12/yt-dlp"
                                 << "JavaScript runtime: deno:~/.local/share/Tunavo/engine/deno/2.5.6/deno (2.5.6)";
        // A folder whose name only starts like the home folder is someone else's.
        QTest::newRow("prefix only") << "/home/ana2/bin/yt-dlp" << "node:/usr/bin/node"
                                     << "yt-dlp: 2025.11.12 (managed by Tunavo) /home/ana2/bin/yt-dlp"
                                     << "JavaScript runtime: node:/usr/bin/node (2.5.6)";
    }

    void homeIsWrittenAsTilde()
    {
        QFETCH(QString, program);
        QFETCH(QString, runtime);
        DebugInfo::Facts facts;
        facts.appVersion = QStringLiteral("2.6.0");
        facts.ytdlpVersion = QStringLiteral("2025.11.12");
        facts.ytdlpOrigin = QStringLiteral("managed by Tunavo");
        facts.ytdlpProgram = program;
        facts.jsRuntime = runtime;
        facts.jsRuntimeVersion = QStringLiteral("2.5.6");
        // The home folder is given with a closing slash, yet the slash after the tilde must
        // remain: "/home/ana/.local" becomes "~/.local". In the runtime's value the path follows
        // "deno:", so looking at the start of the string alone would miss it.
        const QStringList lines = DebugInfo::format(facts, QStringLiteral("/home/ana/")).split(QLatin1Char('\n'));
        QFETCH(QString, ytdlpLine);
        QFETCH(QString, runtimeLine);
        // contains() on a list compares whole lines, so extra text on a line fails too. On failure
        // the whole report is printed, joined by bars.
        QVERIFY2(lines.contains(ytdlpLine), qPrintable(lines.join(QLatin1Char('|'))));
        QVERIFY2(lines.contains(runtimeLine), qPrintable(lines.join(QLatin1Char('|'))));
    }

    void ffmpegVersionLine_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QString>("version");
        // The version ends at the next blank; the distribution's suffix belongs to it, and the
        // second line plays no part.
        QTest::newRow("debian 12") << QByteArray("ffmpeg version 5.1.8-0+deb12u1 Copyright (c) 2000-2025 the FFmpeg developers\nbuilt with gcc 12")
                                   << "5.1.8-0+deb12u1";
        QTest::newRow("debian 13") << QByteArray("ffmpeg version 7.1.2-0+deb13u1 Copyright (c) 2000-2025") << "7.1.2-0+deb13u1";
        QTest::newRow("not ffmpeg") << QByteArray("usage: something else") << QString();
        QTest::newRow("nothing") << QByteArray() << QString();
    }

    void ffmpegVersionLine()
    {
        QFETCH(QByteArray, output);
        QFETCH(QString, version);
        QCOMPARE(DebugInfo::ffmpegVersionOf(output), version);
    }

    // A missing FFmpeg still gives a whole report, from the event loop.
    void missingProgramStillReports()
    {
        DebugInfo info(nullptr);
        QSignalSpy ready(&info, &DebugInfo::ready);
        info.collect(QStringLiteral("/nonexistent/ffmpeg"));
        // Even for a program that cannot start, ready must not be sent from inside collect(); the
        // wait below would miss it.
        QCOMPARE(ready.count(), 0);
        QVERIFY(ready.wait(30000));
        const QString text = ready.first().first().toString();
        // The line breaks on both sides pin the whole line: "unknown" takes the version's place
        // and the path is still shown.
        QVERIFY2(text.contains(QLatin1String("\nFFmpeg: unknown /nonexistent/ffmpeg\n")), qPrintable(text));
        QVERIFY(text.endsWith(QLatin1String("Cookies from the browser: off\n")));
    }

private:
    // Part of the test object, so it is set up before the first slot runs and lasts until after
    // the last.
    TestEnvironment mEnvironment;
};

QTEST_GUILESS_MAIN(TestDebugInfo)
#include "tst_debuginfo.moc"
