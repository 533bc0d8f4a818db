#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QMargins>
#include <QPixmap>

class QLabel;
class QVBoxLayout;

// A button drawn from four state images (normal, hover, pressed, disabled), each painted as a
// nine-slice picture so one small image serves buttons of any size. A state without an image
// is filled with that state's colour, or left unpainted when the colour is invalid.
class ImageButton : public QAbstractButton
{
    Q_OBJECT

public:
    enum State { Normal, Hover, Pressed, Disabled };

    explicit ImageButton(QWidget *parent = nullptr);

    void setImages(const QPixmap &normal, const QPixmap &hover, const QPixmap &pressed,
                   const QPixmap &disabled, const QMargins &margins);
    // Loads ":/tunavo-icon/btn_<name>_0.png" to "..._3.png" with margins of 1 on every side.
    void setImagesByName(const QString &name);
    void setColors(const QColor &normal, const QColor &hover, const QColor &pressed,
                   const QColor &disabled);

    void setToolTip(const QString &text);
    void setIconPixmap(const QPixmap &pixmap);
    void setLabelText(const QString &text);
    QLabel *iconLabel() const { return mIconLabel; }
    QLabel *textLabel() const { return mTextLabel; }

    // The state that the next paint draws, from the flags in their order of precedence.
    State paintedState() const;
    bool isHovered() const { return mHovered; }
    bool isPressedDown() const { return mPressed; }

signals:
    void mouseMoveIn();
    void mouseMoveOut();
    void mousePressDown();
    void mousePressUp();

public slots:
    void onToggled(bool checked);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QVBoxLayout *mLayout = nullptr;
    QLabel *mIconLabel = nullptr;
    QLabel *mTextLabel = nullptr;
    QPixmap mImages[4];
    QColor mColors[4];
    QMargins mMargins;
    bool mHovered = false;
    bool mPressed = false;
};
