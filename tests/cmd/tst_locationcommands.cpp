/*
 * Checks the location commands in both directions: client requests against their protobuf text,
 * and server messages against the log text of the commands made from them. Locations carry a
 * number on the wire but only a resource name in memory, so several rows follow the number into
 * the name and back. The last test receives a list, sends it again as a location change and
 * compares the two, with the device credentials as the intended difference.
 */
#include "CommandTesting.h"
#include "LocationWire.h"
#include "cmd/location/Find.h"
#include "cmd/location/LocationList.h"
#include "cmd/location/LogoutUser.h"
#include "cmd/location/SetLocation.h"

#include <QTest>

using namespace qv::cmd::location;
using qv::proto::message::ClientMessage;
using qv::proto::message::ServerMessage;

class TestLocationCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void requestWireForm_data()
    {
        addWireFormColumns();
        QTest::newRow("all locations: the member alone")
            << command<Find>([](Find&) {}) << "getDynamicLocationsRequest {\n}\n";
        QTest::newRow("logout") << command<LogoutUser>([](LogoutUser&) {}) << "logoutUser {\n}\n";
        // An untouched SetLocation still writes an empty locationList, so the receiver can see
        // that the list is present.
        QTest::newRow("empty location change: the list is present")
            << command<SetLocation>([](SetLocation&) {}) << "setLocation {\n  locationList {\n  }\n}\n";
        QTest::newRow("location change: no event id, ids from the names, no credentials")
            << command<SetLocation>([](SetLocation& s) {
                   s.setEventType("changeFollowme");
                   // Set on purpose although the expected text has no eventId line: the row shows
                   // that the value stays on the client.
                   s.setEventId("events/event-4");
                   s.setUserName("alice");
                   Location office;
                   // The number behind the hyphen becomes the id, 17, and the display name becomes
                   // the wire field name. The resource name itself is not sent.
                   office.setName("locations/location-17");
                   office.setDisplayName("Office");
                   office.setIsstatic(true);
                   office.setUsername("alice");
                   DeviceEntry entry;
                   entry.setConfigurable(true);
                   entry.setTimeoutinternal(20);
                   entry.setTimeoutexternal(-25);
                   entry.phonedeviceRef().setId(5);
                   entry.phonedeviceRef().setName("Desk");
                   // Both credentials are filled in so that their absence from the expected text
                   // means something; the phonedevice block there has only id and name.
                   entry.phonedeviceRef().setPeeruser("sip-201");
                   entry.phonedeviceRef().setPeerpass("s3cret");
                   // The second entry is left at its defaults and still writes an empty
                   // phonedevice block, so the number and order of the devices are kept.
                   office.items = { entry, DeviceEntry() };
                   Location meeting;
                   // "x" is not a number, so the id is 0. That is the default value, and the text
                   // shows no id line for this location.
                   meeting.setName("locations/location-x");
                   meeting.setDisplayName("Meeting room");
                   s.locationListRef().items = { meeting, office };
               })
            << "setLocation {\n  eventType: \"changeFollowme\"\n  userName: \"alice\"\n  locationList {\n"
               "    locations {\n      name: \"Meeting room\"\n    }\n"
               "    locations {\n      id: 17\n      name: \"Office\"\n      isstatic: true\n      username: "
               "\"alice\"\n"
               "      deviceEntries {\n        timeoutinternal: 20\n        timeoutexternal: -25\n"
               "        configurable: true\n        phonedevice {\n          id: 5\n          name: "
               "\"Desk\"\n"
               "        }\n      }\n      deviceEntries {\n        phonedevice {\n        }\n      }\n    "
               "}\n  }\n}\n";
    }
    void requestWireForm() { compareWireForm(); }

    // The location's id survives only in its name, and comes back from there.
    void idFromName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");
        QTest::newRow("resource name") << "locations/location-17" << 17;
        QTest::newRow("no hyphen") << "home" << 0;
        QTest::newRow("not a number") << "locations/location-x" << 0;
        QTest::newRow("ends in a hyphen") << "locations/location-" << 0;
        // This is 2^32, too large for the 32-bit id. The result is 0, as for text that is no
        // number.
        QTest::newRow("beyond 32 bits") << "locations/location-4294967296" << 0;
        // Without a hyphen the whole name is read as the number, which gives 12 here and 0 for
        // "home" above.
        QTest::newRow("a bare number") << "12" << 12;
    }
    void idFromName()
    {
        QFETCH(QString, name);
        QFETCH(int, id);
        Location location;
        location.setName(name);
        qv::proto::legacy::Location wire;
        location.fillProtoLocation(&wire);
        QCOMPARE(wire.id(), id);
    }

    void serverMembers_data()
    {
        addConversionColumns();
        QTest::newRow("location list: names from the ids, display names from the names")
            << serverMessage(81,
                   [](auto& m) {
                       addLocation(m.mutable_locationlist(), 3, "Office", true);
                       addLocation(m.mutable_locationlist(), 12, "Home office", false);
                       // A negative id is put behind the hyphen as it is, which gives the double
                       // hyphen in "locations/location--1".
                       addLocation(m.mutable_locationlist(), -1, "Odd", false);
                   })
            << "location::LocationList iqId: 81 {items: ["
               "{displayName: \"Office\", isstatic: true, username: \"alice\", name: "
               "\"locations/location-3\", items: []}, "
               "{displayName: \"Home office\", isstatic: false, username: \"alice\", name: "
               "\"locations/location-12\", "
               "items: []}, "
               "{displayName: \"Odd\", isstatic: false, username: \"alice\", name: "
               "\"locations/location--1\", items: []}]}";
        // A message without a list becomes a command with an empty one, so code that reads the
        // command needs no separate case for a missing list.
        QTest::newRow("pushed locations without a list")
            << serverMessage(82,
                   [](auto& m) {
                       m.mutable_setlocation()->set_eventtype("changeFollowme");
                       m.mutable_setlocation()->set_username("alice");
                   })
            << "location::SetLocation iqId: 82 {eventType: \"changeFollowme\", eventId: \"\", userName: "
               "\"alice\", "
               "locationList: {items: []}}";
        QTest::newRow("a device: credentials masked in the log")
            << serverMessage(83,
                   [](auto& m) {
                       auto* location
                           = addLocation(m.mutable_setlocation()->mutable_locationlist(), 3, "Office", true);
                       addDevice(location, 5, "Desk");
                       // This device gets a single field and no phonedevice. The log still prints
                       // a phonedevice with default values, and its empty credentials appear as ""
                       // while the filled ones of the first device are masked.
                       location->add_deviceentries()->set_delayqueue(4);
                   })
            << "location::SetLocation iqId: 83 {eventType: \"\", eventId: \"\", userName: \"\", "
               "locationList: {items: ["
               "{displayName: \"Office\", isstatic: true, username: \"alice\", name: "
               "\"locations/location-3\", items: ["
               "{configurable: true, delayinternal: 2, timeoutinternal: 20, delayexternal: 5, "
               "timeoutexternal: -25, "
               "delayqueue: 10, timeoutqueue: 30, phonedevice: {id: 5, name: \"Desk\", caption: \"\", "
               "type: \"Integrated Softphone\", capabilities: [\"dial\"], peeruser: <<PEERUSER>>, "
               "peerpass: <<PEERPASS>>, srtp: true, paired: true, gsmOnly: false, gsmNumber: \"+49170\"}}, "
               "{configurable: false, delayinternal: 0, timeoutinternal: 0, delayexternal: 0, "
               "timeoutexternal: 0, "
               "delayqueue: 4, timeoutqueue: 0, phonedevice: {id: 0, name: \"\", caption: \"\", type: \"\", "
               "capabilities: [], peeruser: \"\", peerpass: \"\", srtp: false, paired: false, gsmOnly: "
               "false, "
               "gsmNumber: \"\"}}]}]}}";
    }
    void serverMembers() { compareConversion(); }

    // The credentials arrive in memory; a location change made of what arrived keeps the ids and the
    // order of locations and devices and sends every field but the credentials.
    void roundTrip()
    {
        ServerMessage message;
        auto* list = message.mutable_locationlist();
        // The pointer stays valid while more locations are added, because protobuf keeps the
        // messages of a repeated field in separate allocations. It is used again at the end as the
        // source of the expected value.
        auto* office = addLocation(list, 17, "Office", true);
        addDevice(office, 5, "Desk");
        addDevice(office, 6, "Mobile");
        // A device entry without a phonedevice, to see further down what the way back makes of it.
        addLocation(list, 4, "Meeting room", false)->add_deviceentries();
        const auto locations = convertedAs<LocationList>(message);
        QVERIFY(locations);
        // Picks the second device of the first location. The log masks its credentials, but the
        // object has to hold the real values because the client works with them.
        const auto device = locations->items.at(0).items.at(1).phonedevice();
        QCOMPARE(device.peeruser(), QStringLiteral("sip-201"));
        QCOMPARE(device.peerpass(), QStringLiteral("s3cret"));
        QCOMPARE(device.capabilities(), QStringList({ "dial" }));

        SetLocation change;
        change.setLocationList(*locations);
        ClientMessage sent;
        // Called without an error string, which is optional; the return value alone tells whether
        // the request was written.
        QVERIFY(change.writeEnvelope(sent));
        const auto& sentList = sent.setlocation().locationlist();
        QCOMPARE(sentList.locations_size(), 2);
        QCOMPARE(sentList.locations(0).id(), 17);
        // Index 1 must still be device 6, "Mobile", which shows that the devices were not
        // reordered on the way.
        QCOMPARE(sentList.locations(0).deviceentries(1).phonedevice().id(), 6);
        QCOMPARE(sentList.locations(0).deviceentries(1).phonedevice().name(), "Mobile");
        QCOMPARE(sentList.locations(1).id(), 4);
        // The entry arrived without a phonedevice and leaves with an empty one, so the round trip
        // is not identical for such a device.
        QVERIFY(sentList.locations(1).deviceentries(0).has_phonedevice());
        const QString decoded = decodeClientMessage(sent);
        // Searching the decoded text covers every location and device at once. Both field names
        // and the password value are looked for, so the value would also be found under another
        // field.
        QVERIFY(!decoded.contains(QLatin1String("peeruser")));
        QVERIFY(!decoded.contains(QLatin1String("peerpass")));
        QVERIFY(!decoded.contains(QLatin1String("s3cret")));

        // Everything else of the device goes back as it came.
        qv::proto::legacy::Location expected = *office;
        // The reference is needed so that the loop changes the copy held in expected. After both
        // credentials are cleared, any remaining difference in the decoded text is a field that
        // was lost or altered between receiving and sending.
        for (auto& entry : *expected.mutable_deviceentries()) {
            entry.mutable_phonedevice()->clear_peeruser();
            entry.mutable_phonedevice()->clear_peerpass();
        }
        // Only the first location is compared as a whole. The second would differ, since its
        // device gained an empty phonedevice.
        QCOMPARE(protocDecode(sentList.locations(0), "qv.proto.legacy.Location"),
            protocDecode(expected, "qv.proto.legacy.Location"));
    }
};

QTEST_GUILESS_MAIN(TestLocationCommands)
#include "tst_locationcommands.moc"
