#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::cmd::mobile {

// Prepares a call of the mobile app.
class PrepareDial : public Command
{
public:
    PrepareDial();

    QString target() const { return m_target; }
    void setTarget(QString target) { m_target = std::move(target); }
    QString prefix() const { return m_prefix; }
    void setPrefix(QString prefix) { m_prefix = std::move(prefix); }
    QString viasetting() const { return m_viasetting; }
    void setViasetting(QString viasetting) { m_viasetting = std::move(viasetting); }
    QString device() const { return m_device; }
    void setDevice(QString device) { m_device = std::move(device); }

    void fillProto(qv::proto::message::ClientMessage& message) const override;
    void describe(CommandDescription& description) const override;

private:
    QString m_target;
    QString m_prefix;
    QString m_viasetting;
    QString m_device;
};

} // namespace qv::cmd::mobile
