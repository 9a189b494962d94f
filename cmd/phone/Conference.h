#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::cmd::phone {

// Joins the calls of a device in a conference; in both directions.
class Conference : public Command
{
public:
    Conference();

    QString device() const { return m_device; }
    void setDevice(QString device) { m_device = std::move(device); }
    QString userName() const { return m_userName; }
    void setUserName(QString userName) { m_userName = std::move(userName); }

    void fillProto(qv::proto::message::ClientMessage& message) const override;
    void describe(CommandDescription& description) const override;

private:
    QString m_device;
    QString m_userName;
};

} // namespace qv::cmd::phone
