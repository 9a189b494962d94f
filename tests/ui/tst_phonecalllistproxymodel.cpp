/*
 * Exercises the call views' filter against a real call list: each test gets a fresh account, puts
 * calls in through add(), changes the filter mode or the active call id on the proxy, and reads
 * back rows, ids and signals. init() wires list, proxy and the two model testers together, and
 * cleanup() takes them apart in reverse. The last test leaves that proxy aside and builds its own
 * registry and controller, whose door intercom follows the calls of the registry's account.
 */
#include "data/account/Account.h"
#include "data/call/PhonecallList.h"
#include "data/roster/Doorbell.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"
#include "service/store/registry/Registry.h"
#include "ui/call/PhonecallListController.h"
#include "ui/call/PhonecallListProxyModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using data::call::Phonecall;
using data::call::PhonecallPtr;
using ui::PhonecallListProxyModel;

// The call views' filter over the call list, with the model tester on the list and the proxy.
class TestPhonecallListProxyModel : public QObject
{
    Q_OBJECT

    QSharedPointer<data::Account> m_account;
    std::unique_ptr<PhonecallListProxyModel> m_proxy;
    std::unique_ptr<QAbstractItemModelTester> m_listTester;
    std::unique_ptr<QAbstractItemModelTester> m_proxyTester;

    // Id and state are set before the call enters the list, so the row is complete when the models
    // announce it. The call is returned for tests that change it afterwards, such as setting the
    // conference flag.
    PhonecallPtr add(qint64 id, Phonecall::PhoneStateType state)
    {
        auto call = PhonecallPtr::create();
        call->initializeId(id);
        call->setState(state);
        m_account->calls()->addNewCall(call);
        return call;
    }

private Q_SLOTS:
    void init()
    {
        m_account = data::Account::create();
        m_proxy = std::make_unique<PhonecallListProxyModel>();
        m_proxy->setSourceModel(m_account->calls());
        // In QtTest mode a broken model rule is reported as a failure of the running test, even
        // where the test itself compares nothing about it.
        m_listTester = std::make_unique<QAbstractItemModelTester>(
            m_account->calls(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        m_proxyTester = std::make_unique<QAbstractItemModelTester>(
            m_proxy.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    void cleanup()
    {
        // The testers go before the models they observe, and the proxy goes before the account
        // that provides its source list.
        m_proxyTester.reset();
        m_listTester.reset();
        m_proxy.reset();
        m_account.reset();
    }

    // The ids of each row must be in ascending order, because filterModes() sorts what it reads.
    // An active id of -2 matches none of the calls 1 to 3, so nothing is left out on its account.
    void filterModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<qint64>("activeCallId");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::newRow("all") << int(PhonecallListProxyModel::ShowAll) << qint64(-2)
                             << QList<qint64> { 1, 2, 3 };
        QTest::newRow("all but the active call")
            << int(PhonecallListProxyModel::ShowAll) << qint64(2) << QList<qint64> { 1, 3 };
        QTest::newRow("held, without the busy one")
            << int(PhonecallListProxyModel::ShowHoldCalls) << qint64(1) << QList<qint64> { 2 };
        QTest::newRow("busy") << int(PhonecallListProxyModel::ShowBusyCalls) << qint64(-2)
                              << QList<qint64> { 1 };
        QTest::newRow("conference") << int(PhonecallListProxyModel::ShowConferenceCalls) << qint64(-2)
                                    << QList<qint64> { 3 };
        // Its low 32 bits name the busy call.
        QTest::newRow("active call id beyond 32 bits")
            << int(PhonecallListProxyModel::ShowAll) << qint64(0x100000001) << QList<qint64> { 1, 2, 3 };
    }

    void filterModes()
    {
        QFETCH(int, mode);
        // The id has to stay 64 bits wide on its whole way: 0x100000001 is 4294967297, and cut to
        // 32 bits it would be 1, which would hide call 1 and leave only 2 and 3.
        QFETCH(qint64, activeCallId);
        QFETCH(QList<qint64>, ids);
        add(1, Phonecall::Busy);
        add(2, Phonecall::Hold);
        // The flag is set after the call was added but before the mode is chosen below, so the
        // filter already sees a ringing call that is in a conference.
        add(3, Phonecall::Ringing)->setInConference(true);
        m_proxy->setFilterMode(PhonecallListProxyModel::FilterMode(mode));
        m_proxy->setActiveCallId(activeCallId);
        QList<qint64> shown;
        for (int row = 0; row < m_proxy->rowCount(); ++row) {
            shown.append(m_proxy->index(row, 0)
                             .data(data::call::PhonecallList::PhonecallRole)
                             .value<data::call::PhonecallQmlProxy>()
                             .item()
                             ->id());
        }
        // Only which calls pass the filter is compared; their order in the proxy is not checked
        // here.
        std::sort(shown.begin(), shown.end());
        QCOMPARE(shown, ids);
        QCOMPARE(m_proxy->count(), ids.size());
    }

    // The active id is set once and must go on hiding the call through every later mode change.
    // ShowAll and ShowHoldCalls would otherwise take in the held call 7; the busy and conference
    // modes leave it out by its state already.
    void theOnlyCallLeftOutInEveryMode()
    {
        add(7, Phonecall::Hold);
        m_proxy->setActiveCallId(7);
        for (const auto mode : { PhonecallListProxyModel::ShowAll, PhonecallListProxyModel::ShowHoldCalls,
                 PhonecallListProxyModel::ShowBusyCalls, PhonecallListProxyModel::ShowConferenceCalls }) {
            m_proxy->setFilterMode(mode);
            QCOMPARE(m_proxy->rowCount(), 0);
        }
    }

    void notifications()
    {
        QSignalSpy modeChanged(m_proxy.get(), &PhonecallListProxyModel::filterModeChanged);
        QSignalSpy idChanged(m_proxy.get(), &PhonecallListProxyModel::activeCallIdChanged);
        QSignalSpy countChanged(m_proxy.get(), &PhonecallListProxyModel::countChanged);
        // On a new proxy the first choice of ShowAll counts as a change, and countChanged comes
        // with it although the list is empty. NoCall is the id a new proxy already has, so writing
        // it signals nothing.
        m_proxy->setFilterMode(PhonecallListProxyModel::ShowAll);
        QCOMPARE(modeChanged.count(), 1);
        QCOMPARE(countChanged.count(), 1);
        m_proxy->setActiveCallId(PhonecallListProxyModel::NoCall);
        QCOMPARE(idChanged.count(), 0);
        QCOMPARE(countChanged.count(), 1);
        // A new call adds a row without countChanged.
        add(1, Phonecall::Busy);
        // The row count has moved from 0 to 1 while countChanged stays at its one earlier signal.
        // Code that needs the number at each moment has to watch the row signals too.
        QCOMPARE(m_proxy->rowCount(), 1);
        QCOMPARE(countChanged.count(), 1);
    }

    // The call view writes the mode again whenever the calls change, and the call it shows above
    // the list as it comes and goes: the rows that stay are neither reset nor laid out anew (a
    // view keeps their delegates, with what the user opened and typed in them).
    void rowsThatStayAreKept()
    {
        add(1, Phonecall::Busy);
        add(2, Phonecall::Ringing);
        m_proxy->setFilterMode(PhonecallListProxyModel::ShowAll);
        m_proxy->setActiveCallId(2);
        QCOMPARE(m_proxy->rowCount(), 1);
        // A persistent index follows its row when others are inserted around it and becomes
        // invalid on a removal or a model reset, so it shows at the end whether the row of call 1
        // survived.
        const QPersistentModelIndex kept = m_proxy->index(0, 0);
        // The spies start after the setup, so they count only what the three writes below cause.
        QSignalSpy reset(m_proxy.get(), &QAbstractItemModel::modelReset);
        QSignalSpy layout(m_proxy.get(), &QAbstractItemModel::layoutChanged);
        QSignalSpy inserted(m_proxy.get(), &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(m_proxy.get(), &QAbstractItemModel::rowsRemoved);
        m_proxy->setFilterMode(PhonecallListProxyModel::ShowAll);
        // The ringing call is answered: the list takes it in beside the first one.
        m_proxy->setActiveCallId(PhonecallListProxyModel::NoCall);
        m_proxy->setFilterMode(PhonecallListProxyModel::ShowAll);
        QCOMPARE(m_proxy->rowCount(), 2);
        // The one insertion is call 2, let in when the active id goes from 2 to NoCall. Writing
        // ShowAll again, before and after that, must add nothing to any of the four counts.
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(removed.count(), 0);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(layout.count(), 0);
        QVERIFY(kept.isValid());
        QCOMPARE(kept.data(data::call::PhonecallList::PhonecallRole)
                     .value<data::call::PhonecallQmlProxy>()
                     .item()
                     ->id(),
            1);
    }

    // The controller keeps the door intercom whose call is the active one; a call of anyone else,
    // or no call, clears it.
    void doorIntercomOfTheActiveCall()
    {
        service::Registry registry;
        auto* controller = new ui::PhonecallListController;
        // The controller is initialised before any call exists, so it is already listening when
        // the call below is added. That call must go into this registry's account, not into
        // m_account, which the controller does not know.
        registry.add(controller);
        controller->setRegistry(&registry);
        controller->initController();
        data::Account* account = registry.accountShared().data();
        const auto door = data::Doorbell::newShared(QStringLiteral("doorbells/doorbell-2"));
        const auto bob = QSharedPointer<data::RosterUser>::create(QStringLiteral("users/user-2"));
        account->roster()->addItem(door);
        account->roster()->addItem(bob);
        QSignalSpy changed(controller, &ui::PhonecallListController::selectedDoorbellChanged);

        auto call = PhonecallPtr::create();
        call->initializeId(3);
        // The participant is set before the call is added: the addition alone, without any setter
        // on the controller, has to select the door.
        call->setParticipant(door);
        account->calls()->addNewCall(call);
        QCOMPARE(controller->selectedDoorbellProxy().item(), door.data());

        // Bob is in the roster but is no doorbell, so his name clears the selection instead of
        // replacing it.
        controller->setSelectedDoorbell(bob->name());
        QVERIFY(!controller->selectedDoorbellProxy().item());
        // The selection is already empty here, and clearing it again still emits the signal once.
        const int before = changed.count();
        controller->setSelectedDoorbell(QString());
        QCOMPARE(changed.count(), before + 1);

        // The door is selected again so that the end of its call has something to clear; otherwise
        // the last check would pass without any effect of markFinished().
        controller->setSelectedDoorbell(door->name());
        call->markFinished(false);
        QVERIFY(!controller->selectedDoorbellProxy().item());
    }
};

QTEST_GUILESS_MAIN(TestPhonecallListProxyModel)
#include "tst_phonecalllistproxymodel.moc"
