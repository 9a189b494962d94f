#include "util/log/LogLine.h"

namespace util::log {

void LogLine::info(const QLoggingCategory& category, const QString& line)
{
    const QMessageLogContext context(nullptr, 0, nullptr, category.categoryName());
    qt_message_output(QtInfoMsg, context, line);
}

} // namespace util::log
