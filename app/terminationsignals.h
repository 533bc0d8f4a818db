#pragma once

class QCoreApplication;

// Turns SIGTERM, SIGINT and SIGHUP (a session ending, Ctrl+C in a terminal, a closed terminal)
// into an orderly quit of the event loop, so that the application ends its tool runs, saves
// its lists and flushes its log as when the user quits. A second signal ends it at once.
void quitOnTerminationSignals(QCoreApplication *app);
