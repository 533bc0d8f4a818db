#pragma once

#include "tool/job.h"
#include "tool/toolparams.h"

#include <memory>


// How every job of the tool begins, whether it is the tool's only one or one of a server's:
// the secrets its parameters hold go to the log's filter, the log opens, the "param" line says
// that the file was read (the application then removes it), and the job for its mode is made.
std::unique_ptr<Job> beginJob(const ToolParams &params);

// Stops the job as Ctrl+C would; children that have not stopped a few seconds later are ended
// with the tool's whole group, and the tool exits.
void stopJob(Job &job);

// The "finished" line of a parameter file that cannot be used; the exit code to end with.
int refuseJob(const QString &reason);
