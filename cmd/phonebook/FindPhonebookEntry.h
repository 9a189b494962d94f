#pragma once

#include "cmd/core/Command.h"

namespace qv::cmd::phonebook {

// Asks for one phonebook entry by its id.
class FindPhonebookEntry : public Command
{
public:
    FindPhonebookEntry();

    int phonebookEntryId() const { return m_phonebookEntryId; }
    void setPhonebookEntryId(int phonebookEntryId) { m_phonebookEntryId = phonebookEntryId; }

    void fillProto(qv::proto::message::ClientMessage& message) const override;
    void describe(CommandDescription& description) const override;

private:
    int m_phonebookEntryId = 0;
};

} // namespace qv::cmd::phonebook
