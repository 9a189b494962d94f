#pragma once

#include "service/contact/factory/AbstractContactFactory.h"

namespace service::factory {

// Chat groups and conference rooms; a deleted group is hidden, not removed.
class GroupFactory : public AbstractContactFactory
{
public:
    using AbstractContactFactory::AbstractContactFactory;

    bool canHandle(const QString& name) const override;
    bool canHandle(const qv::proto::contact::Contact::ItemCase& itemCase) const override;
    QSharedPointer<data::Contact> createEmptyContact(const QString& name) const override;
    QSharedPointer<data::Contact> updateContact(const qv::proto::contact::Contact& contact) const override;
};

} // namespace service::factory
