/*
 * Opens files and folders through the desktop. Showing a file in its folder is tried first as an
 * asynchronous D-Bus call to the file manager; a missing session bus or an error reply both end in
 * opening the containing folder. Callers get no result.
 */
#include "ui/widgets/desktophelpers.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {

// absolutePath() drops the last component: "/music/a.mp3" opens "/music".
void openContainingFolder(const QString &path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

} // namespace

void openLocalFile(const QString &path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void showInFolder(const QString &path)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        openContainingFolder(path);
        return;
    }
    // Names with blanks and accents must reach the file manager fully percent-encoded.
    const QString uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())
                            .toString(QUrl::FullyEncoded);
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{uri} << QString();
    // The watcher has no parent, so its own handler must delete it. The handler runs after this
    // function has returned, which is why it holds a copy of path.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [watcher, path] {
                         if (watcher->isError()) {
                             qDebug() << "ShowItems failed:" << watcher->error().message();
                             openContainingFolder(path);
                         }
                         watcher->deleteLater();
                     });
}
