#pragma once

// Lowers the priority of the calling thread, once, by the niceness of background programs: a
// pool thread that decodes, scales or encodes pictures then gives the processor to the GUI
// thread when processors are short. For threads that only ever do background work (the
// global thread pool's); a thread's priority cannot be raised again.
void lowerThisThreadsPriority();
