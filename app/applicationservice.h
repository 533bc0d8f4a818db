#pragma once

#include <QObject>
#include <QString>

class DesktopApplicationAdaptor;

// The running instance on the session bus: owns the application's well-known name and exports
// its org.freedesktop.Application object at the path desktops derive
// from that name. Without a session bus the application runs as before, only unreachable.
class ApplicationService : public QObject
{
    Q_OBJECT

public:
    static const QString kBusName;    // "com.brambleworks.Tunavo"
    static const QString kObjectPath; // "/com/brambleworks/Tunavo"

    explicit ApplicationService(QObject *parent = nullptr);
    ~ApplicationService() override;

    // Exports the object, then takes the name; false (logged) when either fails.
    bool start();
    DesktopApplicationAdaptor *adaptor() const { return mAdaptor; }

private:
    DesktopApplicationAdaptor *mAdaptor;
    bool mRegistered = false;
};
