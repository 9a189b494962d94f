#pragma once

#include "data/profile/AbstractProfileAction.h"

namespace data::profile {

// Ends the user's pause in one team (by its resource name) or in all teams.
class QueueUnpauseAction : public AbstractProfileAction
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)

public:
    explicit QueueUnpauseAction(data::SignedInUser* account);
    QueueUnpauseAction(const QueueUnpauseAction& source, data::SignedInUser* account);
    ~QueueUnpauseAction() override;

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
