#include "data/account/Account.h"
#include "data/chat/Group.h"
#include "data/phonebook/QuveraPhonebookEntry.h"
#include "data/queue/TeamEntry.h"
#include "data/roster/AiAgent.h"
#include "data/roster/ClientState.h"
#include "data/roster/Contact.h"
#include "data/roster/Doorbell.h"
#include "data/roster/ExtensionSwitch.h"
#include "data/roster/Guest.h"
#include "data/roster/PhoneState.h"
#include "data/roster/RosterItem.h"
#include "data/roster/RosterUser.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QSqlField>
#include <QSqlRecord>
#include <QTest>

#include <memory>

namespace {

// A row of the roster table with the given columns; absent columns read as NULL.
QSqlRecord row(const QVariantMap& columns)
{
    QSqlRecord record;
    for (auto it = columns.begin(); it != columns.end(); ++it) {
        QSqlField field(it.key(), it.value().metaType());
        field.setValue(it.value());
        record.append(field);
    }
    return record;
}

} // namespace

// The roster entries themselves: contacts, roster items and users, filled from stored rows.
class TestRosterEntries : public QObject
{
    Q_OBJECT

private slots:
    // A view binds to a contact's phone or client state through the value its property hands out;
    // the script engine keeps copies of that value until it collects them. A state the contact
    // replaces must go at once, with the view following the new one: kept alive by such a copy, it
    // would die inside the engine's collection and run the view's bindings in the middle of it.
    void replacedStatesGoAtOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("property");
        QTest::newRow("user's phone state") << QStringLiteral("user") << QStringLiteral("phoneState");
        QTest::newRow("user's client state") << QStringLiteral("user") << QStringLiteral("clientState");
        QTest::newRow("doorbell's phone state") << QStringLiteral("doorbell") << QStringLiteral("phoneState");
        QTest::newRow("guest's client state") << QStringLiteral("guest") << QStringLiteral("clientState");
    }
    void replacedStatesGoAtOnce()
    {
        QFETCH(QString, kind);
        QFETCH(QString, property);
        const bool phone = property == QLatin1String("phoneState");
        QSharedPointer<data::RosterItem> item;
        if (kind == QLatin1String("doorbell"))
            item = data::Doorbell::newShared(QStringLiteral("doorbells/doorbell-1"));
        else if (kind == QLatin1String("guest"))
            item = data::Guest::newShared(QStringLiteral("guests/guest-1"));
        else
            item = data::RosterUser::newShared(QStringLiteral("users/user-1"));
        // The state object behind the value the property hands out.
        const auto current = [&]() -> QObject* {
            const QVariant value = item->property(property.toLatin1());
            const QMetaObject* meta = value.metaType().metaObject();
            const QMetaProperty handle = meta->property(meta->indexOfProperty("item"));
            return handle.readOnGadget(value.constData()).value<QObject*>();
        };
        const auto replace = [&](int type) {
            if (phone) {
                const auto next = data::PhoneState::newShared();
                next->setType(data::PhoneState::PhoneStateTypeEnum(type));
                if (const auto user = item.objectCast<data::RosterUser>())
                    user->setPhoneState(next);
                else
                    item.objectCast<data::Doorbell>()->setPhoneState(next);
            } else {
                const auto next = data::ClientState::newShared();
                next->setType(data::ClientState::ClientStateTypeEnum(type));
                if (const auto user = item.objectCast<data::RosterUser>())
                    user->setClientState(next);
                else
                    item.objectCast<data::Guest>()->setClientState(next);
            }
        };

        QQmlEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("entry"), item.data());
        QQmlComponent component(&engine);
        component.setData(
            QStringLiteral("import QtQml\n"
                           "QtObject {\n"
                           "    readonly property var state: entry.%1.item\n"
                           "    readonly property string shown: state ? String(state.type) : \"none\"\n"
                           "}\n")
                .arg(property)
                .toUtf8(),
            QUrl());
        const std::unique_ptr<QObject> view(component.create());
        QVERIFY2(view, qPrintable(component.errorString()));
        QCOMPARE(view->property("shown").toString(), QStringLiteral("0"));

        for (const int type : { 2, 3 }) {
            const QPointer<QObject> replaced = current();
            QVERIFY(replaced);
            replace(type);
            QVERIFY2(replaced.isNull(), "the replaced state outlives its replacement");
            QCOMPARE(view->property("shown").toString(), QString::number(type));
            QCOMPARE(view->property("state").value<QObject*>(), current());
        }
        engine.collectGarbage();
        QCOMPARE(view->property("shown").toString(), QStringLiteral("3"));
    }

    void newContact()
    {
        const auto contact = data::Contact::newShared(QStringLiteral("users/user-3"));
        QCOMPARE(contact->id(), QStringLiteral("users/user-3"));
        QCOMPARE(contact->name(), QStringLiteral("users/user-3"));
        QVERIFY(contact->avatar().isNull());
        QVERIFY(contact->avatarId().isEmpty());
        QVERIFY(!contact->hasFaxDevice());
        contact->setMobileNumber(QStringLiteral("0171"));
        QCOMPARE(contact->numbers(), QStringList({ QString(), QStringLiteral("0171"), QString() }));
    }

    void faxDevice_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("hasFax");
        QTest::newRow("none") << "-1" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("with blank") << "-1 " << true;
        QTest::newRow("zero") << "0" << true;
    }

    void faxDevice()
    {
        QFETCH(QString, number);
        QFETCH(bool, hasFax);
        data::Contact contact(QStringLiteral("users/user-1"));
        contact.setFaxNumber(number);
        QCOMPARE(contact.hasFaxDevice(), hasFax);
    }

    // A plain contact keeps its name when the stored one is a JID; a roster entry always takes it.
    void storedNameWithAt()
    {
        const QSqlRecord record = row({ { "name", "someone@example.org" } });
        data::Contact contact(QStringLiteral("x"));
        contact.fromRecord(record);
        QCOMPARE(contact.name(), QStringLiteral("x"));
        QVERIFY(contact.fullName().isEmpty());
        data::RosterItem item(QStringLiteral("x"));
        item.fromRecord(record);
        QCOMPARE(item.name(), QStringLiteral("someone@example.org"));
    }

    void rosterItemBasics()
    {
        const auto doorbell = data::Doorbell::newShared(QStringLiteral("telephony/doorbell-5"));
        QCOMPARE(doorbell->name(), QStringLiteral("telephony/doorbell-5"));
        QVERIFY(doorbell->bareJid().isEmpty());
        QCOMPARE(doorbell->presence(), 0);
        QVERIFY(doorbell->isDoorbell());
        QVERIFY(!doorbell->isUser());

        data::RosterItem item { QString() };
        QSignalSpy nameChanged(&item, &data::Contact::nameChanged);
        QSignalSpy jidChanged(&item, &data::RosterItem::bareJidChanged);
        item.setBareJid(QStringLiteral("a@b"));
        QCOMPARE(item.name(), QStringLiteral("a@b"));
        item.setBareJid(QStringLiteral("a@b"));
        QCOMPARE(jidChanged.size(), 1);
        item.setBareJid(QStringLiteral("c@b"));
        QCOMPARE(item.name(), QStringLiteral("a@b"));
        QCOMPARE(nameChanged.size(), 1);

        QSignalSpy eventTime(&item, &data::RosterItem::eventTimeChanged);
        item.setEventTime(10);
        item.increaseEventTime(5);
        item.increaseEventTime(10);
        QCOMPARE(item.eventTime(), 10);
        item.increaseEventTime(11);
        QCOMPARE(item.eventTime(), 11);
        QCOMPARE(eventTime.size(), 2);

        // Only a change of the role names is announced.
        QSignalSpy roles(&item, &data::RosterItem::roleNamesChanged);
        item.initRoleNames({});
        QCOMPARE(roles.size(), 0);
        item.initRoleNames({ QStringLiteral("Sales") });
        item.initRoleNames({ QStringLiteral("Sales") });
        QCOMPARE(roles.size(), 1);
        item.initRoleNames({});
        QCOMPARE(roles.size(), 2);
    }

    void storedItemTimes()
    {
        data::RosterItem item(QStringLiteral("users/user-1"));
        item.fromRecord(
            row({ { "name", "users/user-1" }, { "last_activity", 0 }, { "favorite", QVariant() } }));
        QCOMPARE(item.lastActivity(), QDateTime::fromMSecsSinceEpoch(0));
        QVERIFY(!item.isFavorite());
        QVERIFY(!item.isHidden());
    }

    void presence_data()
    {
        QTest::addColumn<int>("clientState");
        QTest::addColumn<int>("rank");
        QTest::newRow("offline") << int(data::ClientState::Offline) << 4;
        QTest::newRow("standby") << int(data::ClientState::Standby) << 3;
        QTest::newRow("abandoned") << int(data::ClientState::Abandoned) << 1;
        QTest::newRow("desktop") << int(data::ClientState::AvailableOnDesktop) << 0;
        QTest::newRow("web") << int(data::ClientState::AvailableOnWeb) << 0;
        QTest::newRow("out of range") << 9 << 4;
    }

    void presence()
    {
        QFETCH(int, clientState);
        QFETCH(int, rank);
        const auto user = data::RosterUser::newShared(QStringLiteral("users/user-1"));
        QCOMPARE(user->presence(), 4);
        QSignalSpy presenceChanged(user.data(), &data::RosterItem::presenceChanged);
        const auto state = data::ClientState::newShared();
        state->setType(static_cast<data::ClientState::ClientStateTypeEnum>(clientState));
        user->setClientState(state);
        QCOMPARE(user->presence(), rank);
        QCOMPARE(presenceChanged.size(), 1);
    }

    void newUser()
    {
        const auto user = data::RosterUser::newShared(QStringLiteral("users/user-1"));
        QCOMPARE(user->phoneState()->type(), data::PhoneState::Offline);
        QVERIFY(user->phoneState()->redirection().isEmpty());
        QCOMPARE(user->statusIcon(), int(data::RosterUser::IconAvailable));
        QCOMPARE(user->statusColor(), int(data::RosterUser::ColorGreen));
        QVERIFY(!user->publishIcon());

        QSignalSpy typeChanged(user->phoneState().data(), &data::PhoneState::typeChanged);
        user->phoneState()->setType(data::PhoneState::Offline);
        QCOMPARE(typeChanged.size(), 1);
    }

    // Re-reading an unchanged row replaces the phone and client state objects, and nothing else.
    void rereadRow()
    {
        const QSqlRecord record
            = row({ { "name", "users/user-1" }, { "display_name", "Ann" }, { "phone_state", 2 },
                { "client_state", 3 }, { "status_text", "Out" }, { "publish_icon", "true" } });
        const auto user = data::RosterUser::newShared(QStringLiteral("users/user-1"));
        user->fromRecord(record);
        QCOMPARE(user->phoneState()->type(), data::PhoneState::Ringing);
        QCOMPARE(user->presence(), 0);
        QVERIFY(user->publishIcon());

        QSignalSpy phone(user.data(), &data::RosterUser::phoneStateChanged);
        QSignalSpy client(user.data(), &data::RosterUser::clientStateChanged);
        QSignalSpy presence(user.data(), &data::RosterItem::presenceChanged);
        QSignalSpy fullName(user.data(), &data::Contact::fullNameChanged);
        QSignalSpy status(user.data(), &data::RosterUser::statusTextChanged);
        user->fromRecord(record);
        QCOMPARE(phone.size(), 1);
        QCOMPARE(client.size(), 1);
        QCOMPARE(presence.size(), 2);
        QCOMPARE(fullName.size(), 0);
        QCOMPARE(status.size(), 0);
    }

    void publishIconText_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("publish");
        QTest::newRow("true") << QVariant("true") << true;
        QTest::newRow("one") << QVariant("1") << true;
        QTest::newRow("FALSE") << QVariant("FALSE") << false;
        QTest::newRow("zero") << QVariant("0") << false;
        QTest::newRow("empty") << QVariant("") << false;
        QTest::newRow("null") << QVariant() << false;
    }

    void publishIconText()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, publish);
        const auto user = data::RosterUser::newShared(QStringLiteral("users/user-1"));
        user->setPublishIcon(!publish);
        user->fromRecord(row({ { "name", "users/user-1" }, { "publish_icon", stored } }));
        QCOMPARE(user->publishIcon(), publish);
    }

    // Doorbells and extension switches re-read from an unchanged row notify only what the row
    // replaces; the video address shows without its credentials.
    void doorbellAndSwitchRows()
    {
        const QSqlRecord bell = row({ { "name", "telephony/doorbell-1" }, { "phone_state", 2 },
            { "doorbell_image_url", "https://door/snap.jpg" },
            { "doorbell_video_url", "rtsp://admin:secret@door:554/live?x=1" },
            { "doorbell_can_open_door", 1 } });
        const auto doorbell = data::Doorbell::newShared(QStringLiteral("telephony/doorbell-1"));
        doorbell->fromRecord(bell);
        QVERIFY(doorbell->canOpen());
        QCOMPARE(doorbell->phoneState()->type(), data::PhoneState::Ringing);
        QCOMPARE(doorbell->videoUrl(), QStringLiteral("rtsp://admin:secret@door:554/live?x=1"));
        QCOMPARE(doorbell->prettyVideoUrl(), QStringLiteral("rtsp://door:554/live?x=1"));
        QSignalSpy image(doorbell.data(), &data::Doorbell::imageUrlChanged);
        QSignalSpy video(doorbell.data(), &data::Doorbell::videoUrlChanged);
        QSignalSpy open(doorbell.data(), &data::Doorbell::canOpenChanged);
        QSignalSpy phone(doorbell.data(), &data::Doorbell::phoneStateChanged);
        doorbell->fromRecord(bell);
        QCOMPARE(image.size() + video.size() + open.size(), 0);
        QCOMPARE(phone.size(), 1);
        QCOMPARE(doorbell->presence(), 0);

        const QSqlRecord switchRow = row(
            { { "name", "telephony/extensionswitch-1" }, { "switch_state", 1 }, { "extension", "77" } });
        const auto extensionSwitch
            = data::ExtensionSwitch::newShared(QStringLiteral("telephony/extensionswitch-1"));
        QSignalSpy state(extensionSwitch.data(), &data::ExtensionSwitch::stateChanged);
        QSignalSpy extension(extensionSwitch.data(), &data::ExtensionSwitch::extensionChanged);
        extensionSwitch->fromRecord(switchRow);
        extensionSwitch->fromRecord(switchRow);
        QCOMPARE(state.size(), 1);
        QCOMPARE(extension.size(), 1);
        QVERIFY(extensionSwitch->state());
        QCOMPARE(extensionSwitch->extension(), QStringLiteral("77"));
        QCOMPARE(extensionSwitch->phoneNumber(), QStringLiteral("77"));
    }

    // Every kind of entry answers its own kind test and no other; a derived class answers its
    // base's (the account is a user, a company phonebook card a phonebook entry); guests and plain
    // items answer none.
    void kindTests_data()
    {
        QTest::addColumn<QString>("made");
        QTest::addColumn<QStringList>("kinds");
        QTest::newRow("user") << "user" << QStringList({ "user" });
        QTest::newRow("account") << "account" << QStringList({ "user" });
        QTest::newRow("team") << "team" << QStringList({ "team" });
        QTest::newRow("group") << "group" << QStringList({ "group" });
        QTest::newRow("phonebook entry") << "phonebook entry" << QStringList({ "phonebook entry" });
        QTest::newRow("company phonebook card") << "company card" << QStringList({ "phonebook entry" });
        QTest::newRow("doorbell") << "doorbell" << QStringList({ "doorbell" });
        QTest::newRow("ai agent") << "ai agent" << QStringList({ "ai agent" });
        QTest::newRow("extension switch") << "extension switch" << QStringList({ "extension switch" });
        QTest::newRow("guest") << "guest" << QStringList();
        QTest::newRow("plain item") << "plain item" << QStringList();
    }

    void kindTests()
    {
        QFETCH(QString, made);
        QFETCH(QStringList, kinds);
        const QSharedPointer<data::Account> account = data::Account::create();
        QSharedPointer<data::RosterItem> item;
        if (made == u"user")
            item = data::RosterUser::newShared(QStringLiteral("users/user-2"));
        else if (made == u"account")
            item = account;
        else if (made == u"team")
            item = data::TeamEntry::newShared(QStringLiteral("queues/queue-1"));
        else if (made == u"group")
            item = data::Group::newShared(QStringLiteral("groups/group-1"), account.data());
        else if (made == u"phonebook entry")
            item = data::PhonebookEntry::newShared(QStringLiteral("7"), true, QString());
        else if (made == u"company card")
            item = data::QuveraPhonebookEntry::newShared(QStringLiteral("8"), false, true, QString());
        else if (made == u"doorbell")
            item = data::Doorbell::newShared(QStringLiteral("telephony/doorbell-1"));
        else if (made == u"ai agent")
            item = data::AiAgent::newShared(QStringLiteral("aiagents/aiagent-1"));
        else if (made == u"extension switch")
            item = data::ExtensionSwitch::newShared(QStringLiteral("telephony/extensionswitch-1"));
        else if (made == u"guest")
            item = data::Guest::newShared(QStringLiteral("guests/guest-1"));
        else
            item.reset(new data::RosterItem(QStringLiteral("users/user-9")));
        QStringList answered;
        const QList<std::pair<QString, bool>> tests = {
            { "user", item->isUser() },
            { "team", item->isTeam() },
            { "group", item->isGroup() },
            { "phonebook entry", item->isPhonebookEntry() },
            { "doorbell", item->isDoorbell() },
            { "ai agent", item->isAiAgent() },
            { "extension switch", item->isExtensionSwitch() },
        };
        for (const auto& [kind, answer] : tests) {
            if (answer)
                answered.append(kind);
        }
        QCOMPARE(answered, kinds);
    }
};

QTEST_GUILESS_MAIN(TestRosterEntries)
#include "tst_rosterentries.moc"
