#include "tool/messagewriter.h"

#include "tool/secretfilter.h"

#include <QJsonDocument>

#include <cstdio>

namespace MessageWriter {

void write(const QString &type, const QJsonObject &msg)
{
    const QJsonObject line{{QStringLiteral("type"), type}, {QStringLiteral("msg"), msg}};
    const QByteArray bytes = QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

void writeFailure(int retCode, const QString &exception)
{
    // Error texts come from the children, which may quote what they were given.
    write(QStringLiteral("finished"),
          {{QStringLiteral("ret_code"), retCode}, {QStringLiteral("exception"), SecretFilter::redact(exception)}});
}

} // namespace MessageWriter
