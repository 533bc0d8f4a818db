/*
 * Returns the tool's path, taken from the override if one is set; setting an empty path brings
 * back the default.
 */
#include "engine/toolprogram.h"

#include "app/appfolders.h"

namespace {

QString &programOverride()
{
    static QString path;
    return path;
}

} // namespace

QString toolProgram()
{
    return programOverride().isEmpty() ? appDir() + QLatin1String("/vidoray-dl") : programOverride();
}

void setToolProgram(const QString &path)
{
    programOverride() = path;
}
