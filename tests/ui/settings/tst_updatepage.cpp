// The updates page against the update server of the simulator: "Check now" asks the server of the
// channel in force, joining a channel asks whether it exists and checks it, an unknown channel is
// reported and not joined, "Back to stable" asks for the stable version, the switch turns the
// automatic updates off, and a downloaded update is offered with the restart that installs it.
#include "PbxSimulator.h"
#include "TestCertificateAuthority.h"
#include "UpdateServer.h"
#include "data/toast/Toast.h"
#include "service/platform/PlatformService.h"
#include "service/store/settings/SettingsKeys.h"
#include "support/StoreFixture.h"
#include "support/UpdateImage.h"
#include "ui/controller/ViewSingletons.h"
#include "ui/loader/DataModels.h"
#include "ui/loader/UILoader.h"
#include "ui/main/MainFormController.h"
#include "ui/theme/QuveraTheme.h"
#include "ui/toast/ToastController.h"
#include "ui/toast/ToastModel.h"
#include "ui/update/UpdateController.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using testsupport::UpdateImage;

namespace {

// 127.0.0.237: the update server on pbx237.quvera.test.
constexpr int kHost = 237;
// The controller is told that it runs this version, and init() offers the same one on both
// channels, so a check finds nothing newer and ends with the "up to date" toast. Only
// downloadedUpdateIsOffered() offers another one, 122.R1.
const QString kRunning = u"121.R100_test"_s;

} // namespace

// The test functions share one server, controller and page, and Qt Test runs them in the order of
// their declaration. init() does not reset the channel: checkNowAsksTheServer() comes first
// because it expects Stable without setting it, and the later tests that depend on the channel set
// it themselves. downloadedUpdateIsOffered() comes last because the first test expects no
// downloaded update.
class TestUpdatePage : public QObject
{
    Q_OBJECT

    StoreFixture* f = nullptr;
    pbxsim::PbxSimulator* sim = nullptr;
    pbxsim::UpdateServer* updates = nullptr;
    ui::ToastController* toasts = nullptr;
    ui::UpdateController* controller = nullptr;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> page;
    QUrl imageUrl;

    // Searches the whole object tree below the page by objectName. The helpers use the result
    // without a null check, so each name passed here must exist in UpdateSettings.qml.
    static QObject* child(QObject* page, const char* name)
    {
        return page->findChild<QObject*>(QLatin1String(name));
    }
    QString text(const char* name) const { return child(page.get(), name)->property("text").toString(); }
    bool visible(const char* name) const { return child(page.get(), name)->property("visible").toBool(); }
    // Emits the button's signal directly, without mouse events or a window. That would also work
    // on a hidden or disabled button, hence the check before it. A failed QVERIFY2 returns from
    // click() only; the calling test is marked as failed but runs on.
    void click(const char* name)
    {
        QVERIFY2(visible(name) && child(page.get(), name)->property("enabled").toBool(), name);
        QVERIFY(QMetaObject::invokeMethod(child(page.get(), name), "clicked"));
    }
    // Paths in the order of the record, with duplicates kept, so that a test can also prove how
    // often the server was asked.
    QStringList requestedPaths() const
    {
        QStringList paths;
        for (const pbxsim::UpdateServer::Request& request : updates->requests())
            paths << request.path;
        return paths;
    }
    QStringList toastTexts() const
    {
        QStringList texts;
        for (const QSharedPointer<data::ui::Toast>& toast : toasts->toasts()->getToasts())
            texts << toast->getMessage();
        return texts;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Set before the fixture and the controller are created, so that the address is in place
        // whenever they read it. The host number is the one the simulator is started with below.
        qputenv(
            "QV_UPDATE_SERVER", "https://" + pbxsim::TestCertificateAuthority::testHostName(kHost).toUtf8());
        // Declares the option without setting it, as QCommandLineParser prints a warning when it
        // is asked for an option it does not know.
        service::SettingsStore::cmdLineParser()->addOption(QCommandLineOption(u"noUpdate"_s));
        f = new StoreFixture;
        f->start();
        QCOMPARE(f->account()->storeState(), data::Account::StoreReady);

        sim = new pbxsim::PbxSimulator;
        updates = new pbxsim::UpdateServer(*sim);
        QVERIFY2(sim->startTestHost(kHost), qPrintable(sim->errorString()));
        // The signature is made over the same bytes that are served. The URL is kept for
        // downloadedUpdateIsOffered(); the descriptors of init() carry an empty one.
        const QByteArray image = UpdateImage::zip(UpdateImage::scriptEntries());
        imageUrl = updates->addImage(u"quvera-122.zip"_s, image, UpdateImage::sign(image));

        toasts = new ui::ToastController;
        f->registry.add(toasts);
        toasts->setRegistry(&f->registry);
        toasts->initController();
        f->registry.add(new ui::UILoader);
        f->registry.add(new service::PlatformService);
        auto* theme = new ui::QuveraTheme;
        f->registry.add(theme);
        theme->setRegistry(&f->registry);
        theme->initController();
        ui::registerDataModels();
        auto* mainForm = new ui::MainFormController;
        f->registry.add(mainForm);
        mainForm->setRegistry(&f->registry);
        mainForm->initController();
        controller = new ui::UpdateController;
        f->registry.add(controller);
        controller->setRegistry(&f->registry);
        // Version and delay are set before initController(), so that the controller starts with
        // them.
        controller->setClientVersion(kRunning);
        // Replaces the drawn delay by its lower bound: a range of 1000 to 5000 ms would give 1000
        // in each run.
        controller->setDelayDraw([](int minMs, int) { return minMs; });
        controller->initController();
        // Channels are tested only while the client is online.
        f->account()->setConnectionState(data::Account::ConnectionSyncing);

        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(u"qrc:/qt/qml"_s);
        // Published before the page is created, so that its bindings find these objects when they
        // are first evaluated.
        ui::ViewSingletons::publish(m_engine.get(), u"CurrentAccount"_s, f->account());
        ui::ViewSingletons::publish(m_engine.get(), u"UpdateController"_s, controller);
        ui::ViewSingletons::publish(m_engine.get(), u"MainFormController"_s, mainForm);
        ui::ViewSingletons::publish(m_engine.get(), u"ToastController"_s, toasts);
        ui::ViewSingletons::publish(m_engine.get(), u"QuveraTheme"_s, theme);
        QQmlComponent component(
            m_engine.get(), QUrl(u"qrc:/qt/qml/app/mainContent/settings/UpdateSettings.qml"_s));
        // A qrc URL is loaded synchronously, so create() can follow at once. It returns null on a
        // QML error, which the next line prints, and the caller owns the object it returns.
        page.reset(component.create());
        QVERIFY2(page, qPrintable(component.errorString()));
    }

    void cleanupTestCase()
    {
        // Reverse order of creation: the page needs its engine, the update server was built on the
        // simulator, and the fixture holds the registry and the account the others were given.
        page.reset();
        m_engine.reset();
        delete updates;
        delete sim;
        delete f;
    }

    void init()
    {
        // Runs before each test function and each data row. A check still scheduled could add a
        // request to the record, and an old "up to date" toast would satisfy the next wait at
        // once.
        controller->checkTimer()->stop();
        toasts->toasts()->clear();
        updates->clearRecord();
        updates->setDescriptor(u"cloud"_s, pbxsim::UpdateServer::descriptor(u"linux"_s, kRunning, QUrl()));
        updates->setDescriptor(u"beta"_s, pbxsim::UpdateServer::descriptor(u"linux"_s, kRunning, QUrl()));
    }

    void checkNowAsksTheServer()
    {
        QCOMPARE(text("clientVersion"), kRunning);
        QCOMPARE(text("currentChannel"), u"Current channel: Stable"_s);
        QVERIFY(!visible("backToStable"));
        QVERIFY(!visible("downloadedUpdate"));
        click("checkNow");
        QTRY_VERIFY_WITH_TIMEOUT(toastTexts().contains(u"Your client is up to date"_s), 10000);
        // The whole list is compared, so a second request would fail too. The stable channel is
        // called "cloud" on the server.
        QCOMPARE(requestedPaths(), QStringList { u"/update/client/cloud"_s });
    }

    // Joining a channel: the server is asked whether it exists; a known one is joined and checked,
    // an unknown one is reported and the channel in force stays.
    void joiningAChannel_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        QTest::newRow("beta") << u"joinBeta"_s << QString() << u"beta"_s << u"Beta"_s << QString();
        // The spaces around the typed name must be gone in both the request path and the stored
        // channel.
        QTest::newRow("typed") << u"joinChannel"_s << u" beta "_s << u"beta"_s << u"Beta"_s << QString();
        QTest::newRow("unknown") << u"joinChannel"_s << u"nightly"_s << u"cloud"_s << u"Stable"_s
                                 << u"The update channel \"nightly\" does not exist."_s;
    }

    void joiningAChannel()
    {
        QFETCH(QString, button);
        QFETCH(QString, typed);
        QFETCH(QString, channel);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        // The row before may have left "beta" in force.
        controller->setChannel(u"cloud"_s);
        child(page.get(), "channelName")->setProperty("text", typed);
        // Created after setChannel() and before the click, so that it sees the answer to this
        // click.
        QSignalSpy checked(controller, &ui::UpdateController::channelChecked);
        click(button.toLatin1().constData());
        QVERIFY(checked.wait(10000));
        QCOMPARE(controller->channel(), channel);
        QCOMPARE(text("currentChannel"), u"Current channel: "_s + shown);
        QCOMPARE(text("channelMessage"), message);
        if (channel == u"beta"_s) {
            // The joined channel is checked at once.
            QTRY_VERIFY_WITH_TIMEOUT(toastTexts().contains(u"Your client is up to date"_s), 10000);
            // The same path twice: the first request asks whether the channel exists, the second
            // is the check after joining it.
            QCOMPARE(requestedPaths(), QStringList({ u"/update/client/beta"_s, u"/update/client/beta"_s }));
            QCOMPARE(f->settings->getValueAsString(service::keys::updateChannel, QString()), u"beta"_s);
            QVERIFY(visible("backToStable"));
        } else {
            QCOMPARE(requestedPaths(), QStringList { u"/update/client/nightly"_s });
        }
    }

    // "Back to stable" asks for the stable version whatever the running one is; without one to
    // download the channel in force stays.
    void backToStable()
    {
        controller->setChannel(u"beta"_s);
        QSignalSpy changed(controller, &ui::UpdateController::channelChanged);
        click("backToStable");
        QTRY_VERIFY_WITH_TIMEOUT(
            toastTexts().contains(u"Failed to download stable version, please try again later"_s), 10000);
        QCOMPARE(requestedPaths(), QStringList { u"/update/client/cloud"_s });
        // The client reports 00.00.00 instead of 121.R100_test, so that the running version does
        // not count. The trailing space makes the match cover the whole version.
        QVERIFY(updates->requests().first().userAgent.startsWith("quvera_Client / 00.00.00 "));
        QCOMPARE(controller->channel(), u"beta"_s);
        // The channel goes from beta to cloud and, as the descriptor has no image to download,
        // back to beta.
        QCOMPARE(changed.count(), 2); // to stable and back
    }

    void automaticUpdatesSwitch()
    {
        QObject* autoSwitch = child(page.get(), "autoUpdateSwitch");
        QVERIFY(autoSwitch->property("visible").toBool());
        QVERIFY(autoSwitch->property("checked").toBool());
        autoSwitch->setProperty("checked", false);
        // Buttons of Qt Quick Controls emit toggled only on user interaction, so it is sent by
        // hand after the property is set.
        QVERIFY(QMetaObject::invokeMethod(autoSwitch, "toggled"));
        QVERIFY(!controller->autoUpdateEnabled());
        // The default passed is true, so false can only come from the stored setting.
        QCOMPARE(f->settings->getValueAsBool(service::keys::updateAutoUpdateEnabled, true), false);
        // Tests the other direction, from controller to switch, and turns the updates on again for
        // the next test.
        controller->setAutoUpdateEnabled(true);
        QVERIFY(autoSwitch->property("checked").toBool());
    }

    // A newer version is downloaded by "Check now" and offered with the restart that installs it.
    void downloadedUpdateIsOffered()
    {
        // The tests before leave "beta" in force, while the new descriptor is set for "cloud".
        controller->setChannel(u"cloud"_s);
        updates->setDescriptor(
            u"cloud"_s, pbxsim::UpdateServer::descriptor(u"linux"_s, u"122.R1"_s, imageUrl));
        click("checkNow");
        QTRY_VERIFY_WITH_TIMEOUT(visible("downloadedUpdate"), 30000);
        QCOMPARE(controller->downloadedUpdate(), u"quvera-122.zip"_s);
        QVERIFY(visible("installUpdate"));
        QFile::remove(f->dir.filePath(u"doupdate"_s));
    }
};

QTEST_MAIN(TestUpdatePage)
#include "tst_updatepage.moc"
