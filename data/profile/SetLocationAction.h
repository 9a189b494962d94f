#pragma once

#include "data/profile/AbstractProfileAction.h"

namespace data::profile {

// Switches to a location, given by its display name.
class SetLocationAction : public data::profile::AbstractProfileAction
{
    Q_OBJECT
    Q_PROPERTY(QString location READ location WRITE setLocation NOTIFY locationChanged FINAL)

public:
    explicit SetLocationAction(data::SignedInUser* account);
    SetLocationAction(const SetLocationAction& source, data::SignedInUser* account);
    ~SetLocationAction() override;

    AbstractProfileAction* clone(data::SignedInUser* account) override;
    void generateDisplayName() override;
    bool isValid() const override { return !m_location.isEmpty(); }

    QString location() const { return m_location; }
    void setLocation(const QString& location);

Q_SIGNALS:
    void locationChanged();

private:
    QString m_location;
};

} // namespace data::profile
