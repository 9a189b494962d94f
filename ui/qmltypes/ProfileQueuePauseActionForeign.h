#pragma once

#include "data/profile/QueuePauseAction.h"

#include <QtQml/qqml.h>

// data::profile::QueuePauseAction as ProfileQueuePauseAction in net.quvera.shell, the profile action that
// pauses the user in queues; the profile controller makes it.
struct ProfileQueuePauseActionForeign
{
    Q_GADGET
    QML_FOREIGN(data::profile::QueuePauseAction)
    QML_NAMED_ELEMENT(ProfileQueuePauseAction)
    QML_UNCREATABLE("A profile action can't be created from QML, use ProfileController instead")
};
