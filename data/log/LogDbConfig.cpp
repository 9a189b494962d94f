/*
 * Prints a log configuration's file, connection name and keep flag on one debug line, without the
 * log_settings key.
 */
#include "data/log/LogDbConfig.h"

namespace data {

QDebug operator<<(QDebug debug, const LogDbConfig& config)
{
    const QDebugStateSaver saver(debug);
    debug.nospace() << "LogDbConfig(file:" << config.file << ", "
                    << "connection:" << config.connection << ", "
                    << "keep:" << (config.keep ? "true" : "false") << ')';
    return debug;
}

} // namespace data
