#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

// Reports one usage event. Never blocks and never fails visibly. The first call of a run
// creates the analytics client, which first reports the system and the product version.
void trackEvent(const QString &category, const QString &action, const QString &label = QString(),
                const QVariant &value = QVariant(), const QVariantMap &customValues = QVariantMap());
