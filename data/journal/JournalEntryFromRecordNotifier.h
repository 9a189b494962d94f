#pragma once

#include <QObject>
#include <QSharedPointer>

namespace data {

class JournalEntry;

// Announces every call-history entry built from a stored row, so that services can complete it
// (the number resolution fills in a missing display name). One per process, made on first use.
class JournalEntryFromRecordNotifier : public QObject
{
    Q_OBJECT

public:
    static JournalEntryFromRecordNotifier* instance();

Q_SIGNALS:
    void newJournalEntry(QSharedPointer<data::JournalEntry> entry);

private:
    JournalEntryFromRecordNotifier() = default;
};

} // namespace data
