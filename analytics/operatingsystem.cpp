/*
 * Describes the Linux distribution by reading os-release text line by line and unquoting the first
 * PRETTY_NAME value.
 */
#include "analytics/operatingsystem.h"

#include <QFile>
#include <QList>

namespace {

// Values may be quoted with " or ' and use backslash escapes inside double quotes.
QString unquote(const QByteArray &raw)
{
    const QByteArray value = raw.trimmed();
    // A lone quote or unmatched quotes are no quoting: the text is returned as it stands.
    if (value.size() < 2 || (value.front() != '"' && value.front() != '\'')
        || value.back() != value.front())
        return QString::fromUtf8(value);
    const QByteArray inner = value.mid(1, value.size() - 2);
    if (value.front() == '\'')
        return QString::fromUtf8(inner);
    QByteArray out;
    for (int i = 0; i < inner.size(); ++i) {
        // Drops the backslash and keeps the character after it, so \" gives a plain quote; a
        // backslash at the very end is kept.
        if (inner.at(i) == '\\' && i + 1 < inner.size())
            ++i;
        out += inner.at(i);
    }
    return QString::fromUtf8(out);
}

} // namespace

QString osReleasePrettyName(const QByteArray &osRelease)
{
    const QList<QByteArray> lines = osRelease.split('\n');
    for (const QByteArray &line : lines) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith("PRETTY_NAME="))
            return unquote(trimmed.mid(int(qstrlen("PRETTY_NAME="))));
    }
    return QString();
}

QString operatingSystemText()
{
    // The second path is tried when the first cannot be opened and also when it yields no name.
    for (const char *path : {"/etc/os-release", "/usr/lib/os-release"}) {
        QFile file(QString::fromLatin1(path));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString name = osReleasePrettyName(file.readAll());
        if (!name.isEmpty())
            return QLatin1String("Linux; ") + name;
    }
    return QStringLiteral("Linux; unknown");
}
