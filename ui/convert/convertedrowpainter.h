#pragma once

#include "ui/widgets/taskrowpainter.h"

#include <QHash>
#include <QStringList>

class ConvertCovers;
class SniffTask;

// Paints a finished conversion: the cover with a play button while the mouse is over the row,
// the converted file's name, its four facts, and the show-file and delete buttons.
class ConvertedRowPainter : public TaskRowPainter
{
public:
    explicit ConvertedRowPainter(ConvertCovers *covers);

    int rowHeight() const override { return 100; }
    void paintRow(QPainter *painter, const QRect &rect, const TaskRowData &row,
                  const TaskRowState &state) const override;
    QVector<TaskRowButton> buttons(const QRect &rect, const TaskRowData &row,
                                   const TaskRowState &state) const override;

    void setToolTips(const QString &play, const QString &showFile, const QString &remove);

private:
    ConvertCovers *mCovers;
    QString mPlayTip;
    QString mShowFileTip;
    QString mDeleteTip;
};
