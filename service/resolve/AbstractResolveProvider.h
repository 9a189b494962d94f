#pragma once

#include "service/store/registry/AbstractService.h"

#include <QSharedPointer>
#include <QString>

namespace data {
class Contact;
}

namespace service::provider {

// Base of the providers that find a contact for a telephone number. A provider registers itself
// with the resolve service when it is initialised; the service asks every provider and lets the
// answer of the provider with the highest resolve priority win.
class AbstractResolveProvider : public AbstractService
{
    Q_OBJECT

public:
    using ContactPtr = QSharedPointer<data::Contact>;

    explicit AbstractResolveProvider(int priority, QObject* parent = nullptr);
    ~AbstractResolveProvider() override;

    void init() override;

    int resolvePriority() const { return m_resolvePriority; }

public Q_SLOTS:
    // Answers through resolved(), at once or later; a null contact when nothing was found.
    virtual void resolve(QString requestId, QString number) = 0;
    // The contact for the number at once; null when nothing was found.
    virtual ContactPtr resolveFast(QString number) = 0;

Q_SIGNALS:
    void resolved(QString requestId, int priority, QSharedPointer<data::Contact> result);

private:
    int m_resolvePriority;
};

} // namespace service::provider
