#pragma once

#include "app/intakesorter.h"

#include <QObject>

#include <functional>

class ConvertingPage;
class DownloadingPage;
class QWidget;

// Work that reaches the window from outside it: the command line of a start, a desktop's Open
// call, links and files dropped on the pages. Addresses go the way of a pasted one and files
// the way of the add button's; the window comes to the front on the page that got them.
class IncomingWork : public QObject
{
    Q_OBJECT

public:
    struct Pages
    {
        QWidget *window;
        DownloadingPage *downloading;
        ConvertingPage *converting;
        std::function<void()> showDownloading;
        std::function<void()> showConverting;
    };

    IncomingWork(const Pages &pages, QObject *parent = nullptr);

    // Items sorted where they came from (the command line knows its working folder).
    void take(const IntakeSorter::Result &items);
    // The URIs of an Open call.
    void takeUris(const QStringList &uris);
    void raiseWindow();

    // A drop on one of the download pages takes its addresses, one on the convert pages its
    // files and folders; one with nothing for the page is refused with a message.
    void takeDropOnDownloadPages(const IntakeSorter::Result &items);
    void takeDropOnConvertPages(const IntakeSorter::Result &items);

private:
    void takeAddresses(const QStringList &addresses);
    void takePaths(const QStringList &paths);
    void showUnusable(const QStringList &paths);

    Pages mPages;
};
