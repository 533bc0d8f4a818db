#pragma once

#include <QByteArray>

class CFramelessWindow;
class QWidget;

// The parts of the frameless window that differ by platform. Where the system asks the window
// about its frame through native messages (Windows), they answer; elsewhere the window follows
// the mouse itself and asks the window system to move or resize.

// Whether the window must watch the mouse itself for resizing, moving and maximising.
bool framelessNeedsMouseHandler();
// Gives the native window the style bits that let the system resize and maximise it.
void framelessApplyResizeStyle(QWidget *window, bool resizable);
// Answers the frame messages; false for every message left to the base class.
bool framelessNativeEvent(CFramelessWindow *window, const QByteArray &eventType, void *message,
                          long *result);
