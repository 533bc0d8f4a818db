// Starts a tool run whose tool and child both ignore SIGTERM, prints their process ids and
// ends at once: the test then checks that neither outlived it. By default the application
// quits its event loop; with "noloop" it never runs one and just returns from main after
// killing the run, so only the destruction of the application object is left to finish the kill.

#include "engine/myprocess.h"
#include "engine/toolmessage.h"

#include <QCoreApplication>
#include <QProcessEnvironment>

#include <cstdio>
#include <cstring>

namespace {

// Prints the ids of a line; true once the child has been reported.
bool report(const QByteArray &line)
{
    const ToolMessage message(line);
    std::printf("%s %s\n", qPrintable(message.msgType()), qPrintable(msgPid(line)));
    std::fflush(stdout);
    return message.msgType() == QLatin1String("child");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const bool loop = argc < 3 || std::strcmp(argv[2], "noloop") != 0;
    auto *process = new MyProcess(loop ? MyProcess::Output::Lines : MyProcess::Output::Raw);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FAKETOOL_SCRIPT"), QStringLiteral("pid\nignoreterm\nspawn\nhang"));
    process->setProcessEnvironment(env);
    process->startTool(QString::fromLocal8Bit(argv[1]), QStringLiteral("unused.json"));

    if (!loop) {
        bool childSeen = false;
        while (!childSeen && process->waitForReadyRead(10000)) {
            while (process->canReadLine())
                childSeen = report(process->readLine().trimmed()) || childSeen;
        }
        process->killTree();
        return 0; // the process object is never deleted, like a run still going at exit
    }

    QObject::connect(process, &MyProcess::lineReceived, &app, [](const QByteArray &line) {
        if (report(line))
            QCoreApplication::quit();
    });
    return app.exec();
}
