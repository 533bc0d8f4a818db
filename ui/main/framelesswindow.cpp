/*
 * A main window without a system frame, which keeps the caller's margins (mMargins) apart from the
 * extra ones needed while maximised (mFrames) and gives the base class their sum. Frame behaviour
 * arrives by one of two routes: nativeEvent offers messages to the platform code, or event()
 * attaches a FramelessMouseHandler to the native window, which then calls hitTest. The platform
 * code and the mouse handler both read the resize and caption settings held here.
 */
#include "ui/main/framelesswindow.h"

#include "ui/main/framelessmousehandler.h"
#include "ui/main/framelessplatform.h"

#include <QEvent>
#include <QWindow>

CFramelessWindow::CFramelessWindow(QWidget *parent)
    : QMainWindow(parent, Qt::WindowFlags())
{
    setWindowFlags(Qt::FramelessWindowHint);
    if (framelessNeedsMouseHandler())
        mMouseHandler = new FramelessMouseHandler(this);
    // Has to follow setWindowFlags, which replaces all flags and would drop the maximise hint set
    // in here.
    setResizeEnabled(true);
}

CFramelessWindow::~CFramelessWindow() = default;

void CFramelessWindow::setResizeEnabled(bool resizable)
{
    mResizable = resizable;
    // Changing window flags hides a visible window, so its visibility is noted here and restored
    // at the end.
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowMaximizeButtonHint, resizable);
    // The flag change may create the native window anew, so the style bits are applied after it.
    framelessApplyResizeStyle(this, resizable);
    setVisible(visible);
}

void CFramelessWindow::setResizeBorderWidth(int width)
{
    // Zero and negative widths become 1, so a resizable window keeps a band to grab.
    mBorderWidth = width < 1 ? 1 : width;
}

void CFramelessWindow::setCaptionWidget(QWidget *widget)
{
    // The old caption widget is let go first, so its later destruction no longer reaches this
    // window. Passing null leaves the window without a caption area.
    if (mCaptionWidget)
        disconnect(mCaptionWidget, &QObject::destroyed, this, &CFramelessWindow::onTitleBarDestroyed);
    mCaptionWidget = widget;
    if (widget)
        connect(widget, &QObject::destroyed, this, &CFramelessWindow::onTitleBarDestroyed);
}

void CFramelessWindow::onTitleBarDestroyed()
{
    // Only the current caption widget clears the pointer, which hitTest would otherwise follow to
    // a deleted widget.
    if (sender() == mCaptionWidget)
        mCaptionWidget = nullptr;
}

void CFramelessWindow::addCaptionChild(QWidget *widget)
{
    if (widget && !mCaptionChildren.contains(widget))
        mCaptionChildren.append(widget);
}

void CFramelessWindow::setContentsMargins(const QMargins &margins)
{
    mMargins = margins;
    // With margins of 10 and frames of 8 the base holds 18, while contentsMargins() still reports
    // 10.
    QMainWindow::setContentsMargins(mMargins + mFrames);
}

void CFramelessWindow::setContentsMargins(int left, int top, int right, int bottom)
{
    setContentsMargins(QMargins(left, top, right, bottom));
}

QMargins CFramelessWindow::contentsMargins() const
{
    return QMainWindow::contentsMargins() - mFrames;
}

void CFramelessWindow::getContentsMargins(int *left, int *top, int *right, int *bottom) const
{
    QMargins margins = QMainWindow::contentsMargins();
    if (left && top && right && bottom && isMaximized())
        margins -= mFrames;
    if (left)
        *left = margins.left();
    if (top)
        *top = margins.top();
    if (right)
        *right = margins.right();
    if (bottom)
        *bottom = margins.bottom();
}

QRect CFramelessWindow::contentsRect() const
{
    return QMainWindow::contentsRect().translated(-mFrames.left(), -mFrames.top());
}

FrameHit CFramelessWindow::hitTest(const QPoint &globalPos) const
{
    // A maximised or full-screen window has no edges to drag.
    FrameBands bands;
    // Global coordinates, the same as globalPos, so the two can be compared directly.
    bands.window = frameGeometry();
    bands.border = mBorderWidth;
    bands.resizable = mResizable && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    // Equal limits mean the width cannot change, so the left and right bands are switched off.
    bands.fixedWidth = minimumWidth() == maximumWidth();
    bands.fixedHeight = minimumHeight() == maximumHeight();
    const FrameHit band = frameBandHit(bands, globalPos);
    if (band != FrameHit::Client || !mCaptionWidget)
        return band;
    return captionHit(mCaptionWidget, mCaptionChildren, mCaptionWidget->mapFromGlobal(globalPos));
}

void CFramelessWindow::applyMaximizedFrames(const QMargins &frames)
{
    mFrames = frames;
    QMainWindow::setContentsMargins(mMargins + mFrames);
    // Tells trackMaximized that there are extra margins to clear once the window is restored.
    mJustMaximized = true;
}

void CFramelessWindow::clearMaximizedFrames()
{
    // mMargins was kept without the frames, so margins set while maximised survive the restore.
    QMainWindow::setContentsMargins(mMargins);
    mFrames = QMargins();
    mJustMaximized = false;
}

void CFramelessWindow::showFullScreen()
{
    // Asked before the switch, while the state still says maximised; otherwise the extra margins
    // would stay around the full-screen content.
    if (isMaximized())
        clearMaximizedFrames();
    QMainWindow::showFullScreen();
}

bool CFramelessWindow::nativeEvent(const QByteArray &eventType, void *message, long *result)
{
    if (framelessNativeEvent(this, eventType, message, result))
        return true;
    return QMainWindow::nativeEvent(eventType, message, result);
}

bool CFramelessWindow::event(QEvent *event)
{
    // The base class goes first. attach() ignores a null or already watched window, so repeated
    // shows change nothing, and a new native window takes the filter over from the old one.
    const bool handled = QMainWindow::event(event);
    // The mouse rules watch the native window, which exists from the first show on.
    if (mMouseHandler && (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show))
        mMouseHandler->attach(windowHandle());
    return handled;
}
