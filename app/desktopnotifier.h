#pragma once

#include <QObject>
#include <QString>

// One message for the desktop's notification area.
struct DesktopNotice
{
    QString summary;
    QString body;
    // A file whose folder the notice offers to show; empty offers none.
    QString file;
    // The notification category, such as "transfer.complete"; empty for none.
    QString category;
};

// Shows notices on the desktop and tells what the user did with them. Sending never blocks and
// never fails visibly: without a notification service nothing is shown.
class DesktopNotifier : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void notify(const DesktopNotice &notice) = 0;

signals:
    // The user clicked a notice of ours.
    void windowWanted();
    // The user chose "Show in folder" on a notice of ours.
    void folderWanted(const QString &file);
};
