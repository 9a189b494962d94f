// What the client reads at start to reconnect without asking: the stored API token or the legacy
// login with its protected password.
#include "../../util/TokenText.h"
#include "service/connection/StoredCredentials.h"
#include "service/secrets/SecretStore.h"
#include "service/store/settings/SettingsKeys.h"
#include "support/StoreFixture.h"
#include "util/crypto/LegacyPasswordCipher.h"
#include "util/token/ApiToken.h"

class TestStoredCredentials : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> f;
    QSharedPointer<service::SettingsStore> settings;

    static QString validToken(const QString& instance)
    {
        return unsignedJwt(QJsonObject { { QStringLiteral("exp"), QDateTime::currentSecsSinceEpoch() + 600 },
            { QStringLiteral("instance"), instance } });
    }

private Q_SLOTS:
    void initTestCase()
    {
        f = std::make_unique<StoreFixture>();
        f->start();
        QTRY_COMPARE(f->account()->storeState(), data::Account::StoreReady);
        settings = f->registry.get<service::SettingsStore>();
    }

    // The protected form is the one earlier versions wrote (checked against openssl).
    void legacyPasswordForm()
    {
        const util::LegacyPasswordCipher cipher = service::SecretStore::legacyCipher(settings.data());
        QCOMPARE(
            cipher.encrypt(QStringLiteral("secret")), QStringLiteral("d5d0f520e94e16a65a1cdf840d368f08"));
        QCOMPARE(
            cipher.decrypt(QStringLiteral("D5D0F520E94E16A65A1CDF840D368F08")), QStringLiteral("secret"));
        const QString long_ = QStringLiteral("pässwörd with more than sixteen characters");
        QCOMPARE(cipher.decrypt(cipher.encrypt(long_)), long_);
        QCOMPARE(cipher.encrypt(QString()), QString());
        QCOMPARE(cipher.decrypt(QString()), QString());
    }

    void loading_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("instanceName");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<QString>("expectedUser");
        QTest::addColumn<QString>("expectedInstance");
        QTest::newRow("nothing") << QString() << QString() << QString() << QString() << false << QString()
                                 << QString();
        QTest::newRow("token, instance from it")
            << validToken(QStringLiteral("inst")) << QString() << QStringLiteral("x@y")
            << QStringLiteral("pw") << true << QString() << QStringLiteral("inst");
        QTest::newRow("token, stored instance")
            << validToken(QStringLiteral("inst")) << QStringLiteral("stored") << QString() << QString()
            << true << QString() << QStringLiteral("stored");
        QTest::newRow("legacy login")
            << QString() << QString() << QStringLiteral("alice@inst") << QStringLiteral("pw") << true
            << QStringLiteral("alice") << QStringLiteral("inst");
        QTest::newRow("two @") << QString() << QString() << QStringLiteral("a@b@inst") << QStringLiteral("pw")
                               << true << QStringLiteral("a@b") << QStringLiteral("inst");
        QTest::newRow("no @") << QString() << QString() << QStringLiteral("alice") << QStringLiteral("pw")
                              << false << QStringLiteral("alice") << QString();
        QTest::newRow("no password") << QString() << QString() << QStringLiteral("alice@inst") << QString()
                                     << false << QStringLiteral("alice") << QStringLiteral("inst");
        QTest::newRow("expired token, legacy login")
            << unsignedJwt(QJsonObject { { QStringLiteral("exp"), 1000 } }) << QString()
            << QStringLiteral("alice@inst") << QStringLiteral("pw") << true << QStringLiteral("alice")
            << QStringLiteral("inst");
    }

    void loading()
    {
        QFETCH(QString, token);
        QFETCH(QString, instanceName);
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(bool, usable);
        QFETCH(QString, expectedUser);
        QFETCH(QString, expectedInstance);
        settings->deleteAny(QStringLiteral("connection~"));
        settings->deleteAny(QStringLiteral("loginDetails~"));
        if (!token.isEmpty())
            settings->setString(service::keys::connectionApitoken, token);
        if (!instanceName.isEmpty())
            settings->setString(service::keys::connectionInstanceName, instanceName);
        if (!login.isEmpty())
            settings->setString(service::keys::loginDetailsUsername, login);
        if (!password.isEmpty()) {
            settings->setString(service::keys::loginDetailsPassword,
                service::SecretStore::legacyCipher(settings.data()).encrypt(password));
        }
        data::Environment environment;
        QCOMPARE(service::loadStoredCredentials(
                     settings.data(), nullptr, environment, QDateTime::currentDateTimeUtc()),
            usable);
        QCOMPARE(environment.loginDetailsUsername(), expectedUser);
        QCOMPARE(environment.loginDetailsInstanceName(), expectedInstance);
        QCOMPARE(environment.loginDetailsServer(), QStringLiteral("login.quvera.net"));
        if (expectedUser.isEmpty() && usable)
            QCOMPARE(environment.apiToken().jwt(), token);
        else if (!expectedUser.isEmpty())
            QCOMPARE(environment.loginDetailsPassword(), password);
    }
};

QTEST_GUILESS_MAIN(TestStoredCredentials)
#include "tst_storedcredentials.moc"
