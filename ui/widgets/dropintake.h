#pragma once

#include "app/intakesorter.h"

#include <QObject>

class QMimeData;
class QWidget;

// Lets a page take drops: links from a browser (text/uri-list, or plain text of one address a
// line) and files or folders from a file manager. Drags that carry neither are refused at
// once; what a drop carries is sorted and reported after the drop has ended, so that whatever
// follows (a question, a dialog) never holds up the program the drag came from.
class DropIntake : public QObject
{
    Q_OBJECT

public:
    // Installs itself on the page, which it belongs to.
    explicit DropIntake(QWidget *page);

    // The addresses and local paths a drop carries; the rest is refused.
    static IntakeSorter::Result itemsOf(const QMimeData *data);

signals:
    void dropped(const IntakeSorter::Result &items);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
