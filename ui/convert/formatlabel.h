#pragma once

#include <QWidget>

class QLabel;
class SniffTask;

// One line of a source file's facts in a converting row: duration, size, format and quality,
// each behind its icon.
class Formatlabel : public QWidget
{
    Q_OBJECT

public:
    explicit Formatlabel(QWidget *parent = nullptr);

    // Fills the four facts from the task's media-info record; empty without one.
    void setTask(const SniffTask *task);
    void setMediaInfo(const QByteArray &mediaInfo);

    QLabel *timeLabel() const { return mTime; }
    QLabel *sizeLabel() const { return mSize; }
    QLabel *formatLabel() const { return mFormat; }
    QLabel *qualityLabel() const { return mQuality; }

private:
    QLabel *addFact(const QString &icon);

    QLabel *mTime;
    QLabel *mSize;
    QLabel *mFormat;
    QLabel *mQuality;
};
