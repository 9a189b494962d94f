#pragma once

#include "data/chat/ParticipantListProxyModel.h"

#include <QtQml/qqml.h>

// data::ParticipantListProxyModel, a group's participants in the order shown, known to the views by its
// properties only (net.quvera.chat).
struct ParticipantListProxyModelForeign
{
    Q_GADGET
    QML_FOREIGN(data::ParticipantListProxyModel)
    QML_ANONYMOUS
};
