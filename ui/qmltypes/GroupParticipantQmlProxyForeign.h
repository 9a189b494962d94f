#pragma once

#include "data/chat/GroupParticipant.h"

#include <QtQml/qqml.h>

// data::GroupParticipantQmlProxy, a group's member handed to the views as a value (its item), as the
// value type groupParticipantQmlProxy in net.quvera.chat.
struct GroupParticipantQmlProxyForeign
{
    Q_GADGET
    QML_FOREIGN(data::GroupParticipantQmlProxy)
    QML_VALUE_TYPE(groupParticipantQmlProxy)
};
