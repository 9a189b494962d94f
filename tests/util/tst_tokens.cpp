// The API token and the access token: decoding of their claims, validity, and the test whether a
// stored token was issued for this client.
#include "TokenText.h"
#include "util/token/ApiToken.h"
#include "util/token/KeycloakAccessToken.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QTest>

#include <google/protobuf/util/json_util.h>

using util::token::ApiToken;
using util::token::KeycloakAccessToken;

class TestTokens : public QObject
{
    Q_OBJECT

    static qv::proto::api::AppInfo appInfo()
    {
        qv::proto::api::AppInfo info;
        info.mutable_linux_app_info()->set_os("linux");
        info.mutable_linux_app_info()->set_os_version("12");
        return info;
    }

    static QJsonObject environmentClaims(qint64 exp)
    {
        std::string appInfoJson;
        google::protobuf::util::MessageToJsonString(appInfo(), &appInfoJson);
        return {
            { QStringLiteral("exp"), exp },
            { QStringLiteral("ws_url"), QStringLiteral("wss://pbx.example:443/ws") },
            { QStringLiteral("instance"), QStringLiteral("inst") },
            { QStringLiteral("identity"), QStringLiteral("alice") },
            { QStringLiteral("appliance_id"), 42 },
            { QStringLiteral("workstation"), QStringLiteral("desk") },
            { QStringLiteral("client_version"), QStringLiteral("1.R2_abc") },
            { QStringLiteral("token_durability"), QStringLiteral("DURABILITY_EXTENDED") },
            { QStringLiteral("client_features"), QStringLiteral("a,b") },
            { QStringLiteral("app_info"),
                QJsonDocument::fromJson(QByteArray::fromStdString(appInfoJson)).object() },
        };
    }

private Q_SLOTS:
    void malformed_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("warning");
        QTest::newRow("two parts") << QStringLiteral("a.b") << QStringLiteral("jwt not in expected format");
        QTest::newRow("empty payload")
            << QStringLiteral("a..c") << QStringLiteral("Failed to parse jwt payload");
        QTest::newRow("payload no JSON")
            << unsignedJwt(QByteArray("{nope")) << QStringLiteral("Failed to parse jwt payload");
        QTest::newRow("payload an array") << unsignedJwt(QByteArray("[1,2]")) << QString();
    }

    void malformed()
    {
        QFETCH(QString, text);
        QFETCH(QString, warning);
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        else
            QTest::failOnWarning(QRegularExpression(".*"));
        QVERIFY(ApiToken::fromJwt(text).isEmpty());
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        QVERIFY(KeycloakAccessToken::fromJwt(text).isEmpty());
    }

    void claims()
    {
        const qint64 exp = QDateTime::currentSecsSinceEpoch() + 100;
        for (const bool padded : { false, true }) {
            const QString jwt
                = unsignedJwt(QJsonDocument(environmentClaims(exp)).toJson(QJsonDocument::Compact), padded);
            const ApiToken token = ApiToken::fromJwt(jwt);
            QCOMPARE(token.jwt(), jwt);
            QCOMPARE(token.wsUrl(), QStringLiteral("wss://pbx.example:443/ws"));
            QCOMPARE(token.instanceName(), QStringLiteral("inst"));
            QCOMPARE(token.identity(), QStringLiteral("alice"));
            QCOMPARE(token.applianceId(), QStringLiteral("42"));
            QCOMPARE(token.validUntil(), QDateTime::fromSecsSinceEpoch(exp, Qt::UTC));
            QVERIFY(token.isSameUser(QStringLiteral("inst"), QStringLiteral("42"), QStringLiteral("alice")));
            QVERIFY(!token.isSameUser(QStringLiteral("inst"), QStringLiteral("42"), QStringLiteral("bob")));
        }
    }

    void applianceId_data()
    {
        QTest::addColumn<QJsonValue>("claim");
        QTest::addColumn<QString>("expected");
        QTest::newRow("number") << QJsonValue(42) << QStringLiteral("42");
        QTest::newRow("string") << QJsonValue(QStringLiteral("42")) << QStringLiteral("0");
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << QStringLiteral("0");
        QTest::newRow("fraction") << QJsonValue(4.5) << QStringLiteral("0");
        QTest::newRow("beyond 32 bits") << QJsonValue(5000000000.0) << QStringLiteral("0");
    }

    void applianceId()
    {
        QFETCH(QJsonValue, claim);
        QFETCH(QString, expected);
        QJsonObject claims;
        if (!claim.isUndefined())
            claims.insert(QStringLiteral("appliance_id"), claim);
        QCOMPARE(ApiToken::fromJwt(unsignedJwt(claims)).applianceId(), expected);
    }

    void validity()
    {
        const QDateTime now = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch(), Qt::UTC);
        const ApiToken later
            = ApiToken::fromJwt(unsignedJwt({ { QStringLiteral("exp"), now.toSecsSinceEpoch() + 1 } }));
        const ApiToken expiring
            = ApiToken::fromJwt(unsignedJwt({ { QStringLiteral("exp"), now.toSecsSinceEpoch() } }));
        const ApiToken noExpiry
            = ApiToken::fromJwt(unsignedJwt({ { QStringLiteral("instance"), QStringLiteral("x") } }));
        QVERIFY(later.isValid(now));
        QVERIFY(!expiring.isValid(now));
        QVERIFY(!noExpiry.isValid(now));
        QCOMPARE(noExpiry.instanceName(), QStringLiteral("x"));
        QVERIFY(!ApiToken().isValid(now));
    }

    // A stored token is reused only by the client it was issued for.
    void environment_data()
    {
        QTest::addColumn<QString>("claim");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("valid");
        QTest::newRow("same") << QString() << QJsonValue() << true;
        QTest::newRow("other instance")
            << QStringLiteral("instance") << QJsonValue(QStringLiteral("x")) << false;
        QTest::newRow("other machine")
            << QStringLiteral("workstation") << QJsonValue(QStringLiteral("x")) << false;
        QTest::newRow("other version")
            << QStringLiteral("client_version") << QJsonValue(QStringLiteral("2")) << false;
        QTest::newRow("other durability") << QStringLiteral("token_durability")
                                          << QJsonValue(QStringLiteral("DURABILITY_DEFAULT")) << false;
        QTest::newRow("features with an empty item")
            << QStringLiteral("client_features") << QJsonValue(QStringLiteral("b,,a")) << true;
        QTest::newRow("features with a blank")
            << QStringLiteral("client_features") << QJsonValue(QStringLiteral("a, b")) << false;
        QTest::newRow("no app info") << QStringLiteral("app_info") << QJsonValue(QJsonValue::Undefined)
                                     << false;
        QTest::newRow("app info with unknown field")
            << QStringLiteral("app_info")
            << QJsonValue(QJsonObject { { QStringLiteral("linuxAppInfo"),
                                            QJsonObject { { QStringLiteral("os"), QStringLiteral("linux") },
                                                { QStringLiteral("osVersion"), QStringLiteral("12") } } },
                   { QStringLiteral("future"), 1 } })
            << true;
        QTest::newRow("expired") << QStringLiteral("exp") << QJsonValue(1000) << false;
    }

    void environment()
    {
        QFETCH(QString, claim);
        QFETCH(QJsonValue, value);
        QFETCH(bool, valid);
        QJsonObject claims = environmentClaims(QDateTime::currentSecsSinceEpoch() + 100);
        if (value.isUndefined())
            claims.remove(claim);
        else if (!claim.isEmpty())
            claims.insert(claim, value);
        const ApiToken token = ApiToken::fromJwt(unsignedJwt(claims));
        QCOMPARE(token.isValidForEnvironment(QStringLiteral("inst"), QStringLiteral("desk"), appInfo(),
                     QStringLiteral("1.R2_abc"), QStringLiteral("DURABILITY_EXTENDED"), { "a", "b" },
                     QDateTime::currentDateTimeUtc()),
            valid);
    }

    void accessToken()
    {
        const KeycloakAccessToken token = KeycloakAccessToken::fromJwt(unsignedJwt({ { QStringLiteral("exp"),
                                                                                         1000 },
            { QStringLiteral("instances"), QJsonArray { QStringLiteral("b"), 7, QStringLiteral("a") } } }));
        QCOMPARE(token.instances(),
            (QStringList { QStringLiteral("b"), QStringLiteral("7"), QStringLiteral("a") }));
        QCOMPARE(token.firstInstance(), QStringLiteral("b"));
        // Valid whatever its expiry says; not unexpired.
        QVERIFY(token.isValid());
        QVERIFY(!token.isUnexpired(QDateTime::currentDateTimeUtc()));
        QCOMPARE(KeycloakAccessToken::fromJwt(unsignedJwt(QJsonObject())).firstInstance(), QString());
    }
};

QTEST_GUILESS_MAIN(TestTokens)
#include "tst_tokens.moc"
