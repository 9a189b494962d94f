#pragma once

#include "service/resolve/AbstractResolveProvider.h"

namespace service::provider {

// Resolves a number against the loaded entries of one phonebook of the account, through the number
// map of the phonebook's entry model: one hash lookup of the number's short canonical form.
class AbstractPbResolveProvider : public AbstractResolveProvider
{
    Q_OBJECT

public:
    explicit AbstractPbResolveProvider(int priority, QObject* parent = nullptr);
    ~AbstractPbResolveProvider() override;

    // The name of the phonebook asked.
    virtual QString phonebookName() const = 0;
    // Whether the provider answers at all.
    virtual bool enabled() const = 0;

public Q_SLOTS:
    // Answers through resolved() before it returns.
    void resolve(QString requestId, QString number) override;
    ContactPtr resolveFast(QString number) override;
};

} // namespace service::provider
