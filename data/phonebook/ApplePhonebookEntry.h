#pragma once

#include "data/phonebook/PhonebookEntry.h"

namespace data {

// A contact of the user's local address book; always read-only.
class ApplePhonebookEntry : public PhonebookEntry
{
    Q_OBJECT

public:
    ~ApplePhonebookEntry() override;

    static QSharedPointer<ApplePhonebookEntry> newShared(
        const QString& id, bool readOnly, const QString& source);

private:
    ApplePhonebookEntry(const QString& id, bool readOnly, const QString& source);
};

} // namespace data
