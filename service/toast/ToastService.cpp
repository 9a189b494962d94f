#include "service/toast/ToastService.h"

namespace service {

ToastService::ToastService(QObject* parent)
    : AbstractService(parent)
{ }

void ToastService::init()
{
    AbstractService::init();
}

void ToastService::raiseError(const QLoggingCategory& category, const QString& message, const QString& tag,
    int interval, bool persistent)
{
    Q_EMIT error(category, message, tag, interval, persistent);
}

} // namespace service
