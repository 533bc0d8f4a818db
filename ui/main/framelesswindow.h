#pragma once

#include "ui/main/framelesshittest.h"

#include <QList>
#include <QMainWindow>
#include <QMargins>
#include <QPointer>

class FramelessMouseHandler;

// A main window without the system's title bar and frame that still resizes from its edges
// and corners, moves by its caption area, maximises on a double click of the caption and keeps
// its contents margins right while maximised. Where the system offers interactive moves and
// resizes they are used, so snapping and tiling keep working.
class CFramelessWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit CFramelessWindow(QWidget *parent = nullptr);
    ~CFramelessWindow() override;

    void setResizeEnabled(bool resizable);
    bool isResizeEnabled() const { return mResizable; }
    void setResizeBorderWidth(int width);
    int resizeBorderWidth() const { return mBorderWidth; }

    void setCaptionWidget(QWidget *widget);
    QWidget *captionWidget() const { return mCaptionWidget; }
    void addCaptionChild(QWidget *widget);
    QList<QWidget *> captionChildren() const { return mCaptionChildren; }

    // The margins the owner asked for; while maximised the window adds the system's frames.
    void setContentsMargins(const QMargins &margins);
    void setContentsMargins(int left, int top, int right, int bottom);
    QMargins contentsMargins() const;
    void getContentsMargins(int *left, int *top, int *right, int *bottom) const;
    QRect contentsRect() const;

    // What the mouse meets at a point given in global logical coordinates.
    FrameHit hitTest(const QPoint &globalPos) const;
    // Frames added while maximised, so that no content hides beyond the screen.
    void applyMaximizedFrames(const QMargins &frames);
    void clearMaximizedFrames();
    bool isJustMaximized() const { return mJustMaximized; }

public slots:
    void showFullScreen();

protected:
    bool nativeEvent(const QByteArray &eventType, void *message, long *result) override;
    bool event(QEvent *event) override;

private slots:
    void onTitleBarDestroyed();

private:
    QWidget *mCaptionWidget = nullptr;
    QList<QWidget *> mCaptionChildren;
    int mBorderWidth = 5;
    QMargins mMargins;
    QMargins mFrames;
    bool mJustMaximized = false;
    bool mResizable = true;
    FramelessMouseHandler *mMouseHandler = nullptr;
};
