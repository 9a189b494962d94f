#pragma once

#include "data/roster/RosterItem.h"

#include <QSharedPointer>

namespace data {

// An AI agent of the PBX in the roster.
class AiAgent : public RosterItem
{
    Q_OBJECT

public:
    ~AiAgent() override;

    static QSharedPointer<AiAgent> newShared(const QString& name);

private:
    explicit AiAgent(const QString& id);
};

} // namespace data
