// The login views' state machine against the simulator's identity provider and PBX, with the fake
// browser on PATH: every transition between the views, from a first sign-in to the instance
// chooser, a refused or cancelled sign-in, an account without instances, credentials the server
// no longer takes and an account of another instance, and the reset of the client.
#include "../service/connection/ConnectionFixture.h"
#include "OpenIdProvider.h"
#include "service/auth/OAuthService.h"
#include "service/store/settings/SettingsKeys.h"
#include "support/FakeBrowser.h"
#include "support/Sqlite3.h"
#include "ui/auth/LoginController.h"
#include "ui/loader/UILoader.h"
#include "ui/main/MainFormController.h"
#include "ui/toast/ToastController.h"

#include <memory>

using data::Account;
using data::transportstates::Failed;
using qv::proto::auth::AuthResponseV3;
using service::OAuthService;
using ui::LoginController;

namespace {

constexpr int hostNumber = 82;
constexpr int timeoutMs = 30000;

} // namespace

class TestLoginController : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ConnectionFixture> f;
    std::unique_ptr<pbxsim::OpenIdProvider> provider;
    std::unique_ptr<LoginController> controller;
    OAuthService* oauth = nullptr;
    ui::MainFormController* mainForm = nullptr;

    data::Environment* environment() const { return f->account()->environment(); }
    QString clientDb() const { return f->dir.filePath(QStringLiteral("client.db")); }

    bool waitForView(const QString& view)
    {
        return QTest::qWaitFor([&] { return controller->view() == view; }, timeoutMs);
    }

    bool waitOnline()
    {
        return QTest::qWaitFor(
            [&] { return f->connectionState() == Account::ConnectionFastForward; }, timeoutMs);
    }

    // Back to a client without an account: the reset wipes the local data and shows NoCredentials.
    void resetClient()
    {
        controller->reset();
        QTRY_VERIFY_WITH_TIMEOUT(!environment()->accessToken().isValid(), timeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(controller->stateMachineRunning(), timeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(controller->view(), QStringLiteral("NoCredentials"), timeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(f->account()->storeState(), Account::StoreReady, timeoutMs);
    }

private slots:
    void initTestCase()
    {
        const QString host = pbxsim::TestCertificateAuthority::testHostName(hostNumber);
        // The server of a first sign-in, as a user would give it.
        qputenv("QV_SERVER", host.toUtf8());
        f = std::make_unique<ConnectionFixture>(hostNumber);
        oauth = f->add(new OAuthService, 100);
        f->sim = std::make_unique<pbxsim::PbxSimulator>();
        QVERIFY2(f->sim->startTestHost(hostNumber, { pbxsim::OpenIdProvider::loginHostFor(host) }),
            qPrintable(f->sim->errorString()));
        provider = std::make_unique<pbxsim::OpenIdProvider>(*f->sim);
        // Not published to QML here: its views are looked at in the client itself.
        controller = std::make_unique<LoginController>();
        controller->setRegistry(&f->registry);
        controller->initController();
        f->start();

        // The main window's controller, with the window's part played here: it shows the pane
        // the controller asks for and reports its name back.
        auto* toasts = new ui::ToastController;
        f->registry.add(toasts);
        toasts->setRegistry(&f->registry);
        toasts->initController();
        f->registry.add(new ui::UILoader);
        ui::MainFormController().configure();
        mainForm = new ui::MainFormController;
        f->registry.add(mainForm);
        mainForm->setRegistry(&f->registry);
        const std::pair<void (ui::MainFormController::*)(), QString> panes[] = {
            { &ui::MainFormController::loadLoginPane, QStringLiteral("LoginPane") },
            { &ui::MainFormController::loadClientInitializationPane,
                QStringLiteral("ClientInitializationPane") },
            { &ui::MainFormController::loadClientSynchronizationPane,
                QStringLiteral("ClientSynchronizationPane") },
            { &ui::MainFormController::loadStoreFailedPane, QStringLiteral("StoreFailedPane") },
        };
        for (const auto& [signal, name] : panes)
            connect(mainForm, signal, mainForm, [this, name = name] { mainForm->setLayout(name); });
        connect(mainForm, &ui::MainFormController::loadMainLayout, mainForm,
            [this] { mainForm->setLayout(QStringLiteral("MainLayout")); });
        mainForm->initController();
        mainForm->openMainLayout();
    }

    void cleanupTestCase() { controller.reset(); }

    void cleanup()
    {
        provider->setInstances({ f->sim->instanceName() });
        provider->clearRecord();
    }

    // Start without credentials, sign in with an account of one instance: the client connects,
    // the login machine goes at the handshake and client.db holds where the client is signed in.
    void firstSignIn()
    {
        QTRY_COMPARE_WITH_TIMEOUT(f->connectionState(), int(Account::ConnectionNoCredentials), timeoutMs);
        QTRY_VERIFY(controller->stateMachineRunning());
        QTRY_COMPARE(controller->view(), QStringLiteral("NoCredentials"));
        QVERIFY(!controller->authActive());

        const FakeBrowser browser;
        QSignalSpy authActive(controller.get(), &LoginController::authActiveChanged);
        emit controller->onNextState();
        QVERIFY(waitForView(QStringLiteral("AuthBrowser")));
        QVERIFY(waitOnline());
        QVERIFY(authActive.count() >= 1);
        QTRY_VERIFY(!controller->stateMachineRunning());
        QCOMPARE(controller->view(), QStringLiteral("AuthBrowser"));
        QVERIFY(!oauth->promptLogin());
        QCOMPARE(environment()->loginDetailsInstanceName(), f->sim->instanceName());
        bool ok = false;
        QCOMPARE(
            testsupport::sqlite3(clientDb(),
                "SELECT value FROM settings WHERE key IN ('connection~server','connection~instanceName') "
                "ORDER BY key",
                &ok),
            QStringList({ f->sim->instanceName(), f->sim->hostName() }));
        QVERIFY(ok);
    }

    // Credentials the server no longer takes: AuthInvalid, then a sign-in with an account that
    // does not list this client's instance: AuthInstanceNotMatching, whose button resets the client.
    void credentialsInvalidThenAnotherInstance()
    {
        f->machine->onFailure(Failed(Failed::Outcome::CredentialsInvalid));
        QTRY_COMPARE_WITH_TIMEOUT(
            f->connectionState(), int(Account::ConnectionCredentialsInvalid), timeoutMs);
        QVERIFY(waitForView(QStringLiteral("AuthInvalid")));

        const FakeBrowser browser;
        provider->setInstances({ QStringLiteral("branch") });
        emit controller->onNextState();
        QVERIFY(waitForView(QStringLiteral("AuthInstanceNotMatching")));
        QVERIFY(oauth->promptLogin());
        QCOMPARE(f->connectionState(), int(Account::ConnectionCredentialsInvalid));

        emit controller->onNextState();
        QVERIFY(waitForView(QStringLiteral("NoCredentials")));
        QTRY_VERIFY_WITH_TIMEOUT(controller->stateMachineRunning(), timeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(f->account()->storeState(), Account::StoreReady, timeoutMs);
        QVERIFY(environment()->loginDetailsInstanceName().isEmpty());
    }

    // A cancelled sign-in returns to NoCredentials and ends the flow.
    void cancelledSignIn()
    {
        const FakeBrowser browser(FakeBrowser::Action::Ignore);
        emit controller->onNextState();
        QVERIFY(waitForView(QStringLiteral("AuthBrowser")));
        QTRY_VERIFY_WITH_TIMEOUT(controller->authActive(), timeoutMs);
        emit controller->onCancel();
        QCOMPARE(controller->view(), QStringLiteral("NoCredentials"));
        QVERIFY(!controller->authActive());
    }

    // A sign-in refused in the browser: AuthFailure; the proxy settings return to it; the next
    // attempt succeeds.
    void refusedSignInThenProxySettings()
    {
        FakeBrowser browser(FakeBrowser::Action::Deny);
        emit controller->onNextState();
        QVERIFY(waitForView(QStringLiteral("AuthFailure")));
        QVERIFY(!controller->authActive());
        emit controller->onConfigureProxySettings();
        QCOMPARE(controller->view(), QStringLiteral("AuthProxySettings"));
        emit controller->onProxyConfigured();
        QCOMPARE(controller->view(), QStringLiteral("AuthFailure"));

        browser.setAction(FakeBrowser::Action::Allow);
        emit controller->onNextState();
        QVERIFY(waitOnline());
        resetClient();
    }

    // An account without any instance: AuthNoInstance, from which the user signs in again.
    void accountWithoutInstance()
    {
        const FakeBrowser browser;
        provider->setInstances({});
        emit controller->onNextState();
        QVERIFY(waitForView(QStringLiteral("AuthNoInstance")));
        QVERIFY(oauth->promptLogin());
        emit controller->onConfigureProxySettings();
        emit controller->onProxyConfigured();
        QCOMPARE(controller->view(), QStringLiteral("AuthNoInstance"));

        provider->setInstances({ f->sim->instanceName() });
        emit controller->onNextState();
        QVERIFY(waitOnline());
        // The handshake clears the forced login prompt.
        QVERIFY(!oauth->promptLogin());
        resetClient();
    }

    // Several instances: the chooser lists them with the first preselected. Choosing one that the
    // PBX does not serve ends in the connection error; cancelling the chooser resets the client;
    // choosing the served one connects.
    void instanceChooser_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("connectionState");
        QTest::newRow("cancelled") << QString() << int(Account::ConnectionNoCredentials);
        QTest::newRow("served instance") << "quvera-test" << int(Account::ConnectionFastForward);
        QTest::newRow("instance not served here") << "branch" << int(Account::ConnectionError);
    }

    void instanceChooser()
    {
        QFETCH(QString, choice);
        QFETCH(int, connectionState);
        const FakeBrowser browser;
        provider->setInstances({ QStringLiteral("branch"), f->sim->instanceName() });
        emit controller->onNextState();
        QVERIFY(waitForView(QStringLiteral("AuthChooseInstance")));
        QCOMPARE(environment()->instancesCount(), 2);
        QCOMPARE(environment()->loginDetailsInstanceName(), QStringLiteral("branch"));
        if (choice.isEmpty()) {
            emit controller->onCancel();
        } else {
            environment()->setLoginDetailsInstanceName(choice);
            emit controller->onNextState();
        }
        QTRY_COMPARE_WITH_TIMEOUT(f->connectionState(), connectionState, timeoutMs);
        if (connectionState == int(Account::ConnectionNoCredentials)) {
            QVERIFY(waitForView(QStringLiteral("NoCredentials")));
            QVERIFY(environment()->loginDetailsInstanceName().isEmpty());
            return;
        }
        resetClient();
    }

    // The PBX refuses the token at the upgrade (the sign-in was revoked): after the retry on the
    // other route the client asks to sign in again, and nothing is left stored to retry with at
    // the next start. Signed in again, it leaves the sign-in for the main layout.
    void refusedTokenAsksToSignInAgain()
    {
        QTRY_VERIFY_WITH_TIMEOUT(controller->stateMachineRunning(), timeoutMs);
        QCOMPARE(controller->view(), QStringLiteral("NoCredentials"));
        const FakeBrowser browser;
        emit controller->onNextState();
        QVERIFY(waitOnline());
        QTRY_VERIFY_WITH_TIMEOUT(environment()->isInitialized(), timeoutMs);
        QCOMPARE(mainForm->layout(), QStringLiteral("MainLayout"));

        f->sim->clearRecord();
        f->sim->refuseNextUpgrades(1000, 401);
        f->sim->closeConnections();
        QTRY_COMPARE_WITH_TIMEOUT(
            f->connectionState(), int(Account::ConnectionCredentialsInvalid), timeoutMs);
        QVERIFY(waitForView(QStringLiteral("AuthInvalid")));
        QCOMPARE(mainForm->layout(), QStringLiteral("LoginPane"));
        QCOMPARE(f->state(), QStringLiteral("FailurePermanent"));
        QCOMPARE(f->sim->upgrades().size(), 2);
        data::Environment nextStart;
        QVERIFY(!service::loadStoredCredentials(f->registry.get<service::SettingsStore>().data(), f->secrets,
            nextStart, QDateTime::currentDateTimeUtc()));

        f->sim->refuseNextUpgrades(0);
        emit controller->onNextState();
        QVERIFY(waitOnline());
        QTRY_COMPARE_WITH_TIMEOUT(mainForm->layout(), QStringLiteral("MainLayout"), timeoutMs);
    }

    // A first sign-in whose client version the PBX refuses: no synchronisation follows, so its
    // pane gives way to the main layout with the connection error.
    void versionRefusedAtFirstSignIn()
    {
        resetClient();
        QVERIFY(!environment()->isInitialized());
        f->sim->enqueueAuthAnswer(pbxsim::PbxSimulator::authOutcome(AuthResponseV3::OUTCOME_CLIENT_TOO_OLD));
        const FakeBrowser browser;
        QStringList shown;
        const QMetaObject::Connection watch = connect(mainForm, &ui::MainFormController::layoutChanged, this,
            [&] { shown.append(mainForm->layout()); });
        emit controller->onNextState();
        QTRY_COMPARE_WITH_TIMEOUT(f->connectionState(), int(Account::ConnectionError), timeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(shown.value(shown.size() - 1), QStringLiteral("MainLayout"), timeoutMs);
        disconnect(watch);
        QCOMPARE(shown.first(), QStringLiteral("ClientSynchronizationPane"));
        resetClient();
    }
};

QTEST_MAIN(TestLoginController)
#include "tst_logincontroller.moc"
