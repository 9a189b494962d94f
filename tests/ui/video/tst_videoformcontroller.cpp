// The video windows' controller on two screens (the offscreen platform's, 1920 x 1080 at 0, 0 and
// 1280 x 1024 beside it): where the windows open from what the settings hold, the background choice
// with its custom picture, and the door intercom's video, asked for by the views or opened by the
// answered intercom call itself.
#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/call/Phonecall.h"
#include "data/call/PhonecallList.h"
#include "data/roster/Doorbell.h"
#include "data/roster/RosterList.h"
#include "service/video/VidoraService.h"
#include "support/StoreFixture.h"
#include "ui/video/VideoFormController.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using data::call::Phonecall;
using data::call::PhonecallPtr;
using ui::VideoFormController;

namespace {

const QRect kFirstScreen(0, 0, 1920, 1080);
const QRect kSecondScreen(1920, 0, 1280, 1024);

const QStringList kGeometryKeys { QStringLiteral("videoForm~width"), QStringLiteral("videoForm~height"),
    QStringLiteral("videoForm~xPosition"), QStringLiteral("videoForm~yPosition"),
    QStringLiteral("videoForm~doorbellWidth"), QStringLiteral("videoForm~doorbellHeight"),
    QStringLiteral("videoForm~doorbellXPosition"), QStringLiteral("videoForm~doorbellYPosition"),
    QStringLiteral("videoForm~activeScreen") };

} // namespace

class TestVideoFormController : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> f;
    QTemporaryDir m_files;

    // A controller as the client starts it, on what the settings hold now.
    std::unique_ptr<VideoFormController> controller()
    {
        auto made = std::make_unique<VideoFormController>();
        made->setRegistry(&f->registry);
        made->initController();
        return made;
    }

    void clearSettings()
    {
        QVERIFY(f->settings->deleteAny(QStringLiteral("videoForm~")));
        QVERIFY(f->settings->deleteAny(QStringLiteral("video~")));
    }

    QString picture(const QString& name, const QSize& size, const char* format)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(0x40, 0x80, 0xc0));
        const QString path = m_files.filePath(name);
        return image.save(path, format) ? path : QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        f = std::make_unique<StoreFixture>();
        f->registry.add(new service::VidoraService);
        f->start();
        QTRY_COMPARE(f->account()->storeState(), data::Account::StoreReady);
        // The background's feature flag is always on in this client.
        QVERIFY(f->account()->environment()->featureFlagBlurBg());
    }

    void init() { clearSettings(); }

    // Where the two windows open: at the default size about the first screen's centre, kept where
    // they were when the video window's centre is on the screen of the stored index, else with
    // their corners on that screen's centre point.
    void placement_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QRect>("video");
        QTest::addColumn<QPoint>("doorbell");
        QTest::addColumn<QRect>("screen");

        // Centre 959, 539: the halves are cut, not rounded.
        QTest::newRow("first start") << QVariantMap() << QRect(319, 179, 1280, 720) << QPoint(319, 179)
                                     << kFirstScreen;
        QTest::newRow("centre beyond the screen")
            << QVariantMap { { "videoForm~xPosition", 1800 }, { "videoForm~yPosition", 1000 },
                   { "videoForm~width", 900 }, { "videoForm~height", 600 },
                   { "videoForm~doorbellXPosition", 10 }, { "videoForm~doorbellYPosition", 20 } }
            << QRect(959, 539, 900, 600) << QPoint(959, 539) << kFirstScreen;
        QTest::newRow("screen index 3 of two") << QVariantMap { { "videoForm~activeScreen", 3 },
            { "videoForm~xPosition", 40 }, { "videoForm~yPosition", 60 },
            { "videoForm~doorbellXPosition", 700 }, { "videoForm~doorbellYPosition", 80 } }
                                               << QRect(40, 60, 1280, 720) << QPoint(700, 80) << kFirstScreen;
        QTest::newRow("second screen")
            << QVariantMap { { "videoForm~activeScreen", 1 }, { "videoForm~xPosition", 2000 },
                   { "videoForm~yPosition", 100 }, { "videoForm~width", 800 }, { "videoForm~height", 600 } }
            << QRect(2000, 100, 800, 600) << QPoint(2159, 211) << kSecondScreen;
        QTest::newRow("not a number reads as 0")
            << QVariantMap { { "videoForm~xPosition", "left" }, { "videoForm~yPosition", 50 } }
            << QRect(0, 50, 1280, 720) << QPoint(319, 179) << kFirstScreen;
    }

    void placement()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(QRect, video);
        QFETCH(QPoint, doorbell);
        QFETCH(QRect, screen);
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            QVERIFY(f->settings->setString(it.key(), it.value().toString()));
        const auto form = controller();
        QCOMPARE(QRect(form->xPosition(), form->yPosition(), form->width(), form->height()), video);
        QCOMPARE(QPoint(form->doorbellXPosition(), form->doorbellYPosition()), doorbell);
        QCOMPARE(QSize(form->doorbellWidth(), form->doorbellHeight()), QSize(1280, 720));
        QCOMPARE(form->activeScreen(), screen);
    }

    // A move onto the other screen makes it the active one, and the save a second later writes
    // its index with the eight values.
    void moveToTheOtherScreen()
    {
        f->account()->environment()->setHasWindowSupport(true);
        const auto form = controller();
        QSignalSpy screenChanged(form.get(), &VideoFormController::activeScreenChanged);
        form->setXPosition(2100);
        QCOMPARE(form->activeScreen(), kSecondScreen);
        QCOMPARE(screenChanged.count(), 1);
        QTRY_COMPARE(f->settings->getValue(QStringLiteral("videoForm~activeScreen")).toInt(), 1);
        QCOMPARE(f->settings->getValue(QStringLiteral("videoForm~xPosition")).toInt(), 2100);
        for (const QString& key : kGeometryKeys)
            QVERIFY2(f->settings->keyExists(key), qPrintable(key));
        // The doorbell window's setters leave the active screen alone.
        form->setDoorbellXPosition(10);
        QCOMPARE(screenChanged.count(), 1);
        f->account()->environment()->setHasWindowSupport(false);
    }

    // The chosen background is stored; any change of the feature flags, on which the shown
    // background depends, is announced.
    void backgroundAndFeatureFlag()
    {
        const auto form = controller();
        QSignalSpy changed(form.get(), &VideoFormController::videoBackgroundChanged);
        form->setVideoBackground(QStringLiteral("beach"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(f->settings->getValueAsString(QStringLiteral("video~background")), QStringLiteral("beach"));
        form->setVideoBackground(QStringLiteral("beach"));
        QCOMPARE(changed.count(), 1);
        f->account()->environment()->setFeatureFlags({ QStringLiteral("markdown") });
        QCOMPARE(changed.count(), 2);
        QCOMPARE(form->videoBackground(), QStringLiteral("beach"));
        // The next start reads it back.
        QCOMPARE(controller()->videoBackground(), QStringLiteral("beach"));
        // The tiles: "none" and the eight pictures, each with its thumbnail.
        const QVariantList tiles = form->videoBackgrounds();
        QCOMPARE(tiles.size(), 9);
        for (const QVariant& tile : tiles) {
            const QString file = tile.toMap().value(QStringLiteral("fileName")).toString();
            QVERIFY2(QImageReader(QStringLiteral(":/backgrounds/") + file).canRead(), qPrintable(file));
        }
    }

    // A picture of the user's own: stored as a JPEG of at most 1024 pixels and selected; what is
    // no picture changes nothing.
    void customBackground_data()
    {
        QTest::addColumn<QString>("path"); // "url:" in front for a file URL
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("warning");
        QTest::newRow("large PNG") << picture(QStringLiteral("large.png"), QSize(3000, 2000), "PNG") << true
                                   << QString();
        QTest::newRow("small JPEG as file URL")
            << QStringLiteral("url:") + picture(QStringLiteral("small.jpg"), QSize(320, 200), "JPEG") << true
            << QString();
        const QString text = m_files.filePath(QStringLiteral("notes.jpg"));
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("not a picture") > 0);
        file.close();
        QTest::newRow("not a picture")
            << text << false << QStringLiteral("compressed custom Backgroundimage is empty");
        QTest::newRow("missing file") << m_files.filePath(QStringLiteral("gone.png")) << false
                                      << QStringLiteral("compressed custom Backgroundimage is empty");
        QTest::newRow("empty path") << QString() << false
                                    << QStringLiteral("image Path for custom Background image is empty");
    }

    void customBackground()
    {
        QFETCH(QString, path);
        QFETCH(bool, stored);
        QFETCH(QString, warning);
        const auto form = controller();
        form->setVideoBackground(QStringLiteral("blur"));
        QSignalSpy changed(form.get(), &VideoFormController::customBackgroundChanged);
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        if (path.startsWith(QLatin1String("url:")))
            path = QUrl::fromLocalFile(path.mid(4)).toString();
        form->selectCustomBackground(path);
        const QByteArray bytes = f->settings->getValueAsByteArray(QStringLiteral("video~customBackground"));
        if (!stored) {
            QVERIFY(bytes.isEmpty());
            QCOMPARE(changed.count(), 0);
            QCOMPARE(form->videoBackground(), QStringLiteral("blur"));
            QVERIFY(form->customBackgroundImage().isEmpty());
            return;
        }
        QCOMPARE(changed.count(), 1);
        QCOMPARE(form->videoBackground(), QStringLiteral("custom"));
        QCOMPARE(form->customBackgroundImage().toLatin1(), bytes.toBase64());
        QVERIFY(bytes.size() <= 512000);
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        const QSize size = reader.size();
        QVERIFY2(std::max(size.width(), size.height()) <= 1024, qPrintable(QString::number(size.width())));
        // The next start has it.
        QCOMPARE(controller()->customBackgroundImage(), form->customBackgroundImage());
    }

    // The door intercom's video: asked for by the views, or opened by the intercom's answered call
    // at every state change while it is connected; an intercom the roster does not know opens
    // nothing.
    void doorbellVideo()
    {
        const auto form = controller();
        QSignalSpy opened(form.get(), &VideoFormController::openVideoUrl);
        form->openDoorbellVideo(QStringLiteral("Front door"), QStringLiteral("https://door.example/live"));
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.takeFirst(),
            QVariantList({ QStringLiteral("Front door"), QStringLiteral("https://door.example/live") }));

        const auto doorbell = data::Doorbell::newShared(QStringLiteral("telephony/doorbell-1"));
        doorbell->setFullName(QStringLiteral("Front door"));
        doorbell->setVideoUrl(QStringLiteral("https://door.example/live"));
        const auto stranger = data::Doorbell::newShared(QStringLiteral("telephony/doorbell-9"));
        stranger->setFullName(QStringLiteral("Back door"));
        stranger->setVideoUrl(QStringLiteral("https://back.example/live"));
        f->account()->roster()->addItem(doorbell);
        const auto ring = [this](const QSharedPointer<data::Contact>& participant, quint64 id) {
            const PhonecallPtr call(new Phonecall);
            call->initializeId(id);
            call->setParticipant(participant);
            call->setState(Phonecall::Ringing);
            f->account()->calls()->addNewCall(call);
            return call;
        };
        const PhonecallPtr unknown = ring(stranger, 41);
        unknown->setState(Phonecall::Busy);
        const PhonecallPtr known = ring(doorbell, 42);
        QCOMPARE(opened.count(), 0);
        known->setState(Phonecall::Busy);
        // The known intercom's answer is the marker: the unknown one's came before it.
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.takeFirst(),
            QVariantList({ QStringLiteral("Front door"), QStringLiteral("https://door.example/live") }));
        known->setState(Phonecall::Hold);
        QCOMPARE(opened.count(), 0);
        known->setState(Phonecall::Busy);
        QCOMPARE(opened.count(), 1);
        f->account()->calls()->clear();
    }

    // The intercom's video and picture come only from a web address.
    void webAddress_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("web");
        QTest::newRow("https") << QStringLiteral("https://door.example/live") << true;
        QTest::newRow("http") << QStringLiteral("http://door.example/still.jpg") << true;
        QTest::newRow("scheme in capitals") << QStringLiteral("HTTPS://door.example/live") << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("scheme alone, no slashes") << QStringLiteral("https:door.example") << false;
        QTest::newRow("other scheme") << QStringLiteral("rtsp://door.example/live") << false;
        QTest::newRow("local file") << QStringLiteral("file:///tmp/door.jpg") << false;
        QTest::newRow("scheme not at the start") << QStringLiteral(" https://door.example") << false;
        QTest::newRow("web scheme inside") << QStringLiteral("javascript:'https://'") << false;
    }

    void webAddress()
    {
        QFETCH(QString, url);
        QFETCH(bool, web);
        QCOMPARE(controller()->isWebAddress(url), web);
    }
};

int main(int argc, char** argv)
{
    // Two screens side by side, as the offscreen platform reads them from its configuration.
    QTemporaryDir config;
    const QString file = config.filePath(QStringLiteral("screens.json"));
    QFile json(file);
    if (!json.open(QIODevice::WriteOnly)
        || json.write(R"({"screens": [{"name": "first", "x": 0, "y": 0, "width": 1920, "height": 1080},
                                     {"name": "second", "x": 1920, "y": 0, "width": 1280, "height": 1024}]})")
            <= 0)
        return 1;
    json.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + file.toLocal8Bit());
    QGuiApplication app(argc, argv);
    TestVideoFormController test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_videoformcontroller.moc"
