/*
 * Feeds protobuf contacts to a ContactFactory bound to a fresh account and checks the roster
 * objects that come back. Qt Test runs init() before every test function and data row and
 * cleanup() after it, so what one case puts into the account's roster does not reach the next. The
 * usual path is a message built by hand, a call to updateContact(), a cast to the expected class
 * and comparisons of its fields. Cases about existing objects first add one to the roster under
 * the resource name and then look at that same object. Everything is checked right after the call,
 * without waiting for events.
 */
#include "data/account/Account.h"
#include "data/chat/Group.h"
#include "data/phonebook/PhonebookEntry.h"
#include "data/queue/TeamEntry.h"
#include "data/roster/ClientState.h"
#include "data/roster/Doorbell.h"
#include "data/roster/PhoneState.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"
#include "service/contact/factory/ContactFactory.h"

#include <QSignalSpy>
#include <QTest>

using qv::proto::contact::Contact;

namespace {

Contact userContact(const char* name)
{
    Contact contact;
    contact.set_name(name);
    // Touching the mutable accessor marks the submessage as present even with no field set, and
    // that presence is what makes the contact a user.
    contact.mutable_usercontact();
    return contact;
}

} // namespace

// Server contacts into roster objects: which kind answers, what is updated in place, and the
// values that are mapped or refused on the way.
class TestContactFactory : public QObject
{
    Q_OBJECT

    QSharedPointer<data::Account> m_account;
    // Built on m_account, so it is created after the account and released before it.
    std::unique_ptr<service::factory::ContactFactory> m_factory;

private slots:
    void init()
    {
        m_account = data::Account::create();
        // ownContactUpdatesTheAccount() depends on this name: the message name contacts/user-1
        // turns into users/user-1, which is the account itself.
        m_account->setName(QStringLiteral("users/user-1"));
        m_account->setBareJid(QStringLiteral("alice@pbx.example"));
        m_factory = std::make_unique<service::factory::ContactFactory>(m_account);
    }

    void cleanup()
    {
        m_factory.reset();
        m_account.reset();
    }

    // An empty class name in a row stands for a null result.
    void emptyContactsByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::newRow("user") << "users/user-2"
                              << "data::RosterUser";
        QTest::newRow("group") << "groups/group-2"
                               << "data::Group";
        QTest::newRow("team") << "queues/queue-2"
                              << "data::TeamEntry";
        QTest::newRow("guest") << "guests/guest-2"
                               << "data::Guest";
        // The two telephony rows share a collection but give different classes, so the part after
        // the slash has to be looked at as well.
        QTest::newRow("doorbell") << "telephony/doorbell-2"
                                  << "data::Doorbell";
        QTest::newRow("switch") << "telephony/extensionswitch-2"
                                << "data::ExtensionSwitch";
        QTest::newRow("agent") << "aiagents/aiagent-2"
                               << "data::AiAgent";
        QTest::newRow("phonebook") << "phonebooks/phonebook-2"
                                   << "data::PhonebookEntry";
        // A well-formed name whose collection has no roster class gives null, just as a name
        // without a collection does in the next row.
        QTest::newRow("role") << "roles/role-2"
                              << "";
        QTest::newRow("no slash") << "user-2"
                                  << "";
    }

    void emptyContactsByName()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        const QSharedPointer<data::Contact> contact = m_factory->createEmptyContact(name);
        // className() gives the exact dynamic class with its namespace, so an object of a base or
        // derived class would fail here. A null contact becomes an empty string, which equals the
        // empty expectation.
        QCOMPARE(contact ? QString::fromLatin1(contact->metaObject()->className()) : QString(), className);
    }

    // The name alone does not make a user: contacts/user-2 gives null while no kind is set, and
    // also when the kind is unknown or a deleted user.
    void contactsOfNoKind()
    {
        Contact contact;
        contact.set_name("contacts/user-2");
        QVERIFY(!m_factory->updateContact(contact));
        contact.mutable_unknowncontact();
        QVERIFY(!m_factory->updateContact(contact));
        contact.mutable_deletedusercontact();
        QVERIFY(!m_factory->updateContact(contact));
    }

    // A user that the roster does not hold yet: the factory makes a new object, moves the name
    // from contacts/ to users/ and fills in the mapped values.
    void userFields()
    {
        Contact contact = userContact("contacts/user-2");
        contact.mutable_display_name()->set_value("Bob Baker");
        Contact::UserContact* user = contact.mutable_usercontact();
        user->mutable_username()->set_value("bob");
        user->mutable_extension()->set_value("102");
        user->set_phone_state(qv::proto::contact::PHONE_CONNECTED);
        // This state has to come out as presence 1.
        user->set_client_state(qv::proto::contact::CLIENT_ABANDONED);
        // The icon and colour are cast from plain numbers: 35 must arrive as IconAvailable and 0
        // as ColorGreen.
        user->mutable_profile_info()->set_icon(qv::proto::profile::ProfileInfo::StatusIcon(35));
        user->mutable_profile_info()->set_color(qv::proto::profile::ProfileInfo::StatusColor(0));
        const auto result = m_factory->updateContact(contact).objectCast<data::RosterUser>();
        QVERIFY(result);
        QCOMPARE(result->name(), QStringLiteral("users/user-2"));
        QCOMPARE(result->username(), QStringLiteral("bob"));
        QCOMPARE(result->bareJid(), QStringLiteral("bob@pbx.example"));
        QCOMPARE(result->phoneNumber(), QStringLiteral("102"));
        QCOMPARE(result->phoneState()->type(), data::PhoneState::Busy);
        QCOMPARE(result->presence(), 1);
        QCOMPARE(result->statusIcon(), int(data::RosterUser::IconAvailable));
        QCOMPARE(result->statusColor(), int(data::RosterUser::ColorGreen));
        // The message has no update time, so the protobuf default of 0 seconds gives the start of
        // the epoch and not an invalid date.
        QCOMPARE(result->updateTmstmp(), QDateTime::fromSecsSinceEpoch(0, Qt::UTC));
        // updateContact() only returns the new object; it does not add it to the roster.
        QCOMPARE(m_account->roster()->rowCount(), 0);
    }

    // The roster's object is updated in place; its redirection survives a new phone state; the
    // same status text still notifies once per message.
    void userUpdatedInPlace()
    {
        auto existing = data::RosterUser::newShared(QStringLiteral("users/user-2"));
        existing->phoneState()->setRedirection(QStringLiteral("0171"));
        existing->setStatusText(QStringLiteral("Out"));
        existing->setAvatar("old picture");
        m_account->roster()->addItem(existing);

        Contact contact = userContact("contacts/user-2");
        contact.mutable_usercontact()->set_phone_state(qv::proto::contact::PHONE_RINGING);
        contact.mutable_usercontact()->mutable_status_text()->set_value("Out");
        // The avatar is present but empty. That does not erase the picture already held, as the
        // last check shows.
        contact.mutable_avatar()->set_value("");
        // Created after the setup above, so the status text set there is not counted.
        QSignalSpy status(existing.data(), &data::RosterUser::statusTextChanged);
        // This compares pointers: the very object from the roster has to come back, not an equal
        // copy.
        QCOMPARE(m_factory->updateContact(contact), existing.objectCast<data::Contact>());
        QCOMPARE(existing->phoneState()->type(), data::PhoneState::Ringing);
        QCOMPARE(existing->phoneState()->redirection(), QStringLiteral("0171"));
        QCOMPARE(status.size(), 1);
        QCOMPARE(existing->avatar(), QByteArray("old picture"));
    }

    // The own contact is answered by the account object, although it was not added to the roster.
    void ownContactUpdatesTheAccount()
    {
        Contact contact = userContact("contacts/user-1");
        contact.mutable_usercontact()->mutable_status_text()->set_value("Busy today");
        // The cast brings both sides to the base class, so the comparison is between two pointers
        // of one type.
        QCOMPARE(m_factory->updateContact(contact).data(), static_cast<data::Contact*>(m_account.data()));
        QCOMPARE(m_account->statusText(), QStringLiteral("Busy today"));
    }

    // A team entry sits in the roster under a user's name. The factory must still return a
    // RosterUser and must not write the display name into the team entry.
    void otherClassUnderTheNameIsLeftAlone()
    {
        auto team = data::TeamEntry::newShared(QStringLiteral("users/user-2"));
        m_account->roster()->addItem(team);
        Contact contact = userContact("contacts/user-2");
        contact.mutable_display_name()->set_value("Bob");
        const auto result = m_factory->updateContact(contact);
        QVERIFY(result.objectCast<data::RosterUser>());
        QVERIFY(team->fullName().isEmpty());
    }

    // Each row gives an image and a video address and what remains of them; an empty expectation
    // means the address is dropped. Web schemes pass for both.
    void serverUrls_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("video");
        QTest::addColumn<QString>("expectedImage");
        QTest::addColumn<QString>("expectedVideo");
        QTest::newRow("web") << "https://door.example/snap.jpg"
                             << "http://door.example/live"
                             << "https://door.example/snap.jpg"
                             << "http://door.example/live";
        // The rtsp scheme is kept for the video but dropped for the image, so the two fields
        // follow different rules.
        QTest::newRow("rtsp video") << "rtsp://door.example/snap"
                                    << "rtsp://door.example/live"
                                    << ""
                                    << "rtsp://door.example/live";
        QTest::newRow("local files") << "file:///etc/passwd"
                                     << "file:///dev/video0"
                                     << ""
                                     << "";
        QTest::newRow("script") << "javascript:alert(1)"
                                << "data:text/html,x"
                                << ""
                                << "";
    }

    // The image address is used twice, for the doorbell's image and for the group's public URL,
    // because both are expected to accept the same schemes.
    void serverUrls()
    {
        QFETCH(QString, image);
        QFETCH(QString, video);
        QFETCH(QString, expectedImage);
        QFETCH(QString, expectedVideo);
        Contact contact;
        contact.set_name("contacts/doorbell-3");
        contact.mutable_doorbellcontact()->mutable_image_url()->set_value(image.toStdString());
        contact.mutable_doorbellcontact()->mutable_video_url()->set_value(video.toStdString());
        const auto doorbell = m_factory->updateContact(contact).objectCast<data::Doorbell>();
        QVERIFY(doorbell);
        // The collection is not derived from the word doorbell: contacts/doorbell-3 becomes
        // telephony/doorbell-3.
        QCOMPARE(doorbell->name(), QStringLiteral("telephony/doorbell-3"));
        QCOMPARE(doorbell->imageUrl(), expectedImage);
        QCOMPARE(doorbell->videoUrl(), expectedVideo);

        Contact group;
        group.set_name("contacts/group-4");
        group.mutable_groupcontact()->mutable_publicurl()->set_value(image.toStdString());
        const auto result = m_factory->updateContact(group).objectCast<data::Group>();
        QCOMPARE(result->publicUrl().toString(), expectedImage);
    }

    // Deletion only sets the hidden flag on the existing object. The row stays in the roster, so
    // the count is still 1.
    void deletedGroupIsHidden()
    {
        auto group = data::Group::newShared(QStringLiteral("groups/group-4"), m_account.data());
        m_account->roster()->addItem(group);
        Contact contact;
        contact.set_name("contacts/group-4");
        contact.mutable_groupcontact()->mutable_deleted()->set_value(true);
        m_factory->updateContact(contact);
        QVERIFY(group->isHidden());
        QCOMPARE(m_account->roster()->rowCount(), 1);
    }

    void phonebookEntry()
    {
        Contact contact;
        contact.set_name("contacts/phonebook-77");
        contact.mutable_phonebookcontact()->mutable_mobile()->set_value("0171");
        const auto entry = m_factory->updateContact(contact).objectCast<data::PhonebookEntry>();
        QVERIFY(entry);
        // Nothing in the message asks for this: an entry made from a server contact is read-only
        // by itself.
        QVERIFY(entry->isReadOnly());
        QCOMPARE(entry->name(), QStringLiteral("phonebooks/phonebook-77"));
        QCOMPARE(entry->mobileNumber(), QStringLiteral("0171"));
    }
};

QTEST_GUILESS_MAIN(TestContactFactory)
#include "tst_contactfactory.moc"
