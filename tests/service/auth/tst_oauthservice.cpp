// The OpenID login against the simulator's identity provider, with the fake browser on PATH that
// allows, denies or only looks at the sign-in page: what the service decides from the access
// token, what it sends, and that every login that ends without a token ends visibly.
#include "../connection/ConnectionFixture.h"
#include "OpenIdProvider.h"
#include "platform/factory/Platform.h"
#include "service/auth/OAuthService.h"
#include "service/store/settings/SettingsKeys.h"
#include "support/FakeBrowser.h"
#include "util/Rng.h"
#include "util/token/ApiToken.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>

#include <memory>
#include <random>
#include <vector>

using service::OAuthService;

namespace {

// The fixture, the host name and the simulator's listener are all set up from this one number, so
// that the server the client is told to use is the one that answers.
constexpr int hostNumber = 81;
// Upper limit for each wait on a login step, in milliseconds. A wait ends as soon as its condition
// holds, so only a failing test takes this long.
constexpr int loginTimeoutMs = 30000;

// The first four stand for one signal of the service each. Ended is a flow that stopped without
// any of them, Several is more than one signal for a single login, and TimedOut is a login that
// never came to an end.
enum class Outcome { AuthDone, InstanceChooser, NoInstance, EnvInvalid, Ended, Several, TimedOut };

} // namespace

// Lets the enum travel through a QVariant, which the test data columns need. The macro specialises
// a Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Outcome)

class TestOAuthService : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ConnectionFixture> f;
    // Holds on to the fixture's simulator, so it is declared after the fixture: members are
    // destroyed in reverse order and the provider goes first.
    std::unique_ptr<pbxsim::OpenIdProvider> provider;
    // Set in initTestCase and used by all tests, so whatever a test changes on it carries over
    // unless cleanup() resets it.
    OAuthService* oauth = nullptr;
    service::SettingsStore* settings = nullptr;

    // Starts a login and waits for its end: the one outcome signal, or the end without a token.
    Outcome login()
    {
        // The spies exist before the flow starts, so a signal sent from within startOAuthFlow() is
        // counted too. They are local, so each login counts from zero.
        QSignalSpy active(oauth, &OAuthService::oAuthActiveChanged);
        QSignalSpy done(oauth, &OAuthService::authDone);
        QSignalSpy chooser(oauth, &OAuthService::showInstanceChooser);
        QSignalSpy noInstance(oauth, &OAuthService::authNoInstance);
        QSignalSpy envInvalid(oauth, &OAuthService::envInvalid);
        oauth->startOAuthFlow();
        // The service may still be inactive just after the start, so inactivity alone proves
        // nothing. It counts as the end only once oAuthActiveChanged has been seen.
        const auto ended = [&] {
            return done.count() + chooser.count() + noInstance.count() + envInvalid.count() > 0
                || (active.count() > 0 && !oauth->oAuthActive());
        };
        // Runs the event loop while it waits, which the network replies and the callback server
        // depend on.
        if (!QTest::qWaitFor(ended, loginTimeoutMs))
            return Outcome::TimedOut;
        // Added up before looking at the single signals: authDone and envInvalid in one login give
        // 2 and are reported as Several, where a plain chain of checks would pass it off as
        // AuthDone.
        const int outcomes = done.count() + chooser.count() + noInstance.count() + envInvalid.count();
        if (outcomes == 0)
            return Outcome::Ended;
        if (outcomes > 1)
            return Outcome::Several;
        if (done.count())
            return Outcome::AuthDone;
        if (chooser.count())
            return Outcome::InstanceChooser;
        if (noInstance.count())
            return Outcome::NoInstance;
        // Exactly one signal came and the other three are ruled out, so it was envInvalid.
        return Outcome::EnvInvalid;
    }

    data::Environment* environment() const { return f->account()->environment(); }

private slots:
    void initTestCase()
    {
        f = std::make_unique<ConnectionFixture>(hostNumber, false);
        // The service is added before the fixture starts, further down.
        oauth = f->add(new OAuthService, 100);
        settings = f->registry.get<service::SettingsStore>().data();
        f->sim = std::make_unique<pbxsim::PbxSimulator>();
        const QString host = pbxsim::TestCertificateAuthority::testHostName(hostNumber);
        // The login host is served along with the test host, because the service looks for the
        // identity provider under a host name of its own, as discoveryAddress() shows.
        QVERIFY2(f->sim->startTestHost(hostNumber, { pbxsim::OpenIdProvider::loginHostFor(host) }),
            qPrintable(f->sim->errorString()));
        provider = std::make_unique<pbxsim::OpenIdProvider>(*f->sim);
        f->start();
        // Wait for the store before the first setting is written.
        QTRY_COMPARE(f->account()->storeState(), data::Account::StoreReady);
        // The first login's server: the settings lookup, as the environment is not initialised yet.
        QVERIFY(settings->setString(service::keys::connectionServer, host));
    }

    // Runs after each test function and each data row. The fixture, the provider and the service
    // are built only once, so everything a test changes has to be put back here or the next row
    // starts from it.
    void cleanup()
    {
        // Comes first, so that a login left waiting by a failed test cannot write a token or an
        // instance name after the values below are reset.
        oauth->cancelOAuthFlow();
        provider->setInstances({ f->sim->instanceName() });
        provider->setDiscoveryAnswer(200, QByteArray());
        provider->failNextTokenRequests(0);
        provider->clearRecord();
        oauth->setPromptLogin(false);
        environment()->setLoginDetailsInstanceName(QString());
        environment()->setAccessToken(util::token::KeycloakAccessToken());
        settings->setString(service::keys::connectionInstanceName, QString());
        // The next test must not find a flow that is still winding down, since its end could be
        // taken for the end of the new login.
        QTRY_VERIFY(!oauth->oAuthActive());
    }

    void discoveryAddress_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("host");
        QTest::newRow("own server") << "pbx.example.org"
                                    << "login.pbx.example.org";
        QTest::newRow("cloud") << "quvera.net"
                               << "login.quvera.net";
        // The server name is taken as typed: only "login." goes in front and the capital letter
        // stays.
        QTest::newRow("cloud, other case") << "Quvera.net"
                                           << "login.Quvera.net";
        QTest::newRow("development cloud") << "dev.quvera.net"
                                           << "login.dev.quvera.net";
    }

    void discoveryAddress()
    {
        QFETCH(QString, server);
        QFETCH(QString, host);
        QCOMPARE(OAuthService::loginHostFor(server), host);
        // QUrl turns the host into lower case on both sides, so letter case matters only in the
        // string comparison above.
        QCOMPARE(OAuthService::discoveryUrlFor(server),
            QUrl("https://" + host + "/auth/realms/quvera/.well-known/openid-configuration"));
    }

    void discoveryDocument_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("complete");
        // Complete means that both endpoints are there as strings in a top-level object. The other
        // rows each break one part of that: an endpoint is missing, one is a number, the object
        // sits in an array, or the text is no JSON.
        QTest::newRow("both") << QByteArray(
            "{\"authorization_endpoint\":\"https://a/auth\",\"token_endpoint\":\"https://a/t\"}")
                              << true;
        QTest::newRow("no token endpoint")
            << QByteArray("{\"authorization_endpoint\":\"https://a/auth\"}") << false;
        QTest::newRow("number") << QByteArray(
            "{\"authorization_endpoint\":\"https://a\",\"token_endpoint\":7}")
                                << false;
        QTest::newRow("array") << QByteArray("[{\"authorization_endpoint\":\"a\",\"token_endpoint\":\"b\"}]")
                               << false;
        QTest::newRow("not json") << QByteArray("<html>login</html>") << false;
    }

    void discoveryDocument()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, complete);
        QCOMPARE(service::OpenidConfiguration::fromDocument(body).isComplete(), complete);
    }

    // A first login: the token's instances decide between connecting, the chooser and failing.
    void firstLogin_data()
    {
        QTest::addColumn<QStringList>("instances");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("one instance") << QStringList { "quvera-test" } << Outcome::AuthDone;
        QTest::newRow("two instances") << QStringList { "quvera-test", "branch" } << Outcome::InstanceChooser;
        QTest::newRow("no instance") << QStringList() << Outcome::NoInstance;
    }

    void firstLogin()
    {
        QFETCH(QStringList, instances);
        QFETCH(Outcome, outcome);
        // Has to exist before the login starts and live until it is over, as the service opens the
        // sign-in page in it.
        const FakeBrowser browser;
        provider->setInstances(instances);
        QCOMPARE(login(), outcome);

        // The browser came back to the service's callback address once and was served a proper
        // page, also when the token is refused afterwards.
        QCOMPARE(browser.steps(QStringLiteral("callback")), QStringList { QStringLiteral("callback 200") });
        QCOMPARE(provider->tokenRequests().size(), 1);
        // The token is kept while the user still has to choose an instance. It is thrown away only
        // if it names no instance at all.
        const bool stored = outcome != Outcome::NoInstance;
        QCOMPARE(environment()->accessToken().jwt(), stored ? provider->issuedTokens().value(0) : QString());
        // The first listed instance is set even when the chooser is shown. For an empty list
        // value(0) gives an empty string, so nothing may be set.
        QCOMPARE(environment()->loginDetailsInstanceName(), instances.value(0));
        QCOMPARE(settings->getValueAsString(service::keys::connectionServer), f->sim->hostName());
        QCOMPARE(oauth->promptLogin(), outcome == Outcome::NoInstance);
        if (outcome == Outcome::InstanceChooser)
            QCOMPARE(environment()->instancesCount(), 2);
        // The flow is released after the grant, without another signal.
        QTRY_VERIFY(!oauth->oAuthActive());
    }

    // What goes to the identity provider: the client, the scope, a callback on this machine in the
    // port range, the login prompt (the user directory is given), and a PKCE challenge whose
    // verifier the token request must bring.
    void authorizationRequest()
    {
        const FakeBrowser browser;
        QCOMPARE(login(), Outcome::AuthDone);
        QCOMPARE(provider->discoveryRequests(), 1);
        QCOMPARE(provider->authorizationRequests().size(), 1);
        const QUrlQuery query = provider->authorizationRequests().first();
        QCOMPARE(query.queryItemValue("client_id"), QStringLiteral("quvera-app"));
        QCOMPARE(query.queryItemValue("scope"), QStringLiteral("openid"));
        QCOMPARE(query.queryItemValue("prompt"), QStringLiteral("login"));
        QCOMPARE(query.queryItemValue("code_challenge_method"), QStringLiteral("S256"));
        QVERIFY(!query.queryItemValue("state").isEmpty());
        // The callback address is a URL inside a query, so its escaped characters are turned back
        // before it is split into scheme, host, port and path.
        const QUrl redirect(query.queryItemValue("redirect_uri", QUrl::FullyDecoded));
        QCOMPARE(redirect.scheme(), QStringLiteral("http"));
        QCOMPARE(redirect.host(), QStringLiteral("localhost"));
        QCOMPARE(redirect.path(), QStringLiteral("/app/user/"));
        // The identity provider appends its own query with the code and the state to this address.
        QVERIFY(!redirect.hasQuery());
        // The range includes both ends, as does the loop in failedLoginEnds() that occupies it.
        QVERIFY(redirect.port() >= OAuthService::firstCallbackPort
            && redirect.port() <= OAuthService::lastCallbackPort);
        const QUrlQuery form = provider->tokenRequests().first().form;
        // Only the S256 hash of the verifier passed through the browser. The verifier itself first
        // appears here, which ties the token request to the program that started the login.
        QVERIFY(!form.queryItemValue("code_verifier").isEmpty());
    }

    // A login after an earlier one: the stored instance must still be the current one and listed.
    void relogin_data()
    {
        QTest::addColumn<QString>("storedInstance");
        QTest::addColumn<QStringList>("instances");
        QTest::addColumn<Outcome>("outcome");
        // The instance stands second in the token's list, so the login may not depend on its
        // position.
        QTest::newRow("still valid") << "quvera-test" << QStringList { "branch", "quvera-test" }
                                     << Outcome::AuthDone;
        // The token does list the environment's instance here. The stored setting alone disagrees,
        // and that is enough to fail.
        QTest::newRow("stored instance differs")
            << "branch" << QStringList { "quvera-test" } << Outcome::EnvInvalid;
        QTest::newRow("token lacks the instance")
            << "quvera-test" << QStringList { "branch" } << Outcome::EnvInvalid;
        QTest::newRow("token without instances") << "quvera-test" << QStringList() << Outcome::EnvInvalid;
    }

    void relogin()
    {
        QFETCH(QString, storedInstance);
        QFETCH(QStringList, instances);
        QFETCH(Outcome, outcome);
        const FakeBrowser browser;
        // A known instance name is what sets this apart from a first login. cleanup() empties it
        // and the setting again.
        environment()->setLoginDetailsInstanceName(QStringLiteral("quvera-test"));
        settings->setString(service::keys::connectionInstanceName, storedInstance);
        provider->setInstances(instances);
        QCOMPARE(login(), outcome);
        const bool valid = outcome == Outcome::AuthDone;
        QCOMPARE(environment()->accessToken().isValid(), valid);
        QCOMPARE(oauth->promptLogin(), !valid);
        // Holds in every row: a failed login drops the token but leaves the environment's instance
        // name as it was.
        QCOMPARE(environment()->loginDetailsInstanceName(), QStringLiteral("quvera-test"));
    }

    // Every way a login can fail ends it: the flow is gone and the end is signalled, no token.
    void failedLoginEnds_data()
    {
        // The test picks its preparation by this exact text. A misspelt one would prepare nothing,
        // the login would succeed, and the row would fail on the outcome.
        QTest::addColumn<QString>("fault");
        // Shows how far the login got: 1 means that the browser step had succeeded and only the
        // exchange of the code failed.
        QTest::addColumn<int>("tokenRequests");
        QTest::newRow("refused in the browser") << "deny" << 0;
        QTest::newRow("token request refused") << "token" << 1;
        QTest::newRow("discovery answers 500") << "discovery500" << 0;
        QTest::newRow("discovery without token endpoint") << "discoveryIncomplete" << 0;
        QTest::newRow("discovery with an http authorization endpoint") << "discoveryHttpAuthorization" << 0;
        QTest::newRow("discovery with an http token endpoint") << "discoveryHttpToken" << 0;
        QTest::newRow("every callback port taken") << "ports" << 0;
    }

    void failedLoginEnds()
    {
        QFETCH(QString, fault);
        QFETCH(int, tokenRequests);
        FakeBrowser browser(
            fault == QLatin1String("deny") ? FakeBrowser::Action::Deny : FakeBrowser::Action::Allow);
        // Keeps the listening servers alive until the test returns, as destroying one would free
        // its port in the middle of the login.
        std::vector<std::unique_ptr<QTcpServer>> taken;
        if (fault == QLatin1String("token"))
            provider->failNextTokenRequests(1);
        if (fault == QLatin1String("discovery500"))
            provider->setDiscoveryAnswer(500, "{}");
        if (fault == QLatin1String("discoveryIncomplete"))
            provider->setDiscoveryAnswer(200, "{\"authorization_endpoint\":\"https://x.quvera.test/a\"}");
        const QString authorization = provider->authorizationEndpoint().toString();
        const QString token = provider->tokenEndpoint().toString();
        // The parameters hide the outer variables of the same name, so each call states both
        // endpoints itself.
        const auto document = [](const QString& authorization, const QString& token) {
            return QJsonDocument(
                QJsonObject { { "authorization_endpoint", authorization }, { "token_endpoint", token } })
                .toJson();
        };
        // Only one of the two endpoints is changed to http while the other stays valid, so the row
        // fails for that endpoint alone. replace() works in place, hence the copy of the constant
        // string.
        if (fault == QLatin1String("discoveryHttpAuthorization"))
            provider->setDiscoveryAnswer(
                200, document(QString(authorization).replace("https:", "http:"), token));
        if (fault == QLatin1String("discoveryHttpToken"))
            provider->setDiscoveryAnswer(
                200, document(authorization, QString(token).replace("https:", "http:")));
        if (fault == QLatin1String("ports")) {
            for (quint16 port = OAuthService::firstCallbackPort; port <= OAuthService::lastCallbackPort;
                 ++port) {
                auto server = std::make_unique<QTcpServer>();
                // Fails with the socket's own message if another program already holds a port of
                // the range.
                QVERIFY2(server->listen(QHostAddress::LocalHost, port), qPrintable(server->errorString()));
                taken.push_back(std::move(server));
            }
        }
        QCOMPARE(login(), Outcome::Ended);
        QVERIFY(!oauth->oAuthActive());
        QVERIFY(!environment()->accessToken().isValid());
        QCOMPARE(provider->tokenRequests().size(), tokenRequests);
        // With a faulty discovery or no free port the login must end before a browser is opened.
        // The rows "deny" and "token" do get that far.
        if (fault == QLatin1String("ports") || fault.startsWith(QLatin1String("discovery")))
            QVERIFY(browser.log().isEmpty());
    }

    // A callback that does not carry the state of the running login comes from someone else (any
    // process or web page can reach the callback port): it gets an error page and the login waits
    // on for the browser's callback.
    void foreignCallbackIsIgnored_data()
    {
        QTest::addColumn<QString>("query");
        QTest::newRow("code with another state") << "code=forged&state=forged";
        QTest::newRow("code without state") << "code=forged";
        QTest::newRow("refusal with another state") << "error=access_denied&state=forged";
        QTest::newRow("refusal without state") << "error=access_denied";
        QTest::newRow("empty") << "";
    }

    void foreignCallbackIsIgnored()
    {
        QFETCH(QString, query);
        // This browser only looks at the page, so the login stays open with its callback server
        // listening.
        FakeBrowser browser(FakeBrowser::Action::Ignore);
        QSignalSpy done(oauth, &OAuthService::authDone);
        oauth->startOAuthFlow();
        // Once the provider has recorded the request, the callback address of this login is known
        // and can be called.
        QTRY_COMPARE_WITH_TIMEOUT(provider->authorizationRequests().size(), 1, loginTimeoutMs);
        const QUrlQuery authorization = provider->authorizationRequests().first();
        QUrl callback(authorization.queryItemValue("redirect_uri", QUrl::FullyDecoded));
        // Keeps the real port and path and replaces only what the caller claims.
        callback.setQuery(query);

        // Declared before the reply, so the reply is destroyed first and the manager does not
        // delete it a second time.
        QNetworkAccessManager manager;
        std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(callback)));
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), loginTimeoutMs);
        const QString page = QString::fromUtf8(reply->readAll());
        QVERIFY2(!page.contains("Authentication credentials received"), qPrintable(page));
        QVERIFY2(page.contains("This sign-in answer does not belong to the sign-in in progress"),
            qPrintable(page));
        // The callback is answered after it was looked at: the login is still on.
        QVERIFY(oauth->oAuthActive());

        // The user allows in the browser after all.
        browser.setAction(FakeBrowser::Action::Allow);
        // Repeats the original request with its state and challenge, so the answer that follows
        // belongs to the login that is still waiting.
        QUrl authorize = provider->authorizationEndpoint();
        authorize.setQuery(authorization);
        QVERIFY(platform::openWithDesktop(authorize));
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, loginTimeoutMs);
        // The forged call came from the network manager and not from the browser, so the browser's
        // log holds one callback only.
        QCOMPARE(browser.steps(QStringLiteral("callback")), QStringList { QStringLiteral("callback 200") });
        QCOMPARE(provider->tokenRequests().size(), 1);
        QCOMPARE(environment()->accessToken().jwt(), provider->issuedTokens().value(0));
    }

    // Cancelling always reports the end, and closes the callback server of a running login.
    void cancel()
    {
        QSignalSpy active(oauth, &OAuthService::oAuthActiveChanged);
        // No login is running here, yet the end is still reported exactly once.
        oauth->cancelOAuthFlow();
        QCOMPARE(active.count(), 1);

        const FakeBrowser browser(FakeBrowser::Action::Ignore);
        oauth->startOAuthFlow();
        QTRY_VERIFY_WITH_TIMEOUT(oauth->oAuthActive(), loginTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(provider->authorizationRequests().size(), 1, loginTimeoutMs);
        // Read before cancelling, to know which port has to be closed afterwards.
        const QUrl redirect(
            provider->authorizationRequests().first().queryItemValue("redirect_uri", QUrl::FullyDecoded));
        oauth->cancelOAuthFlow();
        QVERIFY(!oauth->oAuthActive());
        // The server may close only when the event loop runs, so the attempt is repeated, each
        // time with a new socket, until no connection is made.
        QTRY_VERIFY([&] {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, quint16(redirect.port()));
            return !socket.waitForConnected(500);
        }());
    }

    // A second start while the first login waits in the browser replaces it, also when it draws
    // the callback port of the first, whose flow is not deleted yet.
    void restartReplacesTheRunningLogin()
    {
        // A reference to the shared generator. With a copy, putting the state back below would not
        // reach the service.
        std::mt19937& rng = util::rng::random_number_generator();
        // A copy of the whole state, taken before the first login draws its port.
        const std::mt19937 beforeFirst = rng;
        const FakeBrowser browser(FakeBrowser::Action::Ignore);
        oauth->startOAuthFlow();
        QTRY_COMPARE_WITH_TIMEOUT(provider->authorizationRequests().size(), 1, loginTimeoutMs);
        // The second login now draws the same numbers and so the same callback port, which the
        // first may still occupy. The comparison of the two redirect addresses below confirms it.
        rng = beforeFirst;
        FakeBrowser allowing;
        QCOMPARE(login(), Outcome::AuthDone);
        const QList<QUrlQuery> requests = provider->authorizationRequests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(
            requests.at(1).queryItemValue("redirect_uri"), requests.at(0).queryItemValue("redirect_uri"));
        // The first login was replaced before its browser answered, so only the second one asks
        // for a token.
        QCOMPARE(provider->tokenRequests().size(), 1);
    }

    // Through a proxy that does not answer, the discovery is tried once more without it.
    void discoveryRetriesWithoutProxy()
    {
        // Listening briefly and closing again gives a port on which nothing answers, so the proxy
        // connection is refused at once and the test need not wait for a timeout.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 deadPort = closed.serverPort();
        closed.close();
        environment()->setProxyDetailsServer(QStringLiteral("127.0.0.1"));
        environment()->setProxyDetailsPort(deadPort);
        auto proxy = f->registry.get<service::ProxyService>();
        proxy->updateApplicationProxy(false);
        // Makes sure that a proxy is really in effect. Without one the login would pass and prove
        // nothing about the second attempt.
        QVERIFY(proxy->hasAnyProxy());
        const FakeBrowser browser;
        // The expected warning is the evidence that the attempt through the proxy was made and
        // failed.
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(
                QStringLiteral("^Failed to fetch openid configuration with proxy. Re-trying without: ")));
        // Only compared after the proxy is removed: a failing QCOMPARE leaves the function at
        // once, and cleanup() does not reset the proxy, so later tests would run through it.
        const Outcome outcome = login();
        environment()->setProxyDetailsServer(QString());
        environment()->setProxyDetailsPort(0);
        proxy->updateApplicationProxy(false);
        QCOMPARE(outcome, Outcome::AuthDone);
        // The attempt through the proxy never reached the provider, so it saw only the second one.
        QCOMPARE(provider->discoveryRequests(), 1);
    }

    // Whatever sets the API token, the setting follows it, also when it is emptied.
    void apiTokenIsStored()
    {
        // The expiry counts seconds since the epoch and is larger than a signed 32-bit number can
        // hold, hence the qint64.
        const QString jwt = f->sim->mintToken({ { QStringLiteral("exp"), qint64(4102444800) } });
        environment()->setApiToken(util::token::ApiToken::fromJwt(jwt));
        QCOMPARE(settings->getValueAsString(service::keys::connectionApitoken), jwt);
        environment()->setApiToken(util::token::ApiToken());
        QCOMPARE(settings->getValueAsString(service::keys::connectionApitoken), QString());
    }
};

// Gives the tests an event loop for their network traffic without needing a display.
QTEST_GUILESS_MAIN(TestOAuthService)
#include "tst_oauthservice.moc"
