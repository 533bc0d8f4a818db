// Starts a tool run whose tool and child both ignore SIGTERM, prints their process ids and
// ends at once: the test then checks that neither outlived it. By default the application
// quits its event loop; with "noloop" it never runs the application's loop (a local loop only
// waits for the child's line) and just returns from main after killing the run, so only the
// destruction of the application object is left to finish the kill.

#include "sdk/process/myprocess.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>

#include <cstdio>
#include <cstring>

namespace {

// Prints the ids of a line; true once the child has been reported.
bool report(const QByteArray &line)
{
    const QJsonObject object = QJsonDocument::fromJson(line).object();
    const QString type = object.value(QLatin1String("type")).toString();
    const QString pid = object.value(QLatin1String("msg")).toObject().value(QLatin1String("pid")).toString();
    std::printf("%s %s\n", qPrintable(type), qPrintable(pid));
    std::fflush(stdout);
    return type == QLatin1String("child");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const bool loop = argc < 3 || std::strcmp(argv[2], "noloop") != 0;
    auto *process = new MyProcess(); // never deleted, like a run still going at exit
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FAKETOOL_SCRIPT"), QStringLiteral("pid\nignoreterm\nspawn\nhang"));
    process->setProcessEnvironment(env);

    if (!loop) {
        QEventLoop childSeen;
        QObject::connect(process, &MyProcess::lineReceived, &childSeen, [&childSeen](const QByteArray &line) {
            if (report(line))
                childSeen.quit();
        });
        process->startTool(QString::fromLocal8Bit(argv[1]), QStringLiteral("unused.json"));
        childSeen.exec();
        process->killTree();
        return 0;
    }

    QObject::connect(process, &MyProcess::lineReceived, &app, [](const QByteArray &line) {
        if (report(line))
            QCoreApplication::quit();
    });
    process->startTool(QString::fromLocal8Bit(argv[1]), QStringLiteral("unused.json"));
    return app.exec();
}
