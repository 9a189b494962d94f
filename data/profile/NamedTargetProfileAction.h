#pragma once

#include "data/profile/AbstractProfileAction.h"

namespace data::profile {

// An action aimed at one team or group, named by its resource name, or at all of them when no name
// is set. The team and group kinds share the name, its change signals and the lookup of the name
// shown for it; each kind keeps its own texts, translated in its own context.
class NamedTargetProfileAction : public data::profile::AbstractProfileAction
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged FINAL)

public:
    ~NamedTargetProfileAction() override;

    QString name() const { return m_name; }
    void setName(const QString& name);

Q_SIGNALS:
    void nameChanged();

protected:
    using AbstractProfileAction::AbstractProfileAction;
    NamedTargetProfileAction(const NamedTargetProfileAction& source, data::SignedInUser* account);

    // The target's full name from the roster, escaped for the rich-text line, or `unknown` when the
    // roster has no such item.
    QString targetName(const QString& unknown) const;
    // Sets the display name: `allTargets` without a name, else `oneTarget` with the target's name
    // (or `unknown`) for %1.
    void describeTarget(const QString& allTargets, const QString& oneTarget, const QString& unknown);

private:
    QString m_name;
};

} // namespace data::profile
