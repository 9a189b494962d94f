#pragma once

#include <QLoggingCategory>
#include <QString>

namespace util::log {

// Hands a finished line to the message handler as qCInfo(category) << line would, without a QDebug
// stream in between: for the lines on paths that run for every message. The caller builds the line
// only when category.isInfoEnabled().
class LogLine
{
public:
    static void info(const QLoggingCategory& category, const QString& line);
};

} // namespace util::log
