#include "service/toast/ToastService.h"

namespace service {

ToastService::ToastService(QObject* parent)
    : AbstractService(parent)
{ }

void ToastService::init()
{
    AbstractService::init();
}

} // namespace service
