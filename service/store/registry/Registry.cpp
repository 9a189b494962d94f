#include "service/store/registry/Registry.h"

#include "data/Account.h"
#include "service/store/registry/AbstractService.h"

#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcServiceRegistry, "service.serviceregistry")

namespace service {

Registry::Registry()
    : m_account(data::Account::create())
{ }

Registry::~Registry()
{
    // Services that the quit stopped already are not stopped a second time.
    if (!m_stopped)
        stopServices();
    // Services that are still shared elsewhere leave the QObject tree, so that their last shared
    // pointer, not the QObject destructor, deletes them.
    const QList<QSharedPointer<QObject>> services = listServices();
    m_services.clear();
    m_order.clear();
    for (const QSharedPointer<QObject>& service : services)
        service->setParent(nullptr);
}

void Registry::insert(const QString& name, const QSharedPointer<QObject>& service)
{
    service->setObjectName(name.split(QStringLiteral("::")).last());
    service->setParent(this);
    const QSharedPointer<QObject> previous = m_services.value(name);
    if (!m_services.contains(name))
        m_order.append(name);
    m_services.insert(name, service);
    if (previous && previous != service)
        previous->setParent(nullptr);
}

QList<QSharedPointer<QObject>> Registry::listServices() const
{
    QList<QSharedPointer<QObject>> services;
    services.reserve(m_order.size());
    for (const QString& name : m_order)
        services.append(m_services.value(name));
    return services;
}

QList<QSharedPointer<AbstractService>> Registry::sortServices() const
{
    // The hash's order changes with its seed at every start: the stable sort works on the order
    // of registration instead.
    QList<QSharedPointer<AbstractService>> services;
    services.reserve(m_order.size());
    for (const QString& name : m_order)
        services.append(m_services.value(name).staticCast<AbstractService>());
    std::stable_sort(services.begin(), services.end(),
        [](const auto& left, const auto& right) { return left->getPriority() < right->getPriority(); });
    return services;
}

void Registry::configureServices()
{
    if (m_configured)
        return;
    const QList<QSharedPointer<AbstractService>> services = sortServices();
    for (const QSharedPointer<AbstractService>& service : services) {
        service->setRegistry(this);
        service->configure();
        Q_EMIT service->configured();
    }
    m_configured = true;
    Q_EMIT configured();
}

void Registry::initServices()
{
    if (m_initialized)
        return;
    if (!m_configured)
        configureServices();
    const QList<QSharedPointer<AbstractService>> services = sortServices();
    for (const QSharedPointer<AbstractService>& service : services) {
        service->init();
        Q_EMIT service->initialized();
    }
    m_initialized = true;
    Q_EMIT initialized();
}

void Registry::stopServices()
{
    m_stopped = true;
    qCInfo(lcServiceRegistry) << "App is about to quit";
    Q_EMIT stopping();
    const QList<QSharedPointer<AbstractService>> services = sortServices();
    for (auto it = services.crbegin(); it != services.crend(); ++it) {
        Q_EMIT(*it)->stopping();
        (*it)->stop();
    }
}

} // namespace service
