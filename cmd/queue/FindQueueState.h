#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::cmd::queue {

// Asks for the state of a queue; it has no wire form.
class FindQueueState : public Command
{
public:
    FindQueueState();

    QString name() const { return m_name; }
    void setName(QString name) { m_name = std::move(name); }

    void describe(CommandDescription& description) const override;

private:
    QString m_name;
};

} // namespace qv::cmd::queue
