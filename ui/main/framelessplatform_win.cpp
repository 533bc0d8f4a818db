/*
 * Lets Windows do the resizing and dragging by answering its frame messages. framelessNativeEvent
 * sorts them: WM_NCCALCSIZE is settled on the spot, WM_NCHITTEST goes to hitTest, and
 * WM_GETMINMAXINFO serves trackMaximized as the moment to adjust the window's extra margins.
 * framelessApplyResizeStyle supplies the style bits without which the system would not offer its
 * own resizing and maximising.
 */
#include "ui/main/framelessplatform.h"

#ifdef Q_OS_WIN

#include "ui/main/framelesswindow.h"

#include <QWindow>

#include <dwmapi.h>
#include <windows.h>
#include <windowsx.h>

// The system draws and drags the frame itself; the window answers its three questions: the
// client area (everything), what lies under the cursor, and the frames while maximised.

namespace {

LRESULT hitCode(FrameHit hit)
{
    switch (hit) {
    case FrameHit::Left: return HTLEFT;
    case FrameHit::Right: return HTRIGHT;
    case FrameHit::Top: return HTTOP;
    case FrameHit::Bottom: return HTBOTTOM;
    case FrameHit::TopLeft: return HTTOPLEFT;
    case FrameHit::TopRight: return HTTOPRIGHT;
    case FrameHit::BottomLeft: return HTBOTTOMLEFT;
    case FrameHit::BottomRight: return HTBOTTOMRIGHT;
    case FrameHit::Caption: return HTCAPTION;
    case FrameHit::Client: break;
    }
    // For Client, hitTest also returns false, so the message goes on to the base class.
    return 0;
}

bool hitTest(CFramelessWindow *window, MSG *msg, long *result)
{
    *result = 0;
    RECT rect;
    GetWindowRect(HWND(window->winId()), &rect);
    // These macros keep the sign: on a monitor left of the primary one x may be -10, which LOWORD
    // would turn into 65526.
    const int x = GET_X_LPARAM(msg->lParam);
    const int y = GET_Y_LPARAM(msg->lParam);

    // Bands in device pixels, as the system measures the window.
    FrameBands bands;
    bands.window = QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    bands.border = window->resizeBorderWidth();
    bands.resizable = window->isResizeEnabled();
    bands.fixedWidth = window->minimumWidth() == window->maximumWidth();
    bands.fixedHeight = window->minimumHeight() == window->maximumHeight();
    FrameHit hit = frameBandHit(bands, QPoint(x, y));
    if (hit == FrameHit::Client && window->captionWidget()) {
        const qreal ratio = window->devicePixelRatioF();
        // Qt's widgets use logical coordinates, so at a ratio of 1.5 a device position of 300
        // becomes 200.
        const QPoint logical(int(x / ratio), int(y / ratio));
        QWidget *caption = window->captionWidget();
        hit = captionHit(caption, window->captionChildren(), caption->mapFromGlobal(logical));
    }
    *result = long(hitCode(hit));
    return hit != FrameHit::Client;
}

void trackMaximized(CFramelessWindow *window)
{
    if (IsZoomed(HWND(window->winId()))) {
        RECT frame = {0, 0, 0, 0};
        // Growing an empty rectangle by the frame makes left and top negative, hence the qAbs
        // below.
        AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
        const qreal ratio = window->devicePixelRatioF();
        // Adding 0.5 before the cut rounds to the nearest: -8 at a ratio of 1.25 is 6.4 and
        // becomes 6.
        auto scaled = [ratio](LONG value) { return int(qAbs(value) / ratio + 0.5); };
        // The top margin takes frame.bottom, because frame.top also includes the height of the
        // title bar.
        window->applyMaximizedFrames(QMargins(scaled(frame.left), scaled(frame.bottom),
                                              scaled(frame.right), scaled(frame.bottom)));
    } else if (window->isJustMaximized()) {
        // isJustMaximized() limits this to the first message after a restore; later ones leave the
        // margins alone.
        window->clearMaximizedFrames();
    }
}

} // namespace

bool framelessNeedsMouseHandler()
{
    return false;
}

void framelessApplyResizeStyle(QWidget *window, bool resizable)
{
    const HWND hwnd = HWND(window->winId());
    // The present style is read first so that the bits not named below are kept.
    const LONG style = GetWindowLong(hwnd, GWL_STYLE);
    if (resizable)
        SetWindowLong(hwnd, GWL_STYLE, style | WS_CAPTION | WS_THICKFRAME | WS_MAXIMIZEBOX);
    else
        SetWindowLong(hwnd, GWL_STYLE, style & ~(WS_CAPTION | WS_MAXIMIZEBOX));
    // A frame of one pixel in the client area is enough for the compositor to draw the window's
    // shadow.
    const MARGINS shadow = {1, 1, 1, 1};
    DwmExtendFrameIntoClientArea(hwnd, &shadow);
}

bool framelessNativeEvent(CFramelessWindow *window, const QByteArray &, void *message,
                          long *result)
{
    MSG *msg = static_cast<MSG *>(message);
    switch (msg->message) {
    case WM_NCCALCSIZE: {
        // rgrc[0] is the first member, so the access also holds when the message carries a plain
        // RECT.
        auto *params = reinterpret_cast<NCCALCSIZE_PARAMS *>(msg->lParam);
        if (params->rgrc[0].top != 0)
            params->rgrc[0].top -= 1;
        *result = WVR_REDRAW;
        return true;
    }
    case WM_NCHITTEST:
        return hitTest(window, msg, result);
    case WM_GETMINMAXINFO:
        trackMaximized(window);
        // Only the margins change here; false leaves the size limits in the message to the usual
        // handling.
        return false;
    default:
        return false;
    }
}

#endif // Q_OS_WIN
