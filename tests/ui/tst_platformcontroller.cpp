/*
 * Checks what the platform controller tells the views, how the platform service applies the video
 * and remote-desktop options, and how the User-Agent is put together. One fixture, with its
 * registry, settings and account, and one controller serve all test functions, so whatever a test
 * changes in the store, the environment or the command line parser stays for the next unless it is
 * put back. The User-Agent test comes last, since it registers a client controller that adds the
 * language from then on.
 */
#include "../util/TokenText.h"
#include "data/account/Environment.h"
#include "service/chat/FileTransferService.h"
#include "service/platform/PlatformService.h"
#include "support/StoreFixture.h"
#include "ui/chat/ChatController.h"
#include "ui/client/ClientController.h"
#include "ui/loader/UILoader.h"
#include "ui/main/MainFormController.h"
#include "ui/platform/PlatformController.h"
#include "ui/theme/QuveraTheme.h"
#include "ui/toast/ToastController.h"
#include "util/token/ApiToken.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTest>
#include <QUuid>

using namespace Qt::StringLiterals;

// Facts about the system and the build for the views, and the client's User-Agent.
class TestPlatformController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_fixture = new StoreFixture;
        m_fixture->start();
        service::Registry& registry = m_fixture->registry;
        registry.add(new service::PlatformService);
        // Set before the controller is created and initialised; properties() expects this text
        // back as the controller's "os".
        qApp->setProperty("CLIENTINFO_OS", u"Linux 12"_s);
        m_controller = new ui::PlatformController;
        registry.add(m_controller);
        m_controller->setRegistry(&registry);
        // The spy is created between construction and initController(), so it catches the one
        // osVersionChanged that initialisation emits and that properties() counts.
        m_osVersionChanged = new QSignalSpy(m_controller, &ui::PlatformController::osVersionChanged);
        m_controller->initController();
    }

    void cleanupTestCase()
    {
        // The spy goes before the fixture, whose registry holds the controller it watches.
        delete m_osVersionChanged;
        delete m_fixture;
    }

    void properties()
    {
        QCOMPARE(m_controller->property("os").toString(), u"Linux 12"_s);
        QCOMPARE(m_controller->osVersion(), QSysInfo::productVersion());
        // The single signal dates from initController(). Setting the same version again must not
        // add a second one.
        QCOMPARE(m_osVersionChanged->count(), 1);
        m_controller->setOsVersion(QSysInfo::productVersion());
        QCOMPARE(m_osVersionChanged->count(), 1);
        QCOMPARE(m_controller->appDisplayVersion(), service::PlatformService::applicationVersion());
        // The ids are compared as parsed values, so the spelling does not matter here; the braces
        // are checked on their own below.
        QCOMPARE(
            QUuid::fromString(m_controller->appInstallationId()), service::SettingsStore::installationId());
        QVERIFY(m_controller->appInstallationId().startsWith(u'{'));
        QCOMPARE(m_controller->exampleExternalAppPath(), u"~/myapp"_s);
        QVERIFY(m_controller->systemInformation().contains(u"\r\n"_s));

        QSignalSpy wakeup(m_controller, &ui::PlatformController::wakeup);
        // The service's signal is emitted by hand, and the controller has to pass it on once as
        // its own.
        emit m_fixture->registry.get<service::PlatformService>()->wakeup();
        QCOMPARE(wakeup.count(), 1);
    }

    // Only a file URL gives a path, with its percent codes resolved: "%20" becomes a blank. Any
    // other scheme, or a text without one, gives an empty string.
    void toLocalPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("encoded blank") << u"file:///home/a%20b/app"_s << u"/home/a b/app"_s;
        QTest::newRow("https") << u"https://example.org/app"_s << QString();
        QTest::newRow("no url") << u"relative/app"_s << QString();
    }

    void toLocalPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(m_controller->toLocalPath(path), expected);
    }

    // The letter after the first dot turns into the middle number, R into 1 and D into 0, and the
    // text from the underscore on is dropped: "121.R5172_afee97e09" gives 121.1.5172. A text
    // without such a letter gives a version that prints as an empty string.
    void clientVersion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("release") << u"121.R5172_afee97e09"_s << u"121.1.5172"_s;
        QTest::newRow("development") << u"121.D5172"_s << u"121.0.5172"_s;
        QTest::newRow("no client version") << u"1.2.3"_s << QString();
    }

    void clientVersion()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(ui::PlatformController::clientVersionToQVersion(text).toString(), expected);
    }

    // The options switch video off once the store is read, as a remote-desktop mode kept from an
    // earlier run does; without them video stays as the video service made it.
    void videoAndTheRemoteDesktopMode_data()
    {
        // The first two columns are the input, the last two the expected state. Remote desktop
        // always goes with video off in these rows, while switching video off leaves the mode
        // alone.
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("storedRdp");
        QTest::addColumn<bool>("rdp");
        QTest::addColumn<bool>("video");
        QTest::newRow("nothing") << QStringList() << false << false << true;
        QTest::newRow("video switched off") << QStringList { u"--disableVideo"_s } << false << false << false;
        QTest::newRow("remote desktop by the option") << QStringList { u"--rdp"_s } << false << true << false;
        QTest::newRow("remote desktop kept") << QStringList() << true << true << false;
    }

    void videoAndTheRemoteDesktopMode()
    {
        QFETCH(QStringList, options);
        QFETCH(bool, storedRdp);
        QFETCH(bool, rdp);
        QFETCH(bool, video);
        const auto platform = m_fixture->registry.get<service::PlatformService>();
        platform->setRegistry(&m_fixture->registry);
        platform->configure();
        // The first entry stands for the program name and is not read as an option. parse()
        // returns false for an option the parser does not know, so this also shows that both
        // options are declared by now.
        QVERIFY(service::SettingsStore::cmdLineParser()->parse(QStringList { u"client"_s } + options));
        // The kept mode has to be in the store before onStoreReady(), which reads it.
        m_fixture->settings->setBool(u"client~rdpMode"_s, storedRdp);
        data::Environment* environment = m_fixture->account()->environment();
        environment->setHardwareAccelerationEnabled(true);
        // Video is switched on anew for each row, so a false value afterwards can only come from
        // onStoreReady() and not from the row before.
        environment->setVideoAvailable(true);
        platform->onStoreReady();
        QCOMPARE(environment->isRdpMode(), rdp);
        QCOMPARE(environment->videoAvailable(), video);
        // The mode forced or read is not written back; the user's change in the views is.
        QCOMPARE(m_fixture->settings->getValueAsBool(u"client~rdpMode"_s, false), storedRdp);
        environment->setIsRdpMode(!rdp);
        // The default passed is the opposite of the expected value, so a key that was never
        // written fails the check instead of passing by chance.
        QCOMPARE(m_fixture->settings->getValueAsBool(u"client~rdpMode"_s, rdp), !rdp);
        // The mode is reset first, since a change of it writes the key, and only then is the key
        // deleted. The last parse clears the options for the tests that follow.
        environment->setIsRdpMode(false);
        m_fixture->settings->deleteAny(u"client~rdpMode"_s);
        QVERIFY(service::SettingsStore::cmdLineParser()->parse(QStringList { u"client"_s }));
    }

    void userAgent()
    {
        // Going through QVersionNumber changes some versions: "22.04" becomes "22.4", and a text
        // that does not start with a number becomes empty. The expected text therefore cannot use
        // the product version as it is.
        const QString version = QVersionNumber::fromString(QSysInfo::productVersion()).toString();
        const QString head = u"quvera_Client / 121.R5172_afee97e09 (linux %1 %2) "_s.arg(
            version, QSysInfo::currentCpuArchitecture());
        // After the id come two fields, appliance and language, each led by a blank. With both
        // empty the text ends in two blanks, with the language alone in "  en", and with both in "
        // 42 en".
        const QString id = service::SettingsStore::installationId().toString(QUuid::WithBraces);
        // Without the client controller there is no language yet.
        QCOMPARE(m_controller->createClientUserAgent(u"121.R5172_afee97e09"_s), head + id + u"  "_s);

        service::Registry& registry = m_fixture->registry;
        registry.add(new ui::QuveraTheme);
        auto* toasts = new ui::ToastController;
        registry.add(toasts);
        toasts->setRegistry(&registry);
        toasts->initController();
        registry.add(new ui::UILoader);
        registry.add(new service::FileTransferService);
        registry.add(new ui::ChatController);
        registry.add(new ui::MainFormController);
        // The language is stored before the client controller is initialised, and it appears in
        // the User-Agent afterwards.
        m_fixture->settings->setString(u"language~suffix"_s, u"en"_s);
        auto* client = new ui::ClientController;
        registry.add(client);
        client->setRegistry(&registry);
        client->initController();
        QCOMPARE(m_controller->createClientUserAgent(u"121.R5172_afee97e09"_s), head + id + u"  en"_s);
        // The signed-in user's appliance, as the API token names it.
        QJsonObject claims { { u"appliance_id"_s, 42 }, { u"instance"_s, u"inst"_s } };
        // Only the appliance id of the token shows up in the User-Agent; the instance claim does
        // not.
        m_fixture->account()->environment()->setApiToken(util::token::ApiToken::fromJwt(unsignedJwt(claims)));
        QCOMPARE(m_controller->createClientUserAgent(u"121.R5172_afee97e09"_s), head + id + u" 42 en"_s);
        m_fixture->account()->environment()->setApiToken(util::token::ApiToken());
        // A "%" in a value is not filled in again.
        QCOMPARE(m_controller->createClientUserAgent(u"%7"_s).section(u' ', 0, 2), u"quvera_Client / %7"_s);
    }

private:
    StoreFixture* m_fixture = nullptr;
    ui::PlatformController* m_controller = nullptr;
    QSignalSpy* m_osVersionChanged = nullptr;
};

// The application object exists before initTestCase() runs, which sets a property on it through
// qApp.
QTEST_MAIN(TestPlatformController)
#include "tst_platformcontroller.moc"
