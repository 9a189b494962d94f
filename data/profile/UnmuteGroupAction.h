#pragma once

#include "data/profile/AbstractProfileAction.h"

namespace data::profile {

// Unmutes one chat group (by its resource name) or all groups.
class UnmuteGroupAction : public AbstractProfileAction
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)

public:
    explicit UnmuteGroupAction(data::SignedInUser* account);
    UnmuteGroupAction(const UnmuteGroupAction& source, data::SignedInUser* account);
    ~UnmuteGroupAction() override;

    AbstractProfileAction* clone(data::SignedInUser* account) override;
    void generateDisplayName() override;

    QString name() const { return m_name; }
    void setName(const QString& name);

Q_SIGNALS:
    void nameChanged();

private:
    QString m_name;
};

} // namespace data::profile
