#pragma once

#include "data/profile/AbstractProfileAction.h"

namespace data::profile {

// Logs the user in to one team (by its resource name) or to all teams.
class QueueLoginAction : public AbstractProfileAction
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)

public:
    explicit QueueLoginAction(data::SignedInUser* account);
    QueueLoginAction(const QueueLoginAction& source, data::SignedInUser* account);
    ~QueueLoginAction() override;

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
