#include "service/store/WriteFailureSink.h"

#include <QSqlDriver>
#include <QVariant>

namespace service::store {

namespace {

const char* const kSinkProperty = "qv_writeFailureSink";

} // namespace

WriteFailureSink* WriteFailureSink::of(const QSqlDriver* driver)
{
    if (!driver)
        return nullptr;
    return static_cast<WriteFailureSink*>(driver->property(kSinkProperty).value<void*>());
}

void WriteFailureSink::attach(QSqlDriver* driver, WriteFailureSink* sink)
{
    if (!driver)
        return;
    driver->setProperty(kSinkProperty, sink ? QVariant::fromValue<void*>(sink) : QVariant());
}

} // namespace service::store
