// The group service against the simulator on 127.0.0.121: group creation with its participant
// queue, title, avatar and type changes, mutes and participant removals with the events the
// server sends back, and the client database checked through sqlite3.
#include "areas/GroupArea.h"
#include "data/chat/Conversation.h"
#include "data/chat/Group.h"
#include "data/chat/GroupParticipant.h"
#include "data/chat/ParticipantListModel.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"
#include "service/group/GroupService.h"
#include "support/ServiceStack.h"
#include "support/Sqlite3.h"
#include "util/ui/Callback.h"

#include <QSignalSpy>

using data::Account;
using data::Group;
using pbxsim::GroupArea;
using qv::proto::message::ClientMessage;
using service::GroupService;

namespace {

constexpr int hostNumber = 121;
// The number 7 recurs as the user id in sessionResponse() and at the end of kOwnParticipant; all
// three have to name the same user, or the signed-in account would not match the group's own
// member.
const QString kAccount = QStringLiteral("users/user-7");
const QString kGroup = QStringLiteral("groups/group-1");
const QString kOwnParticipant = QStringLiteral("groups/group-1/participants/user-7");
const QString kBobParticipant = QStringLiteral("groups/group-1/participants/user-1");
const QString kCarolParticipant = QStringLiteral("groups/group-1/participants/user-2");

qv::proto::api::CreateSessionResponse sessionResponse()
{
    qv::proto::api::CreateSessionResponse response;
    auto* info = response.mutable_user_info();
    info->set_name("Alice Example");
    info->mutable_identity()->set_userid(7);
    return response;
}

// A server event as the service receives it for a removed member: the participant's name stands
// both as the source and in the payload, while the target names the group it left.
qv::proto::event::Event deletion(const QString& participant)
{
    qv::proto::event::Event event;
    event.set_source(participant.toStdString());
    event.set_target(kGroup.toStdString());
    event.mutable_payload()->mutable_chat_participantdeleted()->set_name(participant.toStdString());
    return event;
}

// The outcome a view's callback heard.
struct Heard
{
    // The lambdas keep the address of this object, so a Heard must not be copied or moved and has
    // to live as long as the callback can still emit. The log keeps the order of the signals,
    // which is how the cases check that done comes before success.
    explicit Heard(util::ui::Callback* callback)
    {
        QObject::connect(callback, &util::ui::Callback::done, [this] { log << "done"; });
        QObject::connect(callback, &util::ui::Callback::success, [this] { log << "success"; });
        QObject::connect(callback, &util::ui::Callback::failure,
            [this](const QString& reason) { log << "failure " + reason; });
    }
    QStringList log;
};

} // namespace

// Qt Test runs the slots in the order of their declaration on one shared stack and one shared
// group. init() restores the group's members and visibility before each data row as well, but not
// its title, type or mute, so a case must not count on those.
class TestGroupService : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ServiceStack> f;
    QSharedPointer<GroupService> groups;
    QSharedPointer<Group> group;
    QStringList toasts;

    GroupArea* area() const { return f->sim->area<GroupArea>(); }

    // Runs a statement on the client's database file from outside the client. A failed statement
    // only logs a warning, so the caller's comparison decides, and QTRY_COMPARE can repeat the
    // query until the client has written its rows.
    QStringList db(const QString& sql)
    {
        bool ok = false;
        const QStringList rows = testsupport::sqlite3(f->account()->environment()->clientDbPath(), sql, &ok);
        if (!ok)
            qWarning() << "sqlite3 failed:" << sql;
        return rows;
    }

    // Reads the members of every group, not just group 1, so the expected lists hold only while no
    // other group has stored participants. Sorted by name, Bob (user-1) comes first, then Carol
    // (user-2), then the user (user-7).
    QStringList participantRows()
    {
        return db(QStringLiteral("SELECT name FROM groupparticipant ORDER BY name;"));
    }

    // Builds a participant around a contact that exists already: the account itself for the user,
    // a roster entry for others. Those others must have gone through addUser() before.
    data::GroupParticipantPtr member(const QString& participantName, const QString& user)
    {
        QSharedPointer<data::Contact> contact = user == kAccount
            ? f->account()->sharedFromThis()
            : f->account()->roster()->findItem(user).staticCast<data::Contact>();
        return data::GroupParticipantPtr::create(contact, participantName, kGroup);
    }

    // Puts the user into the roster in memory and into the database, since the cases look at both
    // sides. The QVERIFY leaves only this helper on failure; the caller carries on.
    void addUser(const QString& name, const QString& fullName)
    {
        auto user = data::RosterUser::newShared(name);
        user->setFullName(fullName);
        user->setUsername(fullName.toLower());
        f->account()->roster()->addItem(user);
        QVERIFY(f->registry.get<service::store::RosterStore>()->writeUser(user));
    }

private Q_SLOTS:
    void initTestCase()
    {
        f = std::make_unique<ServiceStack>(hostNumber, ServiceStack::Services { { new GroupService, 100 } });
        // Every case waits for the server's answer: give requests 10 s, also on a loaded machine.
        service::ConnectionTimings timings = steadyTimings();
        timings.dispatcherBudget = 200;
        f->connection->setTimings(timings);
        groups = f->registry.get<GroupService>();
        QVERIFY(f->startSimulator());
        // The response has to be set before signIn() below, which is what makes the client ask for
        // a session.
        f->sim->setSessionResponse(sessionResponse());
        QVERIFY(f->startSignedOut(kAccount));
        QVERIFY(f->registry.get<service::store::RosterStore>()->writeUser(f->account()));
        addUser(QStringLiteral("users/user-1"), QStringLiteral("Bob"));
        addUser(QStringLiteral("users/user-2"), QStringLiteral("Carol"));
        auto toastService = f->registry.get<service::ToastService>();
        // Warnings and successes go into one list as "tag: message" in order of arrival, so an
        // empty list means that neither kind was shown.
        for (auto signal : { &service::ToastService::warning, &service::ToastService::success }) {
            connect(toastService.data(), signal, this,
                [this](const QLoggingCategory&, const QString& message, const QString& tag, int) {
                    toasts << tag + ": " + message;
                });
        }
        QVERIFY(f->signIn());
    }

    // Every case starts with group 1 in the roster and the database, with the user, Bob and Carol.
    void init()
    {
        area()->clearRecord();
        toasts.clear();
        // The group object is made once and kept, because the roster holds it from then on. Later
        // cases only get it shown again and its members rewritten, which undoes a case that hid it
        // or emptied its list.
        if (!group) {
            group = Group::newShared(kGroup, f->account());
            group->setFullName(QStringLiteral("Team"));
            f->account()->roster()->addItem(group);
        }
        group->setIsHidden(false);
        const QList<data::GroupParticipantPtr> members { member(kOwnParticipant, kAccount),
            member(kBobParticipant, "users/user-1"), member(kCarolParticipant, "users/user-2") };
        QVERIFY(f->registry.get<service::store::RosterStore>()->writeGroup(group, members));
        group->participants()->initParticipants(members);
    }

    void cleanupTestCase()
    {
        // The shared pointers to the group and the service are let go before the stack that they
        // come from.
        group.reset();
        groups.reset();
        f.reset();
    }

    void createGroupThenItsParticipantsOneByOne()
    {
        util::ui::Callback callback;
        Heard heard(&callback);
        QSignalSpy arrived(groups.data(), &GroupService::createdGroupArrived);
        QSignalSpy details(f->account()->conversation(), &data::Conversation::openGroupDetails);
        // One byte 0x89 and 14 characters make 15, the size the simulator records as avatar=15.
        const QByteArray avatar("\x89PNG-not-really", 15);
        emit f->account()->conversation()->doCreateGroup(QStringLiteral("Project"), Group::Public,
            QStringLiteral("about"), avatar, { "users/user-1", "users/user-2" }, &callback);
        // Waits for the number of requests first, then compares them in order. Both additions name
        // groups/group-100, the name given by the server, so they can go out only after the
        // creation has been answered.
        QTRY_COMPARE(area()->record().size(), 3);
        QCOMPARE(area()->record(),
            (QStringList { "create Project type=1 avatar=15",
                "add groups/group-100/participants contacts/user-1 muted=1",
                "add groups/group-100/participants contacts/user-2 muted=1" }));
        QTRY_COMPARE(heard.log, (QStringList { "done", "success" }));

        // Its chat opens when the contact list brings it, once; a public group also opens its details.
        auto other = Group::newShared(QStringLiteral("groups/group-99"), f->account());
        // An unrelated group arrives first and must not count as the created one: both spies still
        // have to show a single signal after group-100. They are compared without waiting, so the
        // signals have to come from within addItem().
        f->account()->roster()->addItem(other);
        auto created = Group::newShared(QStringLiteral("groups/group-100"), f->account());
        created->setType(Group::Public);
        f->account()->roster()->addItem(created);
        QCOMPARE(arrived.size(), 1);
        QCOMPARE(arrived.at(0).at(0).toString(), QStringLiteral("groups/group-100"));
        QCOMPARE(details.size(), 1);
        QCOMPARE(details.at(0).at(0).toInt(), 0);
    }

    void createGroupWithoutAvatarSendsOneMadeFromTheTitle()
    {
        emit f->account()->conversation()->doCreateGroup(
            QStringLiteral("Plain"), Group::Private, QString(), QByteArray(), {}, nullptr);
        QTRY_COMPARE(area()->record().size(), 1);
        QVERIFY2(area()->record().at(0).startsWith("create Plain type=2 avatar="),
            qPrintable(area()->record().at(0)));
        // The size of the generated picture is left open; it just must not be empty. A size such
        // as 10 passes, because "avatar=10" does not end with "avatar=0".
        QVERIFY(!area()->record().at(0).endsWith("avatar=0"));
    }

    void groupChanges_data()
    {
        // The number picks the branch of the switch in groupChanges(), so rows and branches have
        // to be changed together.
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("recorded");
        QTest::newRow("title") << 0 << "update groups/group-1 mask=title title=Renamed avatar=0 type=0";
        // An empty title is no change: the request still goes out, but with an empty mask, and the
        // callback still hears success.
        QTest::newRow("nothing: the name alone") << 1 << "update groups/group-1 mask= title= avatar=0 type=0";
        // The size 3 is the length of the bytes "png" sent in groupChanges().
        QTest::newRow("avatar") << 2 << "update groups/group-1 mask=avatar title= avatar=3 type=0";
        QTest::newRow("type") << 3 << "update groups/group-1 mask=type title= avatar=0 type=2";
    }

    void groupChanges()
    {
        QFETCH(int, change);
        QFETCH(QString, recorded);
        util::ui::Callback callback;
        Heard heard(&callback);
        switch (change) {
        case 0:
            emit group->doChangeTitle(QStringLiteral("Renamed"), &callback);
            break;
        case 1:
            emit group->doChangeTitle(QString(), &callback);
            break;
        case 2:
            emit group->doChangeAvatar(QByteArray("png"));
            break;
        case 3:
            emit group->doChangeType(Group::Private, &callback);
            break;
        }
        QTRY_COMPARE(area()->record(), QStringList { recorded });
        // The avatar change takes no callback, so there is nothing to hear in that row.
        if (change != 2)
            QTRY_COMPARE(heard.log, (QStringList { "done", "success" }));
    }

    // The group's mute follows the server's participant event, which also reaches the database.
    void muteRoundTrip_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<bool>("muted");
        // The seconds are 8 x 3600 = 28800 and 7 x 86400 = 604800; "for ever" is a far deadline of
        // 50 x 365 x 86400 = 1576800000. Unmuting sends no deadline, so its mask lacks
        // muted_until.
        QTest::newRow("8 hours") << int(Group::MuteFor8h) << "muted_until,muted" << qint64(28800) << true;
        QTest::newRow("a week") << int(Group::MuteFor1W) << "muted_until,muted" << qint64(604800) << true;
        QTest::newRow("for ever") << int(Group::MuteForever) << "muted_until,muted" << qint64(1576800000)
                                  << true;
        QTest::newRow("unmute") << int(Group::NotMuted) << "muted" << qint64(0) << false;
    }

    void muteRoundTrip()
    {
        QFETCH(int, choice);
        QFETCH(QString, mask);
        QFETCH(qint64, seconds);
        QFETCH(bool, muted);
        // Taken before the request, so the deadline sent may lie slightly later than now +
        // seconds; the check below allows 2 s either way.
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        emit group->doMute(Group::MuteEnum(choice));
        QTRY_COMPARE(area()->record().size(), 1);
        const QStringList fields = area()->record().at(0).split(' ');
        // A mute is an update of the user's own participant, not of the group.
        QCOMPARE(fields.value(1), kOwnParticipant);
        QCOMPARE(fields.value(2), "mask=" + mask);
        // On the wire 2 stands for muted and 1 for not muted, which is also the muted=1 of freshly
        // added participants in the creation case.
        QCOMPARE(fields.value(3), QStringLiteral("muted=%1").arg(muted ? 2 : 1));
        const qint64 until = fields.value(4).section('=', 1).toLongLong();
        if (muted)
            QVERIFY2(qAbs(until - (now + seconds)) <= 2, qPrintable(area()->record().at(0)));
        else
            QCOMPARE(until, 0);
        QTRY_COMPARE(group->muted(), muted);
        // The roster column holds the end of the mute in milliseconds, whereas the request carries
        // seconds. After "8 hours" it lies about 28,800,000 above the current time and the query
        // gives 1; after unmuting it must not lie in the future, so the query gives 0.
        const QString stored = QStringLiteral("SELECT muted > %1 FROM roster WHERE name = '%2';")
                                   .arg(QDateTime::currentMSecsSinceEpoch())
                                   .arg(kGroup);
        QTRY_COMPARE(db(stored), QStringList { muted ? "1" : "0" });
        QVERIFY(toasts.isEmpty());
    }

    void refusedRequestsReachTheUser_data()
    {
        // The message case serves twice: it tells the simulator which request to refuse and
        // selects the action that sends it.
        QTest::addColumn<int>("requestCase");
        QTest::addColumn<QString>("toast");
        QTest::newRow("mute") << int(ClientMessage::kUpdateParticipantRequest)
                              << "muteGroupFailed: Can not mute group. no rights";
        QTest::newRow("removal") << int(ClientMessage::kDeleteParticipantRequest)
                                 << "removeParticipantFailed: Can not remove participant. no rights";
        QTest::newRow("queued addition") << int(ClientMessage::kCreateParticipantRequest)
                                         << "addParticipantFailed: Can not add participant. no rights";
    }

    void refusedRequestsReachTheUser()
    {
        QFETCH(int, requestCase);
        QFETCH(QString, toast);
        f->sim->setFailure(
            ClientMessage::MsgCase(requestCase), qv::proto::base::Failure::FAILURE_UNKNOWN, "no rights");
        switch (requestCase) {
        case ClientMessage::kUpdateParticipantRequest:
            emit group->doMute(Group::MuteFor8h);
            break;
        case ClientMessage::kDeleteParticipantRequest:
            group->removeParticipant(kBobParticipant);
            break;
        default:
            // With a null callback the toast is the only way the refusal of an addition can show.
            emit group->doAddParticipants({ "users/user-2" }, nullptr);
        }
        QTRY_COMPARE(toasts, QStringList { toast });
        // Lifts the refusal, which would otherwise also hit requests of this kind in later cases.
        f->sim->resetScript(ClientMessage::MsgCase(requestCase));
        // A refused removal must leave Bob in the list, and a refused addition must not add a
        // fourth entry.
        QCOMPARE(group->participants()->count(), 3);
    }

    void removedParticipantLeavesListAndDatabase()
    {
        group->removeParticipant(kBobParticipant);
        QTRY_COMPARE(area()->record(), QStringList { "delete " + kBobParticipant });
        QTRY_VERIFY(!group->participants()->findParticipantByParticipantName(kBobParticipant));
        QTRY_COMPARE(participantRows(), (QStringList { kCarolParticipant, kOwnParticipant }));
        QTRY_COMPARE(toasts, QStringList { "participantRemoved: Participant removed" });
    }

    // A batch with the user's own deletion first still applies the deletions after it.
    void laterDeletionsOfABatchAreApplied()
    {
        group->setIsHidden(true);
        // Hands the events straight to the service, without the simulator, and compares without
        // waiting, so the deletions have to be done on return. Carol has no event of her own, yet
        // the list and the table end up empty: in a hidden group the user's own deletion takes all
        // members along.
        groups->onParticipantDeleted({ deletion(kOwnParticipant), deletion(kBobParticipant) });
        QCOMPARE(group->participants()->count(), 0);
        QCOMPARE(participantRows(), QStringList {});
    }

    void leavingAVisibleGroupKeepsItsLocalParticipants()
    {
        emit group->doLeaveGroup();
        // Leaving sends the same request as removing somebody else, only with the user's own
        // participant, and ends in the same toast.
        QTRY_COMPARE(area()->record(), QStringList { "delete " + kOwnParticipant });
        QTRY_COMPARE(toasts, QStringList { "participantRemoved: Participant removed" });
        // Unlike in the hidden group of the case before, all three members stay, in the list and
        // in the database.
        QCOMPARE(group->participants()->count(), 3);
        QCOMPARE(participantRows().size(), 3);
    }
};

QTEST_MAIN(TestGroupService)
#include "tst_groupservice.moc"
