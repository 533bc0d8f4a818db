/*
 * Checks what happens when the download folder is missing: a modal box names the folder, and the
 * preferences are opened once it is gone, whichever way it was left. checkDownloadDir() returns
 * only after the box is dismissed, so a timer set up beforehand has to find the box, read it and
 * dismiss it from inside the box's own event loop. The results land in local variables that are
 * compared after the call.
 */
#include "app/settingsdefaults.h"
#include "app/settingskeys.h"
#include "app/systemhelpers.h"
#include "tests/common/testenvironment.h"
#include "ui/main/folderproblemprompt.h"
#include "ui/widgets/messagebox8.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

class TestFolderProblemPrompt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initSettingsDefaults(); }

    // Whatever the user does with the box, the settings open afterwards.
    void missingFolderLeadsToPreferences_data()
    {
        QTest::addColumn<bool>("clickButton");
        QTest::newRow("Go to setting") << true;
        QTest::newRow("box closed") << false;
    }

    void missingFolderLeadsToPreferences()
    {
        QFETCH(bool, clickButton);
        const QString gone = QDir::tempPath() + QStringLiteral("/tunavo-no-such-folder");
        QSettings().setValue(kLocation_DownloadDir, gone);

        int preferencesOpened = 0;
        // Starts as true so that the test also fails if the callback never runs and leaves it
        // untouched.
        bool boxWasOpenWhenPreferencesCame = true;
        FolderProblemPrompt::install([&] {
            ++preferencesOpened;
            boxWasOpenWhenPreferencesCame = QApplication::activeModalWidget() != nullptr;
        });

        QString text;
        QStringList buttons;
        auto *poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [&, poll] {
            auto *box = qobject_cast<MessageBox8 *>(QApplication::activeModalWidget());
            // A tick may come before the box is up, or find another modal widget; the timer then
            // simply tries again 20 ms later.
            if (!box || !box->isVisible())
                return;
            // Stopped before acting, so that the box is handled only once. Text and buttons are
            // read before the click, as the box may be gone afterwards.
            poll->stop();
            text = box->messageLabel()->text();
            const auto pushButtons = box->findChildren<QPushButton *>();
            for (QPushButton *button : pushButtons)
                buttons << button->text();
            if (clickButton)
                QTest::mouseClick(pushButtons.first(), Qt::LeftButton);
            else
                box->close();
        });
        poll->start(20);

        QVERIFY(!checkDownloadDir());
        // The lambda refers to locals of this function, so the timer must not outlive them.
        delete poll;
        QCOMPARE(text, QStringLiteral("\"%1\" does not exist, please change the save directory").arg(gone));
        QCOMPARE(buttons, QStringList{QStringLiteral("Go to setting")});
        QCOMPARE(preferencesOpened, 1);
        QVERIFY(!boxWasOpenWhenPreferencesCame);
        // The installed callback captures locals by reference; taking the handler away keeps a
        // later folder check from calling into a finished function.
        setFolderProblemHandler({});
    }
};

TUNAVO_TEST_MAIN_WIDGETS(TestFolderProblemPrompt)
#include "tst_folderproblemprompt.moc"
