/*
 * Checks the Environment on its own: which setters trim, which stay silent on a repeated value,
 * which flags combine, and what reset() forgets or keeps. Most tests set a starting state first
 * and create their signal spies afterwards, so that only the step under test is counted. Tokens
 * are built from unsigned JWT text by two helpers, and equal claims yield equal tokens. The
 * password tests go through a real QML engine, because the rule they check is what QML expressions
 * can reach.
 */
#include "../../util/TokenText.h"
#include "data/account/Environment.h"
#include "data/auth/AccessTokenInstancesListModel.h"
#include "data/auth/AccessTokenInstancesProxyModel.h"

#include <QJsonArray>
#include <QMetaMethod>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QSignalSpy>
#include <QTest>

using data::Environment;

namespace {

// Counts every signal that an object emits.
namespace {

// A token of the given instance (the signature part stays constant: only the claims differ).
util::token::ApiToken apiToken(const QString& instance)
{
    // The same instance gives the same text each time, which lets the reset test hand in an
    // identical token twice.
    return util::token::ApiToken::fromJwt(
        unsignedJwt(QJsonObject { { QStringLiteral("instance"), instance } }));
}

// Tokens with the same text are the same token: the tag makes the payload differ.
util::token::KeycloakAccessToken accessToken(const QString& tag, const QStringList& instances)
{
    QJsonArray array;
    for (const QString& instance : instances)
        array.append(instance);
    const QString text
        = unsignedJwt(QJsonObject { { QStringLiteral("tag"), tag }, { QStringLiteral("instances"), array } });
    return util::token::KeycloakAccessToken::fromJwt(text);
}

} // namespace

// Watches a whole object for silence: it attaches one spy per signal, and total() adds up their
// counts. A count of zero therefore covers signals that a test does not name, including ones added
// later.
class AnySignalCounter : public QObject
{
public:
    explicit AnySignalCounter(QObject* target)
    {
        // metaObject() is virtual, so this is the meta-object of the target's real class even
        // though the parameter is a plain QObject.
        const QMetaObject* meta = target->metaObject();
        // Starting at methodOffset() takes in just the methods declared by that class itself.
        // Inherited signals such as QObject::destroyed are not counted.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            // The meta-object lists slots and invokable methods as well, and a spy can attach only
            // to a signal.
            if (method.methodType() == QMetaMethod::Signal)
                spies.append(new QSignalSpy(target, method));
        }
    }
    // The spies are allocated with new and have no parent, so the counter owns them and frees them
    // here.
    ~AnySignalCounter() override { qDeleteAll(spies); }
    int total() const
    {
        int sum = 0;
        for (const QSignalSpy* spy : spies)
            sum += spy->count();
        return sum;
    }
    QList<QSignalSpy*> spies;
};

// Reads the names through the proxy and not from its source, so the result shows both the filter
// and the sort order as a view would see them.
QStringList proxyRows(const data::AccessTokenInstancesProxyModel* proxy)
{
    QStringList rows;
    for (int row = 0; row < proxy->rowCount(); ++row)
        rows << proxy->index(row, 0).data(data::AccessTokenInstancesListModel::InstanceNameRole).toString();
    return rows;
}

} // namespace

class TestEnvironment : public QObject
{
    Q_OBJECT

private slots:
    void debugModes_data();
    void debugModes();
    void featureSwitches_data();
    void featureSwitches();
    void featureFlagsChangedEveryTime();
    void localFlagsSurviveReset();
    void loginDetailsTrimmed_data();
    void loginDetailsTrimmed();
    void proxySettersShareSignal();
    void passwordsAreWrittenNotRead_data();
    void passwordsAreWrittenNotRead();
    void videoNeedsHardwareAcceleration();
    void accessTokenSameJwtIgnored();
    void instanceChooser_data();
    void instanceChooser();
    void resetForgetsUserAndEmitsNothing();
    void databasePathsWarnUntilSet();
    void constantsAndAndroid();
};

// debugMode is the OR of the client and server switches. The rows expect debugModeChanged only
// when that OR flips, while the switch's own signal follows each change of the switch.
void TestEnvironment::debugModes_data()
{
    QTest::addColumn<bool>("clientBefore");
    QTest::addColumn<bool>("serverBefore");
    QTest::addColumn<bool>("setServerSide");
    QTest::addColumn<bool>("value");
    QTest::addColumn<int>("ownSignals");
    QTest::addColumn<int>("debugModeSignals");
    QTest::addColumn<bool>("debugMode");

    QTest::newRow("client on, both off") << false << false << false << true << 1 << 1 << true;
    QTest::newRow("client on, server already on") << false << true << false << true << 1 << 0 << true;
    // Client goes from on to off, which is one own signal, but the server switch still holds
    // debugMode at true, so the combined signal stays at 0.
    QTest::newRow("client off, server on") << true << true << false << false << 1 << 0 << true;
    QTest::newRow("client off, only mode on") << true << false << false << false << 1 << 1 << false;
    // Writing the value already held must emit neither signal.
    QTest::newRow("client unchanged") << true << false << false << true << 0 << 0 << true;
    QTest::newRow("server on, both off") << false << false << true << true << 1 << 1 << true;
    QTest::newRow("server on, client already on") << true << false << true << true << 1 << 0 << true;
    QTest::newRow("server off, only mode on") << false << true << true << false << 1 << 1 << false;
}

void TestEnvironment::debugModes()
{
    QFETCH(bool, clientBefore);
    QFETCH(bool, serverBefore);
    QFETCH(bool, setServerSide);
    QFETCH(bool, value);

    Environment env;
    env.setClientSideDebugMode(clientBefore);
    env.setServerSideDebugMode(serverBefore);
    // The spies come after the two starting values; otherwise the setup's own changes would be
    // counted too.
    QSignalSpy client(&env, &Environment::clientSideDebugModeChanged);
    QSignalSpy server(&env, &Environment::serverSideDebugModeChanged);
    QSignalSpy combined(&env, &Environment::debugModeChanged);

    if (setServerSide)
        env.setServerSideDebugMode(value);
    else
        env.setClientSideDebugMode(value);

    QTEST(int((setServerSide ? server : client).count()), "ownSignals");
    // Setting one switch must not announce a change of the other.
    QCOMPARE((setServerSide ? client : server).count(), 0);
    QTEST(int(combined.count()), "debugModeSignals");
    QTEST(env.debugMode(), "debugMode");
}

void TestEnvironment::featureSwitches_data()
{
    QTest::addColumn<QStringList>("serverFlags");
    QTest::addColumn<QStringList>("localFlags");
    QTest::addColumn<bool>("registerless");
    QTest::addColumn<bool>("markdown");
    QTest::addColumn<bool>("whatsapp");
    QTest::addColumn<bool>("redirect");

    QTest::newRow("none") << QStringList() << QStringList() << false << false << false << false;
    // Flag names are trimmed of spaces and tabs before they are compared, so the padded name still
    // switches the feature on.
    QTest::newRow("padded name") << QStringList { "  ZK-12566_registerless \t" } << QStringList() << true
                                 << false << false << false;
    // Case matters here: the lower-case name is stored as a flag but turns nothing on.
    QTest::newRow("lower case is another flag")
        << QStringList { "zk-12566_registerless" } << QStringList() << false << false << false << false;
    QTest::newRow("all from server") << QStringList { "ZK-12566_registerless", "CL-1124_markdown",
        "ZK-18632_enable_whatsapp", "ZK-15660_redirect_type" }
                                     << QStringList() << true << true << true << true;
    QTest::newRow("local only") << QStringList() << QStringList { "CL-1124_markdown" } << false << true
                                << false << false;
    // WhatsApp comes from the server and the redirect setting from the local flags. Both are on,
    // since a switch looks at the union of the two sets, and the unknown "other" has no effect on
    // the four.
    QTest::newRow("union") << QStringList { "ZK-18632_enable_whatsapp", "other" }
                           << QStringList { "ZK-15660_redirect_type" } << false << false << true << true;
}

void TestEnvironment::featureSwitches()
{
    QFETCH(QStringList, serverFlags);
    QFETCH(QStringList, localFlags);

    Environment env;
    env.setFeatureFlags(serverFlags);
    env.setLocalFeatureFlags(localFlags);

    QTEST(env.featureFlagRegisterless(), "registerless");
    QTEST(env.featureFlagMarkdown(), "markdown");
    QTEST(env.featureFlagWhatsapp(), "whatsapp");
    QTEST(env.featureFlagEnhanceRedirectionSettings(), "redirect");
    // This switch is expected to be on in every row, even the one with no flags at all.
    QVERIFY(env.featureFlagBlurBg());
    // featureFlags() is the server's set only, trimmed.
    QSet<QString> expected;
    // In the union row this gives the two server names alone; the local redirect flag must not
    // show up in featureFlags().
    for (const QString& flag : serverFlags)
        expected.insert(flag.trimmed());
    QCOMPARE(env.featureFlags(), expected);
}

// Setting an equal set still emits, unlike the plain value setters, so a listener cannot take the
// signal as proof of a difference.
void TestEnvironment::featureFlagsChangedEveryTime()
{
    Environment env;
    QSignalSpy spy(&env, &Environment::featureFlagsChanged);
    env.setFeatureFlags({ "a" });
    env.setFeatureFlags({ "a" });
    QCOMPARE(spy.count(), 2);
}

void TestEnvironment::localFlagsSurviveReset()
{
    Environment env;
    env.setLocalFeatureFlags({ "ZK-12566_registerless" });
    env.setFeatureFlags({ "CL-1124_markdown" });
    env.reset();
    // The local set outlives reset(), yet the switch it feeds reads false right afterwards. The
    // next setFeatureFlags() call is what brings the local flag back into effect.
    QVERIFY(!env.featureFlagRegisterless());
    QVERIFY(env.featureFlags().isEmpty());
    QCOMPARE(env.localFeatureFlags(), QSet<QString> { "ZK-12566_registerless" });

    // Even an empty server set is enough: the union is then just the local flag, so registerless
    // turns on and markdown, which came from the server before the reset, stays off.
    env.setFeatureFlags({});
    QVERIFY(env.featureFlagRegisterless());
    QVERIFY(!env.featureFlagMarkdown());
}

void TestEnvironment::loginDetailsTrimmed_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<bool>("trimmed");

    QTest::newRow("username") << "loginDetailsUsername" << true;
    QTest::newRow("server") << "loginDetailsServer" << true;
    QTest::newRow("instance") << "loginDetailsInstanceName" << true;
    // The device id is kept exactly as given, spaces included, while the other three login fields
    // are trimmed.
    QTest::newRow("device id") << "loginDetailsDeviceId" << false;
}

void TestEnvironment::loginDetailsTrimmed()
{
    QFETCH(QString, property);
    QFETCH(bool, trimmed);

    Environment env;
    // The property is looked up by name, so one test body serves all four rows. A misspelt name
    // gives an invalid property, which the check below catches.
    const QMetaProperty meta
        = env.metaObject()->property(env.metaObject()->indexOfProperty(property.toLatin1()));
    QVERIFY(meta.isValid() && meta.isWritable());
    QSignalSpy spy(&env, meta.notifySignal());

    const QString padded = QStringLiteral("  pbx.example.net ");
    QVERIFY(meta.write(&env, padded));
    QCOMPARE(meta.read(&env).toString(), trimmed ? padded.trimmed() : padded);
    // The padded text is written again although a trimmed one is stored. The setter has to compare
    // after trimming, or this second write would look like a change and emit twice.
    QVERIFY(meta.write(&env, padded));
    QCOMPARE(spy.count(), 1);
}

void TestEnvironment::proxySettersShareSignal()
{
    Environment env;
    QSignalSpy spy(&env, &Environment::proxyDetailsChanged);
    env.setProxyDetailsUser("u");
    env.setProxyDetailsPassword("p");
    env.setProxyDetailsServer("proxy");
    env.setProxyDetailsPort(8080);
    env.setProxyDetailsPort(8080);
    // Four setters share one signal and each changes its value once. The fifth call repeats port
    // 8080 and adds nothing.
    QCOMPARE(spy.count(), 4);
}

// A view (or a user script) sets a password by a call and sees only whether one is held: the
// password is no property that QML could read, and a write to that name stores nothing. The
// setter keeps the text as given (no trimming) and notifies once per change.
void TestEnvironment::passwordsAreWrittenNotRead_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("login") << "loginDetails";
    QTest::newRow("proxy") << "proxyDetails";
}

void TestEnvironment::passwordsAreWrittenNotRead()
{
    QFETCH(QString, name);
    const bool proxy = name == QLatin1String("proxyDetails");
    Environment env;
    // Reads the password from C++ at each call, since QML itself offers no way to see it.
    const auto password = [&] { return proxy ? env.proxyDetailsPassword() : env.loginDetailsPassword(); };
    QSignalSpy changes(
        &env, proxy ? &Environment::proxyDetailsChanged : &Environment::loginDetailsPasswordChanged);
    QQmlEngine engine;
    // The context property does not take ownership. The environment is declared before the engine
    // and so is destroyed after it.
    engine.rootContext()->setContextProperty(QStringLiteral("environment"), &env);
    // An error is returned as its text and not as an empty value, so a failing expression cannot
    // pass for one that yields nothing.
    const auto evaluate = [&](const QString& expression) {
        QQmlExpression qml(engine.rootContext(), nullptr, expression);
        const QVariant value = qml.evaluate();
        return qml.hasError() ? QVariant(qml.error().description()) : value;
    };
    // The first letter is raised to fit the method name: "loginDetails" becomes
    // "environment.hasLoginDetailsPassword".
    const QString has = QStringLiteral("environment.has%1%2Password").arg(name.at(0).toUpper(), name.mid(1));

    QCOMPARE(evaluate(has), QVariant(false));
    // The setter is called from QML and returns nothing, which arrives as an invalid QVariant. A
    // missing method would give an error text here and fail the comparison.
    QCOMPARE(
        evaluate(
            QStringLiteral("environment.set%1%2Password(' s3cret ')").arg(name.at(0).toUpper(), name.mid(1))),
        QVariant());
    QCOMPARE(password(), QStringLiteral(" s3cret "));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(evaluate(has), QVariant(true));

    const QString property = QStringLiteral("environment.%1Password").arg(name);
    QCOMPARE(evaluate(QStringLiteral("typeof ") + property), QVariant(QStringLiteral("undefined")));
    // A property that exists but holds undefined would pass the typeof check above; the "in"
    // operator shows that the name does not exist at all.
    QCOMPARE(evaluate(QStringLiteral("'%1Password' in environment").arg(name)), QVariant(false));
    // The result is ignored, because what counts is that neither the stored password nor the
    // signal count moves, whatever QML makes of the assignment.
    evaluate(property + QStringLiteral(" = 'other'"));
    QCOMPARE(password(), QStringLiteral(" s3cret "));
    QCOMPARE(changes.count(), 1);

    (proxy ? env.setProxyDetailsPassword(QString()) : env.setLoginDetailsPassword(QString()));
    // Setting a null string means that no password is held, and this counts as a change like any
    // other.
    QCOMPARE(evaluate(has), QVariant(false));
    QCOMPARE(changes.count(), 2);
}

void TestEnvironment::videoNeedsHardwareAcceleration()
{
    Environment env;
    env.setHardwareAccelerationEnabled(false);
    QSignalSpy spy(&env, &Environment::videoAvailableChanged);
    // With acceleration off, the request is refused without a signal, so a caller has to read the
    // value back and not assume that it was taken.
    env.setVideoAvailable(true);
    QVERIFY(!env.videoAvailable());
    QCOMPARE(spy.count(), 0);

    // Acceleration has to be on before video is reported as available; the same call as above now
    // takes effect.
    env.setHardwareAccelerationEnabled(true);
    env.setVideoAvailable(true);
    QVERIFY(env.videoAvailable());
    QCOMPARE(spy.count(), 1);
}

void TestEnvironment::accessTokenSameJwtIgnored()
{
    Environment env;
    QSignalSpy spy(&env, &Environment::accessTokenChanged);
    // Two instances in the token give an instancesCount() of 2, so the environment fills its
    // instance list from the token.
    env.setAccessToken(accessToken("1", { "one", "two" }));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(env.instancesCount(), 2);

    // The same text again: nothing changes, even where the decoded parts would.
    env.setAccessToken(accessToken("1", { "one", "two" }));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(env.instancesCount(), 2);
    QCOMPARE(env.accessToken().instances(), QStringList({ "one", "two" }));
}

void TestEnvironment::instanceChooser_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("empty") << QString() << QStringList { "Alpha", "beta", "gamma" };
    // Matching is by substring: "Alpha" is found through its last letter, "beta" and "gamma"
    // contain an "a" too.
    QTest::newRow("lower a") << "a" << QStringList { "Alpha", "beta", "gamma" };
    // The filter is case-sensitive, so the capital letter is found in "Alpha" alone.
    QTest::newRow("upper A") << "A" << QStringList { "Alpha" };
    QTest::newRow("inside") << "mm" << QStringList { "gamma" };
    QTest::newRow("none") << "x" << QStringList();
}

void TestEnvironment::instanceChooser()
{
    QFETCH(QString, filter);

    Environment env;
    // The names are given out of order on purpose: the rows are expected sorted as Alpha, beta,
    // gamma.
    env.setAccessToken(accessToken("x", { "beta", "Alpha", "gamma" }));
    auto* proxy = env.accessTokenInstances();
    QSignalSpy spy(proxy, &data::AccessTokenInstancesProxyModel::filterChanged);
    proxy->setFilter(filter);
    // The empty filter equals the initial one, so setting it is no change and emits nothing.
    QCOMPARE(spy.count(), filter.isEmpty() ? 0 : 1);
    QTEST(proxyRows(proxy), "rows");
    // The count is that of the token's instances, not of the visible rows: it stays 3 even when
    // the filter "x" leaves none.
    QCOMPARE(env.instancesCount(), 3);
}

void TestEnvironment::resetForgetsUserAndEmitsNothing()
{
    Environment env;
    env.setChatAllowed(true);
    env.setFeatureFlags({ "ZK-18632_enable_whatsapp" });
    env.setLoginDetailsUsername("user");
    env.setLoginDetailsPassword("secret");
    env.setLoginDetailsServer("pbx");
    env.setLoginDetailsInstanceName("inst");
    env.setLoginDetailsDeviceId("dev");
    env.setApiToken(apiToken("inst"));
    env.setAccessToken(accessToken("2", { "inst" }));
    env.setProxyDetailsUser("pu");
    env.setProxyDetailsPassword("pp");
    env.setProxyDetailsServer("ps");
    env.setProxyDetailsPort(8080);
    // Both permissions are set to false because reset() returns them to true; left alone, the
    // checks further down would prove nothing.
    env.setHasCameraPermission(false);
    env.setHasMicrophonePermission(false);
    env.setClientDbPath("/tmp/client.db");
    env.setClientSideDebugMode(true);
    env.setIsRdpMode(true);
    env.setConnectionResource("abcd");

    // Created after the setup and before reset(), so it sees the signals of reset() alone.
    AnySignalCounter counter(&env);
    env.reset();
    // Since reset() is silent, bindings and listeners are not told that the values are gone;
    // whoever calls it has to refresh them by other means.
    QCOMPARE(counter.total(), 0);

    QVERIFY(!env.chatAllowed());
    QVERIFY(!env.featureFlagWhatsapp());
    QVERIFY(env.loginDetailsUsername().isEmpty());
    QVERIFY(env.loginDetailsPassword().isEmpty());
    QVERIFY(env.loginDetailsServer().isEmpty());
    QVERIFY(env.loginDetailsInstanceName().isEmpty());
    QVERIFY(env.loginDetailsDeviceId().isEmpty());
    QVERIFY(env.apiToken().jwt().isEmpty());
    QVERIFY(env.instanceName().isEmpty());
    QVERIFY(env.accessToken().jwt().isEmpty());
    QVERIFY(env.proxyDetailsUser().isEmpty());
    QVERIFY(env.proxyDetailsPassword().isEmpty());
    QVERIFY(env.proxyDetailsServer().isEmpty());
    // The port falls back to its default of 3128 and not to zero, the same value a new Environment
    // starts with.
    QCOMPARE(env.proxyDetailsPort(), quint16(3128));
    QVERIFY(env.hasCameraPermission());
    QVERIFY(env.hasMicrophonePermission());
    // Kept across logout.
    QCOMPARE(env.clientDbPath(), QStringLiteral("/tmp/client.db"));
    QVERIFY(env.clientSideDebugMode());
    QVERIFY(env.isRdpMode());
    QCOMPARE(env.connectionResource(), QStringLiteral("abcd"));

    // A token adopted again after reset is news.
    QSignalSpy spy(&env, &Environment::apiTokenChanged);
    // The text equals that of the token held before. It still emits, which shows that reset()
    // dropped the old token and not just its decoded parts.
    env.setApiToken(apiToken("inst"));
    QCOMPARE(spy.count(), 1);
}

void TestEnvironment::databasePathsWarnUntilSet()
{
    Environment env;
    // The expected message has to be announced before the getter runs. QTest also fails the test
    // if the warning does not arrive, so this checks that it is logged.
    QTest::ignoreMessage(QtWarningMsg, "Client db path not set yet");
    QVERIFY(env.clientDbPath().isEmpty());
    QTest::ignoreMessage(QtWarningMsg, "Log db path not set yet");
    QVERIFY(env.logDbPath().isEmpty());

    env.setLogDbPath("/u/log.db");
    QCOMPARE(env.logDbPath(), QStringLiteral("/u/log.db"));
}

void TestEnvironment::constantsAndAndroid()
{
    Environment env;
    QVERIFY(env.isDesktop());
    QVERIFY(!env.isMobile());
    // A new environment has the default port without any setter being called.
    QCOMPARE(env.proxyDetailsPort(), quint16(3128));
    QVERIFY(!env.isAndroid());
    QSignalSpy spy(&env, &Environment::isAndroidChanged);
    env.setIsAndroidService(true);
    QVERIFY(env.isAndroid());
    // isAndroid() is already true through the service, but the app switch still emits. The signal
    // follows each switch, not the combined answer, in contrast to debugModeChanged.
    env.setIsAndroidApp(true);
    QCOMPARE(spy.count(), 2);
}

QTEST_GUILESS_MAIN(TestEnvironment)
#include "tst_environment.moc"
