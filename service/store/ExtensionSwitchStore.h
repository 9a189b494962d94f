#pragma once

#include "data/extensionswitch/ExtensionSwitchLogEntry.h"
#include "service/store/AbstractStore.h"

#include <QList>
#include <QSharedPointer>
#include <QSqlQuery>
#include <QString>

namespace service::store {

// The log of the extension switches in the table extensionswitch: one row per toggle, keyed by
// the name of the server event that reported it, so that an event stored again changes nothing.
class ExtensionSwitchStore : public AbstractStore
{
    Q_OBJECT

public:
    ExtensionSwitchStore();
    ~ExtensionSwitchStore() override;

    // Stores one entry (as a part of a transaction that is open). False when the entry has no
    // name, or the insert failed.
    bool writeExtensionSwitchLogEntry(QSharedPointer<data::ExtensionSwitchLogEntry> entry);
    // Stores a batch whole or not at all, and announces a stored one with refreshExtensionSwitchLogs.
    // Entries without a name are skipped. False, with nothing stored and nothing announced, when
    // one insert failed: inside a caller's transaction that fails the caller's too, so the events
    // are fetched again. An empty batch stores and announces nothing.
    bool writeExtensionSwitchLogEntries(QList<QSharedPointer<data::ExtensionSwitchLogEntry>> entries);
    // The executed selection of one switch's entries, newest first, to be read front to back (forward
    // only); a query without rows when the database is closed or the selection failed.
    QSqlQuery selectByTarget(const QString& target);

Q_SIGNALS:
    void refreshExtensionSwitchLogs();
};

} // namespace service::store
