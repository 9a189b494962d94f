#pragma once

#include "data/phonebook/AbstractPhonebook.h"

namespace data {

class ApplePhonebookListModel;

// The user's local address book as a read-only phonebook beside the PBX's books.
class ApplePhonebook : public AbstractPhonebook
{
    Q_OBJECT

public:
    ApplePhonebook(SignedInUser* account, bool keepEntries);
    ~ApplePhonebook() override;

    QString name() const override { return QStringLiteral("ApplePhonebook"); }
    // Named after the desktop's address book: the macOS Contacts there, vCard files elsewhere.
    QString title() const override
    {
#ifdef Q_OS_MACOS
        return tr("Apple Contacts");
#else
        return tr("Address Book");
#endif
    }
    AbstractPhonebookListModel* entries() override;
    bool editable() const override
    {
        return false;
    }
    void createPhonebookEntry() override { }

    ApplePhonebookListModel* model() const
    {
        return m_entries;
    }

private:
    ApplePhonebookListModel* m_entries = nullptr;
};

} // namespace data
