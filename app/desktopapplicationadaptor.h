#pragma once

#include <QDBusContext>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// The application's org.freedesktop.Application object: how a desktop that starts the
// application by D-Bus activation, and a second start, hand it work. Calls only report what
// arrived; what to do with it is the window's business, after the caller has its reply.
class DesktopApplicationAdaptor : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    explicit DesktopApplicationAdaptor(QObject *parent = nullptr);

public slots:
    void Activate(const QVariantMap &platformData);
    void Open(const QStringList &uris, const QVariantMap &platformData);
    void ActivateAction(const QString &name, const QVariantList &parameter, const QVariantMap &platformData);

signals:
    void activationRequested();
    void openRequested(const QStringList &uris);
};
