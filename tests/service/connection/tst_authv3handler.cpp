// The HTTPS authentication against the simulator: every kind of answer the server can give.
#include "ConnectionFixture.h"
#include "service/connection/Authv3Handler.h"
#include "util/token/ApiToken.h"

#include <QJsonArray>
#include <QRegularExpression>

using data::transportstates::Failed;
using pbxsim::PbxSimulator;
using qv::proto::auth::AuthResponseV3;

namespace {
// The fixture hands this number to the simulator's test host. The connection tests use 30, so the
// two programs name different hosts.
constexpr int hostNumber = 31;
}

// Both types are columns of outcomes_data(), and a column value is stored in a QVariant, which
// needs the meta type.
Q_DECLARE_METATYPE(Failed::Outcome)
Q_DECLARE_METATYPE(pbxsim::PbxSimulator::HttpAnswer)

class TestAuthv3Handler : public QObject
{
    Q_OBJECT

    std::unique_ptr<ConnectionFixture> f;
    // Borrowed from the transport in initTestCase() and not deleted here; it is usable only while
    // f holds the fixture.
    service::Authv3Handler* auth = nullptr;

    // Runs one login; the failure it reported, or none when it finished.
    std::optional<Failed> login()
    {
        // Both spies must exist before login() is called, because a failure can be reported inside
        // that call, as noCredentials() shows.
        QSignalSpy finished(auth, &service::Authv3Handler::finished);
        QSignalSpy failed(auth, &service::Authv3Handler::failed);
        auth->login();
        // The wait sits in a lambda because the QTRY macro leaves its function with a plain
        // return, which does not compile in one that returns a value. After a time-out the test is
        // already marked as failed, and the code below still runs and returns nullopt.
        if (finished.isEmpty() && failed.isEmpty())
            [&] { QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty() || !failed.isEmpty(), 15000); }();
        if (!failed.isEmpty())
            return failed.first().first().value<Failed>();
        return std::nullopt;
    }

    // Only the status is required; a row that leaves out the rest gets an answer without content
    // type, body or extra headers.
    static PbxSimulator::HttpAnswer answer(int status, const QByteArray& type = {},
        const QByteArray& body = {}, const QList<QPair<QByteArray, QByteArray>>& headers = {})
    {
        return { status, type, body, headers };
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Without the state machine nothing here reacts to the handler's signals by starting
        // another login, so the request counts belong to the test's own calls.
        f = std::make_unique<ConnectionFixture>(hostNumber, false);
        QVERIFY(f->startSimulator());
        f->start();
        QTRY_COMPARE(f->account()->storeState(), data::Account::StoreReady);
        auth = f->transport->authHandler();
    }

    void init()
    {
        // Qt Test runs init() before each test function and before each row of outcomes(), so
        // authRequests() counts from zero every time.
        f->sim->clearRecord();
        f->account()->environment()->setApiToken({});
        f->account()->environment()->setAccessToken({});
        // Puts back the password that noCredentials() and anotherUserMeansResynchronisation()
        // empty. With both tokens cleared above, a login then uses Basic unless the test sets a
        // token.
        f->setLoginDetails();
        // Every test starts with the authentication guard lifted.
        QTest::qWait(0);
    }

    void userAgentAndCredentials()
    {
        const QByteArray agent = service::Authv3Handler::createUserAgent();
        QVERIFY(QRegularExpression(QStringLiteral("^quvera_Client / \\S+ \\(.+\\) [0-9a-f]{32}$"))
                    .match(QString::fromLatin1(agent))
                    .hasMatch());
        // The password has a letter outside ASCII and a colon of its own: the value must be the
        // Base64 of the UTF-8 bytes, with the second colon left unescaped.
        QCOMPARE(service::Authv3Handler::basicAuthorizationHeaderValue(
                     QStringLiteral("alice"), QStringLiteral("ü:x")),
            "Basic " + QByteArray("alice:ü:x").toBase64());
        QCOMPARE(service::Authv3Handler::bearerAuthorizationHeaderValue(QStringLiteral("a.b.c")),
            QByteArray("Bearer a.b.c"));
        const QSet<std::string> features = auth->featureFlags();
        QCOMPARE(features.size(), 4);
        QVERIFY(features.contains("ZK-12566_registerless"));
    }

    // What the server answers, and what the handler reports.
    void outcomes_data()
    {
        QTest::addColumn<PbxSimulator::HttpAnswer>("first");
        QTest::addColumn<PbxSimulator::HttpAnswer>("second");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<Failed::Outcome>("outcome");
        QTest::addColumn<int>("minWait");
        QTest::addColumn<int>("maxWait");
        QTest::addColumn<int>("posts");
        const QByteArray pb("application/x-protobuf");
        // Status 0 marks "no second answer": outcomes() then queues only the first, and a second
        // request gets the simulator's regular reply.
        const PbxSimulator::HttpAnswer none { 0, {}, {}, {} };
        QTest::newRow("400") << answer(400) << none << true << Failed::Outcome::UnspecifiedFailure << 0 << 0
                             << 1;
        // Equal bounds demand an exact wait: 120 in the header must come back as retryAfter 120.
        QTest::newRow("429 with Retry-After") << answer(429, {}, {}, { { "Retry-After", "120" } }) << none
                                              << true << Failed::Outcome::RateLimit << 120 << 120 << 1;
        // Without the header the expected wait is 1, the value of both rateLimitMinS and
        // rateLimitMaxS in the fixture's timings.
        QTest::newRow("503 without Retry-After")
            << answer(503) << none << true << Failed::Outcome::RateLimit << 1 << 1 << 1;
        // A header that is present but unreadable counts as 0, unlike a missing one, which gives
        // 1.
        QTest::newRow("503, Retry-After not a number")
            << answer(503, {}, {}, { { "Retry-After", "soon" } }) << none << true
            << Failed::Outcome::RateLimit << 0 << 0 << 1;
        QTest::newRow("503, negative Retry-After") << answer(503, {}, {}, { { "Retry-After", "-4" } }) << none
                                                   << true << Failed::Outcome::RateLimit << 0 << 0 << 1;
        // A 401 leads to a second request, hence two posts, while the 400 above ends the login
        // after one.
        QTest::newRow("401 twice") << answer(401) << answer(401) << true
                                   << Failed::Outcome::UnspecifiedFailure << 0 << 0 << 2;
        // In the rows that end in success the outcome and wait columns are only fillers, because
        // outcomes() compares them just when failed is true.
        QTest::newRow("500, then success")
            << answer(500) << none << false << Failed::Outcome::UnspecifiedFailure << 0 << 0 << 2;
        // The body is a valid success message, yet two posts are expected: the parameter after the
        // media type is enough for the answer to be passed over.
        QTest::newRow("content type with parameter, then success")
            << answer(200, "application/x-protobuf; charset=utf-8",
                   PbxSimulator::authOutcome(AuthResponseV3::OUTCOME_SUCCESS).body)
            << none << false << Failed::Outcome::UnspecifiedFailure << 0 << 0 << 2;
        QTest::newRow("empty body, then success")
            << answer(200, pb) << none << false << Failed::Outcome::UnspecifiedFailure << 0 << 0 << 2;
        QTest::newRow("text, then success") << answer(200, "text/html", "<html/>") << none << false
                                            << Failed::Outcome::UnspecifiedFailure << 0 << 0 << 2;
        // The same verdict on a bearer token is reported as CredentialsInvalid, see
        // rejectedTokenIsNotFollowedByBasic().
        QTest::newRow("not authenticated (basic)")
            << PbxSimulator::authOutcome(AuthResponseV3::OUTCOME_NOT_AUTHENTICATED) << none << true
            << Failed::Outcome::NoCredentials << 0 << 0 << 1;
        QTest::newRow("retry later 30") << PbxSimulator::authOutcome(AuthResponseV3::OUTCOME_RETRY_LATER, 30)
                                        << none << true << Failed::Outcome::RateLimit << 30 << 30 << 1;
        // A negative delay is raised to 0, as with the negative Retry-After header.
        QTest::newRow("retry later -5") << PbxSimulator::authOutcome(AuthResponseV3::OUTCOME_RETRY_LATER, -5)
                                        << none << true << Failed::Outcome::RateLimit << 0 << 0 << 1;
        QTest::newRow("bad request") << PbxSimulator::authOutcome(AuthResponseV3::OUTCOME_BAD_REQUEST) << none
                                     << true << Failed::Outcome::UnspecifiedFailure << 0 << 0 << 1;
        QTest::newRow("client too old") << PbxSimulator::authOutcome(AuthResponseV3::OUTCOME_CLIENT_TOO_OLD)
                                        << none << true << Failed::Outcome::UnsupportedVersion << 0 << 0 << 1;
        QTest::newRow("no such instance")
            << PbxSimulator::authOutcome(AuthResponseV3::OUTCOME_NO_SUCH_INSTANCE) << none << true
            << Failed::Outcome::NoSuchInstance << 0 << 0 << 1;
        QTest::newRow("unknown outcome") << PbxSimulator::authOutcome(AuthResponseV3::Outcome(42)) << none
                                         << true << Failed::Outcome::UnspecifiedFailure << 0 << 0 << 1;
    }

    void outcomes()
    {
        QFETCH(PbxSimulator::HttpAnswer, first);
        QFETCH(PbxSimulator::HttpAnswer, second);
        QFETCH(bool, failed);
        QFETCH(Failed::Outcome, outcome);
        QFETCH(int, minWait);
        QFETCH(int, maxWait);
        QFETCH(int, posts);
        f->sim->enqueueAuthAnswer(first);
        if (second.status != 0)
            f->sim->enqueueAuthAnswer(second);
        const std::optional<Failed> result = login();
        // QCOMPARE leaves the function on a mismatch, so the block below never dereferences an
        // empty result.
        QCOMPARE(result.has_value(), failed);
        if (failed) {
            QCOMPARE(result->outcome, outcome);
            QVERIFY(result->retryAfter >= minWait && result->retryAfter <= maxWait);
        }
        QCOMPARE(f->sim->authRequests().size(), posts);
        // At most two requests a login, the second on the other route.
        QVERIFY(f->sim->authRequests().size() <= 2);
    }

    void responseWithoutV3IsCredentialsInvalid()
    {
        // An AuthResponse with no member: one byte of an unknown field keeps the body non-empty.
        f->sim->enqueueAuthAnswer(answer(200, "application/x-protobuf", QByteArray::fromHex("5001")));
        // Has to be registered before the login. It also makes the test fail if the message does
        // not appear.
        QTest::ignoreMessage(QtCriticalMsg, "Auth response was not a v3 response");
        const std::optional<Failed> result = login();
        QVERIFY(result);
        QCOMPARE(result->outcome, Failed::Outcome::CredentialsInvalid);
    }

    // A rejected bearer token is CredentialsInvalid, and the next kind of credential is not tried.
    void rejectedTokenIsNotFollowedByBasic()
    {
        // Expiry and instance are in order, so the foreign signature is the only reason for the
        // server to refuse this token.
        QJsonObject claims { { QStringLiteral("exp"), QDateTime::currentSecsSinceEpoch() + 600 },
            { QStringLiteral("instance"), f->sim->instanceName() } };
        // Signed by another server: the simulator does not know it.
        pbxsim::TokenMinter other;
        f->account()->environment()->setApiToken(util::token::ApiToken::fromJwt(other.mint(claims)));
        const std::optional<Failed> result = login();
        QVERIFY(result);
        QCOMPARE(result->outcome, Failed::Outcome::CredentialsInvalid);
        // init() has set a working user name and password, so a count of 1 shows that they were
        // not tried after the refusal.
        QCOMPARE(f->sim->authRequests().size(), 1);
    }

    // An expired access token is not sent; the login details are used instead.
    void expiredAccessTokenIsNotSent()
    {
        // The token ran out ten seconds ago. It is made known to the simulator all the same, so
        // its expiry is the only thing wrong with it.
        QJsonObject claims { { QStringLiteral("exp"), QDateTime::currentSecsSinceEpoch() - 10 },
            { QStringLiteral("instances"), QJsonArray { f->sim->instanceName() } } };
        const QString token = f->sim->mintToken(claims);
        f->sim->addAccessToken(token);
        f->account()->environment()->setAccessToken(util::token::KeycloakAccessToken::fromJwt(token));
        QVERIFY(!login());
        const QList<PbxSimulator::AuthRecord> requests = f->sim->authRequests();
        QVERIFY(!requests.isEmpty());
        // Header names are compared without regard to case, as HTTP demands. If there is no such
        // header the result is empty and the check below fails.
        const QByteArray authorization = [&] {
            for (const auto& [name, value] : requests.first().headers) {
                if (name.compare("Authorization", Qt::CaseInsensitive) == 0)
                    return value;
            }
            return QByteArray();
        }();
        QVERIFY(authorization.startsWith("Basic "));
    }

    // A token issued for this very client is reused without a request.
    void reusesItsOwnToken()
    {
        QVERIFY(!login());
        QCOMPARE(f->sim->authRequests().size(), 1);
        // Empties only the simulator's record; the token from the first login stays in the
        // environment, and the second login relies on it.
        f->sim->clearRecord();
        QTest::qWait(0);
        QVERIFY(!login());
        QVERIFY(f->sim->authRequests().isEmpty());
    }

    // After a successful login the stored identity is compared: another user means a resync.
    void anotherUserMeansResynchronisation()
    {
        auto settings = f->registry.get<service::SettingsStore>();
        QVERIFY(!login());
        // Written after the first login, so that nothing this login stores can replace it before
        // the next one compares.
        settings->setString(QStringLiteral("connection~identity"), QStringLiteral("somebody-else"));
        // A bearer login with the token: the stored identity is compared.
        f->account()->environment()->setLoginDetailsPassword(QString());
        QJsonObject claims { { QStringLiteral("exp"), QDateTime::currentSecsSinceEpoch() + 600 },
            { QStringLiteral("instance"), f->sim->instanceName() } };
        f->account()->environment()->setApiToken(util::token::ApiToken::fromJwt(f->sim->mintToken(claims)));
        QSignalSpy resync(f->connection, &service::ConnectionService::resynchronize);
        QSignalSpy finished(auth, &service::Authv3Handler::finished);
        QTest::qWait(0);
        // Called directly and not through the helper, which would wait for finished or failed;
        // here resynchronize is expected in place of finished.
        auth->login();
        QTRY_COMPARE(resync.count(), 1);
        QCOMPARE(finished.count(), 0);
    }

    void noCredentials()
    {
        // init() has cleared both tokens, so without a password no kind of credential is left.
        f->account()->environment()->setLoginDetailsPassword(QString());
        QSignalSpy failed(auth, &service::Authv3Handler::failed);
        auth->login();
        QCOMPARE(failed.count(), 1); // at once, nothing sent
        QCOMPARE(failed.first().first().value<Failed>().outcome, Failed::Outcome::NoCredentials);
        QVERIFY(f->sim->authRequests().isEmpty());
    }

    // A server that does not answer: two attempts, each ended by the transfer time-out.
    void silentServer()
    {
        // One stall for each of the two attempts.
        f->sim->injectFault(PbxSimulator::FaultPoint::Auth, PbxSimulator::FaultKind::Stall);
        f->sim->injectFault(PbxSimulator::FaultPoint::Auth, PbxSimulator::FaultKind::Stall);
        QTest::ignoreMessage(QtWarningMsg, "could not connect with or without proxy, giving up");
        QElapsedTimer elapsed;
        elapsed.start();
        const std::optional<Failed> result = login();
        QVERIFY(result);
        QCOMPARE(result->outcome, Failed::Outcome::UnspecifiedFailure);
        // With the fixture's 1500 ms per transfer the bound is 2 * 1500 - 100 = 2900 ms; the 100
        // ms allow for timers that fire a little early. One attempt alone would stay far below it.
        QVERIFY(elapsed.elapsed() >= 2 * f->connection->timings().authTransferTimeoutMs - 100);
    }

    void delayedAnswerIsWaitedFor()
    {
        // The 300 ms delay is well inside the 1500 ms transfer time-out, so the first request must
        // succeed and no second may follow.
        f->sim->delayNextAuth(1, 300);
        QVERIFY(!login());
        QCOMPARE(f->sim->authRequests().size(), 1);
    }
};

// Creates a QCoreApplication before the test object, which gives the sockets and timers their
// event loop without needing a display.
QTEST_GUILESS_MAIN(TestAuthv3Handler)
#include "tst_authv3handler.moc"
