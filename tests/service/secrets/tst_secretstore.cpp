// The client's secrets: in the Secret Service when one answers (run inside a private D-Bus session
// with gnome-keyring), otherwise in the settings table in their stored form, with one warning.
// Without any session bus (QV_EXPECT_NO_BUS=1) the fallback is chosen before any credential-store
// job runs (no job would find a bus; each would start one of its own).
#include "service/secrets/SecretStore.h"
#include "service/store/settings/SettingsKeys.h"
#include "support/StoreFixture.h"
#include "util/crypto/LegacyPasswordCipher.h"

#include <QRegularExpression>
#include <QSignalSpy>

namespace {
QtMessageHandler previousHandler = nullptr;
int secretWarnings = 0;
QString lastSecretWarning;
} // namespace

class TestSecretStore : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> f;
    service::SecretStore* secrets = nullptr;
    QSharedPointer<service::SettingsStore> settings;
    const bool keyring = qEnvironmentVariable("QV_EXPECT_KEYRING") == QLatin1String("1");
    const bool noBus = qEnvironmentVariable("QV_EXPECT_NO_BUS") == QLatin1String("1");

    // A second store on the same user directory, as at the next start.
    QString reread(const QString& key)
    {
        service::SecretStore again;
        again.setRegistry(&f->registry);
        again.init();
        QSignalSpy loaded(&again, &service::SecretStore::loaded);
        if (!again.isLoaded())
            [&] { QVERIFY(loaded.wait(20000)); }();
        return again.value(key);
    }

private Q_SLOTS:
    void initTestCase()
    {
        f = std::make_unique<StoreFixture>();
        secrets = new service::SecretStore;
        secrets->setPriority(16);
        f->registry.add(secrets);
        // The legacy password of an earlier version, stored before the first start of this one.
        QSignalSpy loaded(secrets, &service::SecretStore::loaded);
        previousHandler = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
                if (type == QtWarningMsg && QByteArray(context.category) == "service.SecretStore") {
                    ++secretWarnings;
                    lastSecretWarning = message;
                }
                previousHandler(type, context, message);
            });
        f->start();
        QTRY_COMPARE(f->account()->storeState(), data::Account::StoreReady);
        QVERIFY(loaded.count() > 0 || loaded.wait(20000));
        settings = f->registry.get<service::SettingsStore>();
        QCOMPARE(secrets->usesFallback(), !keyring);
    }

    void tokenRoundTrip()
    {
        const QString token
            = QStringLiteral("hdr.payload.signature-%1").arg(QDateTime::currentMSecsSinceEpoch());
        QSignalSpy written(secrets, &service::SecretStore::written);
        secrets->setValue(service::keys::connectionApitoken, token);
        QVERIFY(written.count() > 0 || written.wait(20000));
        QCOMPARE(written.first().at(1).toBool(), true);
        QCOMPARE(secrets->value(service::keys::connectionApitoken), token);
        // In the credential store the settings table holds nothing; without one it holds the token.
        QCOMPARE(settings->keyExists(service::keys::connectionApitoken), !keyring);
        QCOMPARE(reread(service::keys::connectionApitoken), token);
    }

    // A password left in the settings table by an earlier version moves into the credential store;
    // without one it stays there in its protected form.
    void legacyPasswordMoves()
    {
        settings->setString(service::keys::loginDetailsPassword,
            service::SecretStore::legacyCipher(settings.data()).encrypt(QStringLiteral("s3cret")));
        QCOMPARE(reread(service::keys::loginDetailsPassword), QStringLiteral("s3cret"));
        if (keyring)
            QTRY_VERIFY(!settings->keyExists(service::keys::loginDetailsPassword));
        else
            QVERIFY(!settings->getValueAsString(service::keys::loginDetailsPassword)
                         .contains(QLatin1String("s3cret")));
    }

    void removal()
    {
        QSignalSpy written(secrets, &service::SecretStore::written);
        secrets->setValue(service::keys::proxyDetailsPassword, QStringLiteral("proxy-pw"));
        QVERIFY(written.count() > 0 || written.wait(20000));
        secrets->remove(service::keys::proxyDetailsPassword);
        QVERIFY(written.count() > 1 || written.wait(20000));
        QCOMPARE(reread(service::keys::proxyDetailsPassword), QString());
    }

    // Without a credential store: exactly one warning line, however many secrets were handled.
    void oneWarningWithoutCredentialStore()
    {
        QCOMPARE(secretWarnings, keyring ? 0 : 1);
        if (noBus)
            QVERIFY2(
                lastSecretWarning.contains(QLatin1String("no session bus")), qPrintable(lastSecretWarning));
    }
};

QTEST_GUILESS_MAIN(TestSecretStore)
#include "tst_secretstore.moc"
