#pragma once

class SniffTask;

// What a task leaves on disk when it is removed: its temporary folder and its cover, and with
// mDeleteFile set on a finished task, its result and the lyrics moved out beside it (of an
// album, its tracks and then its folder if nothing else is in it). Paths of
// three characters or fewer are never touched, so a damaged record cannot name a root.
void removeTaskFiles(SniffTask *task);
