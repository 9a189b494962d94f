#include "cmd/queue/QueueMemberState.h"
#include "data/queue/TeamEntry.h"
#include "data/queue/TeamMember.h"
#include "data/queue/TeamMembers.h"
#include "data/queue/TeamPresence.h"
#include "data/roster/RosterUser.h"
#include "team.pb.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QSqlField>
#include <QSqlRecord>
#include <QTest>

using data::TeamPresence;
using data::queue::TeamMembers;

namespace {

qv::proto::team::QueueMemberState protoState(const QString& name, bool loggedIn, bool paused = false)
{
    qv::proto::team::QueueMemberState state;
    state.set_name(name.toStdString());
    state.set_loggedin(loggedIn);
    state.set_paused(paused);
    return state;
}

QSharedPointer<data::RosterUser> user(int id)
{
    auto result = data::RosterUser::newShared(QStringLiteral("users/user-%1").arg(id));
    result->setBareJid(QStringLiteral("u%1@pbx").arg(id));
    return result;
}

} // namespace

// Teams in the roster: the own agent state and its presence rank, the agent list kept from the
// server's member states, the unread count and the WhatsApp flag from the store.
class TestTeamEntry : public QObject
{
    Q_OBJECT

private slots:
    void agentStates_data()
    {
        QTest::addColumn<bool>("legacy");
        QTest::addColumn<QString>("queue");
        QTest::addColumn<QString>("agent");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("presence");

        QTest::newRow("logged in") << false << ""
                                   << "" << true << false << int(TeamPresence::AgentAvailable) << 0;
        QTest::newRow("paused wins") << false << ""
                                     << "" << true << true << int(TeamPresence::AgentPaused) << 1;
        QTest::newRow("logged out") << false << ""
                                    << "" << false << false << int(TeamPresence::AgentOffline) << 4;
        QTest::newRow("legacy no queue") << true << ""
                                         << "a" << true << false << int(TeamPresence::AgentNotMember) << 4;
        QTest::newRow("legacy paused") << true << "q"
                                       << "a" << true << true << int(TeamPresence::AgentPaused) << 1;
        // Without an agent the state stays as it was (logged out at first).
        QTest::newRow("legacy no agent") << true << "q"
                                         << "" << true << false << int(TeamPresence::AgentOffline) << 4;
    }

    void agentStates()
    {
        QFETCH(bool, legacy);
        QFETCH(bool, loggedIn);
        QFETCH(bool, paused);
        auto team = data::TeamEntry::newShared(QStringLiteral("queues/queue-4"));
        QCOMPARE(team->name(), QStringLiteral("queues/queue-4"));
        QSignalSpy presence(team.data(), &data::RosterItem::presenceChanged);
        if (legacy) {
            qv::cmd::queue::QueueMemberState state;
            QFETCH(QString, queue);
            QFETCH(QString, agent);
            state.setQueue(queue);
            state.setAgent(agent);
            state.setLoggedin(loggedIn);
            state.setPaused(paused);
            state.setDynamic(true);
            state.setPauseReason(QStringLiteral("lunch"));
            team->presencePtr()->setState(state);
            QCOMPARE(team->presencePtr()->dynamic(), !queue.isEmpty());
            QCOMPARE(
                team->presencePtr()->pauseReason(), queue.isEmpty() ? QString() : QStringLiteral("lunch"));
        } else {
            team->presencePtr()->setState(protoState(QString(), loggedIn, paused));
        }
        QCOMPARE(presence.size(), 1);
        QTEST(int(team->presencePtr()->agentState()), "state");
        QTEST(team->presence(), "presence");
        QCOMPARE(team->presencePtr()->teamState(), TeamPresence::TeamNoActiveAgents);
    }

    void unreadCountAndWaba()
    {
        auto team = data::TeamEntry::newShared(QStringLiteral("queues/queue-4"));
        QSignalSpy unread(team.data(), &data::TeamEntry::unreadCountChanged);
        team->setUnreadCalls(2);
        team->setUnreadMessages(3);
        QCOMPARE(unread.size(), 2);
        QCOMPARE(team->unreadCount(), 5);

        QSqlRecord record;
        for (const char* column : { "name", "has_waba" })
            record.append(QSqlField(QString::fromLatin1(column)));
        record.setValue(QStringLiteral("name"), QStringLiteral("queues/queue-4"));
        record.setValue(QStringLiteral("has_waba"), 1);
        QSignalSpy waba(team.data(), &data::TeamEntry::hasWabaChanged);
        team->fromRecord(record);
        team->fromRecord(record);
        QCOMPARE(waba.size(), 1);
        QVERIFY(team->hasWaba());
    }

    void membersFollowTheServer()
    {
        auto team = data::TeamEntry::newShared(QStringLiteral("queues/queue-4"));
        TeamMembers* members = team->members();
        QAbstractItemModelTester tester(members, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy changed(members, &TeamMembers::membersChanged);
        QSignalSpy rowChanged(members, &QAbstractItemModel::dataChanged);
        auto ann = user(1), bob = user(2), cy = user(3);

        members->updateMember(ann, protoState(ann->name(), true));
        members->updateMember(bob, protoState(bob->name(), true, true));
        members->updateMember(ann, protoState(ann->name(), false));
        QCOMPARE(members->count(), 2);
        QCOMPARE(changed.size(), 3);
        QCOMPARE(rowChanged.size(), 1);
        QCOMPARE(
            members->index(0, 0).data(TeamMembers::MemberStateRole).toInt(), int(TeamPresence::AgentOffline));
        QCOMPARE(team->inactiveAgentsCnt(), 1);
        QCOMPARE(team->pausedAgentsCnt(), 1);
        QCOMPARE(team->availableAgentsCnt(), 0);
        qv::cmd::queue::QueueMemberState gone;
        members->updateMember({ cy, gone });
        QCOMPARE(members->index(2, 0).data(TeamMembers::MemberStateRole).toInt(),
            int(TeamPresence::AgentNotMember));
        QCOMPARE(team->inactiveAgentsCnt() + team->pausedAgentsCnt() + team->availableAgentsCnt(), 2);

        // Bob left as Dan joined: the same count, yet Bob goes.
        qv::proto::team::QueueMemberStatesEvent event;
        *event.add_member_states() = protoState(ann->name(), true);
        *event.add_member_states() = protoState(cy->name(), true);
        *event.add_member_states() = protoState(QStringLiteral("users/user-4"), true);
        members->removeDeletedMembers(event);
        QCOMPARE(members->count(), 2);
        QVERIFY(!members->getTeamMemberByName(bob->name()));
        QVERIFY(members->getTeamMemberByName(cy->name()));

        // A member whose user left the roster stays listed, but is found by no one.
        cy.reset();
        event.clear_member_states();
        members->removeDeletedMembers(event);
        QCOMPARE(members->count(), 1);
        QVERIFY(!members->getTeamMemberByName(QStringLiteral("users/user-3")));
        QCOMPARE(members->indexOfMember(QStringLiteral("u3@pbx")), -1);
        QVERIFY(
            !members->index(0, 0).data(TeamMembers::MemberRole).value<data::queue::TeamMember*>()->member());
        QVERIFY(!members->index(5, 0).data(TeamMembers::MemberRole).isValid());
    }
};

QTEST_GUILESS_MAIN(TestTeamEntry)
#include "tst_teamentry.moc"
