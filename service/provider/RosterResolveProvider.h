#pragma once

#include "service/resolve/AbstractResolveProvider.h"

namespace service::provider {

// Resolves a number to the roster entry that has it: a user, team or group of the PBX, or a
// phonebook entry held in the roster. Answers at once, also through resolve().
class RosterResolveProvider : public AbstractResolveProvider
{
    Q_OBJECT

public:
    // Below the address-book providers, which know the user's own names for a number.
    static constexpr int Priority = 1;

    explicit RosterResolveProvider(QObject* parent = nullptr);
    ~RosterResolveProvider() override;

public Q_SLOTS:
    void resolve(QString requestId, QString number) override;
    ContactPtr resolveFast(QString number) override;
};

} // namespace service::provider
