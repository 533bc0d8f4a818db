/*
 * Draws the picture buttons, progress bars and single text lines that make up a painted task row.
 * The functions keep no state of their own: each call works from its arguments, while pictures go
 * through the application-wide QPixmapCache, so a repaint normally reuses them instead of loading
 * or tinting again. The cache may evict entries, so the helpers look up first and rebuild on a
 * miss. Text drawing leaves its font and pen set on the painter.
 */
#include "ui/widgets/taskrowpainter.h"

#include "ui/widgets/pixmaphelpers.h"
#include "ui/widgets/progresstimer.h"
#include "ui/widgets/tasklistmodel.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmapCache>
#include <QStringList>

namespace {

QPixmap cachedPixmap(const QString &path)
{
    QPixmap pixmap;
    if (!QPixmapCache::find(path, &pixmap)) {
        pixmap.load(path);
        QPixmapCache::insert(path, pixmap);
    }
    return pixmap;
}

QPixmap busyFrame(int frame, const QSize &size, qreal ratio)
{
    // Frame, size and pixel ratio are all in the key, so a frame made for one screen density is
    // not reused on another.
    const QString key = QStringLiteral("tunavo-busy-%1-%2x%3-%4")
                            .arg(frame).arg(size.width()).arg(size.height()).arg(ratio);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = ProgressTimer::makeFrame(frame, size.width(), size.height(), ratio);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

// A facts icon, recoloured when asked, made once.
QPixmap factIcon(const char *name, const QColor &tint)
{
    const QString path = QStringLiteral(":/tunavo-icon/%1.png").arg(QLatin1String(name));
    // Tinted copies get their own key, the path plus the colour name, so they never replace the
    // plain icon cached under the bare path.
    const QString key = tint.isValid() ? path + QLatin1Char('-') + tint.name() : path;
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap.load(path);
        if (tint.isValid())
            pixmap = tintPixmap(pixmap, tint);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

} // namespace

void TaskRowPainter::paintButton(QPainter *painter, const TaskRowButton &button,
                                 const TaskRowState &state)
{
    // Disabled wins over pressed, and pressed over hovered; the number indexes button.images.
    int look = 0;
    if (!button.enabled)
        look = 3;
    else if (state.pressedButton == button.id)
        look = 2;
    else if (state.hoveredButton == button.id)
        look = 1;
    QString path = button.images[look];
    if (path.isEmpty())
        path = button.images[0];
    const QPixmap pixmap = cachedPixmap(path);
    if (!pixmap.isNull())
        painter->drawPixmap(button.rect, pixmap);
}

void TaskRowPainter::paintProgress(QPainter *painter, const QRect &rect, int value, bool busy,
                                   int frame)
{
    if (busy) {
        painter->drawPixmap(rect.topLeft(), busyFrame(frame, rect.size(), painter->device()->devicePixelRatioF()));
        return;
    }
    painter->fillRect(rect, QColor(0xE6, 0xE6, 0xFA));
    // The product is taken in 64 bits so that width times value cannot overflow int. Half the
    // maximum in a 200 pixel bar fills 100 pixels.
    const int width = int(qint64(rect.width()) * value / TaskListModel::kProgressMaximum);
    if (width <= 0)
        return;
    // The gradient spans the whole bar, not the filled part, so colours stay in place as the fill
    // grows.
    QLinearGradient gradient(rect.topLeft(), rect.topRight());
    gradient.setColorAt(0, QColor(0x07, 0x65, 0xb6));
    gradient.setColorAt(1, QColor(0x33, 0xbe, 0xef));
    painter->fillRect(QRect(rect.topLeft(), QSize(width, rect.height())), gradient);
}

void TaskRowPainter::paintText(QPainter *painter, const QRect &rect, const QString &text,
                               const QFont &font, const QColor &color, int flags)
{
    painter->setFont(font);
    painter->setPen(color);
    const QFontMetrics metrics(font);
    // Plain text always: a title from a web page is never read as markup.
    painter->drawText(rect, flags | Qt::TextSingleLine,
                      metrics.elidedText(text, Qt::ElideRight, rect.width()));
}

QFont TaskRowPainter::fontOfPointSize(int pointSize)
{
    QFont font = QApplication::font();
    font.setPointSize(pointSize);
    return font;
}

void TaskRowPainter::paintFacts(QPainter *painter, const QRect &rect, const QStringList &facts,
                                const QColor &iconTint)
{
    static const char *const icons[] = {"time", "size", "file", "bitrate"};
    const QFont font = fontOfPointSize(9);
    const QFontMetrics metrics(font);
    int x = rect.left();
    for (int i = 0; i < 4 && x < rect.right(); ++i) {
        painter->drawPixmap(QRect(x, rect.top() + (rect.height() - 16) / 2, 16, 16), factIcon(icons[i], iconTint));
        x += 16 + 6;
        // A list shorter than four yields an empty string here, leaving the icon without text.
        const QString text = facts.value(i);
        // Text is cut at the right edge. With left 0, right 100 and a 50 pixel text, x becomes 22,
        // width 54, then x reaches 100 and the loop ends.
        const int width = qMin(metrics.horizontalAdvance(text) + 4, rect.right() - x);
        paintText(painter, QRect(x, rect.top(), width, rect.height()), text, font,
                  QColor(QStringLiteral("#888888")), Qt::AlignLeft | Qt::AlignVCenter);
        x += width + 24;
    }
}
