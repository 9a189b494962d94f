#include "service/toast/ToastService.h"

#include <QMetaMethod>

#include <utility>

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
    if (!isSignalConnected(QMetaMethod::fromSignal(&ToastService::error))) {
        // Logging categories are objects that live as long as the program. Only the latest few
        // are kept for a program that has no toast controller.
        if (m_pending.size() >= 32)
            m_pending.removeFirst();
        m_pending.append({ &category, message, tag, interval, persistent });
        return;
    }
    Q_EMIT error(category, message, tag, interval, persistent);
}

void ToastService::emitPending()
{
    const QList<Pending> pending = std::exchange(m_pending, {});
    for (const Pending& toast : pending)
        Q_EMIT error(*toast.category, toast.message, toast.tag, toast.interval, toast.persistent);
}

} // namespace service
