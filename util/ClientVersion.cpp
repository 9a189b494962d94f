#include "util/ClientVersion.h"

#include "QvVersion.h"

namespace util {

QString clientVersion()
{
    return QStringLiteral(QV_CLIENT_VERSION);
}

} // namespace util
