/*
 * Runs protobuf server messages through the command factory into an account or a bare location
 * list, then checks the locations, devices, models and outgoing commands that result. On the way
 * in, a ServerMessage becomes a command, is cast to its concrete type and handed to setUserInfo,
 * onCurrentLocationReceived or onAllLocationsReceived. On the way out, fillCommand puts the
 * current locations into a SetLocation, whose wire form is compared as decoded text. Device
 * credentials are followed through both directions: kept in memory, absent from what is sent or
 * stored.
 */
#include "cmd/LocationWire.h"
#include "cmd/ProtocDecode.h"
#include "cmd/factory/CommandFactory.h"
#include "cmd/location/SetLocation.h"
#include "cmd/xmppuser/UserInfo.h"
#include "data/account/Account.h"
#include "data/call/PhonecallList.h"
#include "data/device/DynamicLocationQmlProxy.h"
#include "data/device/LocationList.h"
#include "data/device/LocationListModel.h"
#include "data/device/LocationListProxyModel.h"
#include "support/DeviceFixture.h"

#include <QSignalSpy>
#include <QTest>

using data::Account;
using qv::cmd::CommandFactory;
using qv::proto::message::ClientMessage;
using qv::proto::message::ServerMessage;

namespace {

// The user information of a session answer: identity, fax device, a static and a dynamic location.
ServerMessage sessionUserInfo()
{
    ServerMessage message;
    auto* info = message.mutable_userinfo();
    info->set_name("alice");
    info->mutable_identity()->set_extension("201");
    info->mutable_identity()->set_callwaiting(true);
    info->mutable_faxdevice()->set_extension("299");
    // The static location goes in first here, whereas locationChange expects id 12 before id 3, so
    // the order sent is shown not to be the order of arrival.
    auto* office = addLocation(info->mutable_locationlist(), 3, "Office", true);
    addDevice(office, 5, "Desk");
    // The one device whose caption differs from its name; it lets the outgoing text show that the
    // two are carried separately ("Mobile" and "My mobile").
    addDevice(office, 6, "Mobile", false)->mutable_phonedevice()->set_caption("My mobile");
    addDevice(addLocation(info->mutable_locationlist(), 12, "Meeting room", false), 9, "Room phone", false);
    return message;
}

// Keeps the order of the list, so a comparison checks the devices' places as well as their
// presence.
QStringList names(const QList<data::DevicePtr>& devices)
{
    QStringList result;
    for (const data::DevicePtr& device : devices)
        result << device->name();
    return result;
}

// Reads the top-level rows in the order the given model presents them, so passing the proxy model
// yields the sorted and filtered view.
QStringList displayNames(const QAbstractItemModel* model)
{
    QStringList result;
    for (int row = 0; row < model->rowCount(); ++row)
        result << model->index(row, 0).data(data::LocationListModel::DisplayNameRole).toString();
    return result;
}

// Takes the message through the factory as a received one would go. Its setlocation part must be
// filled, because the result of the cast is dereferenced directly. The list is returned by value
// and so outlives the command.
qv::cmd::location::LocationList currentList(const ServerMessage& setLocation)
{
    const CommandPtr cmd = CommandFactory::Instance().Create(setLocation);
    return cmd.dynamicCast<qv::cmd::location::SetLocation>()->locationList();
}

} // namespace

// The private slots are run by QtTest one after the other. The class has no members: each test
// creates its own account, list or location, so none depends on what another left behind.
class TestLocationList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The session's user information through the factory into the account: phone and fax number,
    // call waiting and the current locations, the devices' credentials in memory.
    void sessionAnswer()
    {
        const auto account = Account::create();
        // A spy records only what is emitted after its construction, so it has to exist before
        // setUserInfo.
        QSignalSpy changed(account->locations(), &data::LocationList::currentLocationChanged);
        const CommandPtr cmd = CommandFactory::Instance().Create(sessionUserInfo());
        const auto info = cmd.dynamicCast<qv::cmd::xmppuser::UserInfo>();
        // QVERIFY leaves the test function on failure, so a null cast never reaches the
        // dereference below.
        QVERIFY(info);
        account->setUserInfo(*info);

        QCOMPARE(account->phoneNumber(), QStringLiteral("201"));
        QCOMPARE(account->faxNumber(), QStringLiteral("299"));
        QVERIFY(account->calls()->callWaitingEnabled());
        // The static and the dynamic location arrive together and are announced by one signal, not
        // one for each.
        QCOMPARE(changed.count(), 1);
        const data::LocationList* locations = account->locations();
        QVERIFY(locations->staticLocation());
        QCOMPARE(locations->staticLocation()->displayName(), QStringLiteral("Office"));
        // The resource name is derived from the id, not from the display name: "Office" arrived
        // with id 3 and becomes "locations/location-3".
        QCOMPARE(locations->staticLocation()->name(), QStringLiteral("locations/location-3"));
        QCOMPARE(locations->staticLocation()->devices().at(0)->peerpass(), QStringLiteral("s3cret"));
        QVERIFY(locations->hasDynamicLocation());
        QCOMPARE(locations->dynamicLocation()->name(), QStringLiteral("locations/location-12"));
    }

    // A location change sends the ids the locations arrived with, dynamic location first, and for every
    // device only what the user may change beside its name, id, type and caption: never the SIP
    // credentials, capabilities or pairing.
    void locationChange()
    {
        const auto account = Account::create();
        account->setUserInfo(
            *CommandFactory::Instance().Create(sessionUserInfo()).dynamicCast<qv::cmd::xmppuser::UserInfo>());
        qv::cmd::location::SetLocation change;
        change.setEventType("changeFollowme");
        change.setUserName("alice");
        // Only the locations come from the account here; event type and user name are set on the
        // command by the caller.
        account->locations()->fillCommand(&change);
        ClientMessage message;
        QVERIFY(change.writeEnvelope(message));
        // The text shared by the three device entries. It stops just after the opening of
        // phonedevice, so that id, name and caption can be appended for each device.
        const QString entry
            = "      deviceEntries {\n        delayinternal: 2\n        timeoutinternal: 20\n"
              "        delayexternal: 5\n        timeoutexternal: -25\n        delayqueue: 10\n"
              "        timeoutqueue: 30\n        configurable: true\n        phonedevice {\n";
        // The whole message is compared, not just parts of it, so one additional field such as
        // peerpass would fail the test. The dynamic location has no isstatic line; the static one
        // does.
        QCOMPARE(decodeClientMessage(message),
            "setLocation {\n  eventType: \"changeFollowme\"\n  userName: \"alice\"\n  locationList {\n"
            "    locations {\n      id: 12\n      name: \"Meeting room\"\n      username: \"alice\"\n"
                + entry
                + "          id: 9\n          name: \"Room phone\"\n          caption: \"Room phone\"\n"
                  "          type: \"Integrated Softphone\"\n        }\n      }\n    }\n"
                  "    locations {\n      id: 3\n      name: \"Office\"\n      isstatic: true\n      "
                  "username: \"alice\"\n"
                + entry
                + "          id: 5\n          name: \"Desk\"\n          caption: \"Desk\"\n"
                  "          type: \"Integrated Softphone\"\n        }\n      }\n"
                + entry
                + "          id: 6\n          name: \"Mobile\"\n          caption: \"My mobile\"\n"
                  "          type: \"Integrated Softphone\"\n        }\n      }\n    }\n  }\n}\n");
    }

    // The stored copy of the locations (Base64 of the serialised list) carries no credentials;
    // restoring it keeps the credentials the devices already have in memory.
    void storedCopy()
    {
        const auto account = Account::create();
        account->setUserInfo(
            *CommandFactory::Instance().Create(sessionUserInfo()).dynamicCast<qv::cmd::xmppuser::UserInfo>());

        qv::proto::legacy::LocationList stored;
        account->locations()->locationList().fillProtoList(&stored);
        // Serialised and encoded as text, then decoded and parsed again below, so the restored
        // list has really passed through the stored form.
        const QByteArray text = QByteArray::fromStdString(stored.SerializeAsString()).toBase64();
        const QString decoded = protocDecode(stored, "qv.proto.legacy.LocationList");
        // Without this check an empty decoding would satisfy the two negative ones that follow.
        QVERIFY(decoded.contains(QLatin1String("name: \"Desk\"")));
        // The decoded text includes field names, so "peer" covers both peeruser and peerpass,
        // whatever their values.
        QVERIFY(!decoded.contains(QLatin1String("peer")));
        QVERIFY(!decoded.contains(QLatin1String("s3cret")));

        qv::proto::legacy::LocationList restored;
        QVERIFY(restored.ParseFromString(QByteArray::fromBase64(text).toStdString()));
        // The restored list is wrapped in a setlocation message so that it takes the same path as
        // a list from the server.
        ServerMessage message;
        *message.mutable_setlocation()->mutable_locationlist() = restored;
        // The account still holds its devices from the session answer. The restored entry for Desk
        // has no credentials, and that absence must not wipe the ones in memory.
        account->locations()->onCurrentLocationReceived(currentList(message));
        const auto desk = account->locations()->staticLocation()->devices().at(0);
        QCOMPARE(desk->peeruser(), QStringLiteral("sip-201"));
        QCOMPARE(desk->peerpass(), QStringLiteral("s3cret"));

        // A fresh account restores the copy without any credentials.
        const auto fresh = Account::create();
        // The same message as above, but no earlier device exists here whose credentials could be
        // kept.
        fresh->locations()->onCurrentLocationReceived(currentList(message));
        QVERIFY(fresh->locations()->staticLocation()->devices().at(0)->peerpass().isEmpty());
    }

    // New credentials from the server replace the old ones; a device with only one of the two keeps
    // nothing.
    void credentialsFollowTheServer()
    {
        data::LocationList locations(nullptr);
        ServerMessage first;
        addDevice(
            addLocation(first.mutable_setlocation()->mutable_locationlist(), 3, "Office", true), 5, "Desk");
        locations.onCurrentLocationReceived(currentList(first));

        // A copy of the first message, so location and device ids stay the same and the password
        // is the only difference.
        ServerMessage second = first;
        auto* device = second.mutable_setlocation()
                           ->mutable_locationlist()
                           ->mutable_locations(0)
                           ->mutable_deviceentries(0)
                           ->mutable_phonedevice();
        device->set_peerpass("n3w");
        locations.onCurrentLocationReceived(currentList(second));
        QCOMPARE(locations.staticLocation()->devices().at(0)->peerpass(), QStringLiteral("n3w"));

        // Matched by id as well as by name.
        ServerMessage byId = first;
        // The entry keeps id 5 but is now named "5", which is the id text of the device known as
        // "Desk". With both credentials cleared, finding "sip-201" afterwards proves that the
        // entry was matched to that device.
        auto* renamed = byId.mutable_setlocation()
                            ->mutable_locationlist()
                            ->mutable_locations(0)
                            ->mutable_deviceentries(0)
                            ->mutable_phonedevice();
        renamed->set_name("5");
        renamed->clear_peeruser();
        renamed->clear_peerpass();
        locations.onCurrentLocationReceived(currentList(byId));
        QCOMPARE(locations.staticLocation()->devices().at(0)->peeruser(), QStringLiteral("sip-201"));

        // A separate list is needed, since the one above already holds complete credentials. It
        // first gets a user without a password, then an update with neither; the user being empty
        // at the end shows that the lone half was not kept.
        data::LocationList half(nullptr);
        ServerMessage onlyUser = first;
        onlyUser.mutable_setlocation()
            ->mutable_locationlist()
            ->mutable_locations(0)
            ->mutable_deviceentries(0)
            ->mutable_phonedevice()
            ->clear_peerpass();
        half.onCurrentLocationReceived(currentList(onlyUser));
        half.onCurrentLocationReceived(currentList(byId));
        QVERIFY(half.staticLocation()->devices().at(0)->peeruser().isEmpty());
    }

    // The first static and the first dynamic location; a dynamic location stays, emptied, once seen.
    void currentLocations()
    {
        data::LocationList locations(nullptr);
        // Before the first message there is no location object at all, not even an empty one.
        QVERIFY(!locations.staticLocation());
        QVERIFY(!locations.hasDynamicLocation());

        ServerMessage both;
        // Two locations of each kind, interleaved: the first static one is Office, in second
        // place, and the first dynamic one is Room A. Second office and Room B must not replace
        // them.
        auto* list = both.mutable_setlocation()->mutable_locationlist();
        addLocation(list, 12, "Room A", false);
        addLocation(list, 3, "Office", true);
        addLocation(list, 4, "Second office", true);
        addLocation(list, 13, "Room B", false);
        locations.onCurrentLocationReceived(currentList(both));
        QCOMPARE(locations.staticLocation()->displayName(), QStringLiteral("Office"));
        QCOMPARE(locations.dynamicLocation()->displayName(), QStringLiteral("Room A"));

        ServerMessage onlyStatic;
        addLocation(onlyStatic.mutable_setlocation()->mutable_locationlist(), 3, "Office", true);
        locations.onCurrentLocationReceived(currentList(onlyStatic));
        // Stays true although the message names no dynamic location, so it does not tell whether
        // one is current; the empty name and device list do.
        QVERIFY(locations.hasDynamicLocation());
        QVERIFY(locations.dynamicLocation()->displayName().isEmpty());
        QVERIFY(locations.dynamicLocation()->devices().isEmpty());

        // The emptied dynamic location is not sent back: the static one alone goes to the server.
        qv::cmd::location::SetLocation change;
        locations.fillCommand(&change);
        // One item means that the emptied dynamic location was left out rather than sent without a
        // name.
        QCOMPARE(change.locationList().items.size(), 1);
        QVERIFY(change.locationList().items.at(0).isstatic());
        QCOMPARE(change.locationList().items.at(0).name(), QStringLiteral("locations/location-3"));
    }

    // Nothing named yet: nothing to send.
    void fillCommandWithoutLocations()
    {
        data::LocationList locations(nullptr);
        // Even an empty list creates the static location object, but without a name. fillCommand
        // therefore has a location to look at and must skip it.
        locations.onCurrentLocationReceived(qv::cmd::location::LocationList());
        QVERIFY(locations.staticLocation());
        qv::cmd::location::SetLocation change;
        locations.fillCommand(&change);
        QVERIFY(change.locationList().items.isEmpty());
    }

    // The list of all locations comes in the message's own locationlist part, which the factory
    // turns directly into a LocationList command, and it is held apart from the current locations.
    void allLocations()
    {
        data::LocationList locations(nullptr);
        QSignalSpy changed(&locations, &data::LocationList::allLocationsChanged);
        ServerMessage message;
        addLocation(message.mutable_locationlist(), 12, "Room A", false);
        addLocation(message.mutable_locationlist(), 3, "Office", true);
        const CommandPtr cmd = CommandFactory::Instance().Create(message);
        locations.onAllLocationsReceived(*cmd.dynamicCast<qv::cmd::location::LocationList>());
        QCOMPARE(changed.count(), 1);
        QVERIFY(locations.allLocationsContains("Office"));
        // The lookup by name respects letter case, unlike the filter of the proxy model.
        QVERIFY(!locations.allLocationsContains("office"));
        QCOMPARE(locations.getLocationByName("Room A").name(), QStringLiteral("locations/location-12"));
        // An unknown name yields a location with an empty name, which is how a caller recognises
        // the miss.
        QVERIFY(locations.getLocationByName("Nowhere").name().isEmpty());
        // Not a current location: nothing to send back yet.
        QVERIFY(!locations.staticLocation());
    }

    // An update keeps the objects of the devices that stay, in their places, appends the new ones
    // and removes the others; an entry named like a device's id text is that device.
    void locationUpdateKeepsDevices()
    {
        using Spec = DeviceFixture::Spec;
        const QList<Spec> ab { DeviceFixture::desk(1, QStringLiteral("A")),
            DeviceFixture::desk(2, QStringLiteral("B")) };
        const auto office
            = data::StaticLocation::newShared(DeviceFixture::location(QStringLiteral("Office"), true, ab));
        // Holding the pointer across the update keeps the old object alive, so the comparison
        // below cannot be met by a new device at a reused address.
        const data::DevicePtr b = office->devices().at(1);

        // Id 2 with the name "2": the new name equals the id text of device B, so the entry
        // updates B instead of adding a device.
        Spec renamed = DeviceFixture::desk(2, QStringLiteral("2"));
        renamed.capabilities << QStringLiteral("hold");
        // A is not in the new list and goes, B moves up from place 1 to 0, and C is appended after
        // it.
        office->setLocation(DeviceFixture::location(
            QStringLiteral("Office"), true, { renamed, DeviceFixture::desk(3, QStringLiteral("C")) }));
        QCOMPARE(names(office->devices()), (QStringList { "2", "C" }));
        // Shared pointers compare by address, so this demands the same object, not an equal one.
        QCOMPARE(office->devices().first(), b);
        QVERIFY(b->hasCapability(QStringLiteral("hold")));
        QCOMPARE(office->findByIdentifier(QStringLiteral("3")), office->devices().at(1));
        QVERIFY(!office->findByIdentifier(QStringLiteral("A")));
    }

    // The rows of all locations, sorted and filtered by display name ignoring letter case.
    void allLocationsModel()
    {
        data::LocationList locations(nullptr);
        ServerMessage message;
        addLocation(message.mutable_locationlist(), 12, "b", false);
        addLocation(message.mutable_locationlist(), 13, "A", false);
        addLocation(message.mutable_locationlist(), 3, "c", true);
        locations.onAllLocationsReceived(
            *CommandFactory::Instance().Create(message).dynamicCast<qv::cmd::location::LocationList>());
        data::LocationListProxyModel* proxy = locations.allLocationsProxyModel();
        QCOMPARE(displayNames(proxy), (QStringList { "A", "b", "c" }));

        // The source model keeps the order of arrival: row 0 is "b" with id 12, which the sorted
        // proxy shows in row 1.
        const QModelIndex first = locations.allLocationsModel()->index(0, 0);
        const auto row
            = first.data(data::LocationListModel::LocationRole).value<data::DynamicLocationQmlProxy>();
        QVERIFY(row.item());
        QCOMPARE(row.item()->name(), QStringLiteral("locations/location-12"));
        // For another role the conversion gives a proxy without an item, so a reader has to check
        // item() before using it.
        QVERIFY(!first.data(Qt::DisplayRole).value<data::DynamicLocationQmlProxy>().item());

        QSignalSpy filterChanged(proxy, &data::LocationListProxyModel::filterChanged);
        proxy->setFilter(QStringLiteral("B"));
        // Setting the same filter again must not emit, hence one signal for the two calls.
        proxy->setFilter(QStringLiteral("B"));
        QCOMPARE(filterChanged.count(), 1);
        QCOMPARE(displayNames(proxy), QStringList { "b" });
        // An empty filter lets all rows through again, still sorted.
        proxy->setFilter(QString());
        QCOMPARE(displayNames(proxy), (QStringList { "A", "b", "c" }));
    }

    // The copy for storing carries no credentials; the list itself keeps them.
    void copyWithoutCredentials()
    {
        const auto account = Account::create();
        account->setUserInfo(
            *CommandFactory::Instance().Create(sessionUserInfo()).dynamicCast<qv::cmd::xmppuser::UserInfo>());
        const qv::cmd::location::LocationList clean
            = data::LocationList::withoutCredentials(account->locations()->locationList());
        // Makes sure that the copy has both locations; over an empty list the loops below would
        // check nothing.
        QCOMPARE(clean.items.size(), 2);
        for (const qv::cmd::location::Location& location : clean.items) {
            for (const qv::cmd::location::DeviceEntry& entry : location.items) {
                QVERIFY(entry.phonedevice().peeruser().isEmpty());
                QVERIFY(entry.phonedevice().peerpass().isEmpty());
                // Only the credentials are removed; the name must survive for the entry to be of
                // use when restored.
                QVERIFY(!entry.phonedevice().name().isEmpty());
            }
        }
        // Checked after the copy was made, to show that withoutCredentials leaves its source
        // unchanged.
        QCOMPARE(account->locations()->locationList().items.at(0).items.at(0).phonedevice().peerpass(),
            QStringLiteral("s3cret"));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc include that follows
// supplies the meta-object code for the Q_OBJECT class declared in this source file.
QTEST_GUILESS_MAIN(TestLocationList)
#include "tst_locationlist.moc"
