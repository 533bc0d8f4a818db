/*
 * Joins each piece to the kept tail and cuts at "\n": "ab\ncd" gives "ab" and keeps "cd", then
 * "e\n" gives "cde".
 */
#include "sdk/process/linesplitter.h"

namespace {

void appendLine(QList<QByteArray> &lines, QByteArray line)
{
    // Only one CR goes, that of the line end; CRs inside the line stay.
    if (line.endsWith('\r'))
        line.chop(1);
    if (!line.trimmed().isEmpty())
        lines.append(line);
}

} // namespace

QList<QByteArray> LineSplitter::append(const QByteArray &piece)
{
    mPending += piece;
    QList<QByteArray> lines;
    int start = 0;
    for (int end = mPending.indexOf('\n'); end >= 0; end = mPending.indexOf('\n', start)) {
        appendLine(lines, mPending.mid(start, end - start));
        start = end + 1;
    }
    // Removed once after the loop, so that the offsets stay valid while cutting.
    mPending.remove(0, start);
    return lines;
}

QList<QByteArray> LineSplitter::finish()
{
    QList<QByteArray> lines;
    appendLine(lines, mPending);
    mPending.clear();
    return lines;
}
