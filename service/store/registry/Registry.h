#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

namespace data {
class Account;
}

namespace service {

class AbstractService;

// The service locator of the client: holds every long-lived component under its full class name,
// hands them out by type, runs their configure, init and stop passes by priority and owns the account.
// Services of equal priority keep the order in which they were added (a replacement keeps the
// place of the service it replaces), so that every start runs the passes in the same order.
// A service reads the services it needs while its configure or init runs. The category
// service.serviceregistry at debug level logs the start order and every such read, marking those
// of a service that starts later.
class Registry : public QObject
{
    Q_OBJECT

public:
    Registry();
    ~Registry() override;

    // Stores the service under its class name, replacing an earlier entry of the same class.
    // Runs no pass: a service added after a pass has run never takes part in that pass.
    template<typename T>
    void add(T* service)
    {
        insert(QString::fromUtf8(T::staticMetaObject.className()),
            QSharedPointer<QObject>(QSharedPointer<T>(service)));
    }

    // Whether a service of class T was added.
    template<typename T>
    bool has() const
    {
        return m_services.contains(QString::fromUtf8(T::staticMetaObject.className()));
    }

    // The service of class T; ends the program when none was added.
    template<typename T>
    QSharedPointer<T> get() const
    {
        const char* name = T::staticMetaObject.className();
        const auto it = m_services.constFind(QString::fromUtf8(name));
        if (it == m_services.cend())
            qFatal("No such service: %s", name);
        if (m_starting)
            noteRead(it->data());
        return it->template staticCast<T>();
    }

    QSharedPointer<data::Account> accountShared() const { return m_account; }

    // In the order in which they were added.
    QList<QSharedPointer<QObject>> listServices() const;
    QList<QSharedPointer<AbstractService>> sortServices() const;

    void configureServices();
    void initServices();
    void stopServices();

    bool isInitialized() const { return m_initialized; }

Q_SIGNALS:
    void configured();
    void initialized();
    void stopping();

private:
    void insert(const QString& name, const QSharedPointer<QObject>& service);
    // Called while a pass runs: logs which service the starting one reads.
    void noteRead(const QObject* service) const;
    // Each service's place in the start order; logs the order at debug level when asked.
    void takeStartOrder(const QList<QSharedPointer<AbstractService>>& services, bool log);

    QHash<QString, QSharedPointer<QObject>> m_services;
    // The class names in the order of their first registration.
    QStringList m_order;
    QSharedPointer<data::Account> m_account;
    // The service whose configure or init runs, and each service's place in the start order.
    const QObject* m_starting = nullptr;
    QHash<const QObject*, int> m_startPosition;
    bool m_initialized = false;
    bool m_configured = false;
    bool m_stopped = false;
};

} // namespace service
