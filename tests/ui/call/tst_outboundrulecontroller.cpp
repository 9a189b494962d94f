// The outbound route against the simulator: the login reply and the server's announcements set
// the selected rule and the active route (kept in client.db), the views' pick of a rule goes to
// the server in its wire form and into the pick history, refusals raise their toasts, and dialling
// takes the active route's prefix. A call back from the history dials at once or asks for the
// identity first.
#include "../../service/connection/ConnectionFixture.h"
#include "areas/CallArea.h"
#include "areas/RouteArea.h"
#include "data/call/LimitedRowsProxyModel.h"
#include "data/call/OutboundRuleList.h"
#include "data/call/OutboundRuleListProxyModel.h"
#include "data/call/PhonecallList.h"
#include "data/device/DeviceList.h"
#include "data/journal/JournalEntry.h"
#include "data/queue/TeamEntry.h"
#include "data/roster/RosterList.h"
#include "service/call/OutboundService.h"
#include "service/call/PhonecallService.h"
#include "service/store/settings/SettingsKeys.h"
#include "support/Sqlite3.h"
#include "ui/call/OutboundRuleController.h"
#include "ui/main/MainFormController.h"
#include "util/ui/Callback.h"

#include <QAbstractItemModelTester>

using ClientMessage = qv::proto::message::ClientMessage;
using pbxsim::RouteArea;

namespace {

constexpr int hostNumber = 140;
// The name serves as roster entry, as rule name and as the views' pick. On the wire the same route
// has a suffix: "queues/queue-12/outboundroute".
const QString team12 = QStringLiteral("queues/queue-12");

// Builds the reply that the simulator gives at login. loginReplySelectsItsRoute() feeds an equal
// one to the service again, so both name trunks/trunk-1 with prefix "0".
qv::proto::api::CreateSessionResponse session()
{
    qv::proto::api::CreateSessionResponse response = ConnectionFixture::deskSession({ "dial", "transfer" });
    *response.mutable_outbound_route() = RouteArea::route("trunks/trunk-1", "Berlin", "0");
    return response;
}

} // namespace

// One connection, one simulator and one client.db serve the whole run, set up in initTestCase().
// Qt Test runs the slots in the order of their declaration, and state is carried over: the first
// two tests need the active route of the login reply and a rule list that is still empty, the
// third fills that list. A test that changes an outcome on the simulator has to put it back for
// those after it. Counts of received messages are therefore compared with a count taken just
// before the step under test.
class TestOutboundRuleController : public QObject
{
    Q_OBJECT

    std::unique_ptr<ConnectionFixture> f;
    service::OutboundService* m_service = nullptr;
    service::PhonecallService* m_phone = nullptr;
    ui::OutboundRuleController* m_controller = nullptr;
    ui::MainFormController* m_mainForm = nullptr;
    RouteArea* m_routes = nullptr;
    // Message and tag of each warning toast, in order of arrival. init() empties the list, so a
    // test counts its own toasts from zero.
    QList<QPair<QString, QString>> m_toasts;

    data::Account* account() const { return f->account(); }
    QString clientDb() const { return QDir(f->dir.path()).filePath(QStringLiteral("client.db")); }
    // Reads the value from the database file instead of asking the settings store, so a match
    // shows that the value was really written. If the query fails, a marker text comes back that
    // equals none of the expected values, and the comparison fails with a readable reason.
    QString setting(const QString& key) const
    {
        bool ok = false;
        const QStringList lines = testsupport::sqlite3(
            clientDb(), QStringLiteral("SELECT value FROM settings WHERE key = '%1';").arg(key), &ok);
        return ok ? lines.join(QLatin1Char('\n')) : QStringLiteral("<sqlite3 failed>");
    }
    QList<ClientMessage> received(ClientMessage::MsgCase msgCase) const { return f->received(msgCase); }
    // Goes through the general model interface, so the same helper reads the full list and its
    // proxy models. The names come in row order, which lets a test check the order as well.
    QStringList ruleNames(const QAbstractItemModel* model) const
    {
        QStringList names;
        for (int row = 0; row < model->rowCount(); ++row)
            names.append(model->index(row, 0).data(data::OutboundRuleList::RuleNameRole).toString());
        return names;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The requestRules signal carries a pointer of this type. Registering it lets Qt store and
        // copy the argument by type, as queued connections do.
        qRegisterMetaType<util::ui::Callback*>();
        f = std::make_unique<ConnectionFixture>(hostNumber);
        m_service = f->add(new service::OutboundService, 100);
        m_phone = f->add(new service::PhonecallService, 100);
        QVERIFY(f->startSimulator());
        // Has to be set before f->start() and goOnline(), because the tests expect the login
        // itself to bring this route.
        f->sim->setSessionResponse(session());
        m_routes = f->sim->area<RouteArea>();
        QVERIFY(m_routes);
        // The simulator knows these two routes and no others. Later tests rely on that: queue-13
        // has no route, "trunks/none" is refused, and a fetched list has three rows, these two and
        // the user's own line.
        m_routes->setRoutes({ RouteArea::route("trunks/trunk-1", "Berlin", "0"),
            RouteArea::route("queues/queue-12/outboundroute", "Sales", "55") });
        f->start();
        m_mainForm = new ui::MainFormController; // only its request signals are used
        f->registry.add(m_mainForm);
        m_controller = new ui::OutboundRuleController;
        f->registry.add(m_controller);
        // The controller finds its services through the registry, so it is handed over before
        // initController() runs.
        m_controller->setRegistry(&f->registry);
        m_controller->initController();
        // Records the toasts for the tests to compare. With this object as context, Qt drops the
        // connection when the test object is destroyed.
        connect(f->registry.get<service::ToastService>().data(), &service::ToastService::warning, this,
            [this](const QLoggingCategory&, const QString& message, const QString& tag) {
                m_toasts.append({ message, tag });
            });
        // The account's store has to be ready before the connection goes online, as the login
        // reply already writes the active route to client.db.
        QTRY_COMPARE(account()->storeState(), data::Account::StoreReady);
        QVERIFY(f->goOnline());
        // The user places calls from the desk phone.
        QTRY_VERIFY(account()->devices()->at(QStringLiteral("desk")));
        account()->devices()->selectDevice(QStringLiteral("desk"));
        // The full name links a history entry or a route query to this team: the tests ask for
        // "Sales", and the answer concerns queues/queue-12.
        auto team = data::TeamEntry::newShared(team12);
        team->setFullName(QStringLiteral("Sales"));
        account()->roster()->addItem(team);
        auto service = data::TeamEntry::newShared(QStringLiteral("queues/queue-13"));
        service->setFullName(QStringLiteral("Service")); // a team without a route of its own
        account()->roster()->addItem(service);
        // The own line's rule goes by the account's name, so this must equal the pick
        // "users/user-1" in pickingARoute_data().
        account()->setName(QStringLiteral("users/user-1"));
        account()->setFullName(QStringLiteral("Alice Example"));
    }

    // Qt Test calls init() and cleanup() around each data row too, so no row sees the toasts or
    // calls of the row before.
    void init() { m_toasts.clear(); }

    // A test's calls end with it, also when it failed half-way.
    void cleanup()
    {
        f->sim->area<pbxsim::CallArea>()->reset();
        account()->calls()->clear();
    }

    // The login reply named the trunk: it is selected and active, before any announcement.
    void loginReplySelectsItsRoute()
    {
        // Holds only while no other test has switched the route, so this test has to stay first.
        QCOMPARE(m_controller->activeRoute(), QStringLiteral("trunks/trunk-1"));
        QVERIFY(m_controller->selectedRule());
        QCOMPARE(m_controller->selectedRule()->contact()->fullName(), QStringLiteral("Berlin"));
        QCOMPARE(m_controller->selectedRule()->prefix(), QStringLiteral("0"));

        // The same route once more: the rule is renewed, the active route not announced again.
        QSignalSpy active(m_controller, &ui::OutboundRuleController::activeRouteChanged);
        QSignalSpy selected(m_controller, &ui::OutboundRuleController::selectedRuleChanged);
        // Hands the reply to the service directly instead of through the connection. The counts
        // are compared at once, so the signals have to be emitted within this call.
        m_service->onMessage(session());
        QCOMPARE(selected.count(), 1);
        QCOMPARE(active.count(), 0);
    }

    // Before any route list was fetched, a dial and a transfer to an outside number take the
    // prefix of the route that the login reply named.
    void firstDialAndTransferTakeTheLoginRoute()
    {
        // An empty list shows that the prefix can't come from a fetched rule. The same check at
        // the end of the test shows that neither the dial nor the transfer fetched the list on the
        // way.
        QCOMPARE(account()->outboundRuleList()->rowCount(), 0);
        auto* calls = f->sim->area<pbxsim::CallArea>();
        const int dials = int(received(ClientMessage::kDial).size());
        m_phone->dial(QStringLiteral("0301234567"));
        QTRY_COMPARE(received(ClientMessage::kDial).size(), dials + 1);
        QCOMPARE(QString::fromStdString(received(ClientMessage::kDial).last().dial().prefix()),
            QStringLiteral("0"));

        data::call::PhonecallPtr call;
        // The pointer is assigned anew at each poll, so it ends up on the call that is in the list
        // at that moment. With no call or more than one it is null, which keeps the wait going.
        // The call's id is used below to address the simulator's call, so the wait lasts until the
        // call is no longer temporary.
        QTRY_VERIFY((call = account()->calls()->callsCount() == 1 ? account()->calls()->allCalls().first()
                                                                  : data::call::PhonecallPtr())
            && !call->isTemporaryCall());
        // The far end answers on the first open connection; value(0, -1) gives -1 instead of
        // reading past the end if there is none. The transfer is started only once the client has
        // seen the answer and the call is Busy.
        calls->answerFarEnd(f->sim->connections().value(0, -1), quint64(call->id()));
        QTRY_COMPARE(call->state(), data::call::Phonecall::Busy);
        const int transfers = int(received(ClientMessage::kTransfer).size());
        Q_EMIT call->doTransfer(QStringLiteral("0309876543"));
        QTRY_COMPARE(received(ClientMessage::kTransfer).size(), transfers + 1);
        QCOMPARE(QString::fromStdString(received(ClientMessage::kTransfer).last().transfer().prefix()),
            QStringLiteral("0"));
        QCOMPARE(account()->outboundRuleList()->rowCount(), 0);
    }

    void openingTheDropDownFetchesTheRules()
    {
        // The testers check the model rules at each change signal while the list fills, and report
        // a breach as a test failure. They cover the full list and the three-row proxy built on
        // it.
        QAbstractItemModelTester listTester(
            account()->outboundRuleList(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester threeTester(account()->outboundRuleListThreeProxyModel(),
            QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy updated(account()->outboundRuleList(), &data::OutboundRuleList::listUpdated);
        emit m_controller->dropDownOpened();
        // wait() returns true only for a signal that arrives while it runs, so the update has to
        // come through the event loop, after the server's answer.
        QVERIFY(updated.wait(10000));
        // The server knows two routes, but the list has three rows: the own line comes first under
        // the account's name. The team's wire name has lost its "/outboundroute" suffix.
        QCOMPARE(ruleNames(account()->outboundRuleList()),
            (QStringList { account()->name(), "trunks/trunk-1", team12 }));
        // The team's rule is the roster's entry; the trunk a plain contact with the route's name.
        QCOMPARE(account()->outboundRuleList()->findRuleByName(team12)->contact(),
            account()->roster()->findItem(team12));
        QCOMPARE(account()->outboundRuleList()->findRuleByName(team12)->prefix(), QStringLiteral("55"));
        // The redirection proxy leaves out one of the three rules, the general proxy none.
        QCOMPARE(ruleNames(account()->outboundRuleListRedirectionProxyModel()).size(), 2);
        QCOMPARE(account()->outboundRuleListProxyModel()->rowCount(), 3);

        // A refused list leaves the rules as they are.
        m_routes->setListOutcome(qv::proto::call::GetOutboundRoutesResponse::OUTCOME_ERROR);
        const int before = int(received(ClientMessage::kGetOutboundRoutesRequest).size());
        emit m_controller->dropDownOpened();
        QTRY_COMPARE(received(ClientMessage::kGetOutboundRoutesRequest).size(), before + 1);
        // Once a later request has its answer, the refusal has been handled.
        QVERIFY(f->roundTrip());
        QCOMPARE(account()->outboundRuleList()->rowCount(), 3);
        // The simulator keeps a set outcome, so without this line later fetches of the list would
        // be refused as well.
        m_routes->setListOutcome(qv::proto::call::GetOutboundRoutesResponse::OUTCOME_SUCCESS);
    }

    // A pick goes out in wire form; the server's announcement selects it, and client.db keeps the
    // route as announced and the pick history.
    void pickingARoute_data()
    {
        // "pick" is the name the views use, "wireName" what the request must carry, and the stored
        // columns what client.db must hold afterwards. "<own>" stands for the account's name or
        // full name and is filled in by the test.
        QTest::addColumn<QString>("pick");
        QTest::addColumn<QString>("wireName");
        QTest::addColumn<QString>("storedName");
        QTest::addColumn<QString>("storedPrefix");
        QTest::addColumn<QString>("fullName");
        QTest::newRow("team") << team12 << "queues/queue-12/outboundroute"
                              << "queues/queue-12/outboundroute"
                              << "55"
                              << "Sales";
        QTest::newRow("trunk") << "trunks/trunk-1"
                               << "trunks/trunk-1"
                               << "trunks/trunk-1"
                               << "0"
                               << "Berlin";
        // The own line goes to the server as an empty name, while client.db stores it under the
        // account's name with an empty prefix.
        QTest::newRow("own line") << "users/user-1"
                                  << ""
                                  << "<own>"
                                  << ""
                                  << "<own>";
    }

    void pickingARoute()
    {
        QFETCH(QString, pick);
        QFETCH(QString, wireName);
        QFETCH(QString, storedName);
        QFETCH(QString, storedPrefix);
        QFETCH(QString, fullName);
        const QString expectedActive = pick.startsWith(QLatin1String("users/")) ? account()->name() : pick;
        if (storedName == QLatin1String("<own>"))
            storedName = account()->name();
        if (fullName == QLatin1String("<own>"))
            fullName = account()->fullName();
        // Start from another route so that the announcement is a change.
        m_service->setActiveRoute(QStringLiteral("trunks/other"));
        const int before = int(received(ClientMessage::kSetOutboundRouteRequest).size());
        m_controller->tryToSetRoute(pick);
        QTRY_COMPARE(received(ClientMessage::kSetOutboundRouteRequest).size(), before + 1);
        const auto request
            = received(ClientMessage::kSetOutboundRouteRequest).last().setoutboundrouterequest();
        QCOMPARE(QString::fromStdString(request.name()), wireName);
        // The active route was "trunks/other", so this wait ends only when the server's
        // announcement has been handled. The checks below can then compare without waiting.
        QTRY_COMPARE(m_controller->activeRoute(), expectedActive);
        QCOMPARE(m_controller->selectedRule()->contact()->fullName(), fullName);
        // The two names differ for a team: picking queues/queue-12 makes "queues/queue-12" the
        // active route, but "queues/queue-12/outboundroute" is what gets stored.
        QCOMPARE(setting(QStringLiteral("outboundrule~active~name")), storedName);
        QCOMPARE(setting(QStringLiteral("outboundrule~active~prefix")), storedPrefix);
        QCOMPARE(setting(QStringLiteral("outboundrule~active~displayName")), fullName);
        // The history keeps the name as it was picked, not its wire form, and the three-row proxy
        // puts that pick first.
        QVERIFY(setting(QStringLiteral("outboundrule~history")).contains(pick));
        QCOMPARE(account()->outboundRuleListThreeProxyModel()->orderList().value(0), pick);
        QVERIFY(m_toasts.isEmpty());
    }

    void historyKeepsThreeNewestFirst_data()
    {
        QTest::addColumn<QStringList>("history");
        QTest::addColumn<QString>("pick");
        QTest::addColumn<QStringList>("expected");
        // A new name pushes out the oldest: A, B, C with pick D gives D, A, B. A known name moves
        // to the front without appearing twice, so pick C gives C, A, B, and pick A changes
        // nothing.
        QTest::newRow("new name") << QStringList { "A", "B", "C" } << "D" << QStringList { "D", "A", "B" };
        QTest::newRow("last name") << QStringList { "A", "B", "C" } << "C" << QStringList { "C", "A", "B" };
        QTest::newRow("first name") << QStringList { "A", "B", "C" } << "A" << QStringList { "A", "B", "C" };
        QTest::newRow("empty") << QStringList {} << "A" << QStringList { "A" };
    }

    void historyKeepsThreeNewestFirst()
    {
        QFETCH(QStringList, history);
        QFETCH(QString, pick);
        QFETCH(QStringList, expected);
        const auto settings = f->registry.get<service::SettingsStore>();
        settings->setStringList(service::keys::outboundruleHistory, history);
        // Both lists are compared right after the call, without a wait. The pick is thus recorded
        // before the server has answered, and it stays recorded although these names are refused.
        m_controller->tryToSetRoute(pick);
        QCOMPARE(settings->getValueAsStringList(service::keys::outboundruleHistory), expected);
        QCOMPARE(account()->outboundRuleListThreeProxyModel()->orderList(), expected);
        // Waiting for the refusal also keeps its toast from arriving during the next row, where it
        // would be counted as that row's own.
        QTRY_COMPARE(m_toasts.size(), 1); // no such route on the server
    }

    void refusedSwitchWarns_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tag");
        // With OUTCOME_SUCCESS the simulator still refuses a route that is not in its list, so
        // this row gets a real "not found". The other two rows name a known route and force the
        // refusal through the outcome.
        QTest::newRow("unknown route")
            << int(qv::proto::call::SetOutboundRouteResponse::OUTCOME_SUCCESS) << "trunks/none"
            << "Given outbound route not found on server, restoring to last"
            << "routeNotFound";
        QTest::newRow("forced 404") << int(qv::proto::call::SetOutboundRouteResponse::OUTCOME_NOTFOUND)
                                    << "trunks/trunk-1"
                                    << "Given outbound route not found on server, restoring to last"
                                    << "routeNotFound";
        QTest::newRow("error 0") << int(qv::proto::call::SetOutboundRouteResponse::OUTCOME_ERROR)
                                 << "trunks/trunk-1"
                                 << "Something went wrong on setting outbound route, restoring to last"
                                 << "routeChangeError";
    }

    void refusedSwitchWarns()
    {
        QFETCH(int, outcome);
        QFETCH(QString, route);
        QFETCH(QString, text);
        QFETCH(QString, tag);
        m_routes->setSwitchOutcome(RouteArea::SetOutcome(outcome));
        const QString activeBefore = m_controller->activeRoute();
        // Kept to show that a refusal leaves both values alone: the active route by name and the
        // selected rule by the same pointer.
        const data::OutboundRulePtr selectedBefore = m_controller->selectedRule();
        m_controller->tryToSetRoute(route);
        QTRY_COMPARE(m_toasts.size(), 1);
        // Put back before the comparisons, because a failing QCOMPARE leaves the function at once
        // and the following tests would then meet the forced refusal.
        m_routes->setSwitchOutcome(qv::proto::call::SetOutboundRouteResponse::OUTCOME_SUCCESS);
        QCOMPARE(m_toasts.first().first, text);
        QCOMPARE(m_toasts.first().second, tag);
        QCOMPARE(m_controller->activeRoute(), activeBefore);
        QCOMPARE(m_controller->selectedRule(), selectedBefore);
    }

    // An empty pick is not the own line. The own line is picked by the account's name and only
    // becomes empty on the wire, so an empty name given to the service must not lead to a request.
    void emptyPickSendsNothing()
    {
        const int before = int(received(ClientMessage::kSetOutboundRouteRequest).size());
        m_service->setOutboundRoute(QString());
        // Gives a request sent by mistake the time to reach the simulator, so that an unchanged
        // count means something.
        QVERIFY(f->roundTrip());
        QCOMPARE(received(ClientMessage::kSetOutboundRouteRequest).size(), before);
    }

    // Announced routes the roster does not know, and the own line.
    void announcements_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("active");
        QTest::addColumn<bool>("ruleChanges");
        // The team's name becomes the active route although no rule exists for it, and the
        // selected rule stays as it was.
        QTest::newRow("unknown team") << "queues/queue-99/outboundroute"
                                      << "queues/queue-99" << false;
        // "queue-x" yields no team name, so the active route becomes empty. client.db still stores
        // the name as announced.
        QTest::newRow("malformed team route") << "queues/queue-x/outboundroute"
                                              << "" << false;
        QTest::newRow("own line") << ""
                                  << "<own>" << true;
    }

    void announcements()
    {
        QFETCH(QString, name);
        QFETCH(QString, active);
        QFETCH(bool, ruleChanges);
        if (active == QLatin1String("<own>"))
            active = account()->name();
        m_service->setActiveRoute(QStringLiteral("trunks/other"));
        // Taken after the switch to "trunks/other", so a difference further down can only come
        // from the announcement.
        const data::OutboundRulePtr before = m_controller->selectedRule();
        qv::proto::message::ServerMessage event;
        *event.mutable_outboundroutechangedevent()->mutable_outbound_route()
            = RouteArea::route(name, "Far", "7");
        f->sim->push(event);
        QTRY_COMPARE(m_controller->activeRoute(), active);
        QCOMPARE(m_controller->selectedRule() != before, ruleChanges);
        // The stored name is the announced one, suffix included, even where no rule was found.
        // Only the empty name of the own line is replaced, by the account's name.
        QCOMPARE(
            setting(QStringLiteral("outboundrule~active~name")), name.isEmpty() ? account()->name() : name);
    }

    void teamRouteQuery_data()
    {
        QTest::addColumn<QString>("teamName");
        QTest::addColumn<bool>("success");
        // The query takes a team's full name as the roster shows it, not the name of a route.
        // "Support" matches no roster entry and has to end in failure.
        QTest::newRow("team with a route") << "Sales" << true;
        QTest::newRow("no roster entry of that name") << "Support" << false;
    }

    void teamRouteQuery()
    {
        QFETCH(QString, teamName);
        QFETCH(bool, success);
        // The callback lives on the stack, so the test must not return before the answer is in.
        // The wait below sees to that.
        util::ui::Callback callback;
        QSignalSpy succeeded(&callback, &util::ui::Callback::success);
        QSignalSpy failed(&callback, &util::ui::Callback::failure);
        emit m_controller->requestRules(teamName, &callback);
        QTRY_COMPARE(succeeded.count() + failed.count(), 1);
        // Exactly one of the two signals has come at this point, so a success count of 0 means
        // that failure was reported.
        QCOMPARE(succeeded.count(), success ? 1 : 0);
    }

    // The dial prefix of an external number follows the active route's rule.
    void dialTakesTheRoutePrefix_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("force");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("trunk") << "trunks/trunk-1"
                               << ""
                               << "0";
        // A forced prefix replaces that of the rule: the trunk has "0", the call goes out with
        // "8".
        QTest::newRow("forced other prefix") << "trunks/trunk-1"
                                             << "8"
                                             << "8";
        QTest::newRow("forced same prefix") << "trunks/trunk-1"
                                            << "0"
                                            << "0";
        QTest::newRow("own line") << "<own>"
                                  << ""
                                  << "";
        // No rule exists for "trunks/gone", and then the forced prefix is dropped too: "8" is
        // asked for, an empty prefix is sent.
        QTest::newRow("no rule for the route") << "trunks/gone"
                                               << "8"
                                               << "";
    }

    void dialTakesTheRoutePrefix()
    {
        QFETCH(QString, route);
        QFETCH(QString, force);
        QFETCH(QString, prefix);
        // The list is filled when the whole suite runs, but still empty when this test is started
        // alone. The prefix of "trunks/trunk-1" comes from its rule, so the rules are fetched
        // first.
        if (account()->outboundRuleList()->rowCount() == 0) {
            QSignalSpy updated(account()->outboundRuleList(), &data::OutboundRuleList::listUpdated);
            m_service->createOutboundRouteRequest();
            QVERIFY(updated.wait(10000));
        }
        // Set on the service instead of picked through the controller, because the server would
        // refuse a route like "trunks/gone".
        m_service->setActiveRoute(route == QLatin1String("<own>") ? account()->name() : route);
        const int before = int(received(ClientMessage::kDial).size());
        m_phone->dial(QStringLiteral("0301234567"), QString(), force);
        QTRY_COMPARE(received(ClientMessage::kDial).size(), before + 1);
        QCOMPARE(QString::fromStdString(received(ClientMessage::kDial).last().dial().prefix()), prefix);
        f->sim->area<pbxsim::CallArea>()->reset();
        account()->calls()->clear();
    }

    // Calling back a history entry: at once, after asking the server whether the entry's team
    // has a route of its own, or through the identity popup; a fax asks for its file instead.
    void callBack_data()
    {
        // "selected" is the rule in force and "teamName" the team of the history entry.
        // "asksServer" tells whether a route query must go out before the outcome, which is
        // "dial", "popup" or "fax".
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("teamName");
        QTest::addColumn<bool>("fax");
        QTest::addColumn<bool>("asksServer");
        QTest::addColumn<QString>("outcome");
        // The entry is a fax and still gets dialled: a missing rule is decided on before the fax
        // is looked at.
        QTest::newRow("no rule selected") << ""
                                          << "Sales" << true << false << "dial";
        QTest::newRow("fax") << "trunks/trunk-1"
                             << "" << true << false << "fax";
        QTest::newRow("no team, trunk") << "trunks/trunk-1"
                                        << "" << false << false << "dial";
        // The call had no team, but calling back now would go out as team 12. The identities
        // differ, so the user is asked.
        QTest::newRow("no team, calling as a team") << team12 << "" << false << false << "popup";
        QTest::newRow("same team") << team12 << "Sales" << false << false << "dial";
        QTest::newRow("other team") << team12 << "Service" << false << false << "popup";
        QTest::newRow("trunk, team call") << "trunks/trunk-1"
                                          << "Sales" << false << false << "popup";
        // Only with the own line selected and a team in the entry does the answer depend on the
        // server. Sales has a route the user could call with, hence the popup; Service has none
        // and Support is unknown, so both are dialled at once.
        QTest::newRow("own line, team with a route") << "<own>"
                                                     << "Sales" << false << true << "popup";
        QTest::newRow("own line, team without a route") << "<own>"
                                                        << "Service" << false << true << "dial";
        QTest::newRow("own line, team unknown") << "<own>"
                                                << "Support" << false << true << "dial";
    }

    void callBack()
    {
        QFETCH(QString, selected);
        QFETCH(QString, teamName);
        QFETCH(bool, fax);
        QFETCH(bool, asksServer);
        QFETCH(QString, outcome);
        loadRules();
        const QString ruleName = selected == QLatin1String("<own>") ? account()->name() : selected;
        m_service->setSelectedRule(ruleName.isEmpty()
                ? data::OutboundRulePtr()
                : account()->outboundRuleList()->findRuleByName(ruleName));
        // Checks the set-up: if the rule were not in the list, a null rule would be selected and
        // the row would silently test the case without a rule.
        QCOMPARE(bool(m_controller->selectedRule()), !ruleName.isEmpty());
        // The test holds the entry until its end. callBackOfAGoneEntry() shows that a pending
        // request does not keep it alive.
        const data::JournalEntryPtr entry = historyEntry(teamName, fax);

        data::Device* device = account()->devices()->selectedDevice().data();
        QSignalSpy dialled(device, &data::Device::doDial);
        QSignalSpy popup(m_mainForm, &ui::MainFormController::openPopup);
        QSignalSpy faxFile(m_mainForm, &ui::MainFormController::selectFaxFile);
        const int queries = int(received(ClientMessage::kGetOutboundRoutesRequest).size());
        m_controller->requestCall(data::JournalEntryQmlProxy(entry));
        // The three outcomes exclude each other, so the sum reaches 1 whichever is taken. The
        // branches below then check that it was the expected one.
        QTRY_COMPARE(dialled.count() + popup.count() + faxFile.count(), 1);
        // The question about a team's route uses the same message as fetching the list.
        // loadRules() ran before the count was taken, so its request does not disturb the
        // comparison.
        QCOMPARE(received(ClientMessage::kGetOutboundRoutesRequest).size(), queries + (asksServer ? 1 : 0));
        if (outcome == QLatin1String("dial")) {
            QCOMPARE(dialled.first().value(0).toString(), entry->number());
            QCOMPARE(dialled.first().value(1).toString(), QString()); // the active route applies
            f->sim->area<pbxsim::CallArea>()->reset();
            account()->calls()->clear();
        } else if (outcome == QLatin1String("popup")) {
            QCOMPARE(
                popup.first().value(0).toString(), QStringLiteral("qvComponents/OutboundCallbackPopup.qml"));
            // The popup gets the entry through its property map, and it must be the very same
            // entry, not one with equal values.
            const QVariant proxy = popup.first().value(1).toMap().value(QStringLiteral("entryProxy"));
            QCOMPARE(proxy.value<data::JournalEntryQmlProxy>().shared(), entry);
        } else {
            QCOMPARE(faxFile.first().value(0).toString(), entry->number());
        }
    }

    // The entry goes before the server's route list arrives: nothing is dialled or asked.
    void callBackOfAGoneEntry()
    {
        loadRules();
        // The own line with an entry of team Service makes the controller ask the server first,
        // which leaves a gap in which the entry can go. With a living entry this case ends in a
        // dial, as callBack() shows, so a count of 0 is due to the missing entry.
        m_service->setSelectedRule(account()->outboundRuleList()->findRuleByName(account()->name()));
        data::JournalEntryPtr entry = historyEntry(QStringLiteral("Service"), false);
        data::Device* device = account()->devices()->selectedDevice().data();
        QSignalSpy dialled(device, &data::Device::doDial);
        QSignalSpy popup(m_mainForm, &ui::MainFormController::openPopup);
        m_controller->requestCall(data::JournalEntryQmlProxy(entry));
        // Drops the test's reference while the answer is still on its way.
        entry.reset();
        // A second query on the same connection is answered after the first.
        util::ui::Callback later;
        // Service has no route, so failure is the answer to expect here.
        QSignalSpy answered(&later, &util::ui::Callback::failure);
        emit m_controller->requestRules(QStringLiteral("Service"), &later);
        QVERIFY(answered.wait(10000));
        QCOMPARE(dialled.count(), 0);
        QCOMPARE(popup.count(), 0);
    }

private:
    // Fetches the rules unless an earlier test already did, so the tests that look up a rule by
    // name can also run alone.
    void loadRules()
    {
        if (account()->outboundRuleList()->rowCount() > 0)
            return;
        QSignalSpy updated(account()->outboundRuleList(), &data::OutboundRuleList::listUpdated);
        m_service->createOutboundRouteRequest();
        QVERIFY(updated.wait(10000));
    }

    // Builds an inbound entry from a fixed outside number. An empty team name stands for a call
    // without a team, and the channel is set only for a fax.
    static data::JournalEntryPtr historyEntry(const QString& teamName, bool fax)
    {
        data::JournalEntryPtr entry = data::JournalEntry::newShared();
        entry->setName(QStringLiteral("journal/entry-1"));
        entry->setNumber(QStringLiteral("0301234567"));
        entry->setTeamName(teamName);
        entry->setInbound(true);
        if (fax)
            entry->setVia(int(data::JournalEntry::Via::Fax));
        return entry;
    }
};

// Supplies main() with an application object and runs the slots above. The class with Q_OBJECT is
// declared in this source file, so the generated moc code has to be included after it.
QTEST_MAIN(TestOutboundRuleController)
#include "tst_outboundrulecontroller.moc"
