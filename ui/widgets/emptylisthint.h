#pragma once

#include <QString>

class QPainter;
class QRect;

// What an empty task list says in its middle: a heading, a line on what to do, and optionally
// a monochrome icon above them (a resource path), drawn in the application's blue.
struct EmptyListHint
{
    QString heading;
    QString text;
    QString icon;

    bool isEmpty() const { return heading.isEmpty() && text.isEmpty(); }
};

// Paints the hint centred in area, its lines wrapped to a readable width.
void paintEmptyListHint(QPainter *painter, const QRect &area, const EmptyListHint &hint, bool darkStyle);
