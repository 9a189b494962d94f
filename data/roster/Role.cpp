/*
 * Stores a role's texts, emitting a signal only when one differs, and collects its members.
 */
#include "data/roster/Role.h"

namespace data {

Role::Role(QObject* parent)
    : QObject(parent)
{ }

Role::~Role() = default;

void Role::setId(const QString& id)
{
    if (m_id == id)
        return;
    m_id = id;
    emit idChanged();
}

void Role::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
}

void Role::setDisplayName(const QString& displayName)
{
    if (m_displayName == displayName)
        return;
    m_displayName = displayName;
    emit displayNameChanged();
}

void Role::addMember(const QString& name)
{
    // Appends without a duplicate check or a signal, so readers must ask for members() again.
    m_members.append(name);
}

} // namespace data
