#pragma once

#include "data/roster/AiAgent.h"

#include <QtQml/qqml.h>

// data::AiAgent as AiAgent in net.quvera.shell: the account makes them.
struct AiAgentForeign
{
    Q_GADGET
    QML_FOREIGN(data::AiAgent)
    QML_NAMED_ELEMENT(AiAgent)
    QML_UNCREATABLE("Can't create AiAgent from QML, use account")
};
