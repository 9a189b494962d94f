#include "service/store/registry/Registry.h"

#include "data/account/Account.h"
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

void Registry::takeStartOrder(const QList<QSharedPointer<AbstractService>>& services, bool log)
{
    m_startPosition.clear();
    for (int i = 0; i < services.size(); ++i) {
        m_startPosition.insert(services.at(i).data(), i);
        if (log)
            qCDebug(lcServiceRegistry).noquote()
                << QStringLiteral("starts %1: %2")
                       .arg(i + 1)
                       .arg(QString::fromUtf8(services.at(i)->metaObject()->className()));
    }
}

void Registry::noteRead(const QObject* service) const
{
    if (service == m_starting || !lcServiceRegistry().isDebugEnabled())
        return;
    // A service that starts later exists already, but has not run the pass yet: only what it
    // holds from its constructor on (its signals, its objects) is there to use.
    const bool later = m_startPosition.value(service, -1) > m_startPosition.value(m_starting, -1);
    qCDebug(lcServiceRegistry, "%s reads %s%s", m_starting->metaObject()->className(),
        service->metaObject()->className(), later ? ", which starts after it" : "");
}

void Registry::configureServices()
{
    if (m_configured)
        return;
    const QList<QSharedPointer<AbstractService>> services = sortServices();
    takeStartOrder(services, true);
    for (const QSharedPointer<AbstractService>& service : services) {
        service->setRegistry(this);
        m_starting = service.data();
        service->configure();
        Q_EMIT service->configured();
    }
    m_starting = nullptr;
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
    // A service added after the configure pass starts here, in its place.
    takeStartOrder(services, false);
    for (const QSharedPointer<AbstractService>& service : services) {
        m_starting = service.data();
        service->init();
        Q_EMIT service->initialized();
    }
    m_starting = nullptr;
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
