#pragma once

#include <QObject>

namespace data {
class Account;
}

namespace service {

class Registry;

// Base of every long-lived component of the client. The registry names it, sets its registry pointer
// in the configure pass and drives init() and stop() in the order of the priorities.
class AbstractService : public QObject
{
    Q_OBJECT

public:
    explicit AbstractService(QObject* parent = nullptr);
    ~AbstractService() override;

    virtual void init();
    virtual void configure();
    virtual void stop();

    int getPriority() const { return m_priority; }
    void setPriority(int priority) { m_priority = priority; }

    void setRegistry(Registry* registry) { m_registry = registry; }
    Registry* getRegistry() const { return m_registry; }

    // The registry's account; usable from configure() on.
    data::Account* account() const;

Q_SIGNALS:
    void configured();
    void initialized();
    void stopping();

protected:
    bool m_initialised = false;

private:
    Registry* m_registry = nullptr;
    int m_priority = 100;
};

} // namespace service
