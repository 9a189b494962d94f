#pragma once

#include "data/profile/AbstractProfileAction.h"

namespace data::profile {

// Logs the user out of one team (by its resource name) or out of all teams.
class QueueLogoutAction : public AbstractProfileAction
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)

public:
    explicit QueueLogoutAction(data::SignedInUser* account);
    QueueLogoutAction(const QueueLogoutAction& source, data::SignedInUser* account);
    ~QueueLogoutAction() override;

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
