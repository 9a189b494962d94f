#pragma once

#include "data/profile/AbstractProfileAction.h"

namespace data::profile {

// Mutes one chat group (by its resource name) or all groups.
class MuteGroupAction : public AbstractProfileAction
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)

public:
    explicit MuteGroupAction(data::SignedInUser* account);
    MuteGroupAction(const MuteGroupAction& source, data::SignedInUser* account);
    ~MuteGroupAction() override;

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
