#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

void printLine(const QString &type, const QJsonObject &msg)
{
    const QByteArray line = QJsonDocument(QJsonObject{{QStringLiteral("type"), type},
                                                      {QStringLiteral("msg"), msg}})
                                .toJson(QJsonDocument::Compact);
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

// Placeholder until the real downloader lands: answers every job with a failure.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    printLine(QStringLiteral("finished"),
              {{QStringLiteral("ret_code"), QStringLiteral("1")},
               {QStringLiteral("exception"), QStringLiteral("not implemented")}});
    return 2;
}
