#include "service/resolve/ResolverContext.h"

#include "data/roster/Contact.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcResolverContext, "service.ResolverContext")

namespace service {

ResolverContext::ResolverContext(
    int timeoutMs, qint64 providerCount, const QString& requestId, Callback callback, QObject* parent)
    : QObject(parent)
    , m_callback(std::move(callback))
    , m_pending(providerCount)
    , m_requestId(requestId)
{
    qCInfo(lcResolverContext) << "New Resolve Request" << requestId << ", asking" << providerCount
                              << "resolvers";
    m_timer.setSingleShot(true);
    m_timer.setInterval(timeoutMs);
    connect(&m_timer, &QTimer::timeout, this, &ResolverContext::onTimeout);
    m_timer.start();
}

ResolverContext::~ResolverContext() = default;

void ResolverContext::onResolverResult(QString requestId, int priority, QSharedPointer<data::Contact> result)
{
    // Every context hears every provider: only the answers to its own request count.
    if (requestId != m_requestId || m_delivered)
        return;
    if (result)
        m_results.insert(priority, result);
    if (--m_pending > 0)
        return;
    qCInfo(lcResolverContext) << "Resolve Request" << m_requestId
                              << "completed, results: " << m_results.size();
    deliver();
}

void ResolverContext::onTimeout()
{
    if (m_pending <= 0 || m_delivered)
        return;
    qCInfo(lcResolverContext) << "Resolve Request" << m_requestId << "timed out," << m_pending
                              << "did not respond in time";
    deliver();
}

void ResolverContext::deliver()
{
    m_delivered = true;
    m_timer.stop();
    const Results results = m_results;
    if (m_callback)
        m_callback(results);
    deleteLater();
}

} // namespace service
