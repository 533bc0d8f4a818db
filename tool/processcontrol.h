#pragma once

#include <QtGlobal>

#include <functional>

// The few operating system calls the tool needs to end everything it started: its own
// process group, the stop signals, and the death signal of its children.
namespace ProcessControl {

// Makes the tool the leader of its own process group (unless it is one already), so that
// ending the group ends the tool and every child, and nothing else.
void becomeGroupLeader();

// Calls onStop in the event loop when SIGTERM, SIGINT or SIGHUP arrives, or when standard
// input (a pipe from the application) reaches its end because the application is gone.
void watchForStop(const std::function<void()> &onStop);

// Runs in a child between fork and exec: the child dies with the tool.
void prepareChild();

// SIGINT to one process.
void interruptProcess(qint64 pid);

// SIGKILL to the tool's process group, the tool included; does not return when it is the
// group's leader.
void endOwnGroup();

} // namespace ProcessControl
