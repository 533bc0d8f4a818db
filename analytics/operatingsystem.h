#pragma once

#include <QByteArray>
#include <QString>

// The operating system as the analytics service is told: "Linux; " and the distribution's
// pretty name from os-release, "Linux; unknown" when there is none.
QString operatingSystemText();

// PRETTY_NAME of an os-release text, unquoted; empty when missing.
QString osReleasePrettyName(const QByteArray &osRelease);
