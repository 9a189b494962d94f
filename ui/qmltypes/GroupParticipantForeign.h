#pragma once

#include "data/chat/GroupParticipant.h"

#include <QtQml/qqml.h>

// data::GroupParticipant, a member of a group chat, as GroupParticipant in net.quvera.chat, made by the
// client only.
struct GroupParticipantForeign
{
    Q_GADGET
    QML_FOREIGN(data::GroupParticipant)
    QML_NAMED_ELEMENT(GroupParticipant)
    QML_UNCREATABLE("Can't create GroupParticipant from QML, use account")
};
