#pragma once

#include "data/profile/AbstractProfileAction.h"

namespace data::profile {

// Switches the GSM mode of the user's mobile phones on or off.
class SetGsmModeAction : public data::profile::AbstractProfileAction
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged FINAL)

public:
    explicit SetGsmModeAction(data::SignedInUser* account);
    SetGsmModeAction(const SetGsmModeAction& source, data::SignedInUser* account);
    ~SetGsmModeAction() override;

    AbstractProfileAction* clone(data::SignedInUser* account) override;
    void generateDisplayName() override;

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

Q_SIGNALS:
    void enabledChanged();

private:
    bool m_enabled = true;
};

} // namespace data::profile
