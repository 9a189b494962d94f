#pragma once

#include "cmd/base/Roletype.h"

#include <QList>

namespace qv::cmd::base {

// One role of the user with its permissions.
// Minimal until the command layer lands.
class Role
{
public:
    QList<Roletype> roletypeList() const { return m_roletypes; }
    void addRoletype(const Roletype& roletype) { m_roletypes.append(roletype); }

private:
    QList<Roletype> m_roletypes;
};

} // namespace qv::cmd::base
