#include "app/desktopapplicationadaptor.h"

#include "sdk/log/applog.h"

#include <QDBusConnection>
#include <QTimer>

DesktopApplicationAdaptor::DesktopApplicationAdaptor(QObject *parent)
    : QObject(parent)
{
}

// The signals leave from the event loop: what they start may open a dialog, and the caller
// must not wait for the user.
void DesktopApplicationAdaptor::Activate(const QVariantMap &)
{
    QTimer::singleShot(0, this, &DesktopApplicationAdaptor::activationRequested);
}

void DesktopApplicationAdaptor::Open(const QStringList &uris, const QVariantMap &)
{
    // How many, never what: an address may carry a private token.
    appLog(QStringLiteral("OpenRequested"), QString::number(uris.size()));
    QTimer::singleShot(0, this, [this, uris] { emit openRequested(uris); });
}

void DesktopApplicationAdaptor::ActivateAction(const QString &name, const QVariantList &, const QVariantMap &)
{
    // The application offers no actions of its own.
    if (calledFromDBus())
        sendErrorReply(QDBusError::NotSupported, QStringLiteral("No action named \"%1\"").arg(name));
}
