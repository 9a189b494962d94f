#include "CommandTesting.h"
#include "cmd/phonebook/CopyPhonebookEntry.h"
#include "cmd/phonebook/Find.h"
#include "cmd/phonebook/FindPhonebookEntry.h"
#include "cmd/phonebook/MovePhonebookEntry.h"
#include "cmd/phonebook/PhonebookEntry.h"
#include "cmd/phonebook/PhonebookEntryForPhonecall.h"
#include "cmd/phonebook/PhonebookList.h"

#include <QTest>

using namespace qv::cmd::phonebook;
using qv::cmd::router::Label;
using qv::proto::message::ServerMessage;

namespace {

Label label(int id, const QString& name)
{
    Label l;
    l.setId(id);
    l.setDisplayName(name);
    l.setType("Generic");
    l.setVisible(true);
    return l;
}

// An entry with every field set, as the private phonebook writes one.
void fillEntry(PhonebookEntry& e)
{
    e.setEventId("events/event-1");
    e.setEventType("UPDATE");
    e.setPhonebookType("identity");
    e.setPhonebookName("alice");
    e.setType("person");
    e.setId(31);
    e.setFirstname("Jörg");
    e.setSurname("Schmidt");
    e.setPhone("030123");
    e.setFax("030124");
    e.setMobile("0170");
    e.setHomephone("030999");
    e.setEmail("js@example.net");
    e.setDisplayname("Jörg Schmidt");
    e.setOrganisation("ACME");
    e.setNotes("call after 5");
    e.setTimestamp(18446744073709551615ULL);
    e.labelListRef().items = { label(4, "VIP"), label(9, "Press") };
}

void addWireEntry(qv::proto::legacy::PhonebookEntry* e, int id, const char* name, int labels)
{
    e->set_id(id);
    e->set_displayname(name);
    for (int i = 0; i < labels; ++i) {
        auto* l = e->mutable_labellist()->add_labels();
        l->set_id(100 + i);
        l->set_displayname("L" + std::to_string(i));
    }
}

} // namespace

class TestPhonebookCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void requestWireForm_data()
    {
        addWireFormColumns();

        QTest::newRow("find of the company phonebook: no field at all")
            << command<Find>([](Find&) {}) << "getPhonebookRequest {\n}\n";
        QTest::newRow("find of the search provider") << command<Find>([](Find& f) {
            f.setName("alice");
            f.setType("all");
            f.setQuery("Schm");
            f.setLetter("S");
            f.setOffset(250);
            f.setLimit(250);
        })
                                                     << "getPhonebookRequest {\n  query: \"Schm\"\n  letter: "
                                                        "\"S\"\n  type: \"all\"\n  name: \"alice\"\n"
                                                        "  offset: 250\n  limit: 250\n}\n";
        QTest::newRow("find one entry")
            << command<FindPhonebookEntry>([](FindPhonebookEntry& f) { f.setPhonebookEntryId(31); })
            << "findPhonebookEntry {\n  phonebookEntryId: 31\n}\n";
        QTest::newRow("copy from the company phonebook: fields 1, 4, 5")
            << command<CopyPhonebookEntry>([](CopyPhonebookEntry& c) {
                   c.setPhonebookEntryId(31);
                   c.setTargetType("identity");
                   c.setTargetName("alice");
               })
            << "copyPhonebookEntry {\n  phonebookEntryId: 31\n  targetType: \"identity\"\n  targetName: "
               "\"alice\"\n}\n";
        QTest::newRow("move from the private phonebook: fields 1, 2, 3")
            << command<MovePhonebookEntry>([](MovePhonebookEntry& c) {
                   c.setPhonebookEntryId(31);
                   c.setSourceType("identity");
                   c.setSourceName("alice");
               })
            << "movePhonebookEntry {\n  phonebookEntryId: 31\n  sourceType: \"identity\"\n  sourceName: "
               "\"alice\"\n}\n";
        QTest::newRow("delete: event type, id and an empty label list") << command<PhonebookEntry>(
            [](PhonebookEntry& e) {
                e.setEventType("DELETE");
                e.setId(31);
            }) << "phonebookEntry {\n  eventType: \"DELETE\"\n  id: 31\n  labelList {\n  }\n}\n";
        QTest::newRow("update, every field")
            << command<PhonebookEntry>(&fillEntry)
            << "phonebookEntry {\n  eventType: \"UPDATE\"\n  type: \"person\"\n  id: 31\n"
               "  timestamp: 18446744073709551615\n  phonebookType: \"identity\"\n  phonebookName: "
               "\"alice\"\n"
               "  firstname: \"J\\303\\266rg\"\n  surname: \"Schmidt\"\n  phone: \"030123\"\n  fax: "
               "\"030124\"\n"
               "  mobile: \"0170\"\n  homephone: \"030999\"\n  email: \"js@example.net\"\n"
               "  displayname: \"J\\303\\266rg Schmidt\"\n  organisation: \"ACME\"\n  notes: \"call after "
               "5\"\n"
               "  labelList {\n    labels {\n      id: 4\n      displayName: \"VIP\"\n      type: "
               "\"Generic\"\n"
               "      visible: true\n    }\n    labels {\n      id: 9\n      displayName: \"Press\"\n"
               "      type: \"Generic\"\n      visible: true\n    }\n  }\n  eventId: \"events/event-1\"\n}\n";
        QTest::newRow("entry for a call: the entry's fields, not its iq id")
            << command<PhonebookEntryForPhonecall>([](PhonebookEntryForPhonecall& c) {
                   PhonebookEntry entry;
                   entry.setEventType("CREATE");
                   entry.setSurname("Schmidt");
                   entry.setIqId("77");
                   c.setPhonebookEntry(entry);
                   c.setChain("chain-5");
               })
            << "phonebookEntryForPhonecall {\n  chain: \"chain-5\"\n  phonebookEntry {\n    eventType: "
               "\"CREATE\"\n"
               "    surname: \"Schmidt\"\n    labelList {\n    }\n  }\n}\n";
    }
    void requestWireForm() { compareWireForm(); }

    void serverMembers_data()
    {
        addConversionColumns();

        QTest::newRow("entry")
            << serverMessage(11,
                   [](auto& m) {
                       auto* e = m.mutable_phonebookentry();
                       e->set_eventtype("UPDATE");
                       e->set_type("person");
                       e->set_id(31);
                       e->set_timestamp(1700000000000ULL);
                       e->set_phonebooktype("identity");
                       e->set_phonebookname("alice");
                       e->set_firstname("Jörg");
                       e->set_surname("Schmidt");
                       e->set_phone("030123");
                       e->set_fax("030124");
                       e->set_mobile("0170");
                       e->set_homephone("030999");
                       e->set_email("js@example.net");
                       e->set_displayname("Jörg Schmidt");
                       e->set_organisation("ACME");
                       e->set_notes("note");
                       e->set_eventid("events/event-1");
                       auto* l = e->mutable_labellist()->add_labels();
                       l->set_id(4);
                       l->set_displayname("VIP");
                       l->set_type("Skill");
                       l->set_value("gold");
                       l->set_visible(true);
                   })
            << "phonebook::PhonebookEntry iqId: 11 {eventId: \"events/event-1\", eventType: \"UPDATE\", "
               "phonebookType: \"identity\", phonebookName: \"alice\", type: \"person\", id: 31, firstname: "
               "\"Jörg\", "
               "surname: \"Schmidt\", phone: \"030123\", fax: \"030124\", mobile: \"0170\", homephone: "
               "\"030999\", "
               "email: \"js@example.net\", displayname: \"Jörg Schmidt\", organisation: \"ACME\", notes: "
               "\"note\", "
               "labelList: {items: [{id: 4, displayName: \"VIP\", type: \"Skill\", value: \"gold\", visible: "
               "true}]}, "
               "timestamp: 1700000000000}";
        QTest::newRow("page without entries") << serverMessage(12, [](auto& m) {
            auto* p = m.mutable_phonebooklist();
            p->set_offset(250);
            p->set_limit(250);
            p->set_total(3);
            p->set_scroll(1);
        }) << "phonebook::PhonebookList iqId: 12 {total: 3, offset: 250, limit: 250, scroll: 1, items: []}";
    }
    void serverMembers() { compareConversion(); }

    // A page keeps the server's order, each entry with its own labels.
    void pageOrder()
    {
        ServerMessage message;
        auto* page = message.mutable_phonebooklist();
        addWireEntry(page->add_phonebookentries(), 3, "C", 2);
        addWireEntry(page->add_phonebookentries(), 1, "A", 0);
        addWireEntry(page->add_phonebookentries(), 2, "B", 3);
        const auto list = convertedAs<PhonebookList>(message);
        QVERIFY(list);
        QCOMPARE(list->items.size(), 3);
        QCOMPARE(list->items.at(0).displayname(), QStringLiteral("C"));
        QCOMPARE(list->items.at(1).id(), 1);
        QCOMPARE(list->items.at(2).id(), 2);
        QCOMPARE(list->items.at(0).labelList().items.size(), 2);
        QCOMPARE(list->items.at(1).labelList().items.size(), 0);
        QCOMPARE(list->items.at(2).labelList().items.at(2).id(), 102);
        QVERIFY(list->items.at(0).iqId().isEmpty());
    }

    // Writing into an envelope that already holds the entry appends the labels again.
    void secondWriteRepeatsLabels()
    {
        PhonebookEntry entry;
        fillEntry(entry);
        qv::proto::message::ClientMessage message;
        entry.fillProto(message);
        entry.fillProto(message);
        QCOMPARE(message.phonebookentry().labellist().labels_size(), 4);
    }
};

QTEST_GUILESS_MAIN(TestPhonebookCommands)
#include "tst_phonebookcommands.moc"
