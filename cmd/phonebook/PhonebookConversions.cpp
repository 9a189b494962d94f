#include "cmd/phonebook/PhonebookConversions.h"

#include "cmd/core/CommandConverters.h"
#include "cmd/core/WireText.h"
#include "cmd/phonebook/PhonebookEntry.h"
#include "cmd/phonebook/PhonebookList.h"
#include "cmd/router/RouterConversions.h"

namespace qv::cmd::phonebook {

namespace {

void fillPhonebookList(PhonebookList& list, const qv::proto::legacy::PhonebookList& wire)
{
    list.setTotal(wire.total());
    list.setOffset(wire.offset());
    list.setLimit(wire.limit());
    list.setScroll(wire.scroll());
    list.items.reserve(wire.phonebookentries_size());
    for (const qv::proto::legacy::PhonebookEntry& wireEntry : wire.phonebookentries()) {
        PhonebookEntry entry;
        fillPhonebookEntry(entry, wireEntry);
        list.items.append(std::move(entry));
    }
}

} // namespace

void fillPhonebookEntry(PhonebookEntry& entry, const qv::proto::legacy::PhonebookEntry& wire)
{
    entry.setEventId(QString::fromStdString(wire.eventid()));
    entry.setEventType(WireText::word(wire.eventtype()));
    entry.setPhonebookType(QString::fromStdString(wire.phonebooktype()));
    entry.setPhonebookName(QString::fromStdString(wire.phonebookname()));
    entry.setType(WireText::word(wire.type()));
    entry.setId(wire.id());
    entry.setFirstname(QString::fromStdString(wire.firstname()));
    entry.setSurname(QString::fromStdString(wire.surname()));
    entry.setPhone(QString::fromStdString(wire.phone()));
    entry.setFax(QString::fromStdString(wire.fax()));
    entry.setMobile(QString::fromStdString(wire.mobile()));
    entry.setHomephone(QString::fromStdString(wire.homephone()));
    entry.setEmail(QString::fromStdString(wire.email()));
    entry.setDisplayname(QString::fromStdString(wire.displayname()));
    entry.setOrganisation(QString::fromStdString(wire.organisation()));
    entry.setNotes(QString::fromStdString(wire.notes()));
    entry.setTimestamp(wire.timestamp());
    router::fillLabelList(entry.labelListRef(), wire.labellist());
}

void registerConversions(CommandConverters& converters)
{
    using qv::proto::message::ServerMessage;
    converters.add<PhonebookEntry>(
        ServerMessage::kPhonebookEntry, &ServerMessage::phonebookentry, &fillPhonebookEntry);
    converters.add<PhonebookList>(
        ServerMessage::kPhonebookList, &ServerMessage::phonebooklist, &fillPhonebookList);
}

} // namespace qv::cmd::phonebook
