#pragma once

#include "data/chat/Group.h"

#include <QtQml/qqml.h>

// data::Group, a group chat with its participants, as Group in net.quvera.chat, made by the client only.
struct GroupForeign
{
    Q_GADGET
    QML_FOREIGN(data::Group)
    QML_NAMED_ELEMENT(Group)
    QML_UNCREATABLE("Can't create Group from QML, use account")
};
