#pragma once

#include "data/roster/RosterItem.h"

#include <QSharedPointer>

namespace data {

// A contact of a phonebook of the PBX.
// Minimal until the phonebook subsystem lands: the fields the roster store keeps.
class PhonebookEntry : public RosterItem
{
    Q_OBJECT

public:
    ~PhonebookEntry() override;

    static QSharedPointer<PhonebookEntry> newShared(
        const QString& id, bool readOnly, const QString& sourceName);

    bool isReadOnly() const { return m_readOnly; }
    QString sourceName() const { return m_sourceName; }

    // Reads the row like any roster item; the id is the number at the end of the name.
    void fromRecord(const QSqlRecord& record) override;

private:
    PhonebookEntry(const QString& id, bool readOnly, const QString& sourceName);

    bool m_readOnly = false;
    QString m_sourceName;
};

} // namespace data
