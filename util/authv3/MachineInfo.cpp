#include "util/authv3/MachineInfo.h"

#include <QSysInfo>

namespace util::authv3 {

QString machineName()
{
    return QSysInfo::machineHostName();
}

QString osName()
{
    return QStringLiteral("linux");
}

} // namespace util::authv3
