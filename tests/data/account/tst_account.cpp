/*
 * Checks an Account as its callers see it: each test builds a fresh one through Account::create(),
 * drives its setters, and reads back getters and signal counts. The data-driven tests come in
 * pairs, where the _data slot fills a table and the slot of the same name runs once for each row.
 * Server replies are imitated by userInfo(), whose identity map and feature text go into
 * setUserInfo() and come out as phone numbers, permissions and environment flags. No state is
 * shared between tests, so they can run in any order.
 */
#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/call/LimitedRowsProxyModel.h"
#include "data/call/OutboundRuleList.h"
#include "data/call/OutboundRuleListProxyModel.h"
#include "data/call/PhonecallList.h"
#include "data/profile/ProfilesList.h"
#include "data/profile/ProfilesListProxyModel.h"
#include "data/roster/Role.h"

#include <QSignalSpy>
#include <QTest>

using data::Account;

// QTest keeps table cells as meta-type values, so the list has to be a known meta-type before it
// can be a column. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(QList<Account::ConnectionStateEnum>)

namespace {

// Only the display name is set, because that is what the sorting test looks at.
QSharedPointer<data::Role> role(const QString& displayName)
{
    auto r = QSharedPointer<data::Role>::create();
    r->setDisplayName(displayName);
    return r;
}

// With features left out, the info carries a null string, which the "empty keeps previous" row
// relies on to leave earlier flags alone.
qv::cmd::xmppuser::UserInfo userInfo(
    const QMap<QString, QString>& identity, const QString& features = QString())
{
    qv::cmd::base::Identity id;
    // The pairs are copied one at a time because the identity is a type of its own, filled through
    // insert().
    for (auto it = identity.cbegin(); it != identity.cend(); ++it)
        id.insert(it.key(), it.value());
    qv::cmd::xmppuser::UserInfo info;
    info.setIdentity(id);
    info.setFeatures(features);
    return info;
}

} // namespace

class TestAccount : public QObject
{
    Q_OBJECT

private slots:
    void createAndShare();
    void failureCounter_data();
    void failureCounter();
    void failureCounterSaturates();
    void sameStateIsSilent();
    void storeFailureFreezesConnectionState();
    void onlineStates_data();
    void onlineStates();
    void storeStateSignal();
    void rolesSortedByDisplayName();
    void userInfoFeatures_data();
    void userInfoFeatures();
    void userInfoNumbers();
    void phonebookManager_data();
    void phonebookManager();
    void supervisor();
    void clearForgetsUserOnly();
};

void TestAccount::createAndShare()
{
    // The factory hands out a shared pointer, and sharedFromThis() below has to give back that
    // same owner, not a second one with its own reference count.
    const QSharedPointer<Account> account = Account::create();
    QCOMPARE(account->sharedFromThis(), account);
    QCOMPARE(account->proxy().item(), account.data());
    QCOMPARE(account->connectionStateValue(), int(Account::ConnectionInitial));
    QCOMPARE(account->storeState(), Account::StoreInitial);
    QVERIFY(account->environment());
    // Being a QObject child of the account, the environment is destroyed along with it, so nobody
    // else may delete it.
    QCOMPARE(account->environment()->parent(), account.data());
    QVERIFY(account->profilesListProxyModel()->sourceModel() == account->profilesList());
    // This proxy and the redirection proxy below are two views of one rule list, so a change to
    // that list reaches both.
    QVERIFY(account->outboundRuleListThreeProxyModel()->sourceModel() == account->outboundRuleList());
    QVERIFY(account->outboundRuleListRedirectionProxyModel()->sourceModel() == account->outboundRuleList());
}

// The rows fix the counting rule: entering ConnectionFailed adds one, repeating it adds nothing,
// and an online state or a disconnect sets the count back to zero.
void TestAccount::failureCounter_data()
{
    QTest::addColumn<QList<Account::ConnectionStateEnum>>("states");
    QTest::addColumn<int>("count");

    using L = QList<Account::ConnectionStateEnum>;
    // Only the first call changes the state, so three calls count as one failure.
    QTest::newRow("failed thrice in a row")
        << L { Account::ConnectionFailed, Account::ConnectionFailed, Account::ConnectionFailed } << 1;
    // Connecting lies between the two failures, so each is a new entry into the failed state: 0,
    // 1, 1, 2.
    QTest::newRow("failed, connecting, failed")
        << L { Account::ConnectionFailed, Account::ConnectionConnecting, Account::ConnectionFailed } << 2;
    // The count climbs to 2 and drops to 0 on the first Syncing; the second Syncing is a repeat
    // and must leave it there.
    QTest::newRow("cleared after syncing") << L { Account::ConnectionFailed, Account::ConnectionConnecting,
        Account::ConnectionFailed, Account::ConnectionSyncing, Account::ConnectionSyncing }
                                           << 0;
    // ConnectionLoss is an online state and clears the first failure. The failure that follows
    // comes straight from online and is not counted, so the result is 0 and not 1.
    QTest::newRow("online then failed")
        << L { Account::ConnectionFailed, Account::ConnectionLoss, Account::ConnectionFailed } << 0;
    QTest::newRow("cleared by disconnect") << L { Account::ConnectionFailed, Account::ConnectionConnecting,
        Account::ConnectionDisconnected } << 0;
    // Returning to the initial state is no success and no disconnect, so the earlier failure stays
    // counted.
    QTest::newRow("kept by initial") << L { Account::ConnectionFailed, Account::ConnectionConnecting,
        Account::ConnectionInitial } << 1;
    QTest::newRow("other failure kinds do not count")
        << L { Account::ConnectionError, Account::ConnectionCredentialsInvalid } << 0;
}

void TestAccount::failureCounter()
{
    QFETCH(QList<Account::ConnectionStateEnum>, states);
    // Each row starts from ConnectionInitial with nothing counted, so the listed states are the
    // whole history.
    const auto account = Account::create();
    for (Account::ConnectionStateEnum state : states)
        account->setConnectionState(state);
    // The cast gives the value the same type as the int column, which QTEST needs for its
    // comparison.
    QTEST(int(account->connectionFailedCount()), "count");
}

void TestAccount::failureCounterSaturates()
{
    const auto account = Account::create();
    // Each pass ends in Connecting so that the next failure counts again. The 300 failures exceed
    // 255, and a counter that wrapped at 256 would end at 300 - 256 = 44 instead of staying at its
    // ceiling.
    for (int i = 0; i < 300; ++i) {
        account->setConnectionState(Account::ConnectionFailed);
        account->setConnectionState(Account::ConnectionConnecting);
    }
    QCOMPARE(int(account->connectionFailedCount()), 255);
}

void TestAccount::sameStateIsSilent()
{
    const auto account = Account::create();
    account->setConnectionState(Account::ConnectionConnecting);
    QSignalSpy spy(account.data(), &Account::connectionStateChanged);
    // From here to the end of the test a warning of any text fails it, so a repeated state has to
    // be accepted without a log message as well as without a signal.
    QTest::failOnWarning(QRegularExpression(".*"));
    account->setConnectionState(Account::ConnectionConnecting);
    QCOMPARE(spy.count(), 0);
    // A real change proves that the spy is connected, so the zero above is not just a dead
    // connection.
    account->setConnectionState(Account::ConnectionSyncing);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(account->connectionState(), Account::ConnectionState(Account::ConnectionSyncing));
}

void TestAccount::storeFailureFreezesConnectionState()
{
    const auto account = Account::create();
    account->setConnectionState(Account::ConnectionFailed);
    // The connection state must be set before this call, since a failed store makes the account
    // ignore later connection changes.
    account->setStoreState(Account::StoreFailure);
    QSignalSpy spy(account.data(), &Account::connectionStateChanged);
    // Syncing would normally clear the failure count and Disconnected would too. Both are dropped
    // whole, so the state, the count of 1 and the signal all stay untouched.
    account->setConnectionState(Account::ConnectionSyncing);
    account->setConnectionState(Account::ConnectionDisconnected);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(account->connectionStateValue(), int(Account::ConnectionFailed));
    QCOMPARE(int(account->connectionFailedCount()), 1);

    // Not replayed when the store recovers.
    account->setStoreState(Account::StoreReady);
    QCOMPARE(account->connectionStateValue(), int(Account::ConnectionFailed));
}

void TestAccount::onlineStates_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("syncing");

    // The rows come from the enum's meta-object, so a newly added state is tested without an edit
    // here. It is expected to be offline until it is added to the condition below.
    const QMetaEnum states = QMetaEnum::fromType<Account::ConnectionStateEnum>();
    for (int i = 0; i < states.keyCount(); ++i) {
        const int value = states.value(i);
        // ConnectionLoss counts as online although only ConnectionSyncing counts as syncing.
        const bool online = value == Account::ConnectionSyncing || value == Account::ConnectionFastForward
            || value == Account::ConnectionLoss;
        QTest::newRow(states.key(i)) << value << online << (value == Account::ConnectionSyncing);
    }
}

void TestAccount::onlineStates()
{
    QFETCH(int, state);
    const auto account = Account::create();
    account->setConnectionState(Account::ConnectionStateEnum(state));
    QTEST(account->isOnline(), "online");
    QCOMPARE(account->isOffline(), !account->isOnline());
    QTEST(account->isSyncing(), "syncing");
}

void TestAccount::storeStateSignal()
{
    const auto account = Account::create();
    QSignalSpy spy(account.data(), &Account::storeStateChanged);
    account->setStoreState(Account::StoreCreating);
    account->setStoreState(Account::StoreCreating);
    account->setStoreState(Account::StoreReady);
    // Three calls, two changes: the second StoreCreating is a repeat and emits nothing.
    QCOMPARE(spy.count(), 2);

    QSignalSpy sync(account.data(), &Account::syncPercentageChanged);
    account->setSyncPercentage(40);
    account->setSyncPercentage(40);
    QCOMPARE(sync.count(), 1);
}

void TestAccount::rolesSortedByDisplayName()
{
    const auto account = Account::create();
    QSignalSpy spy(account.data(), &Account::rolesChanged);
    // The roles go in as b, A, c and have to come out as A, b, c, so the account sorts them itself
    // and callers need not.
    account->setRoles({ role("b"), role("A"), role("c") });
    QStringList names;
    for (const auto& r : account->roles())
        names << r->displayName();
    QCOMPARE(names, QStringList({ "A", "b", "c" }));

    // Handing back the very same list still emits: unlike the state setters, setRoles() does not
    // compare first, so a listener must cope with a signal that brings nothing new.
    account->setRoles(account->roles());
    QCOMPARE(spy.count(), 2);
}

void TestAccount::userInfoFeatures_data()
{
    QTest::addColumn<QString>("features");
    QTest::addColumn<QSet<QString>>("flags");

    // Empty pieces between, before and after the commas are dropped, so ",a,,b," gives two flags
    // and no empty one.
    QTest::newRow("stray commas") << ",a,,b," << QSet<QString> { "a", "b" };
    QTest::newRow("empty keeps previous") << QString() << QSet<QString> { "previous" };
    QTest::newRow("one") << "ZK-12566_registerless" << QSet<QString> { "ZK-12566_registerless" };
}

void TestAccount::userInfoFeatures()
{
    QFETCH(QString, features);
    const auto account = Account::create();
    // A flag is set beforehand so that the rows can tell replacing from keeping: "a" and "b" push
    // out "previous", while empty features leave it.
    account->environment()->setFeatureFlags({ "previous" });
    account->setUserInfo(userInfo({}, features));
    QTEST(account->environment()->featureFlags(), "flags");
}

void TestAccount::userInfoNumbers()
{
    const auto account = Account::create();
    // The phone number comes from the identity, the fax number from the fax device and the group
    // number from the system configuration. One setUserInfo() call has to spread them all.
    auto info = userInfo({ { "db_009ext_extension", "201" }, { "db_011acc_callwaiting", "TRUE" } });
    qv::cmd::faxserver::Faxdevice fax;
    fax.insert("extension", "299");
    info.setFaxdevice(fax);
    qv::cmd::base::SystemConfiguration system;
    system.setGroupExternalNumber("+49301234");
    info.setSystemConfiguration(system);

    account->setUserInfo(info);
    QCOMPARE(account->phoneNumber(), QStringLiteral("201"));
    QCOMPARE(account->faxNumber(), QStringLiteral("299"));
    QVERIFY(account->calls()->callWaitingEnabled());
    QCOMPARE(account->groupExternalNumber(), QStringLiteral("+49301234"));

    // A fax device without an extension clears the fax number.
    account->setUserInfo(userInfo({ { "db_011acc_callwaiting", "yes" } }));
    QVERIFY(account->faxNumber().isEmpty());
    // This info has no extension entry, and the old "201" must not linger: a missing entry clears
    // the value.
    QVERIFY(account->phoneNumber().isEmpty());
    // "TRUE" switched call waiting on above, but "yes" is not taken as true and switches it off.
    QVERIFY(!account->calls()->callWaitingEnabled());
}

void TestAccount::phonebookManager_data()
{
    QTest::addColumn<QString>("authRole");
    QTest::addColumn<bool>("manager");

    QTest::newRow("empty") << QString() << false;
    QTest::newRow("grafana viewer") << "ROLE_GRAFANA_VIEWER" << false;
    // The viewer role is matched with its exact case, so this spelling is treated as some other
    // role, and a non-empty other role makes a manager.
    QTest::newRow("grafana viewer, other case") << "role_grafana_viewer" << true;
    QTest::newRow("manager") << "ROLE_PHONEBOOKMANAGER" << true;
}

void TestAccount::phonebookManager()
{
    QFETCH(QString, authRole);
    const auto account = Account::create();
    // Without any user info the answer is no, which keeps the rights closed until the server has
    // replied.
    QVERIFY(!account->isPhonebookManager());
    account->setUserInfo(userInfo({ { "db_003use_authrole", authRole } }));
    QTEST(account->isPhonebookManager(), "manager");
}

void TestAccount::supervisor()
{
    const auto account = Account::create();
    qv::cmd::base::Roletype chat;
    chat.setName("chat.allowed");
    qv::cmd::base::Roletype supervisor;
    supervisor.setName("xmpp.supervisor");
    qv::cmd::base::Role first;
    first.roletypeListRef().items.append(chat);
    qv::cmd::base::Role second;
    second.roletypeListRef().items.append(supervisor);

    auto info = userInfo({});
    info.roleListRef().items = { first };
    account->setUserInfo(info);
    QVERIFY(!account->isSupervisor());
    // The supervisor type sits in the second role, so a search that stopped after the first role
    // would miss it.
    info.roleListRef().items = { first, second };
    account->setUserInfo(info);
    QVERIFY(account->isSupervisor());
}

void TestAccount::clearForgetsUserOnly()
{
    const auto account = Account::create();
    account->setConnectionState(Account::ConnectionSyncing);
    account->setStoreState(Account::StoreReady);
    account->setSyncPercentage(70);
    account->setName("users/user-7");
    account->setBareJid("alice@inst");
    account->setAvatar("png");
    account->setRoles({ role("x") });
    account->setSkills({ "sales" });
    account->setCanEditProfiles(true);
    account->setUserInfo(userInfo({ { "db_003use_authrole", "ROLE_X" } }));
    account->environment()->setLoginDetailsUsername("alice");

    // The spies are made after the setup, so they count only what clear() emits.
    QSignalSpy cleared(account.data(), &Account::clearData);
    QSignalSpy roles(account.data(), &Account::rolesChanged);
    QSignalSpy connection(account.data(), &Account::connectionStateChanged);
    account->clear();

    QCOMPARE(cleared.count(), 1);
    // The roles are emptied without rolesChanged. Listeners have to refresh on clearData, which is
    // emitted once for everything.
    QCOMPARE(roles.count(), 0);
    QCOMPARE(connection.count(), 0);
    QVERIFY(account->name().isEmpty());
    QVERIFY(account->bareJid().isEmpty());
    QVERIFY(account->avatar().isEmpty());
    QVERIFY(account->roles().isEmpty());
    QVERIFY(account->skills().isEmpty());
    QVERIFY(!account->canEditProfiles());
    QVERIFY(!account->isPhonebookManager());
    QVERIFY(account->environment()->loginDetailsUsername().isEmpty());
    // Connection, store and sync progress describe the session and not the user, so clear() leaves
    // them as they were.
    QCOMPARE(account->connectionStateValue(), int(Account::ConnectionSyncing));
    QCOMPARE(account->storeState(), Account::StoreReady);
    QCOMPARE(account->syncPercentage(), uint16_t(70));
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc include below is
// required because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestAccount)
#include "tst_account.moc"
