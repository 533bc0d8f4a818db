#include "ui/convert/convertedrowpainter.h"

#include "ui/convert/convertcovers.h"
#include "ui/convert/convertingrowpainter.h"
#include "ui/convert/mediainfocover.h"
#include "ui/widgets/contextmenutag.h"
#include "ui/widgets/tasklistmodel.h"

#include <QPainter>

namespace {

constexpr int kMargin = 20;
constexpr int kButtonSize = 32;

} // namespace

ConvertedRowPainter::ConvertedRowPainter(ConvertCovers *covers)
    : mCovers(covers)
{
}

void ConvertedRowPainter::setToolTips(const QString &play, const QString &showFile, const QString &remove)
{
    mPlayTip = play;
    mShowFileTip = showFile;
    mDeleteTip = remove;
}

void ConvertedRowPainter::paintRow(QPainter *painter, const QRect &rect, const TaskRowData &row,
                                   const TaskRowState &) const
{
    const QRect cover = ConvertingRowPainter::coverRect(rect);
    painter->drawPixmap(cover, mCovers->cover(row.task, painter->device()->devicePixelRatioF()));
    painter->setPen(QColor(QStringLiteral("#D7D7D7")));
    painter->drawRect(cover.adjusted(0, 0, -1, -1));

    const int left = cover.right() + 1 + 20;
    const int right = rect.right() - kMargin - 2 * kButtonSize - 10 - 20;
    const QRect column(left, rect.top() + kMargin, qMax(0, right - left), rect.height() - 2 * kMargin);
    paintText(painter, QRect(column.left(), column.top() + 2, column.width(), 20), row.title, fontOfPointSize(10),
              QColor(QStringLiteral("#333333")), Qt::AlignLeft | Qt::AlignVCenter);
    ConvertingRowPainter::paintFacts(painter, QRect(column.left(), column.top() + 37, column.width(), 16),
                                     row.details);
}

QVector<TaskRowButton> ConvertedRowPainter::buttons(const QRect &rect, const TaskRowData &,
                                                    const TaskRowState &state) const
{
    auto make = [](int id, const QRect &at, const QString &name, const QString &tip) {
        TaskRowButton button;
        button.id = id;
        button.rect = at;
        button.images[0] = QStringLiteral(":/tunavo-icon/%1.png").arg(name);
        button.toolTip = tip;
        return button;
    };
    const int top = rect.top() + (rect.height() - kButtonSize) / 2;
    const QRect remove(rect.right() - kMargin - kButtonSize + 1, top, kButtonSize, kButtonSize);
    const QRect folder = remove.translated(-kButtonSize - 10, 0);
    QVector<TaskRowButton> buttons;
    TaskRowButton show = make(TagShowFile, folder, QStringLiteral("btn_folder_0"), mShowFileTip);
    show.images[1] = QStringLiteral(":/tunavo-icon/btn_folder_1.png");
    show.images[2] = QStringLiteral(":/tunavo-icon/btn_folder_2.png");
    TaskRowButton del = make(TagDelete, remove, QStringLiteral("btn_delete_0"), mDeleteTip);
    del.images[1] = QStringLiteral(":/tunavo-icon/btn_delete_1.png");
    del.images[2] = QStringLiteral(":/tunavo-icon/btn_delete_2.png");
    buttons << show << del;
    if (state.hovered) {
        // Over the cover, 30 in from its sides and 12 from its top and bottom.
        const QRect cover = ConvertingRowPainter::coverRect(rect);
        // The round picture keeps its shape: a square in the middle of that area.
        const QRect area = cover.adjusted(30, 12, -30, -12);
        const int side = qMin(area.width(), area.height());
        QRect square(0, 0, side, side);
        square.moveCenter(area.center());
        TaskRowButton play = make(TagPlay, square, QStringLiteral("bigplay"), mPlayTip);
        play.images[1] = QStringLiteral(":/tunavo-icon/bigplay_1.png");
        play.images[2] = QStringLiteral(":/tunavo-icon/bigplay_2.png");
        buttons << play;
    }
    return buttons;
}
