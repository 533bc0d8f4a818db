#include "app/terminationsignals.h"

// Windows ends a session through window messages, which Qt turns into an orderly quit itself.
void quitOnTerminationSignals(QCoreApplication *)
{
}
