#pragma once

#include <QRect>
#include <QString>
#include <QVector>

class QColor;
class QFont;
class QPainter;
class QStringList;
struct TaskRowData;

// A picture-only button drawn inside a painted row.
struct TaskRowButton
{
    int id = 0;
    QRect rect;
    QString images[4]; // normal, hover, pressed, disabled; an empty one falls back to normal
    QString toolTip;   // also the name a screen reader gives the button
    bool enabled = true;
};

// How the row is being shown right now.
struct TaskRowState
{
    bool selected = false;
    bool hovered = false;
    int hoveredButton = -1; // id of the button under the mouse
    int pressedButton = -1; // id of the button held down
    bool darkStyle = false;
    int busyFrame = 0;      // the frame of the busy animation to draw
};

// Draws one kind of task row (downloading, downloaded, converting, converted) over the
// background, selection and separator that the list's delegate paints. Rows are painted, not
// built from widgets, so a list of tens of thousands of tasks costs nothing per hidden row.
class TaskRowPainter
{
public:
    virtual ~TaskRowPainter() = default;

    virtual int rowHeight() const = 0;
    virtual void paintRow(QPainter *painter, const QRect &rect, const TaskRowData &row,
                          const TaskRowState &state) const = 0;
    // The buttons of the row at this place; the view draws them and turns clicks into ids.
    virtual QVector<TaskRowButton> buttons(const QRect &rect, const TaskRowData &row,
                                           const TaskRowState &state) const = 0;

    // Shared drawing pieces.
    static void paintButton(QPainter *painter, const TaskRowButton &button, const TaskRowState &state);
    // The thin bar: a value, or the moving stripes of the busy animation.
    static void paintProgress(QPainter *painter, const QRect &rect, int value, bool busy, int frame);
    // One line of plain text, elided at the right.
    static void paintText(QPainter *painter, const QRect &rect, const QString &text,
                          const QFont &font, const QColor &color, int flags);
    static QFont fontOfPointSize(int pointSize);
    // Duration, size, file type and quality, each after its icon, from the left of rect. The
    // icons take iconTint when it is valid.
    static void paintFacts(QPainter *painter, const QRect &rect, const QStringList &facts,
                           const QColor &iconTint);
};
