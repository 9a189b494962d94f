/*
 * Runs the update controller and its downloader against a simulated HTTPS update server and checks
 * requests, toasts, files in the user directory and the timer of the automatic checks. One
 * fixture, server and controller are built in initTestCase() and shared by the tests, so init()
 * puts switch, channel, toasts, files, timer and connection back before each. A test publishes a
 * descriptor for a channel, triggers a check or an account state, and waits for the visible
 * result. Delays go through a replaced draw function that records each requested range, so the
 * policy is tested without waiting for hours.
 */
#include "PbxSimulator.h"
#include "TestCertificateAuthority.h"
#include "UpdateServer.h"
#include "data/toast/Toast.h"
#include "service/platform/PlatformService.h"
#include "service/store/settings/SettingsKeys.h"
#include "service/toast/ToastService.h"
#include "service/update/QVHttpUpdateDownloader.h"
#include "support/ClientProcess.h"
#include "support/StoreFixture.h"
#include "support/UpdateImage.h"
#include "ui/loader/UILoader.h"
#include "ui/main/MainFormController.h"
#include "ui/theme/QuveraTheme.h"
#include "ui/toast/ToastController.h"
#include "ui/toast/ToastModel.h"
#include "ui/update/UpdateController.h"
#include "util/ClientVersion.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTimer>

using namespace Qt::StringLiterals;
using testsupport::UpdateImage;

namespace {

// 127.0.0.60: the update server on pbx60.quvera.test.
constexpr int kHost = 60;
// The version the client claims to run. The descriptors are judged against it: 122.R1 is newer,
// 121.R99 is older, and this very text is the same version.
const QString kRunning = u"121.R100_test"_s;
// Bounds in milliseconds. "Soon" is 30 s to 10 min, used after the store gets ready or a
// fast-forward starts; "later" is 5 to 6 h, used after a finished check or when the switch is
// turned on.
constexpr int kSoonMin = 30000;
constexpr int kSoonMax = 600000;
constexpr int kLaterMin = 18000000;
constexpr int kLaterMax = 21600000;

using Range = QPair<int, int>;

// Returns the messages in the order of the model. With an empty tag the toasts are not filtered,
// so a comparison with the result also fails on a toast nobody expected.
QStringList toastTexts(const ui::ToastController* toasts, const QString& tag = QString())
{
    QStringList texts;
    for (const QSharedPointer<data::ui::Toast>& toast : toasts->toasts()->getToasts()) {
        if (tag.isEmpty() || toast->getTag() == tag)
            texts << toast->getMessage();
    }
    return texts;
}

// Returns the first match or null, which lets QTRY_VERIFY poll for a toast to appear. The pointer
// is borrowed from the shared one in the model, so it must not be kept across a clear() of the
// toasts.
const data::ui::Toast* toastTagged(const ui::ToastController* toasts, const QString& tag)
{
    for (const QSharedPointer<data::ui::Toast>& toast : toasts->toasts()->getToasts()) {
        if (toast->getTag() == tag)
            return toast.data();
    }
    return nullptr;
}

// The critical lines logged, kept from the test's own handler.
QStringList criticals;
QtMessageHandler testHandler = nullptr;

// Critical messages are only collected and do not reach the previous handler; the rest is passed
// on. testHandler must hold that previous handler while this one is installed, which is why
// resetToDefaultInstallsCloud() stores the result of qInstallMessageHandler() in it.
void captureCriticals(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg)
        criticals << message;
    else
        testHandler(type, context, message);
}

// A file that is missing or can't be opened reads as empty, like an empty one. Comparing with a
// non-empty text therefore also proves that the file exists.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The updater's check, download and policy against the update server of the simulator.
class TestUpdateController : public QObject
{
    Q_OBJECT

private:
    StoreFixture* f = nullptr;
    pbxsim::PbxSimulator* sim = nullptr;
    pbxsim::UpdateServer* updates = nullptr;
    ui::ToastController* toasts = nullptr;
    ui::UpdateController* controller = nullptr;
    // The ranges requested since the last clear(), in order. Tests clear it just before the step
    // they examine, because their own preparation may draw too.
    QList<Range> draws;
    // What the drawn delays come out as: the range's lower end, or 1 ms to let the repeats of a channel
    // test run at once.
    bool fastDelays = false;
    QByteArray image;
    QUrl imageUrl;

    QString userFile(const QString& name) const { return f->dir.filePath(name); }

    void setConnection(data::Account::ConnectionStateEnum state) { f->account()->setConnectionState(state); }

    // Deletes downloaded images, their signatures and the marker. The filter takes files only, so
    // directories with a matching name stay, and the database must not match the patterns because
    // the fixture keeps using it.
    void removeImages()
    {
        for (const QString& name :
            QDir(f->dir.path()).entryList({ u"quvera*"_s, u"doupdate"_s }, QDir::Files))
            QFile::remove(userFile(name));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Set before the fixture, the downloaders and the controller exist, so that update
        // addresses built later point to the simulator's test host.
        qputenv(
            "QV_UPDATE_SERVER", "https://" + pbxsim::TestCertificateAuthority::testHostName(kHost).toUtf8());
        // Qt's command line parser knows only options that were added to it and warns when asked
        // about another one, so the option is declared before the store starts.
        service::SettingsStore::cmdLineParser()->addOption(QCommandLineOption(u"noUpdate"_s));
        f = new StoreFixture;
        f->start();
        QCOMPARE(f->account()->storeState(), data::Account::StoreReady);

        sim = new pbxsim::PbxSimulator;
        updates = new pbxsim::UpdateServer(*sim);
        QVERIFY2(sim->startTestHost(kHost), qPrintable(sim->errorString()));

        toasts = new ui::ToastController;
        f->registry.add(toasts);
        toasts->setRegistry(&f->registry);
        toasts->initController();
        // The main window controller asks for the QML loader; no view is loaded here.
        f->registry.add(new ui::UILoader);
        f->registry.add(new service::PlatformService);
        f->registry.add(new ui::QuveraTheme);
        auto* mainForm = new ui::MainFormController;
        f->registry.add(mainForm);
        mainForm->setRegistry(&f->registry);
        mainForm->initController();
        controller = new ui::UpdateController;
        f->registry.add(controller);
        controller->setRegistry(&f->registry);
        controller->setClientVersion(kRunning);
        // Stands in for a random draw. With fastDelays set, a range ending at 30000 or below gives
        // 1 ms: (10000, 30000) becomes 1, while (30000, 600000) still gives 30000. The check timer
        // thus keeps its long interval even while channel tests repeat at once.
        controller->setDelayDraw([this](int minMs, int maxMs) {
            draws.append({ minMs, maxMs });
            return fastDelays && maxMs <= 30000 ? 1 : minMs;
        });
        // Comes last: registry, version and draw function are in place by then, so a delay drawn
        // during the initialisation is already recorded and not random.
        controller->initController();
        QVERIFY(f->account()->environment()->updateControllerAvailable());

        // Image and signature are built once and stay on the server for all tests; clearRecord()
        // in init() drops only the recorded requests. Tests choose what is offered by the
        // descriptor they publish.
        image = UpdateImage::zip(UpdateImage::scriptEntries());
        QVERIFY(!image.isEmpty());
        const QByteArray signature = UpdateImage::sign(image);
        QVERIFY(!signature.isEmpty());
        imageUrl = updates->addImage(u"quvera-122.zip"_s, image, signature);
    }

    void cleanupTestCase()
    {
        // The update server was built on the simulator and goes before it. The controllers were
        // added to the fixture's registry and are not deleted here.
        delete updates;
        delete sim;
        delete f;
    }

    void init()
    {
        // That test needs the state the controller started with under QV_NO_UPDATE. Changing the
        // switch or the channel here would disturb what it checks.
        if (QTest::currentTestFunction() == QByteArray("noUpdateLocksTheSwitch"))
            return;
        // Turning the switch on draws a delay and starts the timer. That is why the timer is
        // stopped and the draws are cleared further down and not before this call.
        if (!controller->autoUpdateEnabled())
            controller->setAutoUpdateEnabled(true);
        // Set after the switch, since the channel in force depends on it: with automatic update
        // off, loading the settings gives the default one.
        controller->setChannel(u"cloud"_s);
        toasts->toasts()->clear();
        updates->clearRecord();
        removeImages();
        controller->checkTimer()->stop();
        draws.clear();
        fastDelays = false;
        setConnection(data::Account::ConnectionInitial);
    }

    // A newer version is downloaded with its signature and named in the marker; the next start of
    // the client installs it and exits.
    void newerVersionDownloadsAndInstallsAtNextStart()
    {
        updates->setDescriptor(
            u"cloud"_s, pbxsim::UpdateServer::descriptor(u"linux"_s, u"122.R1"_s, imageUrl));
        controller->doCheck(true, true);
        // The toast is the last step of the download, so image, signature and marker can be
        // compared right after it without further waiting.
        QTRY_VERIFY_WITH_TIMEOUT(toastTagged(toasts, u"RestartToast"_s), 30000);
        QCOMPARE(toastTagged(toasts, u"RestartToast"_s)->getMessage(),
            u"A new version is available, please restart to install."_s);
        QCOMPARE(toastTagged(toasts, u"RestartToast"_s)->getQmlPath(), u"qvComponents/RestartToast.qml"_s);
        QCOMPARE(readFile(userFile(u"quvera-122.zip"_s)), image);
        QCOMPARE(readFile(userFile(u"quvera-122.zip.sig"_s)), UpdateImage::sign(image));
        QCOMPARE(readFile(userFile(u"doupdate"_s)), QByteArray("quvera-122.zip"));
        // No further automatic check until the next fast-forward.
        QVERIFY(!controller->checkTimer()->isActive());

        // Every request of the check carries the client's User-Agent.
        const QList<pbxsim::UpdateServer::Request> requests = updates->requests();
        // Exactly three requests in a fixed order: the descriptor, the image it names, then the
        // signature at the image's address with ".sig" added.
        QCOMPARE(requests.size(), 3);
        QCOMPARE(requests.at(0).path, u"/update/client/cloud"_s);
        QCOMPARE(requests.at(1).path, u"/update/images/quvera-122.zip"_s);
        QCOMPARE(requests.at(2).path, u"/update/images/quvera-122.zip.sig"_s);
        for (const auto& request : requests) {
            QVERIFY2(
                request.userAgent.startsWith("quvera_Client / 121.R100_test (linux "), request.userAgent);
            QVERIFY(request.userAgent.contains(service::SettingsStore::installationId().toString().toUtf8()));
        }

        // The next start on a user directory holding what was downloaded.
        QTemporaryDir next;
        for (const QString& name : { u"doupdate"_s, u"quvera-122.zip"_s, u"quvera-122.zip.sig"_s })
            QVERIFY(QFile::copy(userFile(name), next.filePath(name)));
        // The real client runs as a process of its own on the copied directory, so the
        // installation can't touch the user directory of the fixture.
        testsupport::ClientProcess client(QStringLiteral(QV_CLIENT_PATH), { u"--userDir"_s, next.path() });
        QVERIFY2(client.finish(), client.output().constData());
        QCOMPARE(client.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(client.process().exitCode(), 0);
        QVERIFY2(!client.output().contains("installationid:"), client.output().constData());
        // The update script is a separate process and may write its file after the client has
        // exited, so a finished client is not enough and the file is waited for.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(next.filePath(u"update-ran"_s)), 30000);
        const QList<QByteArray> arguments = readFile(next.filePath(u"update-ran"_s)).split('\n');
        const QString installDir
            = QFileInfo(QStringLiteral(QV_CLIENT_PATH)).absoluteDir().absoluteFilePath(u".."_s);
        // The script gets the installation directory first and the unpacked update second. The
        // installation directory is the parent of the one holding the executable:
        // /opt/app/bin/client gives /opt/app/bin/.., which cleanPath() turns into /opt/app.
        // value() yields an empty text when an argument is missing, so the comparison fails
        // instead of the access.
        QCOMPARE(QString::fromUtf8(arguments.value(0)), QDir::cleanPath(installDir));
        const QString unpackDir = QString::fromUtf8(arguments.value(1));
        // The image is unpacked directly below the user directory, in a folder of its own.
        QCOMPARE(QFileInfo(unpackDir).absolutePath(), QDir(next.path()).absolutePath());
        QVERIFY(QFileInfo(unpackDir).fileName().startsWith(u"quveraClient_update_"_s));
        QCOMPARE(readFile(unpackDir + u"/share/readme.txt"_s), QByteArray("new version"));
        // Unpacking must keep the executable bit, or the new client could not be started.
        QVERIFY(QFileInfo(unpackDir + u"/bin/quveraClient"_s).isExecutable());
        // The marker is used up by the installation; left behind, it would name the same image
        // again at the following start.
        QVERIFY(!QFile::exists(next.filePath(u"doupdate"_s)));
    }

    // How a check ends, as the downloader reports it, and what the controller makes of it.
    void checkOutcomes_data()
    {
        QTest::addColumn<QByteArray>("descriptor");
        QTest::addColumn<bool>("verbose");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QStringList>("shown");

        // An empty signature gives an image that can be fetched while its ".sig" can't. The other
        // two addresses are an image that was never added and a file whose name is not that of an
        // image.
        const QUrl noSignature = updates->addImage(u"quvera-nosig.zip"_s, "image", QByteArray());
        QUrl missing = imageUrl;
        missing.setPath(u"/update/images/quvera-missing.zip"_s);
        const QUrl notAnImage = updates->addImage(u"client.db"_s, "not a database", "signature");
        using pbxsim::UpdateServer;
        const QString upToDate = u"Your client is up to date"_s;
        const QString failed
            = u"Update download failed. You can retry now or wait for an automatic update."_s;

        QTest::newRow("same version, asked") << UpdateServer::descriptor(u"linux"_s, kRunning, imageUrl)
                                             << true << "done" << QStringList { upToDate };
        QTest::newRow("same version, automatic")
            << UpdateServer::descriptor(u"linux"_s, kRunning, imageUrl) << false << "done" << QStringList();
        // Release numbers compare as numbers: 99 is below 100, although "R99" sorts after "R100"
        // as text.
        QTest::newRow("older version") << UpdateServer::descriptor(u"linux"_s, u"121.R99"_s, imageUrl) << true
                                       << "done" << QStringList { upToDate };
        // The descriptor has no entry for linux, which counts as up to date and not as an error,
        // even though the version offered is higher.
        QTest::newRow("only another platform") << UpdateServer::descriptor(u"macos"_s, u"122.R1"_s, imageUrl)
                                               << true << "done" << QStringList { upToDate };
        // The same broken answer ends as an error in both rows, but only the check the user asked
        // for shows it. An automatic one fails quietly and is tried again later.
        QTest::newRow("not JSON, asked") << QByteArray("<html>") << true << "error" << QStringList { failed };
        QTest::newRow("not JSON, automatic") << QByteArray("<html>") << false << "error" << QStringList();
        QTest::newRow("no address") << UpdateServer::descriptor(u"linux"_s, u"122.R1"_s, QUrl()) << true
                                    << "error" << QStringList { failed };
        QTest::newRow("image missing") << UpdateServer::descriptor(u"linux"_s, u"122.R1"_s, missing) << true
                                       << "error" << QStringList { failed };
        QTest::newRow("signature missing") << UpdateServer::descriptor(u"linux"_s, u"122.R1"_s, noSignature)
                                           << true << "error" << QStringList { failed };
        QTest::newRow("not an image's name") << UpdateServer::descriptor(u"linux"_s, u"122.R1"_s, notAnImage)
                                             << true << "error" << QStringList { failed };
        // Shown although the check is not verbose, since nothing will be installed until the
        // system changes. The version in the text went through QVersionNumber, which drops leading
        // zeros: "22.04" reads "22.4".
        QTest::newRow("system too old")
            << UpdateServer::descriptor(u"linux"_s, u"122.R1"_s, imageUrl, u"999.1"_s) << false << "none"
            << QStringList { u"Update to 122.R1 prevented, because your operating system version %1 is not "
                             u"supported anymore. "
                             "At least 999.1 is required."_s.arg(
                                 QVersionNumber::fromString(QSysInfo::productVersion()).toString()) };
    }

    // Runs the descriptor twice: through a downloader of its own, where the signals can be
    // counted, and through the controller, where toasts and timer show the reaction. init() has
    // stopped the timer and removed the files, so what is found at the end comes from this row.
    void checkOutcomes()
    {
        QFETCH(QByteArray, descriptor);
        QFETCH(bool, verbose);
        QFETCH(QString, outcome);
        QFETCH(QStringList, shown);
        updates->setDescriptor(u"cloud"_s, descriptor);

        // The downloader on its own, and then the controller's reaction to the same descriptor.
        QNetworkAccessManager network;
        service::QVHttpUpdateDownloader downloader(&network, f->registry.get<service::ToastService>());
        QSignalSpy done(&downloader, &service::QVHttpUpdateDownloader::done);
        QSignalSpy error(&downloader, &service::QVHttpUpdateDownloader::error);
        downloader.start(service::QVHttpUpdateDownloader::downloadUrl(u"cloud"_s), u"test"_s, u"linux"_s,
            QVersionNumber::fromString(QSysInfo::productVersion()), util::clientVersionToQVersion(kRunning),
            true, verbose, false);
        if (outcome == QLatin1String("none")) {
            // This outcome has no signal to wait for. The toast shows that the descriptor was
            // evaluated, and the replies, children of the network manager, must be gone before a
            // count of 0 signals means anything.
            QTRY_VERIFY_WITH_TIMEOUT(toastTagged(toasts, u"UpdateConstraintOsVersion"_s), 30000);
            QTRY_VERIFY_WITH_TIMEOUT(network.findChildren<QNetworkReply*>().isEmpty(), 30000);
            QCOMPARE(done.size() + error.size(), 0);
            // The second run shows the same toast. Left in the model, the first one would satisfy
            // the next wait at once and appear twice in the final comparison.
            toasts->toasts()->clear();
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(done.size() + error.size(), 1, 30000);
            QSignalSpy& ended = outcome == QLatin1String("done") ? done : error;
            QCOMPARE(ended.size(), 1);
            // Both signals carry the verbose flag as their last argument, by which a receiver can
            // tell whether to inform the user.
            QCOMPARE(ended.first().last().toBool(), verbose);
            // The first argument of done is empty when there was nothing to download.
            if (outcome == QLatin1String("done"))
                QCOMPARE(done.first().first().toString(), QString());
        }

        draws.clear();
        controller->doCheck(verbose, false);
        if (outcome == QLatin1String("none")) {
            // A system that is too old ends the automatic checks: no new delay is drawn and the
            // timer stays off.
            QTRY_VERIFY_WITH_TIMEOUT(toastTagged(toasts, u"UpdateConstraintOsVersion"_s), 30000);
            QVERIFY(!controller->checkTimer()->isActive());
        } else {
            // Done and error are treated alike here: each starts the timer with one draw from the
            // 5 to 6 h range.
            QTRY_VERIFY_WITH_TIMEOUT(controller->checkTimer()->isActive(), 30000);
            QCOMPARE(draws, QList<Range> { Range(kLaterMin, kLaterMax) });
        }
        // Compared without a tag, so the list also proves that the quiet rows show nothing at all.
        QCOMPARE(toastTexts(toasts), shown);
        if (outcome == QLatin1String("error") && verbose)
            QCOMPARE(
                toastTagged(toasts, u"UpdateInfo"_s)->getQmlPath(), u"qvComponents/RetryUpdateToast.qml"_s);
        // Nothing of a failed check lands in the user directory.
        QVERIFY(!QFile::exists(userFile(u"doupdate"_s)));
        QCOMPARE(QDir(f->dir.path()).entryList({ u"quvera*"_s }, QDir::Files), QStringList());
        // A download named like a database must not replace the real one, so its file still has to
        // begin with the SQLite header.
        QVERIFY(readFile(f->dbPath()).startsWith("SQLite format 3"));
    }

    // The descriptor names what gets installed: it is not asked for over plain http.
    void descriptorOnlyOverHttps()
    {
        QUrl plain = service::QVHttpUpdateDownloader::downloadUrl(u"cloud"_s);
        plain.setScheme(u"http"_s);
        QNetworkAccessManager network;
        service::QVHttpUpdateDownloader downloader(&network, f->registry.get<service::ToastService>());
        QSignalSpy error(&downloader, &service::QVHttpUpdateDownloader::error);
        downloader.start(plain, u"test"_s, u"linux"_s, QVersionNumber(12),
            util::clientVersionToQVersion(kRunning), true, true, true);
        // No wait is needed: the refusal is reported inside start(), before a request is made, so
        // the network manager has no reply.
        QCOMPARE(error.size(), 1);
        QVERIFY(network.findChildren<QNetworkReply*>().isEmpty());
    }

    // With automatic update off the descriptor is still asked for, and the answer is dropped.
    void switchedOffCheckOnlyAsks()
    {
        updates->setDescriptor(
            u"cloud"_s, pbxsim::UpdateServer::descriptor(u"linux"_s, u"122.R1"_s, imageUrl));
        controller->setAutoUpdateEnabled(false);
        QNetworkAccessManager network;
        service::QVHttpUpdateDownloader downloader(&network, f->registry.get<service::ToastService>());
        QSignalSpy done(&downloader, &service::QVHttpUpdateDownloader::done);
        QSignalSpy error(&downloader, &service::QVHttpUpdateDownloader::error);
        QSignalSpy downloading(&downloader, &service::QVHttpUpdateDownloader::downloadingUpdate);
        // The sixth argument is false here and true in the other tests: it is the automatic update
        // switch. 121.1.1 is older than the offered 122.R1, so it is the switch and not the
        // version that stops the download.
        downloader.start(service::QVHttpUpdateDownloader::downloadUrl(u"cloud"_s), u"test"_s, u"linux"_s,
            QVersionNumber(12), QVersionNumber(121, 1, 1), false, true, true);
        QTRY_COMPARE_WITH_TIMEOUT(updates->requests().size(), 1, 30000);
        // Once the reply is gone the answer has been handled, and only then do three empty spies
        // show that it was dropped.
        QTRY_VERIFY_WITH_TIMEOUT(network.findChildren<QNetworkReply*>().isEmpty(), 30000);
        QCOMPARE(done.size() + error.size() + downloading.size(), 0);

        controller->doCheck(false, true);
        // The first request came from the downloader above, so the controller's own is the second,
        // at index 1.
        QTRY_COMPARE_WITH_TIMEOUT(updates->requests().size(), 2, 30000);
        QCOMPARE(updates->requests().at(1).path, u"/update/client/cloud"_s);
        QVERIFY(!QFile::exists(userFile(u"quvera-122.zip"_s)));
    }

    // When automatic checks happen: the delays the controller draws and whether its timer runs.
    void checkTimer_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<bool>("runningBefore");
        QTest::addColumn<QList<Range>>("expectedDraws");
        QTest::addColumn<bool>("runningAfter");

        const QList<Range> soon { Range(kSoonMin, kSoonMax) };
        const QList<Range> later { Range(kLaterMin, kLaterMax) };
        QTest::newRow("store ready") << "storeReady" << false << soon << true;
        QTest::newRow("store ready restarts") << "storeReady" << true << soon << true;
        QTest::newRow("fast-forward starts") << "fastForward" << false << soon << true;
        // A reconnect must not push a waiting check further away, so a running timer is left
        // alone; the store getting ready does restart it.
        QTest::newRow("fast-forward keeps a running timer")
            << "fastForward" << true << QList<Range>() << true;
        QTest::newRow("disconnected") << "disconnected" << true << QList<Range>() << false;
        QTest::newRow("failed") << "failed" << true << QList<Range>() << false;
        QTest::newRow("rate limit") << "rateLimit" << true << QList<Range>() << false;
        // An ordinary connection error leaves the checks running, unlike a failed connection, a
        // rate limit or a disconnect.
        QTest::newRow("other failure keeps it") << "error" << true << QList<Range>() << true;
        QTest::newRow("switched off") << "off" << true << QList<Range>() << false;
        QTest::newRow("switched on") << "on" << false << later << true;
        // Setting the value the switch already has does nothing: no draw, no timer and nothing
        // stored.
        QTest::newRow("switched on while on") << "alreadyOn" << false << QList<Range>() << false;
    }

    void checkTimer()
    {
        QFETCH(QString, event);
        QFETCH(bool, runningBefore);
        QFETCH(QList<Range>, expectedDraws);
        QFETCH(bool, runningAfter);
        // init() leaves the switch on, so it has to be turned off first for "on" to be a change.
        if (event == QLatin1String("on"))
            controller->setAutoUpdateEnabled(false);
        // init() or the line above may have stored the switch. Without the row, the key check at
        // the end sees only what the event itself wrote.
        QVERIFY(f->exec("DELETE FROM settings WHERE key = 'update~autoUpdateEnabled'"));
        // A long interval of 1000000 ms, nearly 17 minutes, can't run out during the test.
        // Starting it may draw as well, so the draws are cleared afterwards.
        if (runningBefore)
            controller->startVersionCheckTimer(1000000, 1000000);
        draws.clear();

        if (event == QLatin1String("storeReady")) {
            // The store is already ready, so it has to leave that state for the second call to be
            // a change.
            f->account()->setStoreState(data::Account::StoreInitial);
            f->account()->setStoreState(data::Account::StoreReady);
        } else if (event == QLatin1String("fastForward")) {
            setConnection(data::Account::ConnectionFastForward);
        } else if (event == QLatin1String("disconnected")) {
            setConnection(data::Account::ConnectionDisconnected);
        } else if (event == QLatin1String("failed")) {
            setConnection(data::Account::ConnectionFailed);
        } else if (event == QLatin1String("rateLimit")) {
            setConnection(data::Account::ConnectionFailedRateLimit);
        } else if (event == QLatin1String("error")) {
            setConnection(data::Account::ConnectionError);
        } else if (event == QLatin1String("off")) {
            controller->setAutoUpdateEnabled(false);
        } else {
            controller->setAutoUpdateEnabled(true);
        }
        QCOMPARE(draws, expectedDraws);
        QCOMPARE(controller->checkTimer()->isActive(), runningAfter);
        // Only a change of the switch is stored.
        const bool changed = event == QLatin1String("on") || event == QLatin1String("off");
        QCOMPARE(f->settings->keyExists(service::keys::updateAutoUpdateEnabled), changed);
    }

    void channelIsStoredAndReloaded()
    {
        QSignalSpy changed(controller, &ui::UpdateController::channelChanged);
        controller->setChannel(u"beta"_s);
        controller->setChannel(u"beta"_s);
        // Two calls with the same value give one signal, because the second changes nothing.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(f->settings->getValueAsString(service::keys::updateChannel), u"beta"_s);
        controller->loadSettings();
        QCOMPARE(controller->channel(), u"beta"_s);
        // With automatic update off the default channel is in force; the stored one stays.
        controller->setAutoUpdateEnabled(false);
        // Loading shows the difference between the channel in force, now "cloud", and the stored
        // "beta", which would apply again with automatic update on.
        controller->loadSettings();
        QCOMPARE(controller->channel(), u"cloud"_s);
        QCOMPARE(f->settings->getValueAsString(service::keys::updateChannel), u"beta"_s);
    }

    // Whether a channel exists, by the status of its descriptor address.
    void channelTest_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("exists");
        QTest::newRow("200") << 200 << true;
        QTest::newRow("304") << 304 << true;
        // Success is not simply any 2xx: 204 has no descriptor to offer and counts as missing,
        // while 304 has no body either but confirms that the descriptor is there.
        QTest::newRow("204") << 204 << false;
        QTest::newRow("404") << 404 << false;
        QTest::newRow("500") << 500 << false;
    }

    void channelTest()
    {
        QFETCH(int, status);
        QFETCH(bool, exists);
        // HTTP allows no body with 204 and 304, so those rows send none.
        updates->setDescriptor(
            u"custom"_s, status == 204 || status == 304 ? QByteArray() : QByteArray("{}"), status);
        setConnection(data::Account::ConnectionSyncing);
        QSignalSpy checked(controller, &ui::UpdateController::channelChecked);
        controller->checkChannelExists(u"custom"_s);
        QTRY_COMPARE_WITH_TIMEOUT(checked.size(), 1, 30000);
        // The signal carries the result first and the channel's name second, so a receiver can
        // match the answer to what it asked.
        QCOMPARE(checked.first().at(0).toBool(), exists);
        QCOMPARE(checked.first().at(1).toString(), u"custom"_s);
        const QStringList gone { u"Your Update Channel \"custom\" is not available anymore."_s };
        QCOMPARE(toastTexts(toasts, u"UpdateInfo"_s), exists ? QStringList() : gone);
    }

    // Outside the connected states no test is made and nothing is reported.
    void channelTestNeedsConnection_data()
    {
        QTest::addColumn<int>("state");
        QTest::newRow("connecting") << int(data::Account::ConnectionConnecting);
        QTest::newRow("disconnected") << int(data::Account::ConnectionDisconnected);
        QTest::newRow("handshake") << int(data::Account::ConnectionHandShake);
    }

    void channelTestNeedsConnection()
    {
        QFETCH(int, state);
        updates->setDescriptor(u"cloud"_s, pbxsim::UpdateServer::descriptor(u"linux"_s, kRunning, imageUrl));
        setConnection(data::Account::ConnectionStateEnum(state));
        QSignalSpy checked(controller, &ui::UpdateController::channelChecked);
        // Nothing happening can't be waited for. The test relies on order instead: a channel test
        // would have sent its request before the check below and raised the number of requests.
        controller->checkChannelExists(u"cloud"_s, 3);
        // A check made afterwards is the first request the server sees.
        controller->doCheck(false, false);
        QTRY_COMPARE_WITH_TIMEOUT(updates->requests().size(), 1, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(controller->checkTimer()->isActive(), 30000);
        QCOMPARE(checked.size(), 0);
    }

    // A channel whose test fails: three repeats after 10 to 30 s each, four requests in all, then
    // "does not exist".
    void channelTestRetries()
    {
        updates->setDescriptor(u"custom"_s, "{}", 500);
        setConnection(data::Account::ConnectionFastForward);
        // Going to fast-forward draws from the "soon" range for the check timer. Cleared here, the
        // list holds only the pauses between the channel tests.
        draws.clear();
        fastDelays = true;
        QSignalSpy checked(controller, &ui::UpdateController::channelChecked);
        controller->checkChannelExists(u"custom"_s, 3);
        QTRY_COMPARE_WITH_TIMEOUT(checked.size(), 1, 60000);
        QCOMPARE(checked.first().at(0).toBool(), false);
        // One first try and three repeats make four requests with three pauses between them, so
        // the draws below number one less than the requests.
        QCOMPARE(updates->requests().size(), 4);
        QCOMPARE(draws, QList<Range>(3, Range(10000, 30000)));
        QCOMPARE(toastTexts(toasts, u"UpdateInfo"_s),
            QStringList { u"Your Update Channel \"custom\" is not available anymore."_s });
    }

    // A repeat that comes when the connection has gone makes no test and reports nothing.
    void channelTestRetryNeedsConnection()
    {
        updates->setDescriptor(u"custom"_s, "{}", 500);
        updates->setDescriptor(u"cloud"_s, pbxsim::UpdateServer::descriptor(u"linux"_s, kRunning, imageUrl));
        setConnection(data::Account::ConnectionSyncing);
        fastDelays = true;
        // The connection goes while the server answers the first test.
        QMetaObject::Connection going = connect(updates, &pbxsim::UpdateServer::requestHandled, this,
            [this] { setConnection(data::Account::ConnectionConnecting); });
        QSignalSpy checked(controller, &ui::UpdateController::channelChecked);
        controller->checkChannelExists(u"custom"_s, 1);
        // The draw shows that the repeat is planned. With fastDelays it is due after 1 ms, well
        // before the answer to the check below has come back.
        QTRY_COMPARE_WITH_TIMEOUT(draws.size(), 1, 30000);
        disconnect(going);
        // A check after the repeat was due: its request is the second the server sees.
        controller->doCheck(false, false);
        QTRY_VERIFY_WITH_TIMEOUT(controller->checkTimer()->isActive(), 30000);
        QCOMPARE(checked.size(), 0);
        QStringList paths;
        for (const auto& request : updates->requests())
            paths << request.path;
        // "custom" appears once: the repeat sent nothing. The path tells the two requests apart,
        // so the check has to use another channel.
        QCOMPARE(paths, (QStringList { u"/update/client/custom"_s, u"/update/client/cloud"_s }));
    }

    // On fast-forward a custom channel is tested; the default one is not.
    void fastForwardTestsCustomChannel()
    {
        updates->setDescriptor(u"custom"_s, "{}");
        controller->setChannel(u"custom"_s);
        QSignalSpy checked(controller, &ui::UpdateController::channelChecked);
        setConnection(data::Account::ConnectionFastForward);
        // The channel was set before the connection state, so the test started by fast-forward
        // already asks for "custom".
        QTRY_COMPARE_WITH_TIMEOUT(checked.size(), 1, 30000);
        QCOMPARE(checked.first().at(0).toBool(), true);
        QCOMPARE(updates->requests().first().path, u"/update/client/custom"_s);
    }

    // Back to the default channel: the newest image of "cloud", whatever runs; then a fresh start.
    void resetToDefaultInstallsCloud()
    {
        controller->setChannel(u"beta"_s);
        updates->setDescriptor(
            u"cloud"_s, pbxsim::UpdateServer::descriptor(u"linux"_s, u"121.D1"_s, imageUrl));
        // The spy is created before the reset starts, because the database may be reset at any
        // time once the image has arrived.
        QSignalSpy reset(f->storeService, &service::StoreService::databaseReset);
        criticals.clear();
        testHandler = qInstallMessageHandler(captureCriticals);
        controller->resetToDefault();
        QTRY_COMPARE_WITH_TIMEOUT(reset.size(), 1, 30000);
        // The restart is asked of the application object, which has none in this test.
        QTRY_VERIFY(criticals.contains(u"Can't restart. qApp has no restart() method."_s));
        qInstallMessageHandler(testHandler);
        // The marker has to survive the database reset, or the next start would have nothing to
        // install.
        QCOMPARE(readFile(userFile(u"doupdate"_s)), QByteArray("quvera-122.zip"));
        QCOMPARE(controller->channel(), u"cloud"_s);
        QTRY_COMPARE(f->account()->storeState(), data::Account::StoreReady);
        // The fallback "none" comes back, so the new database holds no channel and "cloud" applies
        // as the default, not as a stored choice.
        QCOMPARE(f->settings->getValueAsString(service::keys::updateChannel, u"none"_s), u"none"_s);
        const QList<pbxsim::UpdateServer::Request> requests = updates->requests();
        // A reset reports 00.00.00 as the running version instead of 121.R100_test. Each version
        // offered is newer than that, so the comparison can't hold the download back.
        QVERIFY(requests.first().userAgent.startsWith("quvera_Client / 00.00.00 (linux "));
    }

    void resetWithoutImageRestoresChannel()
    {
        controller->setChannel(u"beta"_s);
        updates->setDescriptor(u"cloud"_s, pbxsim::UpdateServer::descriptor(u"linux"_s, u"122.R1"_s, QUrl()));
        controller->resetToDefault();
        // A descriptor without an address ends in an error, and only that error brings the earlier
        // channel back.
        QTRY_COMPARE_WITH_TIMEOUT(controller->channel(), u"beta"_s, 30000);
        QCOMPARE(toastTexts(toasts, u"UpdateInfo"_s),
            QStringList { u"Failed to download stable version, please try again later"_s });
        QVERIFY(!QFile::exists(userFile(u"doupdate"_s)));

        // The ordinary handlers are back: a check's end restarts the timer.
        updates->setDescriptor(u"beta"_s, pbxsim::UpdateServer::descriptor(u"linux"_s, kRunning, imageUrl));
        draws.clear();
        // The check asks on "beta" for the version already running, so it ends as done without a
        // toast and draws once from the "later" range.
        controller->doCheck(false, false);
        QTRY_VERIFY_WITH_TIMEOUT(controller->checkTimer()->isActive(), 30000);
        QCOMPARE(draws, QList<Range> { Range(kLaterMin, kLaterMax) });
    }

    // Run by its own test entry with QV_NO_UPDATE set: the switch is off and locked.
    void noUpdateLocksTheSwitch()
    {
        // isNull() asks whether the variable exists at all, so one set to an empty value also
        // counts as set.
        if (qgetenv("QV_NO_UPDATE").isNull())
            QSKIP("runs with QV_NO_UPDATE set");
        QVERIFY(!controller->canChangeAutoUpdate());
        QVERIFY(!controller->autoUpdateEnabled());
        QCOMPARE(controller->channel(), u"cloud"_s);
        // The attempt is ignored and not stored, so a later start without the variable finds no
        // trace of it.
        controller->setAutoUpdateEnabled(true);
        QVERIFY(!controller->autoUpdateEnabled());
        QVERIFY(!f->settings->keyExists(service::keys::updateAutoUpdateEnabled));
        // The lock covers the switch, not the channel: "beta" is accepted. The reset is refused,
        // which shows in the channel staying as it was.
        controller->setChannel(u"beta"_s);
        controller->resetToDefault();
        QCOMPARE(controller->channel(), u"beta"_s);
        // An immediate check is refused; the store-ready timer still runs and its check still asks.
        controller->scheduleImmediateCheck();
        f->account()->setStoreState(data::Account::StoreInitial);
        f->account()->setStoreState(data::Account::StoreReady);
        QVERIFY(controller->checkTimer()->isActive());
        // The store getting ready puts the default channel back in force, as loadSettings() does
        // with automatic update off.
        QCOMPARE(controller->channel(), u"cloud"_s);
        updates->setDescriptor(
            u"cloud"_s, pbxsim::UpdateServer::descriptor(u"linux"_s, u"122.R1"_s, imageUrl));
        // Shortens the wait from the drawn 30 s to 1 ms, so the timer's own timeout starts the
        // check and not a direct call.
        controller->checkTimer()->setInterval(1);
        controller->checkTimer()->start();
        // One request in total: neither the refused reset nor the refused immediate check reached
        // the server.
        QTRY_COMPARE_WITH_TIMEOUT(updates->requests().size(), 1, 30000);
        QCOMPARE(updates->requests().first().path, u"/update/client/cloud"_s);
        QVERIFY(!QFile::exists(userFile(u"quvera-122.zip"_s)));
    }
};

// The tests run on a plain QCoreApplication without a GUI, whose event loop serves the network,
// the timers and the waiting macros.
QTEST_GUILESS_MAIN(TestUpdateController)
#include "tst_updatecontroller.moc"
