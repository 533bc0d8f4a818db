#include "tool/messagewriter.h"

#include "tool/secretfilter.h"

#include <QJsonDocument>

#include <cstdio>

namespace MessageWriter {

void write(const QString &type, const QJsonObject &msg)
{
    const QJsonObject line{{QStringLiteral("type"), type}, {QStringLiteral("msg"), msg}};
    const QString text = QString::fromUtf8(QJsonDocument(line).toJson(QJsonDocument::Compact));
    const QByteArray bytes = SecretFilter::redact(text).toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

void writeFailure(int retCode, const QString &exception)
{
    write(QStringLiteral("finished"),
          {{QStringLiteral("ret_code"), retCode}, {QStringLiteral("exception"), exception}});
}

} // namespace MessageWriter
