/*
 * Checks the about box and the two confirmation dialogs for window flags, wording, style, size and
 * results. The confirmation tests are table driven: a row names an action and whether to tick the
 * box, the test performs it with simulated input, and the dialog's result is compared. Links are
 * caught by a URL handler instead of reaching a browser, while the debugging facts go through the
 * real clipboard. Both the handler and the clipboard are shared by the process, so the tests
 * remove or clear them at the right moment.
 */
#include "tests/common/testenvironment.h"
#include "ui/main/aboutdlg.h"
#include "ui/main/closeconfirmdlg.h"
#include "ui/widgets/deleteconfirmdlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

// Receives what would otherwise open in the browser.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Addresses in order of arrival, so a link opened twice would show up as two entries.
    QList<QUrl> opened;

public slots:
    // QDesktopServices calls this by its name, so it must remain a slot, or otherwise invokable,
    // that takes a QUrl.
    void open(const QUrl &url) { opened += url; }
};

namespace {

// A failed QVERIFY returns from this helper alone: the test is marked as failed, but the caller
// carries on.
void checkFlags(QWidget *dialog)
{
    const Qt::WindowFlags flags = dialog->windowFlags();
    QVERIFY(flags & Qt::Dialog);
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
}

// Compares the whole text, markup included, and returns null when no label matches, which lets
// callers check for presence.
QLabel *labelWithText(QWidget *dialog, const QString &text)
{
    const auto labels = dialog->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (label->text() == text)
            return label;
    }
    return nullptr;
}

} // namespace

class TestSmallDialogs : public QObject
{
    Q_OBJECT

private slots:
    void about()
    {
        AboutDlg dialog;
        checkFlags(&dialog);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("About"));
        // Equal minimum and maximum make the width fixed.
        QCOMPARE(dialog.minimumWidth(), 540);
        QCOMPARE(dialog.maximumWidth(), 540);
        QVERIFY(labelWithText(&dialog, QStringLiteral("Version: 2.6.0")));
        QLabel *name = labelWithText(&dialog, QStringLiteral("Tunavo"));
        QVERIFY(name);
        // The style rule checked below selects labels by this dynamic property; without it the
        // name would lose its colour.
        QVERIFY(name->property("about").toBool());
        QVERIFY(dialog.styleSheet().startsWith(QLatin1String(".AboutDlg{")));
        QVERIFY(dialog.styleSheet().contains(QLatin1String("QLabel[about=true]{color:#2F99C9;}")));

        // The link opens the product page in the browser.
        UrlCatcher catcher;
        // Registered before the link is activated, and for https alone; addresses with other
        // schemes would still go to the system.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        const QString page = AboutDlg::productPageUrl();
        QLabel *link = labelWithText(&dialog, QStringLiteral("<a style='color: #38908B;' href=\"%1/\">%1</a>").arg(page));
        QVERIFY(link);
        QCOMPARE(link->textInteractionFlags(), Qt::LinksAccessibleByMouse);
        // Emitting the signal stands in for a click, so the test doesn't depend on where the link
        // is drawn.
        emit link->linkActivated(page + QLatin1Char('/'));
        // The handler refers to a local object, so it is removed before that object goes out of
        // scope.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl(page + QLatin1Char('/'))});
    }

    // The debugging facts reach the clipboard with the real FFmpeg's version, and the home
    // folder never appears in them.
    void aboutCopiesDebugInfo()
    {
        AboutDlg dialog;
        auto *button = dialog.findChild<QPushButton *>(QStringLiteral("copyDebugInfo"));
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("Copy debugging information"));
        // Old clipboard text must not be able to satisfy the checks below.
        QGuiApplication::clipboard()->clear();
        button->click();
        // The facts may take a while to collect. The button's new text tells that the copy is
        // done, so the clipboard is read after it.
        QTRY_COMPARE_WITH_TIMEOUT(button->text(), QStringLiteral("Copied"), 30000);
        const QString text = QGuiApplication::clipboard()->text();
        QVERIFY2(text.startsWith(QLatin1String("Tunavo: 2.6.0\nQt: ")), qPrintable(text));
        // A digit after the label shows that a version was really found and not replaced by a
        // message.
        QVERIFY2(QRegularExpression(QStringLiteral("\nFFmpeg: \\d")).match(text).hasMatch(), qPrintable(text));
        QVERIFY(text.contains(QLatin1String("\nyt-dlp: ")));
        QVERIFY(text.contains(QLatin1String("\nJavaScript runtime: ")));
        QVERIFY(text.contains(QLatin1String("\nCookies from the browser: off")));
        QVERIFY2(!text.contains(QDir::homePath()), qPrintable(text));
    }

    void closeConfirmResults_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<int>("result");

        QTest::newRow("OK") << "ok" << false << int(QDialog::Accepted);
        QTest::newRow("OK, don't ask again") << "ok" << true << int(QDialog::Accepted);
        QTest::newRow("Enter is OK") << "enter" << false << int(QDialog::Accepted);
        // The rejected rows tick the box as well, to show that a ticked box doesn't turn a refusal
        // into consent.
        QTest::newRow("Cancel, ticked") << "cancel" << true << int(QDialog::Rejected);
        QTest::newRow("Escape, ticked") << "escape" << true << int(QDialog::Rejected);
        QTest::newRow("close button, ticked") << "close" << true << int(QDialog::Rejected);
    }

    void closeConfirmResults()
    {
        QFETCH(QString, action);
        QFETCH(bool, tick);
        QFETCH(int, result);

        CloseConfirmDlg dialog;
        checkFlags(&dialog);
        dialog.setMessage(QStringLiteral("Some tasks are in progress, are you sure you want to quit?"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.dontAskCheckBox()->text(), QStringLiteral("Don't ask me again"));
        QVERIFY(!dialog.isDontAskChecked());
        // The click goes near the left edge, where the box is drawn. The default is the middle of
        // the widget, which can lie beyond the text, where a check box doesn't react.
        if (tick)
            QTest::mouseClick(dialog.dontAskCheckBox(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(dialog.isDontAskChecked(), tick);
        // The spy is set up before the action, and the count of 1 below catches a dialog that
        // finishes twice.
        QSignalSpy finished(&dialog, &QDialog::finished);
        if (action == QLatin1String("ok"))
            QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        else if (action == QLatin1String("cancel"))
            QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
        else if (action == QLatin1String("enter"))
            QTest::keyClick(&dialog, Qt::Key_Return);
        else if (action == QLatin1String("escape"))
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.close();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(dialog.result(), result);
    }

    void closeConfirmWrapsLongText()
    {
        CloseConfirmDlg dialog;
        dialog.setMessage(QStringLiteral("short"));
        dialog.show();
        const int shortHeight = dialog.messageLabel()->sizeHint().height();
        // One piece is 40 letters plus 16 characters of words, so six make 336 characters: far too
        // long for one line, but with spaces to break at.
        dialog.setMessage(QString(40, QLatin1Char('x')).append(QStringLiteral(" and more words ")).repeated(6));
        QCOMPARE(dialog.messageLabel()->width(), 360);
        QVERIFY(dialog.messageLabel()->wordWrap());
        // The height at the fixed width of 360 must exceed that of the one-line message, which
        // proves the text wraps.
        QVERIFY(dialog.messageLabel()->heightForWidth(360) > shortHeight);
        // The large building font is gone once a message is set.
        QCOMPARE(dialog.messageLabel()->font(), QApplication::font(dialog.messageLabel()));
        // Equal limits mean the user can't resize the dialog. They are polled because the layout
        // may settle after the message is set.
        QTRY_COMPARE_WITH_TIMEOUT(dialog.minimumSize(), dialog.maximumSize(), 10000);
    }

    void deleteConfirmResults_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<int>("result");

        QTest::newRow("Delete, files kept") << "delete" << false << int(QDialog::Accepted);
        QTest::newRow("Delete with files") << "delete" << true << int(QDialog::Accepted);
        QTest::newRow("Cancel, ticked") << "cancel" << true << int(QDialog::Rejected);
        QTest::newRow("Escape") << "escape" << false << int(QDialog::Rejected);
    }

    void deleteConfirmResults()
    {
        QFETCH(QString, action);
        QFETCH(bool, tick);
        QFETCH(int, result);

        DeleteConfirmDlg dialog;
        checkFlags(&dialog);
        QVERIFY(dialog.styleSheet().startsWith(QLatin1String(".DeleteConfirmDlg{")));
        // The rule for the about box's coloured label must not end up in this dialog's style.
        QVERIFY(!dialog.styleSheet().contains(QLatin1String("about")));
        dialog.setMessage(QStringLiteral("Are you sure to delete the selected files?"));
        dialog.setMinimumWidth(400);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(!dialog.isDeleteFilesChecked());
        // Deleting isn't the default action, so it has to be chosen deliberately.
        QVERIFY(!dialog.deleteButton()->isDefault());
        QCOMPARE(dialog.deleteFilesCheckBox()->text(), QStringLiteral("Delete original file(s) as well."));
        if (tick)
            QTest::mouseClick(dialog.deleteFilesCheckBox(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        if (action == QLatin1String("delete"))
            QTest::mouseClick(dialog.deleteButton(), Qt::LeftButton);
        else if (action == QLatin1String("cancel"))
            QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), result);
        // The tick can still be read after closing and survives a cancel, so callers must look at
        // the result before acting on it.
        QCOMPARE(dialog.isDeleteFilesChecked(), tick);
    }

    // A long question widens the dialog instead of wrapping.
    void deleteConfirmWidensForLongText()
    {
        DeleteConfirmDlg shortDialog;
        shortDialog.setMessage(QStringLiteral("Delete?"));
        DeleteConfirmDlg longDialog;
        longDialog.setMessage(QStringLiteral("Are you sure you want to delete these entries from the list of converted files?"));
        QVERIFY(!longDialog.messageLabel()->wordWrap());
        // The margin of 100 pixels keeps small differences in font or style from passing as real
        // widening.
        QVERIFY(longDialog.sizeHint().width() > shortDialog.sizeHint().width() + 100);
    }
};

TUNAVO_TEST_MAIN_WIDGETS(TestSmallDialogs)
#include "tst_smalldialogs.moc"
