#pragma once

#include "ui/widgets/taskrowpainter.h"

#include <QCoreApplication>

// The row of an unfinished download: cover, title, status line, thin bar and the state button
// (pause, resume or retry; disabled while converting, gone once finished).
class DownloadRowPainter : public TaskRowPainter
{
    Q_DECLARE_TR_FUNCTIONS(DownloadTaskWidget)

public:
    static constexpr int kActionButton = 1;

    int rowHeight() const override { return 100; }
    void paintRow(QPainter *painter, const QRect &rect, const TaskRowData &row,
                  const TaskRowState &state) const override;
    QVector<TaskRowButton> buttons(const QRect &rect, const TaskRowData &row,
                                   const TaskRowState &state) const override;

    static QRect coverRect(const QRect &rect);
};
