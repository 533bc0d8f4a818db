#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVector>

// Sorts what reaches the application from outside (command-line arguments, the URIs of a
// desktop's Open call, the lines of a drop) into web addresses and local paths. It only reads
// the text: nothing is opened or run. Addresses go to the download queue and paths to the
// conversion intake, which probes them before anything else happens.
class IntakeSorter
{
public:
    struct Refused
    {
        QString item;
        QString reason; // English, for a terminal
    };

    struct Result
    {
        QStringList addresses; // http and https, scheme in lower case
        QStringList paths;     // absolute and cleaned
        QVector<Refused> refused;

        bool isEmpty() const { return addresses.isEmpty() && paths.isEmpty(); }
    };

    // workingFolder resolves relative paths; without one (an Open call, a drop) they are refused.
    static Result sort(const QStringList &items, const QString &workingFolder = QString());
    // Refuses the paths that name neither a file nor a folder. Reads the disk, so never on the
    // GUI thread.
    static void refuseMissing(Result *result);
    // Addresses as they are and paths as file URIs: the arguments of an Open call.
    static QStringList toUris(const Result &result);
};

Q_DECLARE_METATYPE(IntakeSorter::Result)
