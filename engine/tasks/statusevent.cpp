/*
 * Maps an old and a new status to the usage event to report, or to an empty event when the change
 * is not one that is counted.
 */
#include "engine/tasks/statusevent.h"

#include "engine/tasks/taskstatus.h"

StatusEvent statusChangeEvent(int currentStatus, int newStatus)
{
    const QString download = QStringLiteral("Download");
    const QString clip = QStringLiteral("ClipSuccessRate");
    const QString convert = QStringLiteral("ConvertSuccessRate");
    const QString success = QStringLiteral("Success");
    const QString fail = QStringLiteral("Fail");

    // A run that converts counts twice: Downloading to Converting is a clip success, then
    // Converting to Finished a conversion success. Downloading straight to Finished gives only the
    // first.
    if (currentStatus == Downloading) {
        switch (newStatus) {
        case Converting:
        case Finished:
            return {download, clip, success};
        case Failed:
            return {download, clip, fail};
        case Preprocessed:
            return {QStringLiteral("Convert"), clip, success};
        default:
            return {};
        }
    }
    if (currentStatus == Converting) {
        if (newStatus == Finished)
            return {download, convert, success};
        if (newStatus == Failed)
            return {download, convert, fail};
    }
    return {};
}
