#pragma once

#include <QHeaderView>

// The playlist table's header with a tick box over the first column that ticks or unticks
// every row. A press anywhere on the header applies the box's state to every row again.
class CheckboxHeader : public QHeaderView
{
    Q_OBJECT

public:
    explicit CheckboxHeader(Qt::Orientation orientation, QWidget *parent = nullptr);

    bool isOn() const { return mIsOn; }
    void setOn(bool on);

signals:
    void checkAll(bool isOn);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool mIsOn = false;
};
