#pragma once

namespace qv::cmd {
class CommandConverters;
}

namespace qv::proto::legacy {
class PhonebookEntry;
}

namespace qv::cmd::phonebook {

class PhonebookEntry;

// Fills a fresh entry from a legacy phonebook entry, its labels in wire order.
void fillPhonebookEntry(PhonebookEntry& entry, const qv::proto::legacy::PhonebookEntry& wire);

// Registers the converters of single entries (phonebookEntry) and pages (phonebookList).
void registerConversions(CommandConverters& converters);

} // namespace qv::cmd::phonebook
