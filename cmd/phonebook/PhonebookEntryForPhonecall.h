#pragma once

#include "cmd/core/Command.h"
#include "cmd/phonebook/PhonebookEntry.h"

#include <QString>

namespace qv::cmd::phonebook {

// Creates or updates a phonebook entry and attaches it to the chain of a running call.
class PhonebookEntryForPhonecall : public Command
{
public:
    PhonebookEntryForPhonecall();

    QString chain() const { return m_chain; }
    void setChain(QString chain) { m_chain = std::move(chain); }
    phonebook::PhonebookEntry phonebookEntry() const { return m_phonebookEntry; }
    void setPhonebookEntry(const phonebook::PhonebookEntry& phonebookEntry)
    {
        m_phonebookEntry = phonebookEntry;
    }

    void fillProto(qv::proto::message::ClientMessage& message) const override;
    void describe(CommandDescription& description) const override;

private:
    QString m_chain;
    phonebook::PhonebookEntry m_phonebookEntry;
};

} // namespace qv::cmd::phonebook
