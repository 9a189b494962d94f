#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::cmd::base {

// Places a call from a device: directly to target (with an optional prefix) or through a
// named dial setting. The server sends it too, to make this client's softphone dial.
class Dial : public Command
{
public:
    Dial();

    QString target() const { return m_target; }
    void setTarget(QString target) { m_target = std::move(target); }
    QString prefix() const { return m_prefix; }
    void setPrefix(QString prefix) { m_prefix = std::move(prefix); }
    QString viasetting() const { return m_viasetting; }
    void setViasetting(QString viasetting) { m_viasetting = std::move(viasetting); }
    QString device() const { return m_device; }
    void setDevice(QString device) { m_device = std::move(device); }
    QString userName() const { return m_userName; }
    void setUserName(QString userName) { m_userName = std::move(userName); }

    void fillProto(qv::proto::message::ClientMessage& message) const override;
    void describe(CommandDescription& description) const override;

private:
    QString m_target;
    QString m_prefix;
    QString m_viasetting;
    QString m_device;
    QString m_userName;
};

} // namespace qv::cmd::base
