#pragma once

#include "data/profile/NamedTargetProfileAction.h"

namespace data::profile {

// Pauses the user in one team (by its resource name) or in all teams, with an optional reason.
class QueuePauseAction : public data::profile::NamedTargetProfileAction
{
    Q_OBJECT
    Q_PROPERTY(QString reason READ reason WRITE setReason NOTIFY reasonChanged FINAL)

public:
    explicit QueuePauseAction(data::SignedInUser* account);
    QueuePauseAction(const QueuePauseAction& source, data::SignedInUser* account);
    ~QueuePauseAction() override;

    AbstractProfileAction* clone(data::SignedInUser* account) override;
    void generateDisplayName() override;

    QString reason() const { return m_reason; }
    void setReason(const QString& reason);

Q_SIGNALS:
    void reasonChanged();

private:
    QString m_reason;
};

} // namespace data::profile
