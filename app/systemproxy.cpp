#include "app/systemhelpers.h"

#include <QDebug>
#include <QUrl>

QString systemProxy()
{
    static const char *const variables[] = {"http_proxy", "HTTP_PROXY", "https_proxy",
                                            "HTTPS_PROXY", "all_proxy", "ALL_PROXY"};
    QString value;
    for (const char *name : variables) {
        value = QString::fromLocal8Bit(qgetenv(name)).trimmed();
        if (!value.isEmpty())
            break;
    }
    QString proxy;
    if (!value.isEmpty()) {
        // Accepts "host:port" as well as "scheme://user:password@host:port/".
        const QUrl url = QUrl::fromUserInput(value.contains(QLatin1String("://"))
                                                 ? value
                                                 : QLatin1String("http://") + value);
        if (!url.host().isEmpty())
            proxy = url.port() > 0 ? url.host() + QLatin1Char(':') + QString::number(url.port())
                                   : url.host();
    }
    qDebug() << "getProxy" << proxy;
    return proxy;
}
