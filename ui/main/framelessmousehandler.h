#pragma once

#include "ui/main/framelesshittest.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

class CFramelessWindow;
class QMouseEvent;
class QWindow;

// Gives a frameless window its frame behaviour on window systems without frame messages:
// resize cursors over the edges, resizing from the edges and corners, moving by the caption
// area and maximising or restoring on a double click of it. It watches the native window's
// mouse events before any widget sees them and asks the window system to move or resize
// interactively; where the system declines (X11 without a window manager) it moves and
// resizes the window by hand.
class FramelessMouseHandler : public QObject
{
    Q_OBJECT

public:
    explicit FramelessMouseHandler(CFramelessWindow *window);

    void attach(QWindow *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Drag { None, PendingMove, ManualMove, ManualResize };

    bool onPress(QMouseEvent *event);
    bool onMove(QMouseEvent *event);
    bool onRelease(QMouseEvent *event);
    bool onDoubleClick(QMouseEvent *event);
    void updateCursor(FrameHit hit);
    void releasePressedWidget(QMouseEvent *event);

    CFramelessWindow *mWindow;
    QPointer<QWindow> mWatched;
    Drag mDrag = Drag::None;
    Qt::Edges mEdges;
    QPoint mPressGlobal;
    QRect mStartGeometry;
    bool mCursorSet = false;
    bool mSynthesizing = false;
};
