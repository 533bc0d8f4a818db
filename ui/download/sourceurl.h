#pragma once

#include <QString>
#include <QUrl>

// The address of a task's web page as the user gave it: without the "ovdl_" query items that
// the application adds for its own bookkeeping.
QString sourcePageUrl(const QString &taskUrl);
// The same, parsed in tolerant mode, ready for the browser.
QUrl sourcePageAddress(const QString &taskUrl);
