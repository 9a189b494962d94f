#pragma once

#include <QString>

class QLoggingCategory;

namespace service::store {

// Where the stores and the store service raise a notice that the user must see, such as the
// disk-full toast. The toast service implements it; the service table hands it to them.
class ToastSink
{
public:
    virtual ~ToastSink() = default;

    virtual void raiseError(const QLoggingCategory& category, const QString& message, const QString& tag,
        int interval, bool persistent)
        = 0;
};

} // namespace service::store
