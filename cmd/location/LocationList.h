#pragma once

#include <QStringList>

namespace qv::cmd::location {

// The user's follow-me locations as sent with the user info.
// Minimal until the command layer lands: the location names only.
class LocationList
{
public:
    QStringList names() const { return m_names; }
    void setNames(const QStringList& names) { m_names = names; }

private:
    QStringList m_names;
};

} // namespace qv::cmd::location
