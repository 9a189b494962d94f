#include "../../service/connection/ConnectionFixture.h"
#include "areas/ContactArea.h"
#include "data/chat/Group.h"
#include "data/chat/GroupParticipant.h"
#include "data/chat/ParticipantListModel.h"
#include "data/roster/Role.h"
#include "data/roster/RosterList.h"
#include "service/contact/ContactService.h"
#include "service/store/RoleStore.h"
#include "ui/roster/RosterController.h"
#include "ui/roster/RosterProxyModel.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using data::Account;
using data::roster::RosterList;

namespace {

constexpr int hostNumber = 173;
constexpr int kUsers = 3000;
// The role's members besides users 5 and 6.
constexpr int kRoleMembersFrom = 1000;
constexpr int kRoleMembers = 700;
constexpr int kFavorites = 20;

std::string contactName(int id)
{
    return QStringLiteral("contacts/user-%1").arg(id).toStdString();
}

// The simulator's list for user-1: users 2 to kUsers + 1 in one folder, the first kFavorites of
// them also favourites, a group of three of them and a role of more than a part of them.
qv::proto::contact::GetContactListResponse contactList(const QList<int>& moreFavorites = {})
{
    qv::proto::contact::GetContactListResponse response;
    qv::proto::contact::ContactList* list = response.mutable_contactlist();
    list->mutable_me()->set_contact("contacts/user-1");
    qv::proto::contact::ContactFolder* folder = list->add_contactfolders();
    folder->set_name("users/user-1/contactlist/folders/folder-1");
    for (int id = 2; id < kUsers + 2; ++id)
        folder->add_contactitems()->set_contact(contactName(id));
    qv::proto::contact::ContactFolder* favorites = list->add_contactfolders();
    favorites->set_name("users/user-1/contactlist/favorites");
    for (int id = 2; id < kFavorites + 2; ++id)
        favorites->add_contactitems()->set_contact(contactName(id));
    for (int id : moreFavorites)
        favorites->add_contactitems()->set_contact(contactName(id));
    qv::proto::contact::ContactFolder* group = list->add_contactfolders();
    group->set_name("groups/group-5");
    for (int id : { 2, 3, 4 })
        group->add_contactitems()->set_contact(contactName(id));
    qv::proto::contact::ContactFolder* role = list->add_contactfolders();
    role->set_name("roles/role-1");
    role->set_displayname("Sales");
    for (int id : { 5, 6 })
        role->add_contactitems()->set_contact(contactName(id));
    for (int id = kRoleMembersFrom; id < kRoleMembersFrom + kRoleMembers; ++id)
        role->add_contactitems()->set_contact(contactName(id));
    return response;
}

// What a model emitted, by kind; rows of dataChanged by name.
struct ModelSignals
{
    explicit ModelSignals(const QAbstractItemModel* model)
    {
        QObject::connect(model, &QAbstractItemModel::dataChanged, &context,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
                    const QString name = topLeft.model()->index(row, 0).data(RosterList::NameRole).toString();
                    changed.insert(name.isEmpty() ? QString::number(row) : name);
                }
            });
        QObject::connect(model, &QAbstractItemModel::rowsInserted, &context, [this] { ++structural; });
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, &context, [this] { ++structural; });
        QObject::connect(model, &QAbstractItemModel::rowsMoved, &context, [this] { ++structural; });
        QObject::connect(model, &QAbstractItemModel::modelReset, &context, [this] { ++structural; });
        QObject::connect(model, &QAbstractItemModel::layoutChanged, &context, [this] { ++structural; });
    }

    QObject context;
    QSet<QString> changed;
    int structural = 0;
};

} // namespace

// The roster of a few thousand contacts as the views get it, from what the simulator sends: the
// first sync fills it, a reconnect with one changed entry changes that entry and nothing else.
class TestRosterSync : public QObject
{
    Q_OBJECT

    std::unique_ptr<ConnectionFixture> f;
    ui::RosterController* m_controller = nullptr;

    pbxsim::ContactArea* area() const { return f->sim->area<pbxsim::ContactArea>(); }
    RosterList* roster() const { return f->account()->roster(); }
    QSharedPointer<service::ContactService> contacts() const
    {
        return f->registry.get<service::ContactService>();
    }

    bool waitOnline()
    {
        return QTest::qWaitFor(
            [this] { return f->connectionState() == Account::ConnectionFastForward; }, 60000);
    }

    // The server drops the connection; the client comes online again, initialises its contacts
    // once and has handled what the reconnect made it do.
    bool reconnect()
    {
        QSignalSpy initialized(contacts().data(), &service::ContactService::contactsInitialized);
        f->sim->closeConnections(QWebSocketProtocol::CloseCodeAbnormalDisconnection);
        return QTest::qWaitFor(
                   [this] { return f->connectionState() != Account::ConnectionFastForward; }, 60000)
            && waitOnline() && QTest::qWaitFor([&] { return initialized.size() == 1; }, 60000)
            && f->roundTrip();
    }

    QSharedPointer<data::Group> group() const
    {
        return roster()->findItem(QStringLiteral("groups/group-5")).objectCast<data::Group>();
    }

    QStringList members() const
    {
        QStringList names;
        for (const auto& participant : group()->participants()->participants())
            names.append(participant->participantName());
        names.sort();
        return names;
    }

private Q_SLOTS:
    void initTestCase()
    {
        f = std::make_unique<ConnectionFixture>(hostNumber);
        QVERIFY(f->startSimulator());
        f->sim->setContactList(contactList());
        qv::proto::api::CreateSessionResponse session;
        session.mutable_user_info()->mutable_identity()->set_userid(1);
        session.mutable_user_info()->mutable_identity()->set_display_name("Alice");
        f->sim->setSessionResponse(session);
        for (int id = 2; id < kUsers + 2; ++id) {
            qv::proto::contact::Contact contact;
            contact.set_name(contactName(id));
            contact.mutable_display_name()->set_value(QStringLiteral("Person %1").arg(id).toStdString());
            contact.mutable_usercontact();
            area()->setContact(contact);
        }
        f->start();
        QTRY_COMPARE(f->account()->storeState(), Account::StoreReady);
        m_controller = new ui::RosterController;
        f->registry.add(m_controller);
        m_controller->setRegistry(&f->registry);
        m_controller->initController();
    }

    void cleanupTestCase() { f.reset(); }

    // Every listed contact is in the roster with its star, the group with its members, the role's
    // members with the role; the details asked for come in.
    void firstSync()
    {
        QSignalSpy initialized(contacts().data(), &service::ContactService::contactsInitialized);
        QVERIFY(f->goOnline(60000));
        // The first connection may sync twice (its name comes with the first list).
        QTRY_VERIFY(initialized.size() >= 1);
        QCOMPARE(roster()->rowCount(), kUsers + 1);
        int favorites = 0;
        for (int id = 2; id < kUsers + 2; ++id) {
            const auto item = roster()->findItem(QStringLiteral("users/user-%1").arg(id));
            QVERIFY2(item, qPrintable(QString::number(id)));
            QVERIFY(!item->isHidden());
            favorites += item->isFavorite() ? 1 : 0;
        }
        QCOMPARE(favorites, kFavorites);
        QVERIFY(roster()->findItem(QStringLiteral("users/user-2"))->isFavorite());
        QVERIFY(group());
        QCOMPARE(members(),
            QStringList({ "groups/group-5/participants/user-1", "groups/group-5/participants/user-2",
                "groups/group-5/participants/user-3", "groups/group-5/participants/user-4" }));
        QCOMPARE(roster()->findItem(QStringLiteral("users/user-5"))->roleNames(),
            QSet<QString>({ "roles/role-1" }));
        // The role's members are written in parts, the last ones too.
        QCOMPARE(roster()
                     ->findItem(QStringLiteral("users/user-%1").arg(kRoleMembersFrom + kRoleMembers - 1))
                     ->roleNames(),
            QSet<QString>({ "roles/role-1" }));
        // The details come in parts, one after the other: every entry has its name once the last
        // part is in.
        const auto named = [this] {
            for (int id = 2; id < kUsers + 2; ++id) {
                if (roster()->findItem(QStringLiteral("users/user-%1").arg(id))->fullName().isEmpty())
                    return false;
            }
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(named(), 30000);
    }

    // The list comes again with one more favourite: that entry's row changes; no row is inserted,
    // removed or reset, in the roster or in the group's members, and no other row changes.
    void reconnectChangesOnlyTheChangedEntry()
    {
        QVERIFY(f->roundTrip());
        f->sim->setContactList(contactList({ 1500 }));
        ModelSignals rosterSignals(roster());
        ModelSignals memberSignals(group()->participants());
        QVERIFY(reconnect());

        QVERIFY(roster()->findItem(QStringLiteral("users/user-1500"))->isFavorite());
        QCOMPARE(rosterSignals.changed, QSet<QString>({ "users/user-1500" }));
        QCOMPARE(rosterSignals.structural, 0);
        QCOMPARE(memberSignals.changed.size(), 0);
        QCOMPARE(memberSignals.structural, 0);
        QCOMPARE(roster()->rowCount(), kUsers + 1);
    }

    // A start with the roles stored but none in memory: the list that names the same roles leaves
    // the store as it is, and the account holds the stored roles once the contacts are initialised.
    void unchangedRolesGoToTheAccount()
    {
        QVERIFY(f->roundTrip());
        f->account()->setRoles({});
        QVERIFY(reconnect());
        const QList<QSharedPointer<data::Role>> roles = f->account()->roles();
        QCOMPARE(roles.size(), 1);
        QCOMPARE(roles.first()->name(), QStringLiteral("roles/role-1"));
    }

    // A list whose role changed (its members or its name shown) has the role written again: the
    // store, the account and the entries hold the list's role; the list before it comes back.
    void changedRoleIsWrittenAgain_data()
    {
        QTest::addColumn<bool>("membersChange");
        QTest::newRow("members") << true;
        QTest::newRow("display name") << false;
    }
    void changedRoleIsWrittenAgain()
    {
        QFETCH(bool, membersChange);
        auto roleMembers = [this] {
            return f->registry.get<service::store::RoleStore>()->selectMemberNames("roles/role-1");
        };
        const QSet<QString> before = roleMembers();
        qv::proto::contact::GetContactListResponse changed = contactList();
        for (qv::proto::contact::ContactFolder& folder :
            *changed.mutable_contactlist()->mutable_contactfolders()) {
            if (folder.name() != "roles/role-1")
                continue;
            if (membersChange) {
                folder.mutable_contactitems(0)->set_contact(contactName(7));
            } else {
                folder.set_displayname("Sales and support");
            }
        }
        QVERIFY(f->roundTrip());
        f->sim->setContactList(changed);
        QVERIFY(reconnect());
        const QSet<QString> after = roleMembers();
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after.contains("users/user-7"), membersChange);
        QCOMPARE(after.contains("users/user-5"), !membersChange);
        QCOMPARE(f->account()->roles().size(), 1);
        QCOMPARE(f->account()->roles().first()->displayName(), membersChange ? "Sales" : "Sales and support");
        QCOMPARE(roster()->findItem(QStringLiteral("users/user-7"))->roleNames().isEmpty(), !membersChange);
        QCOMPARE(roster()->findItem(QStringLiteral("users/user-5"))->roleNames().isEmpty(), membersChange);

        f->sim->setContactList(contactList());
        QVERIFY(reconnect());
        QCOMPARE(roleMembers(), before);
        QCOMPARE(f->account()->roles().first()->displayName(), "Sales");
        QVERIFY(roster()->findItem(QStringLiteral("users/user-7"))->roleNames().isEmpty());
    }

    // A list longer than a part is applied over several turns of the event loop, and a contact
    // added while it is applied is applied after it: the list does not name that contact, and
    // applied in between, its end would hide it again.
    void contactAddedWhileALongListIsApplied()
    {
        QVERIFY(kUsers > service::ContactService::contactsPerPart);
        QVERIFY(f->roundTrip());
        QSignalSpy updated(contacts().data(), &service::ContactService::contactsUpdated);
        // A turn after the list came, taken before the list is applied.
        auto yielded = std::make_shared<std::optional<bool>>();
        f->connection->messageListener.addListener<qv::proto::contact::ContactListEvent>(
            qv::proto::message::ServerMessage::kContactListEvent,
            [yielded, spy = QPointer<QSignalSpy>(&updated)](
                const qv::proto::contact::ContactListEvent& event) {
                if (event.has_listchanged() && !yielded->has_value())
                    QTimer::singleShot(0, [yielded, spy] { *yielded = spy && spy->isEmpty(); });
            });
        f->sim->push(area()->listChangedEvent());
        area()->addToFolder(QStringLiteral("users/user-1/contactlist/folders/folder-1"),
            QStringLiteral("contacts/user-9000"));
        QTRY_COMPARE(updated.size(), 2);
        QCOMPARE(*yielded, std::optional<bool>(true));
        const auto added = roster()->findItem(QStringLiteral("users/user-9000"));
        QVERIFY(added);
        QVERIFY(!added->isHidden());
        QCOMPARE(roster()->rowCount(), kUsers + 2);
    }

    // A start with the roster stored: it is read in parts over several turns of the event loop
    // (the first part at once), then holds every entry with its role, the group its members, and
    // the main list shows what it showed before.
    void storedRosterReadInParts()
    {
        const int stored = roster()->rowCount();
        const int shown = m_controller->rosterProxyModel()->rowCount();
        emit f->account()->clearData();
        QCOMPARE(roster()->rowCount(), 0);
        QSignalSpy loading(roster(), &RosterList::loadingChanged);
        f->account()->setStoreState(Account::StoreMigrating);
        f->account()->setStoreState(Account::StoreReady);
        QVERIFY(roster()->isLoading());
        QVERIFY(roster()->rowCount() > 0);
        QVERIFY(roster()->rowCount() < stored);
        QTRY_VERIFY(!roster()->isLoading());
        QCOMPARE(loading.size(), 2);
        QCOMPARE(roster()->rowCount(), stored);
        QCOMPARE(roster()->findItem(QStringLiteral("users/user-5"))->roleNames(),
            QSet<QString>({ "roles/role-1" }));
        QVERIFY(roster()->findItem(QStringLiteral("users/user-7"))->roleNames().isEmpty());
        QCOMPARE(members().size(), 4);
        QCOMPARE(m_controller->rosterProxyModel()->rowCount(), shown);
    }

    // Read while the connection is being made: after the first part the reading waits until the
    // connection is made (also through the handshake) or, where it never comes, for at most the
    // longest wait; either way it then reads every entry.
    void storedRosterPartsWaitForTheHandshake_data()
    {
        QTest::addColumn<bool>("connectionMade");
        QTest::newRow("connection made") << true;
        QTest::newRow("no connection") << false;
    }
    void storedRosterPartsWaitForTheHandshake()
    {
        QFETCH(bool, connectionMade);
        const int stored = roster()->rowCount();
        emit f->account()->clearData();
        f->account()->setConnectionState(Account::ConnectionConnecting);
        f->account()->setStoreState(Account::StoreMigrating);
        f->account()->setStoreState(Account::StoreReady);
        const qsizetype firstPart = roster()->items().size();
        QVERIFY(firstPart > 0);
        QVERIFY(roster()->isLoading());
        QElapsedTimer waited;
        waited.start();
        // The reading's next turn comes before this later one, and waits.
        bool turnPassed = false;
        QTimer::singleShot(0, this, [&turnPassed] { turnPassed = true; });
        QTRY_VERIFY(turnPassed);
        QCOMPARE(roster()->items().size(), firstPart);
        // A step of the handshake is no end of it.
        f->account()->setConnectionState(Account::ConnectionHandShake);
        QCOMPARE(roster()->items().size(), firstPart);
        if (connectionMade) {
            f->account()->setConnectionState(Account::ConnectionFastForward);
            QVERIFY(roster()->items().size() > firstPart);
            QTRY_VERIFY(!roster()->isLoading());
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!roster()->isLoading(), 10000);
            QVERIFY(waited.elapsed() >= ui::RosterController::HandshakeWaitMs - 10);
            f->account()->setConnectionState(Account::ConnectionFastForward);
        }
        QCOMPARE(roster()->rowCount(), stored);
    }
};

QTEST_MAIN(TestRosterSync)
#include "tst_rostersync.moc"
