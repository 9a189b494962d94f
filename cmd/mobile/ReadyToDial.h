#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::cmd::mobile {

// The server's notice that a mobile call may be dialled.
class ReadyToDial : public Command
{
public:
    ReadyToDial();

    QString gateway() const { return m_gateway; }
    void setGateway(QString gateway) { m_gateway = std::move(gateway); }

    void describe(CommandDescription& description) const override;

private:
    QString m_gateway;
};

} // namespace qv::cmd::mobile
