/*
 * Reads single values out of a JSON line of the tool. ToolMessage keeps only the raw line and
 * parses it again on each lookup, so code that needs several values does better to take msgMap
 * once. The free functions build a temporary ToolMessage and go through the same path.
 */
#include "engine/tasks/toolmessage.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QVariantMap lineObject(const QByteArray &line)
{
    if (line.isEmpty())
        return {};
    // Text that is not a JSON object yields an empty map, from which the lookups get empty or zero
    // values.
    return QJsonDocument::fromJson(line).object().toVariantMap();
}

// Numbers are turned into text too, so a duration of 12.5 and one of "12.5" read alike.
QString msgText(const QByteArray &line, const QString &key)
{
    return ToolMessage(line).msgMap().value(key).toString();
}

} // namespace

ToolMessage::ToolMessage(const QByteArray &line)
    : mLine(line)
{
}

QVariantMap ToolMessage::msgMap() const
{
    return lineObject(mLine).value(QStringLiteral("msg")).toMap();
}

QString ToolMessage::msgType() const
{
    return lineObject(mLine).value(QStringLiteral("type")).toString();
}

int ToolMessage::retpreCode() const
{
    return msgMap().value(QStringLiteral("ret_code")).toInt();
}

int ToolMessage::errorCode() const
{
    const QString exception = msgMap().value(QStringLiteral("exception")).toString();
    qDebug() << "errorCode--" << exception;
    // The code is found by searching the text, so other HTTP errors give 0 just as a missing
    // exception does.
    return exception.contains(QLatin1String("HTTP Error 429")) ? 429 : 0;
}

QString msgTitle(const QByteArray &line)
{
    return msgText(line, QStringLiteral("title"));
}

QString msgThumbnail(const QByteArray &line)
{
    return msgText(line, QStringLiteral("thumbnail"));
}

QString msgLocalThumbnail(const QByteArray &line)
{
    return msgText(line, QStringLiteral("local_thumbnail"));
}

QString msgFilePath(const QByteArray &line)
{
    return msgText(line, QStringLiteral("filepath"));
}

QString msgPid(const QByteArray &line)
{
    return msgText(line, QStringLiteral("pid"));
}

double msgDuration(const QByteArray &line)
{
    return msgText(line, QStringLiteral("duration")).toDouble();
}

int msgCode(const QByteArray &line)
{
    // Only whole numbers survive the way through text: 3 gives 3, but 3.7 gives 0.
    return msgText(line, QStringLiteral("code")).toInt();
}

int msgTrackCount(const QByteArray &line)
{
    return qMax(0, msgText(line, QStringLiteral("track_count")).toInt());
}

QStringList msgTracks(const QByteArray &line)
{
    return ToolMessage(line).msgMap().value(QStringLiteral("tracks")).toStringList();
}

QStringList msgTrackLyrics(const QByteArray &line)
{
    return ToolMessage(line).msgMap().value(QStringLiteral("lyrics_files")).toStringList();
}
