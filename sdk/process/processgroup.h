#pragma once

#include <QtGlobal>

// The process group of a run: a program that leads a group of its own keeps everything it
// starts (FFmpeg, its helpers) in it, so one signal to the group reaches them all. These calls
// use the kill system call directly; no shell is involved. Ids of 0 or 1 are never signalled:
// they would address our own group or every process we may signal.

// Asks every process of the group to end (SIGTERM) / ends them at once (SIGKILL).
void terminateProcessGroup(qint64 groupId);
void killProcessGroup(qint64 groupId);
// One process alone: SIGINT (as Ctrl+C), SIGTERM, SIGKILL.
void interruptProcess(qint64 pid);
void terminateProcess(qint64 pid);
void killProcess(qint64 pid);

// Whether a process of the group still runs (one that has ended but was not yet collected by
// its parent does not count).
bool processGroupAlive(qint64 groupId);
