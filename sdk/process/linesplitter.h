#pragma once

#include <QByteArray>
#include <QList>

// Cuts a process's output into lines. Output arrives in arbitrary pieces: a piece may hold
// several lines or end in the middle of one, so the unfinished tail is kept for the next piece.
// Line ends ("\n" or "\r\n") are removed and blank lines are dropped. No I/O: a plain value.
class LineSplitter
{
public:
    // The lines completed by this piece, in order.
    QList<QByteArray> append(const QByteArray &piece);
    // At the end of the output: the unfinished last line, when there is one.
    QList<QByteArray> finish();

    QByteArray pending() const { return mPending; }

private:
    QByteArray mPending;
};
