#pragma once

#include "tests/common/testenvironment.h"

#include <QByteArray>
#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

// What every fuzz target shares: its own HOME and XDG folders, as a test has, so that no input
// can reach the user's settings or files; a core application, as the tool and the engine run
// under; and silence, since a parser that logs what it drops would print every input.
inline void startFuzzEnvironment(int *argc, char ***argv)
{
    static TestEnvironment environment;
    static QCoreApplication app(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
}

// The input as the application holds such bytes: a copy ending in the terminating zero that
// every QByteArray read from a file or a process has (fromRawData's has none).
inline QByteArray fuzzBytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), int(size));
}

// A check of the parser's own promises: a broken one is a finding like any crash.
#define FUZZ_ASSERT(condition) \
    do { \
        if (!(condition)) \
            __builtin_trap(); \
    } while (false)

#define TUNAVO_FUZZ_ENVIRONMENT \
    extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) \
    { \
        startFuzzEnvironment(argc, argv); \
        return 0; \
    }
