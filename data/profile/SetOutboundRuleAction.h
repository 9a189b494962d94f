#pragma once

#include "data/profile/AbstractProfileAction.h"

namespace data::profile {

// Chooses the outbound route (and so the caller id) of the user's outgoing calls.
class SetOutboundRuleAction : public data::profile::AbstractProfileAction
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged FINAL)
    Q_PROPERTY(QString displayText READ displayText WRITE setDisplayText NOTIFY displayTextChanged FINAL)

public:
    explicit SetOutboundRuleAction(data::SignedInUser* account);
    SetOutboundRuleAction(const SetOutboundRuleAction& source, data::SignedInUser* account);
    ~SetOutboundRuleAction() override;

    AbstractProfileAction* clone(data::SignedInUser* account) override;
    void generateDisplayName() override;
    bool isValid() const override { return !m_name.isEmpty(); }

    QString name() const { return m_name; }
    void setName(const QString& name);
    QString displayText() const { return m_displayText; }
    void setDisplayText(const QString& displayText);

Q_SIGNALS:
    void nameChanged();
    void displayTextChanged();

private:
    QString m_name;
    QString m_displayText;
};

} // namespace data::profile
