// A stand-in for the downloader tool that misbehaves on demand: tests use it for the faults the
// real tool cannot produce when asked (a crash, a hang, garbage, children that ignore SIGTERM).
//
// The script comes from the environment variable FAKETOOL_SCRIPT (one command per line) or,
// when that is unset, from the "faketool" array of the parameter file given as the argument.
// With FAKETOOL_SCRIPT_DIR set instead, each job picks its own script file in that folder, named
// after the job: the last path segment of the download URL, or the base name of the conversion
// source, with ".sniff" appended for a title-and-cover job. A job without a script does nothing.
// With the one argument --serve it is a tool server: each line of standard input names a
// parameter file whose script runs as above, followed by a "served" line with the job's exit
// code ("exit" ends the job, not the server).
// Commands:
//   out <text>        writes text and a line end, in one write
//   raw <text>        writes text as it stands, in one write; \n \r \t \\ are unescaped, so
//                     "raw a\nb\npart" is two lines and the start of a third in one piece
//   sleep <ms>        waits
//   repeat <n> <ms> <text>  writes the text as a line n times, waiting ms before each
//   param             writes a "param" line holding the parameter file's path
//   pid               writes a "pid" line with the tool's process id and group id
//   spawn             starts a child that ignores SIGTERM and sleeps, and writes a "child" line
//                     with its process id
//   ignoreterm        the tool itself ignores SIGTERM from now on
//   stderr <bytes>    writes that many bytes to standard error
//   hang              sleeps forever
//   crash             dies of SIGSEGV
//   exit <code>       ends with that exit code (the script's end means exit 0)
//   finish <name>     makes the file <name> in the job's save folder and reports success with it
//   lyric <name>      makes the lyrics file <name> in the job's save folder
//   fail <text>       reports failure with the exception text

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

void writeAll(int fd, const QByteArray &data)
{
    qint64 done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n <= 0)
            return;
        done += n;
    }
}

QByteArray unescape(const QByteArray &text)
{
    QByteArray out;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != '\\' || i + 1 == text.size()) {
            out += text.at(i);
            continue;
        }
        const char next = text.at(++i);
        out += next == 'n' ? '\n' : next == 'r' ? '\r' : next == 't' ? '\t' : next;
    }
    return out;
}

void sleepForever()
{
    for (;;)
        ::pause();
}

void spawnStubbornChild()
{
    // Ignoring before the fork: the child must shrug off SIGTERM from its first instant.
    const auto previous = std::signal(SIGTERM, SIG_IGN);
    const pid_t child = ::fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        sleepForever();
    }
    std::signal(SIGTERM, previous);
    writeAll(STDOUT_FILENO, "{\"type\":\"child\",\"msg\":{\"pid\":\"" + QByteArray::number(child) + "\"}}\n");
}

QJsonObject readParams(const char *paramPath)
{
    QFile file(QString::fromLocal8Bit(paramPath ? paramPath : ""));
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Read once at the start: the application may remove the file as soon as the "param" line is out.
QJsonObject &jobParams()
{
    static QJsonObject params;
    return params;
}

QString jobRole(const QString &key)
{
    const QJsonObject &params = jobParams();
    const QString downloader = params.value(QStringLiteral("downloader")).toObject().value(key).toString();
    return downloader.isEmpty() ? params.value(QStringLiteral("converter")).toObject().value(key).toString()
                                : downloader;
}

QList<QByteArray> loadScriptFile()
{
    QString source = jobParams().value(QStringLiteral("url")).toString();
    if (source.isEmpty())
        source = jobRole(QStringLiteral("url"));
    if (source.isEmpty())
        source = jobRole(QStringLiteral("input"));
    QString name = source.section(QLatin1Char('/'), -1);
    if (jobParams().value(QStringLiteral("sniff_only")).toString() == QLatin1String("true"))
        name += QLatin1String(".sniff");
    QFile file(QString::fromLocal8Bit(qgetenv("FAKETOOL_SCRIPT_DIR")) + QLatin1Char('/') + name);
    if (name.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().split('\n');
}

void makeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

void writeFinished(const QJsonObject &msg)
{
    const QJsonObject line{{QStringLiteral("type"), QStringLiteral("finished")}, {QStringLiteral("msg"), msg}};
    writeAll(STDOUT_FILENO, QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
}

QList<QByteArray> loadScript(const char *paramPath)
{
    if (qEnvironmentVariableIsSet("FAKETOOL_SCRIPT"))
        return qgetenv("FAKETOOL_SCRIPT").split('\n');
    if (qEnvironmentVariableIsSet("FAKETOOL_SCRIPT_DIR"))
        return loadScriptFile();
    QList<QByteArray> script;
    if (!paramPath)
        return script;
    QFile file(QString::fromLocal8Bit(paramPath));
    if (!file.open(QIODevice::ReadOnly))
        return script;
    const QJsonArray commands = QJsonDocument::fromJson(file.readAll()).object()
                                    .value(QStringLiteral("faketool")).toArray();
    for (const auto &command : commands)
        script.append(command.toString().toUtf8());
    return script;
}

// True when the command ends the job, with its exit code.
bool run(const QByteArray &command, const QByteArray &arg, const char *paramPath, int *exitCode)
{
    if (command == "out") {
        writeAll(STDOUT_FILENO, arg + '\n');
    } else if (command == "raw") {
        writeAll(STDOUT_FILENO, unescape(arg));
    } else if (command == "repeat") {
        const QList<QByteArray> parts = arg.split(' ');
        const QByteArray text = parts.mid(2).join(' ') + '\n';
        for (int i = 0; i < parts.value(0).toInt(); ++i) {
            ::usleep(useconds_t(parts.value(1).toInt()) * 1000);
            writeAll(STDOUT_FILENO, text);
        }
    } else if (command == "sleep") {
        ::usleep(useconds_t(arg.toInt()) * 1000);
    } else if (command == "param") {
        writeAll(STDOUT_FILENO, "{\"type\":\"param\",\"msg\":{\"path\":\"" + QByteArray(paramPath ? paramPath : "") + "\"}}\n");
    } else if (command == "pid") {
        writeAll(STDOUT_FILENO, "{\"type\":\"pid\",\"msg\":{\"pid\":\"" + QByteArray::number(::getpid())
                                    + "\",\"pgid\":\"" + QByteArray::number(::getpgrp()) + "\"}}\n");
    } else if (command == "spawn") {
        spawnStubbornChild();
    } else if (command == "ignoreterm") {
        std::signal(SIGTERM, SIG_IGN);
    } else if (command == "stderr") {
        writeAll(STDERR_FILENO, QByteArray(arg.toInt(), 'e'));
    } else if (command == "hang") {
        sleepForever();
    } else if (command == "crash") {
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        std::signal(SIGSEGV, SIG_DFL); // past any handler a sanitizer may have installed
        std::raise(SIGSEGV);
    } else if (command == "exit") {
        *exitCode = arg.toInt();
        return true;
    } else if (command == "finish") {
        const QString path = jobRole(QStringLiteral("save_path")) + QLatin1Char('/') + QString::fromUtf8(arg);
        makeFile(path, "audio");
        writeFinished({{QStringLiteral("ret_code"), QStringLiteral("0")},
                       {QStringLiteral("filepath"), path},
                       {QStringLiteral("filetype"), QStringLiteral("MP3")}});
    } else if (command == "lyric") {
        makeFile(jobRole(QStringLiteral("save_path")) + QLatin1Char('/') + QString::fromUtf8(arg), "[00:01.00]la\n");
    } else if (command == "fail") {
        writeFinished({{QStringLiteral("ret_code"), QStringLiteral("1")},
                       {QStringLiteral("exception"), QString::fromUtf8(arg)}});
    }
    return false;
}

// The job of one parameter file; its exit code.
int runJob(const char *paramPath)
{
    jobParams() = readParams(paramPath);
    const QList<QByteArray> script = loadScript(paramPath);
    for (const QByteArray &line : script) {
        const int blank = line.indexOf(' ');
        int exitCode = 0;
        if (run(blank < 0 ? line.trimmed() : line.left(blank), blank < 0 ? QByteArray() : line.mid(blank + 1),
                paramPath, &exitCode))
            return exitCode;
    }
    return 0;
}

int serve()
{
    char line[4096];
    while (std::fgets(line, sizeof line, stdin)) {
        const QByteArray path = QByteArray(line).trimmed();
        if (path.isEmpty())
            continue;
        const int exitCode = runJob(path.constData());
        writeAll(STDOUT_FILENO, "{\"type\":\"served\",\"msg\":{\"exit_code\":" + QByteArray::number(exitCode) + "}}\n");
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 2 && std::strcmp(argv[1], "--serve") == 0)
        return serve();
    return runJob(argc > 1 ? argv[1] : nullptr);
}
