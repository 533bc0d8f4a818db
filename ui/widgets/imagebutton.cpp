/*
 * Turns mouse, checked and enabled state into one of four looks and paints it behind an icon label
 * and a text label. The mouse handlers set the hover and press flags, emit their signals, ask for
 * a repaint and then pass the event to the base class, which does the clicking. paintedState()
 * works out the look from the flags only when it is asked, so no look is stored that could go
 * stale.
 */
#include "ui/widgets/imagebutton.h"

#include "ui/widgets/nineslice.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

ImageButton::ImageButton(QWidget *parent)
    : QAbstractButton(parent)
    , mLayout(new QVBoxLayout(this))
    , mIconLabel(new QLabel(this))
    , mTextLabel(new QLabel(this))
{
    mLayout->setAlignment(Qt::AlignCenter);
    mLayout->setContentsMargins(0, 0, 0, 0);
    mLayout->setSpacing(0);
    // Both labels stay hidden until they get content; a hidden one takes no room, so the other is
    // centred alone.
    for (QLabel *label : {mIconLabel, mTextLabel}) {
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setAlignment(Qt::AlignCenter);
        // The button takes the mouse, so hover and press follow the whole button.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->hide();
        mLayout->addWidget(label, 0, Qt::AlignCenter);
    }
    connect(this, &QAbstractButton::toggled, this, &ImageButton::onToggled);
}

void ImageButton::setImages(const QPixmap &normal, const QPixmap &hover, const QPixmap &pressed,
                            const QPixmap &disabled, const QMargins &margins)
{
    mImages[Normal] = normal;
    mImages[Hover] = hover;
    mImages[Pressed] = pressed;
    mImages[Disabled] = disabled;
    mMargins = margins;
    update();
}

// The number in the file name is the State value: 0 normal, 1 hover, 2 pressed, 3 disabled.
void ImageButton::setImagesByName(const QString &name)
{
    QPixmap images[4];
    for (int state = 0; state < 4; ++state)
        images[state] = QPixmap(QStringLiteral(":/tunavo-icon/btn_%1_%2.png").arg(name).arg(state));
    setImages(images[0], images[1], images[2], images[3], QMargins(1, 1, 1, 1));
}

void ImageButton::setColors(const QColor &normal, const QColor &hover, const QColor &pressed,
                            const QColor &disabled)
{
    mColors[Normal] = normal;
    mColors[Hover] = hover;
    mColors[Pressed] = pressed;
    mColors[Disabled] = disabled;
    update();
}

// QWidget::setToolTip() is not virtual, so a call through a QWidget pointer does not reach the
// icon label or the accessible name.
void ImageButton::setToolTip(const QString &text)
{
    QAbstractButton::setToolTip(text);
    mIconLabel->setToolTip(text);
    // A button that shows only a picture is known to screen readers by its tooltip's words.
    if (mTextLabel->text().isEmpty())
        setAccessibleName(text);
}

void ImageButton::setIconPixmap(const QPixmap &pixmap)
{
    mIconLabel->setPixmap(pixmap);
    mIconLabel->setVisible(!pixmap.isNull());
}

void ImageButton::setLabelText(const QString &text)
{
    mTextLabel->setText(text);
    mTextLabel->setVisible(!text.isEmpty());
    // The words on the button name it; without them, its tooltip does.
    setAccessibleName(text.isEmpty() ? toolTip() : text);
}

// Switching off clears the press as well, so a button under the mouse falls back to its hover
// look.
void ImageButton::onToggled(bool checked)
{
    if (!checked)
        mPressed = false;
    update();
}

// Checked wins even over disabled. A press counts only under the mouse: dragging out shows Normal,
// and dragging back in shows Pressed again because mPressed is still set.
ImageButton::State ImageButton::paintedState() const
{
    if (isChecked())
        return Pressed;
    if (!isEnabled())
        return Disabled;
    if (!mHovered)
        return Normal;
    return mPressed ? Pressed : Hover;
}

void ImageButton::paintEvent(QPaintEvent *)
{
    const State state = paintedState();
    QPainter painter(this);
    if (!mImages[state].isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        drawNineSlice(&painter, rect(), mImages[state], mMargins);
    } else if (mColors[state].isValid()) {
        painter.fillRect(rect(), mColors[state]);
    }
}

void ImageButton::enterEvent(QEvent *event)
{
    mHovered = true;
    emit mouseMoveIn();
    update();
    QAbstractButton::enterEvent(event);
}

void ImageButton::leaveEvent(QEvent *event)
{
    // update() only queues the paint, which therefore already sees mHovered cleared by the next
    // line.
    update();
    mHovered = false;
    emit mouseMoveOut();
    QAbstractButton::leaveEvent(event);
}

void ImageButton::mousePressEvent(QMouseEvent *event)
{
    mPressed = true;
    setMouseTracking(true);
    emit mousePressDown();
    update();
    QAbstractButton::mousePressEvent(event);
}

void ImageButton::mouseReleaseEvent(QMouseEvent *event)
{
    mPressed = false;
    setMouseTracking(false);
    emit mousePressUp();
    update();
    // The base class emits clicked from here, so its slots run after mousePressUp and find
    // mPressed already false.
    QAbstractButton::mouseReleaseEvent(event);
}

void ImageButton::mouseMoveEvent(QMouseEvent *event)
{
    // While a button is held the widget keeps the mouse, and crossing its edge is noticed here.
    // The signals go out only when the side changes, not on each move.
    const bool inside = rect().contains(event->pos());
    if (inside && !mHovered) {
        mHovered = true;
        emit mouseMoveIn();
    } else if (!inside && mHovered) {
        mHovered = false;
        emit mouseMoveOut();
    }
    update();
    QAbstractButton::mouseMoveEvent(event);
}
