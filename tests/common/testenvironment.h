#pragma once

#include <QByteArray>
#include <QDir>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>

// Gives a test process its own HOME and XDG folders in a temporary directory, so that no test
// ever reads or writes the real user's settings, data or music folders. Children started by
// the test inherit the same environment.
class TestEnvironment
{
public:
    TestEnvironment()
        : mRoot(QDir::tempPath() + QLatin1String("/tunavo-test-XXXXXX"))
    {
        if (!mRoot.isValid())
            std::abort();
        setFolder("HOME", QStringLiteral("home"));
        setFolder("XDG_CONFIG_HOME", QStringLiteral("home/.config"));
        setFolder("XDG_DATA_HOME", QStringLiteral("home/.local/share"));
        setFolder("XDG_CACHE_HOME", QStringLiteral("home/.cache"));
        setFolder("XDG_RUNTIME_DIR", QStringLiteral("runtime"));
        QFile::setPermissions(mRoot.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // Neither the desktop's session bus nor the machine's system bus is the test's business:
        // a test that needs D-Bus starts its own private bus.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/tunavo-test-system-bus");
    }

    QString root() const { return mRoot.path(); }

private:
    void setFolder(const char *variable, const QString &relative)
    {
        const QString path = mRoot.filePath(relative);
        QDir().mkpath(path);
        qputenv(variable, QFile::encodeName(path));
    }

    QTemporaryDir mRoot;
};

#define TUNAVO_TEST_MAIN_WITH(AppClass, TestObject) \
    int main(int argc, char *argv[]) \
    { \
        TestEnvironment testEnvironment; \
        AppClass app(argc, argv); \
        TestObject tc; \
        QTEST_SET_MAIN_SOURCE_PATH \
        return QTest::qExec(&tc, argc, argv); \
    }

// The GUI and widget variants need <QGuiApplication> or <QApplication> in the test.
#define TUNAVO_TEST_MAIN_CORE(TestObject) TUNAVO_TEST_MAIN_WITH(QCoreApplication, TestObject)
#define TUNAVO_TEST_MAIN_GUI(TestObject) TUNAVO_TEST_MAIN_WITH(QGuiApplication, TestObject)
#define TUNAVO_TEST_MAIN_WIDGETS(TestObject) TUNAVO_TEST_MAIN_WITH(QApplication, TestObject)
