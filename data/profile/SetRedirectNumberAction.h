#pragma once

#include "data/profile/AbstractProfileAction.h"

namespace data::profile {

// Redirects the user's calls to a number, always or when the user is not reached.
class SetRedirectNumberAction : public data::profile::AbstractProfileAction
{
    Q_OBJECT
    Q_PROPERTY(QString target READ target WRITE setTarget NOTIFY targetChanged FINAL)
    Q_PROPERTY(int redirectType READ redirectType WRITE setRedirectType NOTIFY redirectTypeChanged FINAL)

public:
    enum RedirectType {
        RedirectTypeAlways = 0,
        RedirectTypeNotReached = 1,
    };
    Q_ENUM(RedirectType)

    explicit SetRedirectNumberAction(data::SignedInUser* account);
    SetRedirectNumberAction(const SetRedirectNumberAction& source, data::SignedInUser* account);
    ~SetRedirectNumberAction() override;

    AbstractProfileAction* clone(data::SignedInUser* account) override;
    void generateDisplayName() override;
    bool isValid() const override { return !m_target.isEmpty(); }

    QString target() const { return m_target; }
    void setTarget(const QString& target);
    int redirectType() const { return m_redirectType; }
    void setRedirectType(int redirectType);

Q_SIGNALS:
    void targetChanged();
    void redirectTypeChanged();

private:
    QString m_target;
    int m_redirectType = RedirectTypeAlways;
};

} // namespace data::profile
