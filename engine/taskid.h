#pragma once

#include <QString>

// 11 random characters of the URL-safe Base64 alphabet, for temporary names. The generator is
// seeded with the current second on every call, so two calls within one second agree: names
// built from it stay distinct through a counter or a surrounding name.
QString makeTaskId();
