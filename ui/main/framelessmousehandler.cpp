#include "ui/main/framelessmousehandler.h"

#include "ui/main/framelesswindow.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QWindow>

// Which way moves and resizes went; off unless QT_LOGGING_RULES asks for it.
Q_LOGGING_CATEGORY(lcFrameless, "tunavo.frameless", QtWarningMsg)

FramelessMouseHandler::FramelessMouseHandler(CFramelessWindow *window)
    : QObject(window)
    , mWindow(window)
{
}

void FramelessMouseHandler::attach(QWindow *window)
{
    if (!window || window == mWatched)
        return;
    if (mWatched)
        mWatched->removeEventFilter(this);
    mWatched = window;
    mWatched->installEventFilter(this);
}

bool FramelessMouseHandler::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != mWatched || mSynthesizing)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return onPress(static_cast<QMouseEvent *>(event));
    case QEvent::MouseMove:
        return onMove(static_cast<QMouseEvent *>(event));
    case QEvent::MouseButtonRelease:
        return onRelease(static_cast<QMouseEvent *>(event));
    case QEvent::MouseButtonDblClick:
        return onDoubleClick(static_cast<QMouseEvent *>(event));
    case QEvent::Leave:
        if (mDrag == Drag::None)
            updateCursor(FrameHit::Client);
        return false;
    default:
        return false;
    }
}

bool FramelessMouseHandler::onPress(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    const FrameHit hit = mWindow->hitTest(event->globalPos());
    mPressGlobal = event->globalPos();
    mStartGeometry = mWindow->geometry();
    if (hit == FrameHit::Caption) {
        // The widget under the caption still gets its press; a move starts once the mouse
        // travels, so clicks and double clicks keep working.
        mDrag = Drag::PendingMove;
        return false;
    }
    mEdges = edgesOf(hit);
    if (!mEdges)
        return false;
    const bool systemResize = mWatched->startSystemResize(mEdges);
    qCDebug(lcFrameless) << (systemResize ? "system resize" : "manual resize") << mEdges;
    if (!systemResize)
        mDrag = Drag::ManualResize;
    return true; // a press on a resize band belongs to the frame, not to a widget
}

bool FramelessMouseHandler::onMove(QMouseEvent *event)
{
    const QPoint delta = event->globalPos() - mPressGlobal;
    if (mDrag == Drag::None) {
        if (event->buttons() == Qt::NoButton)
            updateCursor(mWindow->hitTest(event->globalPos()));
        return false;
    }
    if (mDrag == Drag::PendingMove) {
        if (delta.manhattanLength() < QApplication::startDragDistance())
            return false;
        // From here on the press is a move: the widget that took it hears the button go up,
        // which the system never tells it once it owns the pointer.
        const bool systemMove = mWatched->startSystemMove();
        qCDebug(lcFrameless) << (systemMove ? "system move" : "manual move");
        releasePressedWidget(event);
        if (systemMove || mWindow->isMaximized() || mWindow->isFullScreen()) {
            mDrag = Drag::None;
            return true;
        }
        mDrag = Drag::ManualMove;
    }
    if (mDrag == Drag::ManualMove)
        mWindow->move(mStartGeometry.topLeft() + delta);
    else
        mWindow->setGeometry(resizedGeometry(mStartGeometry, mEdges, delta,
                                             mWindow->minimumSize(), mWindow->maximumSize()));
    return true;
}

bool FramelessMouseHandler::onRelease(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    const Drag drag = mDrag;
    mDrag = Drag::None;
    return drag == Drag::ManualMove || drag == Drag::ManualResize;
}

bool FramelessMouseHandler::onDoubleClick(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !mWindow->isResizeEnabled()
        || mWindow->hitTest(event->globalPos()) != FrameHit::Caption)
        return false;
    if (mWindow->isMaximized())
        mWindow->showNormal();
    else
        mWindow->showMaximized();
    return true;
}

void FramelessMouseHandler::updateCursor(FrameHit hit)
{
    if (edgesOf(hit)) {
        mWindow->setCursor(cursorOf(hit));
        mCursorSet = true;
    } else if (mCursorSet) {
        mWindow->unsetCursor();
        mCursorSet = false;
    }
}

void FramelessMouseHandler::releasePressedWidget(QMouseEvent *event)
{
    // Sent through the native window, so the widget that took the press gets it and the
    // window forgets its pressed widget, exactly as for a real release.
    QMouseEvent release(QEvent::MouseButtonRelease, event->localPos(), event->windowPos(),
                        event->screenPos(), Qt::LeftButton, Qt::NoButton, event->modifiers());
    mSynthesizing = true;
    QCoreApplication::sendEvent(mWatched, &release);
    mSynthesizing = false;
}
