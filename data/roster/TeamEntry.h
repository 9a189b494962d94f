#pragma once

#include "data/roster/RosterItem.h"

#include <QSharedPointer>

namespace data {

// A team (call-centre queue) in the roster.
// Minimal until the teams subsystem lands: the fields the roster store keeps.
class TeamEntry : public RosterItem
{
    Q_OBJECT

public:
    ~TeamEntry() override;

    static QSharedPointer<TeamEntry> newShared(const QString& name);

    bool hasWaba() const { return m_hasWaba; }
    void setHasWaba(bool hasWaba) { m_hasWaba = hasWaba; }

    void fromRecord(const QSqlRecord& record) override;

private:
    explicit TeamEntry(const QString& id);

    bool m_hasWaba = false;
};

} // namespace data
