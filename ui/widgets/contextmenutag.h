#pragma once

#include <QMetaType>

// The ids of the task pages' context menu actions, kept in each action's data as an integer.
// The values are shared by all four pages, so one handler can read any of them.
enum ContextMenuTag : int {
    TagPause = 201,
    TagResume = 202,
    TagDelete = 203,
    TagDeleteAll = 204,
    TagCopyUrl = 205,
    TagGoToSource = 206,
    TagShowFile = 207,
    TagPlay = 208,
    TagConvert = 211,
    TagFailureDetails = 212, // a failed download: what happened, the full error
    TagFailureAction = 213,  // a failed download: what its cause calls for
};

Q_DECLARE_METATYPE(ContextMenuTag)
