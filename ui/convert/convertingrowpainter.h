#pragma once

#include "ui/widgets/taskrowpainter.h"

#include <QHash>
#include <QStringList>

class ConvertCovers;
class SniffTask;

// What a converting row shows besides the model's title, status line and bar.
struct ConvertingRowInfo
{
    bool infoMode = true;  // the source's facts (the row's details); otherwise the status line and the bar
    QString buttonName;    // "cancel" or "convert": the images of the row's one button
    QString buttonToolTip;
};

// Paints a converting row: the cover, the title, then either the source's facts (info mode)
// or the status line over the bar (progress mode), and the Convert or Cancel button.
class ConvertingRowPainter : public TaskRowPainter
{
public:
    static constexpr int kActionButton = 1;

    explicit ConvertingRowPainter(ConvertCovers *covers);

    int rowHeight() const override { return 100; }
    void paintRow(QPainter *painter, const QRect &rect, const TaskRowData &row,
                  const TaskRowState &state) const override;
    QVector<TaskRowButton> buttons(const QRect &rect, const TaskRowData &row,
                                   const TaskRowState &state) const override;

    ConvertingRowInfo &info(const SniffTask *task) { return mInfo[task]; }
    const ConvertingRowInfo *findInfo(const SniffTask *task) const;
    void forget(const SniffTask *task) { mInfo.remove(task); }

    static QRect coverRect(const QRect &row);

private:
    ConvertCovers *mCovers;
    QHash<const SniffTask *, ConvertingRowInfo> mInfo;
};
