// Starts a tool run whose tool and child both ignore SIGTERM, prints their process ids and
// quits the application at once: the test then checks that neither outlived it.

#include "engine/myprocess.h"
#include "engine/toolmessage.h"

#include <QCoreApplication>
#include <QProcessEnvironment>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    auto *process = new MyProcess; // like every run: no parent, released by nobody here
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FAKETOOL_SCRIPT"), QStringLiteral("pid\nspawn\nignoreterm\nhang"));
    process->setProcessEnvironment(env);
    QObject::connect(process, &MyProcess::lineReceived, &app, [](const QByteArray &line) {
        const ToolMessage message(line);
        std::printf("%s %s\n", qPrintable(message.msgType()), qPrintable(msgPid(line)));
        std::fflush(stdout);
        if (message.msgType() == QLatin1String("child"))
            QCoreApplication::quit();
    });
    process->startTool(QString::fromLocal8Bit(argv[1]), QStringLiteral("unused.json"));
    return app.exec();
}
