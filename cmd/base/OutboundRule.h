#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::proto::legacy {
class OutboundRule;
}

namespace qv::cmd::base {

// An outbound dialling rule offered to the user.
class OutboundRule : public Command
{
public:
    OutboundRule();

    QString name() const { return m_name; }
    void setName(QString name) { m_name = std::move(name); }
    QString value() const { return m_value; }
    void setValue(QString value) { m_value = std::move(value); }
    bool preferred() const { return m_preferred; }
    void setPreferred(bool preferred) { m_preferred = preferred; }
    bool showInClient() const { return m_showInClient; }
    void setShowInClient(bool showInClient) { m_showInClient = showInClient; }

    // The rule's id and trunk id are not kept, so they are not written.
    virtual void fillProtoMsg(qv::proto::legacy::OutboundRule* message) const;
    void describe(CommandDescription& description) const override;

private:
    QString m_name;
    QString m_value;
    bool m_preferred = false;
    bool m_showInClient = false;
};

} // namespace qv::cmd::base
