/*
 * Routes sorted items that arrive from outside the window to the page that handles them: paths to
 * the converting page, addresses to the downloading page. Items of a start or an Open call go
 * through take, which also raises the window, while drops enter at the matching takeDrop method
 * without that step. Both routes meet in takeAddresses and takePaths, which switch the page first
 * and then pass the items on.
 */
#include "ui/main/incomingwork.h"

#include "convert/mediafolderscan.h"
#include "sdk/log/applog.h"
#include "ui/convert/convertingpage.h"
#include "ui/convert/failedfilenamedialog.h"
#include "ui/download/downloadingpage.h"
#include "ui/widgets/messagebox8.h"

#include <QWidget>

IncomingWork::IncomingWork(const Pages &pages, QObject *parent)
    : QObject(parent)
    , mPages(pages)
{
}

void IncomingWork::take(const IntakeSorter::Result &items)
{
    if (!items.refused.isEmpty())
        appLog(QStringLiteral("IncomingRefused"), QString::number(items.refused.size()));
    raiseWindow();
    // Paths go first: with one file and one link the convert page is shown, then the download
    // page, which stays in front, and the file is still added to the converting page.
    if (!items.paths.isEmpty())
        takePaths(items.paths);
    if (!items.addresses.isEmpty())
        takeAddresses(items.addresses);
}

void IncomingWork::takeUris(const QStringList &uris)
{
    take(IntakeSorter::sort(uris));
}

void IncomingWork::raiseWindow()
{
    // show() alone leaves a minimised window minimised, so it is restored first.
    QWidget *window = mPages.window;
    if (window->isMinimized())
        window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
}

void IncomingWork::takeDropOnDownloadPages(const IntakeSorter::Result &items)
{
    if (items.addresses.isEmpty()) {
        askUser(tr("Only links to web pages can be dropped here."), {tr("OK")});
        return;
    }
    takeAddresses(items.addresses);
}

void IncomingWork::takeDropOnConvertPages(const IntakeSorter::Result &items)
{
    if (items.paths.isEmpty()) {
        askUser(tr("Only files and folders on this computer can be dropped here."), {tr("OK")});
        return;
    }
    takePaths(items.paths);
}

void IncomingWork::takeAddresses(const QStringList &addresses)
{
    mPages.showDownloading();
    mPages.downloading->addAddresses(addresses);
}

void IncomingWork::takePaths(const QStringList &paths)
{
    mPages.showConverting();
    // Folders are read on a worker: a large or slow one never holds up the window.
    MediaFolderScan::scanInBackground(paths, this, [this](const MediaFolderScan::Result &found) {
        mPages.converting->addFiles(found.files);
        showUnusable(found.unusable);
    });
}

// Listed as the add button's batch lists the files it could not add.
void IncomingWork::showUnusable(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    auto *dialog = new FailedfilenameDialog(mPages.window);
    // show() returns at once and the dialog outlives this function, so it deletes itself when
    // closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->addFiles(paths);
    dialog->setModal(true);
    dialog->show();
}
