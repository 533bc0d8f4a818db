/*
 * Lays out and paints one row by arithmetic on its rectangle, and says which button the row
 * carries. The cover's right edge fixes where the text starts, and the space kept for the button
 * fixes where it ends. These methods store nothing between calls: texts and progress come from the
 * row data and the button from the task's status.
 */
#include "ui/download/downloadrowpainter.h"

#include "engine/tasks/snifftask.h"
#include "engine/tasks/toolmessage.h"
#include "ui/widgets/covercache.h"
#include "ui/widgets/tasklistmodel.h"

#include <QPainter>

namespace {

constexpr int kMargin = 20;
constexpr int kTop = 18;
constexpr int kSpacing = 20;
constexpr int kButtonSize = 32;

QString coverSource(const SniffTask *task, QString *url)
{
    *url = msgThumbnail(task->mSniffInfo);
    // The task's own cover file wins over the thumbnail named in the record; url is filled in
    // either case.
    if (!task->mCoverPath.isEmpty())
        return task->mCoverPath;
    return msgLocalThumbnail(task->mSniffInfo);
}

} // namespace

QRect DownloadRowPainter::coverRect(const QRect &rect)
{
    const int contentHeight = rect.height() - 1 - 2 * kTop;
    // In a row of 100 the content height is 100 - 1 - 36 = 63, so the cover starts 18 + 1 = 19
    // below the row's top.
    return QRect(rect.left() + kMargin, rect.top() + kTop + (contentHeight - 60) / 2, 100, 60);
}

void DownloadRowPainter::paintRow(QPainter *painter, const QRect &rect, const TaskRowData &row,
                                  const TaskRowState &state) const
{
    const QRect cover = coverRect(rect);
    QString url;
    const QString local = coverSource(row.task, &url);
    painter->drawPixmap(cover, CoverCache::instance()->cover(row.task, local, url, cover.size(),
                                                             row.task->mCoverPath));
    painter->setPen(QColor(QStringLiteral("#D7D7D7")));
    // A one pixel pen draws an outline one pixel larger than its rectangle, so the rectangle
    // shrinks to keep the frame on the cover.
    painter->drawRect(cover.adjusted(0, 0, -1, -1));

    const int left = cover.right() + 1 + kSpacing;
    const int right = rect.right() - kMargin - kButtonSize - 10 - kSpacing;
    const int top = rect.top() + kTop + 2;
    const int bottom = rect.bottom() - kTop - 2;
    const QRect title(left, top, right - left, 20);
    paintText(painter, title, row.title, fontOfPointSize(10), QColor(QStringLiteral("#333333")),
              Qt::AlignLeft | Qt::AlignVCenter);
    const QRect bar(left, bottom - 5, right - left, 5);
    // A failed row has no bar: its cause takes the bar's place, under the status line.
    const QString cause = row.details.value(0);
    // In a row of 100 at top 0 the bar starts at 74; the status line starts at 54, or at 44 with a
    // cause, which then takes 62 to 79.
    const QRect status(left, bar.top() - (cause.isEmpty() ? 20 : 30), right - left, 18);
    paintText(painter, status, row.status, fontOfPointSize(9), QColor(QStringLiteral("#888888")),
              Qt::AlignLeft | Qt::AlignVCenter);
    if (!cause.isEmpty())
        paintText(painter, QRect(left, status.bottom() + 1, right - left, 18), cause, fontOfPointSize(9),
                  QColor(QStringLiteral("#B0413E")), Qt::AlignLeft | Qt::AlignVCenter);
    if (row.progressVisible)
        paintProgress(painter, bar, row.progress, row.busy, state.busyFrame);
}

QVector<TaskRowButton> DownloadRowPainter::buttons(const QRect &rect, const TaskRowData &row,
                                                   const TaskRowState &) const
{
    const int status = row.task->mStatus;
    if (status == Finished)
        return {};
    QString name = QStringLiteral("pause");
    QString tip = tr("Pause");
    if (status == Paused) {
        name = QStringLiteral("resume");
        tip = tr("Start");
    } else if (status == Failed) {
        name = QStringLiteral("retry");
        tip = tr("Retry");
    }
    TaskRowButton button;
    button.id = kActionButton;
    button.rect = QRect(rect.right() - kMargin - kButtonSize + 1,
                        rect.top() + (rect.height() - 1 - kButtonSize) / 2, kButtonSize, kButtonSize);
    for (int look = 0; look < 4; ++look)
        button.images[look] = QStringLiteral(":/tunavo-icon/btn_%1_%2.png").arg(name).arg(look);
    button.toolTip = tip;
    // A converting task keeps the pause image, but the button is disabled.
    button.enabled = status != Converting;
    return {button};
}
