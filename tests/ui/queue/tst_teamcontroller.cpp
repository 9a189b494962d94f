// Teams against the simulator's queues: the team view's subscription brings the members with
// their agent states and the waiting calls; the agent's requests (pause with a reason, log in and
// out) go out as the PBX's commands; a waiting call is picked up and answered on the selected
// device; the pause reasons, the selected team (kept in client.db), the member status line and
// sort order, and the team avatar.
#include "../../service/connection/ConnectionFixture.h"
#include "areas/CallArea.h"
#include "areas/QueueArea.h"
#include "data/call/PhonecallList.h"
#include "data/device/DeviceList.h"
#include "data/queue/TeamCallWaiting.h"
#include "data/queue/TeamEntry.h"
#include "data/queue/TeamMember.h"
#include "data/queue/TeamMembers.h"
#include "data/queue/TeamPresence.h"
#include "data/queue/TeamWaitingCalls.h"
#include "data/queue/TeamWaitingCallsProxyModel.h"
#include "data/roster/PhoneState.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"
#include "service/call/PhonecallService.h"
#include "service/queue/TeamService.h"
#include "support/Sqlite3.h"
#include "ui/queue/TeamController.h"
#include "ui/queue/TeamDetailsProxyModel.h"
#include "ui/text/TextConverter.h"

#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QImage>
#include <QScopeGuard>
#include <QTimer>

#include <limits>

using ClientMessage = qv::proto::message::ClientMessage;
using pbxsim::QueueArea;

namespace {

constexpr int hostNumber = 141;
// The queue's resource name, used for subscribing, selecting and updating. The agent commands
// carry the display name "Sales" instead, so the two must not be mixed up.
const QString sales = QStringLiteral("queues/queue-1");

qv::proto::api::CreateSessionResponse session()
{
    return ConnectionFixture::deskSession({ "dial", "offhook", "hold", "transfer" });
}

// A roster user whose names all follow from the id: "bob" gives the name users/bob, the username
// bob and the address bob@quvera-test. The queue's members are matched by the first, the agent
// commands carry the second.
QSharedPointer<data::RosterUser> user(const QString& id, const QString& fullName)
{
    auto result = data::RosterUser::newShared(QStringLiteral("users/") + id);
    result->setUsername(id);
    result->setFullName(fullName);
    result->setBareJid(id + QStringLiteral("@quvera-test"));
    return result;
}

// A picture of one colour as PNG bytes, made in memory. The avatar test looks only at its
// dimensions, so the content does not matter.
QByteArray png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// The slots run in the order they are declared and share one connection, one account and one team,
// so many of them build on earlier ones. The member states need the subscription test,
// membershipRequests() counts on the single pause sent by pauseAndUnpause(), and unsubscribing
// comes after everything that needs live queue events. A slot that changes the team's name, the
// selection or the redirection puts it back before it ends.
class TestTeamController : public QObject
{
    Q_OBJECT

    std::unique_ptr<ConnectionFixture> f;
    service::TeamService* m_service = nullptr;
    ui::TeamController* m_controller = nullptr;
    QueueArea* m_queues = nullptr;
    // The same object that stands in the account's roster, so the tests see directly what the
    // service and the controller write into it.
    data::TeamPtr m_team;

    data::Account* account() const { return f->account(); }
    // The client's own database in the fixture's directory, which selectionIsKept() reads from
    // outside the client.
    QString clientDb() const { return QDir(f->dir.path()).filePath(QStringLiteral("client.db")); }
    QList<ClientMessage> received(ClientMessage::MsgCase msgCase) const { return f->received(msgCase); }
    // The agent state of a member, looked up by resource name, or null when the team has no such
    // member.
    data::TeamPresence* memberPresence(const QString& name) const
    {
        const auto member = m_team->members()->getTeamMemberByName(name);
        return member ? member->memberPresence() : nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        f = std::make_unique<ConnectionFixture>(hostNumber);
        f->add(new service::PhonecallService, 100);
        m_service = f->add(new service::TeamService, 100);
        m_service->setPickupWaits(3000, 5000);
        QVERIFY(f->startSimulator());
        // The session response, the pause reasons and the queue are in place before start(), so
        // that the client already finds them when it first comes online.
        f->sim->setSessionResponse(session());
        m_queues = f->sim->area<QueueArea>();
        QVERIFY(m_queues);
        // The markup in the second reason has to come through as plain text, in the command to the
        // PBX as well as in the status line.
        m_queues->setPauseReasons({ QStringLiteral("Lunch"), QStringLiteral("Meeting <b>") });
        QueueArea::Queue queue;
        queue.displayName = QStringLiteral("Sales");
        // Alice is the signed-in user, Bob is paused with a reason and Carol is available. This
        // gives the sort order and the status line one paused agent to tell apart from the others.
        queue.members = { QueueArea::member(QStringLiteral("users/alice"), true),
            QueueArea::member(QStringLiteral("users/bob"), true, true, QStringLiteral("Lunch")),
            QueueArea::member(QStringLiteral("users/carol"), true) };
        // The first call has waited 90 seconds and the second 20, so the sorting has a clear first
        // row. The second has no caller name.
        queue.calls = { QueueArea::call(7001, QStringLiteral("Dora Diaz"), QStringLiteral("0309999"), 90),
            QueueArea::call(7002, QString(), QStringLiteral("0308888"), 20) };
        m_queues->setQueue(sales, queue);
        f->start();
        // The text converter as the controller finds it; its views' part is not needed here.
        auto* converter = new ui::TextConverter;
        f->registry.add(converter);
        // The converter is registered before the controller is initialised, because the controller
        // looks it up in the registry.
        converter->setRegistry(&f->registry);
        m_controller = new ui::TeamController;
        f->registry.add(m_controller);
        m_controller->setRegistry(&f->registry);
        m_controller->initController();
        // The selected team is kept in the store, so the store has to be ready before the test
        // goes on.
        QTRY_COMPARE(account()->storeState(), data::Account::StoreReady);
        QVERIFY(f->goOnline());
        // The user places calls from the desk phone.
        QTRY_VERIFY(account()->devices()->at(QStringLiteral("desk")));
        // A picked up call is answered on the selected device, and the pickup test lets exactly
        // this one ring.
        account()->devices()->selectDevice(QStringLiteral("desk"));
        // This has to match the queue's member users/alice, because the own agent state is taken
        // from that member. The username is what the agent commands send.
        account()->setName(QStringLiteral("users/alice"));
        account()->setUsername(QStringLiteral("alice"));
        account()->roster()->addItem(user(QStringLiteral("bob"), QStringLiteral("Bob")));
        // Carol's full name is in lower case on purpose: it makes the order of upper and lower
        // case visible in the member list.
        account()->roster()->addItem(user(QStringLiteral("carol"), QStringLiteral("carol")));
        m_team = data::TeamEntry::newShared(sales);
        m_team->setFullName(QStringLiteral("Sales"));
        account()->roster()->addItem(m_team);
    }

    void pauseReasonsArriveWhenOnline()
    {
        QTRY_COMPARE(m_controller->pauseReasons(), (QStringList { "Lunch", "Meeting <b>" }));
        QSignalSpy changed(m_controller, &ui::TeamController::pauseReasonsChanged);
        // Setting an equal list is no change, so no signal goes out to the views.
        m_controller->setPauseReasons(m_controller->pauseReasons());
        QCOMPARE(changed.count(), 0);
    }

    // Each answer's reasons in the server's order; an answer without reasons hands nothing on (the
    // reasons the views show stay), nor does one whose requester has gone.
    void pauseReasonsOfTheService()
    {
        QList<QStringList> answers;
        const auto record = [&answers](const QStringList& reasons) { answers.append(reasons); };
        // The requester: its lifetime decides whether an answer is still handed to the callback.
        QObject context;
        m_queues->setPauseReasons({});
        // The expected warning has to be announced before the request that causes it, and the test
        // fails if it does not come.
        QTest::ignoreMessage(QtWarningMsg, "The server knows no pause reasons");
        m_service->fetchPauseReasons(&context, record);
        QVERIFY(f->roundTrip());

        m_queues->setPauseReasons({ QStringLiteral("Training"), QStringLiteral("Break") });
        auto gone = std::make_unique<QObject>();
        m_service->fetchPauseReasons(gone.get(), record);
        // The requester is destroyed before control returns to the event loop, so its answer
        // arrives when nobody is left to take it.
        gone.reset();
        // The answer to this one comes last.
        m_service->fetchPauseReasons(&context, record);
        QTRY_COMPARE(answers.size(), 1);
        // Another round trip after the first answer, so that a surplus one would have time to
        // arrive. The comparison then allows exactly one list: nothing from the empty answer and
        // nothing for the requester that has gone.
        QVERIFY(f->roundTrip());
        QCOMPARE(answers, (QList<QStringList> { { "Training", "Break" } }));
        // The service hands its answers to the callback of each call, so these requests leave the
        // controller's own reasons untouched.
        QCOMPARE(m_controller->pauseReasons(), (QStringList { "Lunch", "Meeting <b>" }));
        m_queues->setPauseReasons({ QStringLiteral("Lunch"), QStringLiteral("Meeting <b>") });
    }

    void subscriptionBringsMembersAndWaitingCalls()
    {
        // The testers are attached while the models are still empty, so they check the insertions
        // as the server's events come in, in the lists as well as in the proxies on top of them.
        QAbstractItemModelTester members(
            m_team->members(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester calls(
            m_team->waitingCalls(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester callsProxy(
            m_team->waitingCallsProxyModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        ui::TeamDetailsProxyModel details;
        QAbstractItemModelTester detailsTester(
            &details, QAbstractItemModelTester::FailureReportingMode::QtTest);
        details.setMembers(m_team->members());

        // The two flags ask for the agents and for the calls; they appear in the request as
        // subscribe_agents and subscribe_calls.
        m_controller->subscribeToQueueStates(sales, true, true);
        QTRY_COMPARE(m_team->waitingCalls()->waitingCallsCount(), 2);
        QTRY_COMPARE(m_team->members()->count(), 3);
        const auto request = received(ClientMessage::kSubscribeQueueRequest).last().subscribequeuerequest();
        QCOMPARE(QString::fromStdString(request.name()), sales);
        QVERIFY(request.subscribe_agents() && request.subscribe_calls());
        QCOMPARE(m_controller->subscribedTeam(), sales);

        // The own state comes with the members; the longest wait is on top.
        QCOMPARE(m_team->presencePtr()->agentState(), data::TeamPresence::AgentAvailable);
        QVERIFY(m_team->presencePtr()->dynamic());
        // Row 0 of the proxy and not of the list itself, since the sorting is done by the proxy.
        // The call with 90 seconds has to stand above the one with 20.
        const auto* first = m_team->waitingCallsProxyModel()
                                ->index(0, 0)
                                .data(data::queue::TeamWaitingCalls::WaitingCallRole)
                                .value<data::queue::TeamCallWaiting*>();
        QCOMPARE(first->caption(), QStringLiteral("Dora Diaz"));
        // 90 seconds are 0:01:30. The time goes on counting while the test runs, hence "at least"
        // and not "equal".
        QVERIFY(first->waitingTime() >= QTime(0, 1, 30));

        // Available agents first, by name (upper case before lower), then the paused one.
        QStringList order;
        // Each proxy row is mapped back to its source index first, because indexToMember() works
        // on the source's indexes.
        for (int row = 0; row < details.rowCount(); ++row)
            order.append(
                details.indexToMember(details.mapToSource(details.index(row, 0)))->member()->fullName());
        // By name alone Bob would come before carol, so his last place shows that the agent state
        // is compared before the name.
        QCOMPARE(order.last(), QStringLiteral("Bob"));
        // The account's full name is not set in this test, so the expected order is worked out
        // from the same comparison of strings, in which upper case letters come before lower case
        // ones.
        QCOMPARE(order.indexOf(account()->fullName()) < order.indexOf(QStringLiteral("carol")),
            account()->fullName() < QStringLiteral("carol"));
    }

    void agentStatusLine_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("status");
        QTest::newRow("paused with reason") << "users/bob"
                                            << "Paused: Lunch";
        // A name that does not belong to the team gives an empty line and no error.
        QTest::newRow("not a member") << "users/nobody"
                                      << "";
    }

    void agentStatusLine()
    {
        QFETCH(QString, name);
        QFETCH(QString, status);
        // getAgentStatus() takes no team as an argument, so the team is selected first.
        m_controller->selectTeam(sales);
        QCOMPARE(m_controller->getAgentStatus(name), status);
    }

    void selectionIsKept()
    {
        // Brings the selection to a known state before the spy starts to count, whatever ran
        // before.
        m_controller->selectTeam(sales);
        QSignalSpy changed(m_controller, &ui::TeamController::selectedTeamChanged);
        m_controller->selectTeam(sales);
        QCOMPARE(changed.count(), 0);
        // No team in the roster has this name. The selection still changes and is stored, but
        // selectedTeam() has nothing to return.
        m_controller->selectTeam(QStringLiteral("queues/queue-404"));
        QCOMPARE(changed.count(), 1);
        QVERIFY(!m_controller->selectedTeam());
        bool ok = false;
        // Reads the file with a separate SQLite call, so the check sees what was really written
        // and not a value the client holds in memory.
        QCOMPARE(
            testsupport::sqlite3(clientDb(),
                QStringLiteral("SELECT value FROM settings WHERE key = 'teamController~selectedTeam';"), &ok),
            QStringList { "queues/queue-404" });
        QVERIFY(ok);
        // The status line in pauseAndUnpause() is read from the selected team, so the selection
        // has to be back on this one.
        m_controller->selectTeam(sales);
        QCOMPARE(m_controller->selectedTeam(), m_team.data());
    }

    // The pause goes out with its reason, and the PBX's answer shows in the own state.
    void pauseAndUnpause()
    {
        // The test emits the team's signal as a view would; the command to the PBX is the effect
        // to look for.
        emit m_team->doPause(QStringLiteral("Meeting <b>"));
        QTRY_COMPARE(received(ClientMessage::kAgentPause).size(), 1);
        const auto pause = received(ClientMessage::kAgentPause).first().agentpause();
        // The command names the agent by username and the queue by display name, not by
        // users/alice and queues/queue-1.
        QCOMPARE(QString::fromStdString(pause.agent()), QStringLiteral("alice"));
        QCOMPARE(QString::fromStdString(pause.queue()), QStringLiteral("Sales"));
        QCOMPARE(QString::fromStdString(pause.reason()), QStringLiteral("Meeting <b>"));
        // The simulator reports the new state back, so this waits for the whole way to the PBX and
        // back to the team.
        QTRY_COMPARE(m_team->presencePtr()->agentState(), data::TeamPresence::AgentPaused);
        QCOMPARE(m_controller->getAgentStatus(account()->name()), QStringLiteral("Paused: Meeting <b>"));

        emit m_team->doUnpause();
        QTRY_COMPARE(received(ClientMessage::kAgentUnpause).size(), 1);
        QTRY_COMPARE(m_team->presencePtr()->agentState(), data::TeamPresence::AgentAvailable);
    }

    void membershipRequests()
    {
        // The number of logins so far, so that the check below is about this test's own requests.
        const int logins = int(received(ClientMessage::kAgentLogin).size());
        // Nobody in the roster has this name, so no login may go out. The logout emitted next
        // marks the point to wait for: once it has been received, a login sent before it would
        // have been counted too.
        emit m_team->loginUser(QStringLiteral("users/nobody"));
        emit m_team->logoutUser(QStringLiteral("users/bob"));
        QTRY_COMPARE(received(ClientMessage::kAgentLogout).size(), 1);
        QCOMPARE(QString::fromStdString(received(ClientMessage::kAgentLogout).first().agentlogout().agent()),
            QStringLiteral("bob"));
        QTRY_COMPARE(
            memberPresence(QStringLiteral("users/bob"))->agentState(), data::TeamPresence::AgentOffline);
        QCOMPARE(received(ClientMessage::kAgentLogin).size(), logins);

        // Logged out, the agent cannot pause.
        emit m_team->doLogout();
        QTRY_COMPARE(m_team->presencePtr()->agentState(), data::TeamPresence::AgentOffline);
        // Emitted while the agent is logged out, so it must not reach the PBX. The login that
        // follows works as the marker: when the agent is available again, a pause sent before it
        // would already have arrived.
        emit m_team->doPause(QStringLiteral("Lunch"));
        emit m_team->doLogin();
        QTRY_COMPARE(m_team->presencePtr()->agentState(), data::TeamPresence::AgentAvailable);
        // The one pause counted here is the one from pauseAndUnpause().
        QCOMPARE(received(ClientMessage::kAgentPause).size(), 1);
    }

    // The PBX takes a rename's waiting calls along; the client keeps showing them.
    void renameKeepsWaitingCalls()
    {
        QCOMPARE(m_team->waitingCalls()->waitingCallsCount(), 2);
        // The count is compared right after the setter, with no event loop in between, so calls
        // dropped by the rename itself would show at once and could not be filled in again by a
        // later event.
        m_team->setFullName(QStringLiteral("Sales EU"));
        QCOMPARE(m_team->waitingCalls()->waitingCallsCount(), 2);
        // The later tests need the old name back.
        m_team->setFullName(QStringLiteral("Sales"));
        QCOMPARE(m_team->waitingCalls()->waitingCallsCount(), 2);
    }

    // The PBX transfers the waiting call to the user's number; the call that then rings on the
    // selected device is answered, also when its first event comes before the PBX's answer.
    void pickupAnswersTheTransferredCall_data()
    {
        // Whether the call rings before the PBX has answered the transfer or after it; the client
        // has to answer the call in both orders.
        QTest::addColumn<bool>("eventsFirst");
        QTest::addColumn<qint64>("phonecall");
        QTest::addColumn<QString>("number");
        QTest::newRow("answer first") << false << qint64(7001) << "0309999";
        QTest::newRow("event first") << true << qint64(7001) << "0309999";
        // 0x100001b5a is 4294974298, which is 2^32 + 7002. Cut to 32 bits it would become 7002,
        // the id of the other waiting call, so a narrowed id would pick up the wrong caller
        // instead of just failing.
        QTest::newRow("call id beyond 32 bits") << false << qint64(0x100001b5a) << "0307777";
    }

    void pickupAnswersTheTransferredCall()
    {
        QFETCH(bool, eventsFirst);
        QFETCH(qint64, phonecall);
        QFETCH(QString, number);
        account()->phoneState()->setType(data::PhoneState::Available);
        // Only the row with the large id adds a call of its own. The simulator's queue is changed
        // first and then pushed to the client as an event. The count of 3 also shows that the two
        // calls from the start are still there, as the handler below answers transfers without
        // taking a call out of the queue.
        if (phonecall > std::numeric_limits<qint32>::max()) {
            QueueArea::Queue queue = m_queues->queue(sales);
            queue.calls.append(QueueArea::call(phonecall, QStringLiteral("Emil Ernst"), number, 5));
            m_queues->setQueue(sales, queue);
            f->sim->push(m_queues->callEntriesEvent(sales));
            QTRY_COMPARE(m_team->waitingCalls()->waitingCallsCount(), 3);
        }
        auto* callArea = f->sim->area<pbxsim::CallArea>();
        const int connection = f->sim->connections().value(0, -1);
        // Every row leaves no call behind, also when it fails: the simulator answers the offhook
        // with the call's busy event, which would otherwise arrive after the row cleared the calls
        // and stand as an active call in the way of the next row's ringing call.
        const auto cleanUp = qScopeGuard([this, callArea] {
            f->sim->resetScript(ClientMessage::kTransfer);
            QVERIFY(f->roundTrip());
            callArea->reset();
            account()->calls()->clear();
        });
        // Replaces the simulator's own answer to a transfer, so that the test decides when the
        // call rings. All captures are copies, because the handler runs later, from the event
        // loop.
        f->sim->setHandler(ClientMessage::kTransfer,
            [callArea, connection, eventsFirst, number](const ClientMessage& request) {
                qv::proto::message::ServerMessage reply;
                // The answer carries the id of the request, by which the client finds the request
                // it belongs to.
                reply.set_id(request.id());
                reply.mutable_success();
                const auto ring = [callArea, connection, number] {
                    callArea->ringIn(
                        connection, { QStringLiteral("desk") }, QStringLiteral("Dora Diaz"), number);
                };
                // Ringing inside the handler sends the call's event before the reply is returned.
                // In the other case the timer rings 50 ms later, when the reply is already on its
                // way.
                if (eventsFirst)
                    ring();
                else
                    QTimer::singleShot(50, ring);
                return QList<qv::proto::message::ServerMessage> { reply };
            });
        data::queue::TeamCallWaiting* waiting = nullptr;
        // The call is looked up by its number, which is different for each waiting call, so the
        // test does not depend on the order of the list.
        for (int row = 0; row < m_team->waitingCalls()->rowCount(); ++row) {
            if (m_team->waitingCalls()->at(row)->number() == number)
                waiting = m_team->waitingCalls()->at(row).data();
        }
        QVERIFY(waiting);
        // Compared in 64 bits, so an id cut short in the client's model shows here, before any
        // pickup.
        QCOMPARE(qint64(waiting->phonecall()), phonecall);
        // The earlier rows have sent their own transfers and offhooks, so each row counts from
        // what is there already.
        const int transfers = int(received(ClientMessage::kTransfer).size());
        const int offhooks = int(received(ClientMessage::kOffhook).size());
        emit waiting->doPickup();
        QTRY_COMPARE(received(ClientMessage::kTransfer).size(), transfers + 1);
        const auto transfer = received(ClientMessage::kTransfer).last().transfer();
        QCOMPARE(qint64(transfer.phonecall()), phonecall);
        // The target is the user's own number, not the name of the device. The device comes in
        // only with the offhook that follows.
        QCOMPARE(QString::fromStdString(transfer.target()), QStringLiteral("101"));
        QTRY_COMPARE(received(ClientMessage::kOffhook).size(), offhooks + 1);
        // The answered call is the one the client shows as taken.
        QTRY_COMPARE(account()->calls()->busyCallsCount(), 1);
        // The number is the one the handler let ring, so the busy call is the transferred one and
        // not some other call.
        QCOMPARE(
            account()->calls()->phonecallsByState(data::call::Phonecall::Busy).first()->participantNumber(),
            number);
    }

    void pickupRefusedWhileRedirected()
    {
        // With a redirection set, a pickup must not send a transfer at all.
        account()->phoneState()->setRedirection(QStringLiteral("0301111"));
        const int before = int(received(ClientMessage::kTransfer).size());
        emit m_team->waitingCalls()->at(0)->doPickup();
        // Nothing is expected to happen, so there is no change to wait for. The round trip gives a
        // transfer sent by mistake the time to be counted.
        QVERIFY(f->roundTrip());
        QCOMPARE(received(ClientMessage::kTransfer).size(), before);
        account()->phoneState()->setRedirection(QString());
    }

    void avatarIsAPictureOfBoundedSize_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QSize>("size");
        // The longer side is brought down to 512 and the proportions stay: 2000 x 1000 times 0.256
        // gives 512 x 256.
        QTest::newRow("large picture") << png(2000, 1000) << true << QSize(512, 256);
        // A picture already within the limit keeps its size; it is not enlarged.
        QTest::newRow("small picture") << png(64, 64) << true << QSize(64, 64);
        // Bytes that cannot be read as a picture are not sent, and neither are empty ones, so an
        // update cannot remove the avatar this way.
        QTest::newRow("not a picture") << QByteArray("<html>no</html>") << false << QSize();
        QTest::newRow("empty") << QByteArray() << false << QSize();
    }

    void avatarIsAPictureOfBoundedSize()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, sent);
        QFETCH(QSize, size);
        const int before = int(received(ClientMessage::kUpdateQueueRequest).size());
        emit m_team->doChangeAvatar(bytes);
        if (!sent) {
            QVERIFY(f->roundTrip());
            QCOMPARE(received(ClientMessage::kUpdateQueueRequest).size(), before);
            return;
        }
        QTRY_COMPARE(received(ClientMessage::kUpdateQueueRequest).size(), before + 1);
        const auto request = received(ClientMessage::kUpdateQueueRequest).last().updatequeuerequest();
        QCOMPARE(QString::fromStdString(request.queue().name()), sales);
        // The mask names the field to change, so the update is about the avatar and not about the
        // queue's other settings.
        QCOMPARE(request.update_mask().paths(0), std::string("avatar"));
        // The bytes that were sent are decoded again, so the size is that of the picture the
        // server gets.
        QCOMPARE(QImage::fromData(QByteArray::fromStdString(request.queue().avatar())).size(), size);
    }

    void unsubscribing()
    {
        m_controller->unsubscribeFromQueueStates();
        // There is no separate message for unsubscribing: it is another subscribe request, with
        // the flag for the agents off.
        QTRY_VERIFY(!received(ClientMessage::kSubscribeQueueRequest)
                         .last()
                         .subscribequeuerequest()
                         .subscribe_agents());
        QVERIFY(m_controller->subscribedTeam().isEmpty());
        const int before = int(received(ClientMessage::kSubscribeQueueRequest).size());
        // Neither call may send anything: the first because no team is subscribed any more, the
        // second because users/bob is a user and not a queue.
        m_controller->unsubscribeFromQueueStates();
        m_controller->subscribeToQueueStates(QStringLiteral("users/bob"), true, false);
        QVERIFY(f->roundTrip());
        QCOMPARE(received(ClientMessage::kSubscribeQueueRequest).size(), before);
    }

    // The legacy queue state fills a team known by that display name, also one renamed later.
    void legacyQueueState()
    {
        // The state arrives for "Support" while the team is still called "Sales", so at that
        // moment it matches no team here and has to be kept by its name.
        qv::cmd::queue::QueueState state;
        state.setName(QStringLiteral("Support"));
        qv::cmd::queue::QueueCallEntry entry;
        entry.setPhonecall(9001);
        entry.setWaitingTime(5);
        qv::cmd::queue::QueueCallEntryList list;
        list.items.append(entry);
        state.setQueueCallEntryList(list);
        // Handed straight to the service, without the simulator, so its effect is there as soon as
        // the call returns.
        m_service->onCommand(state);
        // The rename makes the kept state fit. The team then shows the one call of that state,
        // 9001, and not the calls it had as "Sales".
        m_team->setFullName(QStringLiteral("Support"));
        QCOMPARE(m_team->waitingCalls()->waitingCallsCount(), 1);
        QCOMPARE(m_team->waitingCalls()->at(0)->phonecall(), qint64(9001));
        m_team->setFullName(QStringLiteral("Sales"));
    }
};

QTEST_MAIN(TestTeamController)
#include "tst_teamcontroller.moc"
