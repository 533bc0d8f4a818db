#include "ui/download/donerowpainter.h"

#include "engine/tasks/snifftask.h"
#include "engine/tasks/toolmessage.h"
#include "ui/widgets/covercache.h"
#include "ui/widgets/pixmaphelpers.h"
#include "ui/widgets/recordtexts.h"
#include "ui/widgets/tasklistmodel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmapCache>

namespace {

constexpr int kMargin = 20;
constexpr int kButtonSize = 32;
const char *const kInfoIcons[] = {"time", "size", "file", "bitrate"};

// The info icons recoloured for the palette, made once.
QPixmap infoIcon(int index, bool dark)
{
    const QString key = QStringLiteral("tunavo-info-%1-%2").arg(index).arg(dark);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        const QPixmap source(QStringLiteral(":/tunavo-icon/%1.png").arg(QLatin1String(kInfoIcons[index])));
        pixmap = tintPixmap(source, QColor(dark ? QStringLiteral("#FFFFFF") : QStringLiteral("#AAAAAA")));
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

} // namespace

QRect DoneRowPainter::coverRect(const QRect &rect)
{
    return QRect(rect.left() + kMargin, rect.top() + kMargin, 100, 60);
}

void DoneRowPainter::paintRow(QPainter *painter, const QRect &rect, const TaskRowData &row,
                              const TaskRowState &state) const
{
    const QRect cover = coverRect(rect);
    const SniffTask *task = row.task;
    painter->drawPixmap(cover, CoverCache::instance()->cover(task, task->mCoverPath,
                                                             msgThumbnail(task->mSniffInfo),
                                                             cover.size(), task->mCoverPath));
    painter->setPen(QColor(QStringLiteral("#D7D7D7")));
    painter->drawRect(cover.adjusted(0, 0, -1, -1));

    const int left = cover.right() + 1 + kMargin;
    const int right = rect.right() - kMargin - 2 * kButtonSize - 6 - 10 - kMargin;
    paintText(painter, QRect(left, cover.top(), right - left, 20), row.title, fontOfPointSize(10),
              QColor(QStringLiteral("#333333")), Qt::AlignLeft | Qt::AlignVCenter);

    const QFont font = fontOfPointSize(9);
    const QFontMetrics metrics(font);
    int x = left;
    const int y = cover.top() + 20 + 15;
    // Read from the record for the rows in view only.
    const QByteArray &record = task->mFinishedInfo;
    const QString details[4] = {durationText(record), totalSizeText(record), fileTypeText(record),
                                qualityText(record)};
    for (int i = 0; i < 4 && x < right; ++i) {
        painter->drawPixmap(QRect(x, y, 16, 16), infoIcon(i, state.darkStyle));
        x += 16 + 6;
        const int width = qMin(metrics.horizontalAdvance(details[i]) + 4, right - x);
        paintText(painter, QRect(x, y, width, 16), details[i], font,
                  QColor(QStringLiteral("#888888")), Qt::AlignLeft | Qt::AlignVCenter);
        x += width + 24;
    }
}

QVector<TaskRowButton> DoneRowPainter::buttons(const QRect &rect, const TaskRowData &,
                                               const TaskRowState &state) const
{
    QVector<TaskRowButton> result;
    const int top = rect.top() + (rect.height() - 1 - kButtonSize) / 2;
    TaskRowButton remove;
    remove.id = DeleteButton;
    remove.rect = QRect(rect.right() - kMargin - kButtonSize + 1, top, kButtonSize, kButtonSize);
    TaskRowButton show;
    show.id = ShowFileButton;
    show.rect = remove.rect.translated(-kButtonSize - 6, 0);
    for (int look = 0; look < 3; ++look) {
        remove.images[look] = QStringLiteral(":/tunavo-icon/btn_delete_%1.png").arg(look);
        show.images[look] = QStringLiteral(":/tunavo-icon/btn_folder_%1.png").arg(look);
    }
    show.toolTip = tr("Show the File");
    remove.toolTip = tr("Delete");
    result << show << remove;
    if (state.hovered) {
        TaskRowButton play;
        play.id = PlayButton;
        play.rect = coverRect(rect).adjusted(30, 12, -30, -12);
        play.images[0] = QStringLiteral(":/tunavo-icon/bigplay.png");
        play.images[1] = QStringLiteral(":/tunavo-icon/bigplay_1.png");
        play.images[2] = QStringLiteral(":/tunavo-icon/bigplay_2.png");
        play.toolTip = tr("Play");
        result << play;
    }
    return result;
}
