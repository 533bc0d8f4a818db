#pragma once

#include <QString>

// The usage event that a status change of a task reports; an empty category means none.
struct StatusEvent
{
    QString category;
    QString action;
    QString label;

    bool isEmpty() const { return category.isEmpty(); }
};

// Only the ends of a run are reported: how often a download, a probe and a conversion succeed.
StatusEvent statusChangeEvent(int currentStatus, int newStatus);
