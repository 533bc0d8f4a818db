#pragma once

#include <QString>
#include <QStringList>

// The second start's side of the hand-over: gives the running instance its work through the
// instance's org.freedesktop.Application object and returns without waiting for the user.
class InstanceHandover
{
public:
    // waitForOwner: how long a running instance that is still starting gets to take its name.
    // false with error filled when nothing took the work.
    static bool open(const QStringList &uris, QString *error, int waitForOwnerMs = 20000);
};
