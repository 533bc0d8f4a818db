#pragma once

#include <QtGlobal>

// The process group of a tool run: the tool leads a group of its own, and everything it starts
// (FFmpeg, its helpers) stays in it, so one signal to the group reaches them all. These calls
// use the kill system call directly; no shell is involved.

// In the child, between fork and exec: make it the leader of a new session and group.
void becomeGroupLeader();

// Asks every process of the group to end (SIGTERM).
void terminateProcessGroup(qint64 groupId);
// Ends every process of the group at once (SIGKILL).
void killProcessGroup(qint64 groupId);
// Whether a process of the group still runs (one that has ended but was not yet collected by
// its parent does not count).
bool processGroupAlive(qint64 groupId);
