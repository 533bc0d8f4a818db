#include "ui/widgets/dropintake.h"

#include "app/urlrules.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace {

bool mayCarryWork(const QMimeData *data)
{
    return data && (data->hasUrls() || data->hasText());
}

} // namespace

DropIntake::DropIntake(QWidget *page)
    : QObject(page)
{
    qRegisterMetaType<IntakeSorter::Result>();
    page->setAcceptDrops(true);
    page->installEventFilter(this);
}

IntakeSorter::Result DropIntake::itemsOf(const QMimeData *data)
{
    if (!data)
        return {};
    QStringList items;
    if (data->hasUrls()) {
        // A browser's list is already encoded; a file URL is read back to its path by the sorter.
        const QList<QUrl> urls = data->urls();
        for (const QUrl &url : urls)
            items.append(url.toString(QUrl::FullyEncoded));
    } else {
        items = splitLines(data->text());
    }
    // Relative paths mean nothing in a drop: there is no folder they are relative to.
    return IntakeSorter::sort(items);
}

bool DropIntake::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDropEvent *>(event);
        if (mayCarryWork(drag->mimeData()))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        if (!mayCarryWork(drop->mimeData())) {
            drop->ignore();
            return true;
        }
        const IntakeSorter::Result items = itemsOf(drop->mimeData());
        drop->acceptProposedAction();
        QTimer::singleShot(0, this, [this, items] { emit dropped(items); });
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}
