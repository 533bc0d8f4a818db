#pragma once

#include <QtGlobal>

#include <functional>

// The few operating system calls the tool needs to end everything it started: its own process
// group and the stop signals. Its children die with it (ChildProcess).
namespace ProcessControl {

// Makes the tool the leader of its own process group (unless it is one already), so that
// ending the group ends the tool and every child, and nothing else.
void becomeGroupLeader();

// Calls onStop in the event loop when SIGTERM, SIGINT or SIGHUP arrives, or when standard
// input (a pipe from the application) reaches its end because the application is gone.
void watchForStop(const std::function<void()> &onStop);
// The same for the stop signals alone, for a tool that reads its standard input itself.
void watchForStopSignals(const std::function<void()> &onStop);

// SIGKILL to the tool's process group, the tool included; does not return when it is the
// group's leader.
void endOwnGroup();

} // namespace ProcessControl
