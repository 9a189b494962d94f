#pragma once

#include "cmd/base/RoletypeList.h"
#include "cmd/core/Command.h"

#include <QString>

namespace qv::proto::legacy {
class Role;
}

namespace qv::cmd::base {

// One role of the user with its permissions; the id is kept as decimal text.
class Role : public Command
{
public:
    Role();

    QString name() const { return m_name; }
    void setName(QString name) { m_name = std::move(name); }
    QString id() const { return m_id; }
    void setId(QString id) { m_id = std::move(id); }
    base::RoletypeList roletypeList() const { return m_roletypeList; }
    void setRoletypeList(const base::RoletypeList& roletypeList) { m_roletypeList = roletypeList; }
    base::RoletypeList& roletypeListRef() { return m_roletypeList; }

    // The role type list is always written, also when it is empty.
    virtual void fillProtoMsg(qv::proto::legacy::Role* message) const;
    void describe(CommandDescription& description) const override;

private:
    QString m_name;
    QString m_id;
    base::RoletypeList m_roletypeList;
};

} // namespace qv::cmd::base
