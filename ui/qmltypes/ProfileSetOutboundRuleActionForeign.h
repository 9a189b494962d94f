#pragma once

#include "data/profile/SetOutboundRuleAction.h"

#include <QtQml/qqml.h>

// data::profile::SetOutboundRuleAction as ProfileSetOutboundRuleAction in net.quvera.shell, the profile
// action that picks the outbound route; the profile controller makes it.
struct ProfileSetOutboundRuleActionForeign
{
    Q_GADGET
    QML_FOREIGN(data::profile::SetOutboundRuleAction)
    QML_NAMED_ELEMENT(ProfileSetOutboundRuleAction)
    QML_UNCREATABLE("A profile action can't be created from QML, use ProfileController instead")
};
