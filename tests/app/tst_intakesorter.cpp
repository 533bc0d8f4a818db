/*
 * Feeds single texts through IntakeSorter::sort() and checks which of its three lists, addresses,
 * paths or refused, each one lands in. A second step, refuseMissing(), is tested against real
 * entries on disk, since sort() goes by the text alone. The last test sends a result through
 * toUris() and sorts it again, which must give the same addresses and paths, as two processes
 * exchange work in that form.
 */
#include "app/intakesorter.h"
#include "tests/common/testenvironment.h"

#include <QDir>
#include <QFile>

// What arrives from outside (arguments, an Open call's URIs, the lines of a drop) sorted into
// addresses for the download queue, paths for the conversion intake, and the rest refused.
class TestIntakeSorter : public QObject
{
    Q_OBJECT

private slots:
    void sortsByWhatTheTextSays_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("workingFolder");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("refusal");

        // A null string, not merely an empty one, marks a column where nothing is expected; the
        // test below asks isNull().
        const QString none;
        QTest::newRow("page address") << "https://example.org/watch?v=a1&list=b2" << none
                                      << "https://example.org/watch?v=a1&list=b2" << none << none;
        // Blanks and line ends around the text are dropped, while a blank inside an address, two
        // rows down, makes it unusable.
        QTest::newRow("blanks around an address") << "  http://127.0.0.1:8080/song.html\n" << none
                                                  << "http://127.0.0.1:8080/song.html" << none << none;
        // The scheme is put in lower case; the host keeps its spelling.
        QTest::newRow("scheme in capitals") << "HTTPS://Example.org/Song" << none << "https://Example.org/Song"
                                            << none << none;
        QTest::newRow("address without a host") << "http://" << none << none << none
                                                << "not a complete web address";
        QTest::newRow("blank inside an address") << "https://example.org/a b" << none << none << none
                                                 << "not a complete web address";
        QTest::newRow("file URI") << "file:///home/me/My%20Song.wav" << none << none << "/home/me/My Song.wav"
                                  << none;
        // Both an empty host and "localhost" mean this computer; any other host is refused, even
        // though the URI has a path.
        QTest::newRow("file URI of localhost") << "file://localhost/tmp/a.mp3" << none << none << "/tmp/a.mp3"
                                               << none;
        QTest::newRow("file URI of another host") << "file://server/share/a.mp3" << none << none << none
                                                  << "not a file on this computer";
        // Without a slash after the scheme the path is relative, and a file URI is not read
        // against a working folder.
        QTest::newRow("file URI without a path") << "file:a.mp3" << none << none << none
                                                 << "not a file on this computer";
        // Paths are cleaned as text: "/music/../music" folds into "/music" without the folder
        // having to exist.
        QTest::newRow("absolute path") << "/music/../music/a.flac" << none << none << "/music/a.flac" << none;
        QTest::newRow("relative path") << "sub/b.mp4" << "/home/me" << none << "/home/me/sub/b.mp4" << none;
        // A colon alone does not make a text an address. This one is a file name, while
        // "javascript:" and "magnet:" below are refused although a working folder is given.
        QTest::newRow("path with a colon") << "Live: Part 2.mp3" << "/home/me" << none
                                           << "/home/me/Live: Part 2.mp3" << none;
        QTest::newRow("relative path without a folder") << "b.mp4" << none << none << none
                                                        << "neither a web address nor a local file";
        QTest::newRow("other scheme") << "ftp://example.org/a.mp3" << "/home/me" << none << none
                                      << "neither a web address nor a local file";
        QTest::newRow("script") << "javascript:alert(1)" << "/home/me" << none << none
                                << "neither a web address nor a local file";
        QTest::newRow("magnet") << "magnet:?xt=urn:btih:abc" << "/home/me" << none << none
                                << "neither a web address nor a local file";
        // A leading dash is judged before the working folder comes in, so this does not turn into
        // "/home/me/--verbose".
        QTest::newRow("option") << "--verbose" << "/home/me" << none << none << "unknown option";
        // Nothing but blanks is dropped silently: it appears in none of the three lists.
        QTest::newRow("empty") << "   " << "/home/me" << none << none << none;
        // Qt reads a name that begins with a colon as one of the application's resources.
        QTest::newRow("name beginning with a colon") << ":/icons/app.png" << "/home/me" << none
                                                     << "/home/me/:/icons/app.png" << none;
        // Without a folder to put in front, the name would stay a resource path, so it is refused.
        QTest::newRow("name beginning with a colon without a folder")
            << ":song.mp3" << none << none << none << "neither a web address nor a local file";
        // The part after "file:" begins with a colon and would open one of the application's
        // resources instead of a file on disk.
        QTest::newRow("file URI of a resource name") << "file::/icons/app.png" << none << none << none
                                                     << "not a file on this computer";
    }

    void sortsByWhatTheTextSays()
    {
        QFETCH(QString, item);
        QFETCH(QString, workingFolder);
        QFETCH(QString, address);
        QFETCH(QString, path);
        QFETCH(QString, refusal);

        const IntakeSorter::Result result = IntakeSorter::sort({item}, workingFolder);
        QCOMPARE(result.addresses, address.isNull() ? QStringList() : QStringList{address});
        QCOMPARE(result.paths, path.isNull() ? QStringList() : QStringList{path});
        QCOMPARE(result.refused.size(), refusal.isNull() ? 0 : 1);
        if (!refusal.isNull()) {
            // The refusal keeps the item as it was given, so that a message can quote what the
            // user typed.
            QCOMPARE(result.refused.first().item, item);
            QCOMPARE(result.refused.first().reason, refusal);
        }
    }

    // Only what the disk holds as a file or a folder goes on; a device never reaches a probe.
    void refusesWhatIsNoFileOrFolder()
    {
        const QString home = QDir::homePath();
        QFile file(home + QLatin1String("/tone.wav"));
        // Opening for writing creates the file. It stays empty, which is enough, because its
        // content plays no part here.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Relative names are read against the home folder, so "." becomes that folder itself and
        // is accepted as a folder.
        IntakeSorter::Result result = IntakeSorter::sort(
            {QStringLiteral("tone.wav"), QStringLiteral("gone.wav"), QStringLiteral("/dev/null"), QStringLiteral(".")},
            home);
        // Moves paths that fail the check on disk from paths to refused; those that remain keep
        // their order, as do the refusals.
        IntakeSorter::refuseMissing(&result);
        QCOMPARE(result.paths, (QStringList{file.fileName(), home}));
        QCOMPARE(result.refused.size(), 2);
        QCOMPARE(result.refused.at(0).reason, QStringLiteral("no such file or folder"));
        QCOMPARE(result.refused.at(1).item, QStringLiteral("/dev/null"));
        QCOMPARE(result.refused.at(1).reason, QStringLiteral("not a regular file"));
    }

    // What a second start sends reads back the same on the running side.
    void urisSortBackToTheSameItems()
    {
        // The path holds characters a URI treats specially: a bare # would begin a fragment and a
        // bare % an escape. The address already contains %20, which must not be encoded a second
        // time to %2520.
        const IntakeSorter::Result sent = IntakeSorter::sort(
            {QStringLiteral("https://example.org/a?b=c%20d"), QStringLiteral("/tmp/Ünïcode #1 100%.mp3")});
        const QStringList uris = IntakeSorter::toUris(sent);
        // Addresses come before paths, so the file is at index 1. Letters outside ASCII are
        // written as their UTF-8 bytes: Ü becomes %C3%9C.
        QCOMPARE(uris.at(1), QStringLiteral("file:///tmp/%C3%9Cn%C3%AFcode%20%231%20100%25.mp3"));
        // No working folder is passed, because a file URI already holds the full path.
        const IntakeSorter::Result received = IntakeSorter::sort(uris);
        QCOMPARE(received.addresses, sent.addresses);
        QCOMPARE(received.paths, sent.paths);
        QVERIFY(received.refused.isEmpty());
    }
};

TUNAVO_TEST_MAIN_CORE(TestIntakeSorter)
#include "tst_intakesorter.moc"
