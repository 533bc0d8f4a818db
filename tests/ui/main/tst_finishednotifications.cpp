/*
 * Feeds the ends of downloads and conversions to the notification code and reads back what it
 * asked the desktop to show. The tests emit the manager's signals themselves, so nothing is
 * downloaded or converted. A recording notifier takes the place of the desktop service, and a
 * plain widget serves as the main window whose state decides whether a notice is due. Window,
 * notifier and notifications are made anew for each test, while the manager is shared by them all.
 */
#include "app/desktopnotifier.h"
#include "app/settingsdefaults.h"
#include "app/settingskeys.h"
#include "engine/manager/sniffmgr.h"
#include "engine/tasks/snifftask.h"
#include "tests/common/testenvironment.h"
#include "ui/main/finishednotifications.h"

#include <QApplication>
#include <QSettings>

namespace {

// Keeps what it is asked to show.
class RecordingNotifier : public DesktopNotifier
{
public:
    // Holds the notices in the order they came, so the tests can address them by index.
    QList<DesktopNotice> notices;
    void notify(const DesktopNotice &notice) override { notices += notice; }
};

// Makes a task that looks like a finished download by writing its sniff result directly. Title and
// file go into the JSON unescaped, so they must contain no quotes or backslashes.
SniffTask *download(SniffMgr &manager, const QString &title, const QString &file)
{
    SniffTask *task = manager.createTask(QStringLiteral("https://example.com/%1").arg(title), {}, 0);
    // The two-argument arg() replaces both places in one pass, so a percent sign in the title is
    // not taken for another placeholder.
    task->mSniffInfo = QStringLiteral(R"({"type":"sniff","msg":{"title":"%1","filepath":"%2"}})")
                           .arg(title, file)
                           .toUtf8();
    return task;
}

} // namespace

// The ends of downloads and conversions, as the task manager tells them, become notices only
// while the window is in the background and the preference is on; a click brings the window.
class TestFinishedNotifications : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The preference needs its default before the first test, which relies on notices being on
        // without setting it.
        initSettingsDefaults();
        mWindow = std::make_unique<QWidget>();
        mNotifier = new RecordingNotifier;
        mNotifications = new FinishedNotifications(mWindow.get(), mNotifier, &mManager, 50);
    }

    void cleanup()
    {
        mWindow.reset();
        // Runs after a failed test too, so the next one starts with notices on.
        QSettings().setValue(kNotify_FinishedWork, true);
    }

    void endsInTheBackgroundAreTold()
    {
        // The window has not been shown in this test, so it is not active and counts as being in
        // the background.
        emit mManager.downloadEnded(download(mManager, QStringLiteral("Evening Song"), QStringLiteral("/music/Evening Song.mp3")), true);
        QTRY_COMPARE(mNotifier->notices.size(), 1);
        QCOMPARE(mNotifier->notices.at(0).summary, QStringLiteral("Evening Song downloaded"));
        QCOMPARE(mNotifier->notices.at(0).file, QStringLiteral("/music/Evening Song.mp3"));
        QCOMPARE(mNotifier->notices.at(0).category, QStringLiteral("transfer.complete"));

        // Type 1 makes this a conversion. It has no sniff result, so its name comes from the path:
        // /videos/Live.mp4 is told as Live.mp4.
        SniffTask *conversion = mManager.createTask(QStringLiteral("/videos/Live.mp4"), {}, 1);
        emit mManager.conversionEnded(conversion, false);
        QTRY_COMPARE(mNotifier->notices.size(), 2);
        QCOMPARE(mNotifier->notices.at(1).summary, QStringLiteral("Live.mp4 could not be converted"));
        // A failed conversion has no result to open, so the notice carries no file.
        QCOMPARE(mNotifier->notices.at(1).file, QString());
    }

    void nothingIsToldWhenTheUserLooksOrDoesNotWantIt()
    {
        QSettings().setValue(kNotify_FinishedWork, false);
        emit mManager.downloadEnded(download(mManager, QStringLiteral("One"), QString()), true);
        // Back on before the second download ends, so that only the active window can hold that
        // notice back.
        QSettings().setValue(kNotify_FinishedWork, true);

        mWindow->show();
        QApplication::setActiveWindow(mWindow.get());
        QTRY_VERIFY(mWindow->isActiveWindow());
        emit mManager.downloadEnded(download(mManager, QStringLiteral("Two"), QString()), true);
        // There is no event to wait for when nothing should happen, so the event loop runs for a
        // fixed time in which a late notice would arrive.
        QTest::qWait(300);
        QCOMPARE(mNotifier->notices.size(), 0);
    }

    void clickingBringsTheWindow()
    {
        mWindow->showMinimized();
        emit mNotifier->windowWanted();
        // Qt counts a minimized window as visible, so both conditions are needed to show that it
        // was restored.
        QTRY_VERIFY(mWindow->isVisible() && !mWindow->isMinimized());
    }

private:
    SniffMgr mManager;
    std::unique_ptr<QWidget> mWindow;
    RecordingNotifier *mNotifier = nullptr;
    FinishedNotifications *mNotifications = nullptr;
};

TUNAVO_TEST_MAIN_WIDGETS(TestFinishedNotifications)
#include "tst_finishednotifications.moc"
