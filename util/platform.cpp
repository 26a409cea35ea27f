#include "util/platform.h"

#include <QSysInfo>

namespace util::platform {

QString hostName()
{
    return QSysInfo::machineHostName();
}

QString osName()
{
    return QStringLiteral("linux");
}

} // namespace util::platform
