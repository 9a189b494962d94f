#pragma once

#include "data/chat/ParticipantListModel.h"

#include <QtQml/qqml.h>

// data::ParticipantListModel, the participants of a group, known to the views by its properties only
// (net.quvera.chat).
struct ParticipantListModelForeign
{
    Q_GADGET
    QML_FOREIGN(data::ParticipantListModel)
    QML_ANONYMOUS
};
