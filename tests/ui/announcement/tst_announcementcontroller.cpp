// The announcement feed against the simulator's feed on 127.0.0.229 (pbx229.quvera.test) over
// HTTPS with the default certificate checks: when it is fetched, what counts as new, the beta
// announcements by update channel, feeds that are refused, the request's User-Agent, and the
// announcements panel with its "New" marks and plain texts.
#include "AnnouncementFeed.h"
#include "PbxSimulator.h"
#include "service/platform/PlatformService.h"
#include "support/StoreFixture.h"
#include "ui/announcement/AnnouncementController.h"
#include "ui/announcement/AnnouncementListModel.h"
#include "ui/controller/ViewSingletons.h"
#include "ui/platform/PlatformController.h"
#include "ui/theme/QuveraTheme.h"
#include "util/ClientVersion.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;
using Item = pbxsim::AnnouncementFeed::Item;

namespace {

constexpr int hostNumber = 229;

Item item(const QString& id, const QStringList& tags = {})
{
    return { id, u"Title "_s + id.trimmed(), u"Text of "_s + id.trimmed(), u"2026-12-01T09:00:00Z"_s, tags };
}

} // namespace

class TestAnnouncementController : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> f;
    std::unique_ptr<pbxsim::PbxSimulator> sim;
    std::unique_ptr<pbxsim::AnnouncementFeed> feed;
    ui::PlatformController* platform = nullptr;
    ui::AnnouncementController* controller = nullptr;
    std::unique_ptr<QAbstractItemModelTester> tester;
    // The delays the controller asked for, in order.
    QList<QPair<int, int>> delays;

    QStringList storedIds() const { return f->settings->getValueAsStringList(u"client~announcement~data"_s); }
    QVariant model(int row, ui::AnnouncementListModel::Role role) const
    {
        return controller->announcements()->index(row, 0).data(role);
    }
    QStringList newIds() const
    {
        QStringList ids;
        for (int row = 0; row < controller->announcements()->rowCount(); ++row) {
            if (model(row, ui::AnnouncementListModel::IsNewRole).toBool())
                ids << model(row, ui::AnnouncementListModel::IdRole).toString();
        }
        return ids;
    }
    // The client starts syncing, which schedules a fetch; true once that fetch has ended.
    bool fetchOnReconnect(bool* stored = nullptr)
    {
        QSignalSpy fetched(controller, &ui::AnnouncementController::fetched);
        f->account()->setConnectionState(data::Account::ConnectionDisconnected);
        f->account()->setConnectionState(data::Account::ConnectionSyncing);
        if (!fetched.wait(15000))
            return false;
        if (stored)
            *stored = fetched.first().first().toBool();
        return true;
    }

private Q_SLOTS:
    void initTestCase()
    {
        sim = std::make_unique<pbxsim::PbxSimulator>();
        feed = std::make_unique<pbxsim::AnnouncementFeed>(*sim);
        QVERIFY2(sim->startTestHost(hostNumber), qPrintable(sim->errorString()));
        feed->setBody(pbxsim::AnnouncementFeed::feed(
            { item(u"17"_s), item(u" 18 "_s), item(u"abc"_s), item(u"19"_s, { u"Beta"_s }) },
            u"https://"_s + sim->hostName() + u"/announcements"_s));
        qputenv("QV_ANNOUNCEMENT_FEED", feed->url().toString().toUtf8());

        f = std::make_unique<StoreFixture>();
        f->start();
        QCOMPARE(f->account()->storeState(), data::Account::StoreReady);
        // What a client from an earlier run had seen.
        QVERIFY(f->settings->setStringList(u"client~announcement~data"_s, { u"17"_s }));
        QVERIFY(f->settings->setStringList(u"client~announcement~seen"_s, { u"17"_s }));
        f->registry.add(new service::PlatformService);
        platform = new ui::PlatformController;
        f->registry.add(platform);
        platform->setRegistry(&f->registry);
        platform->initController();
        controller = new ui::AnnouncementController;
        f->registry.add(controller);
        controller->setRegistry(&f->registry);
        controller->setDelayDraw([this](int minMs, int maxMs) {
            delays.append({ minMs, maxMs });
            return 0;
        });
        tester = std::make_unique<QAbstractItemModelTester>(
            controller->announcements(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    void cleanupTestCase()
    {
        tester.reset();
        f.reset();
        feed.reset();
        sim.reset();
    }

    // The store is ready for the first time: a fetch 1000 ms later; " 18 " is new and kept
    // trimmed, "abc" is left out, and so is the beta announcement on the default channel. The
    // request names the client with its User-Agent.
    void firstFetch()
    {
        QSignalSpy fetched(controller, &ui::AnnouncementController::fetched);
        controller->initController();
        QCOMPARE(delays, (QList<QPair<int, int>> { { 1000, 1000 } }));
        QVERIFY(fetched.wait(15000));
        QCOMPARE(fetched.first().first().toBool(), true);
        QCOMPARE(storedIds(), (QStringList { u"17"_s, u"18"_s }));
        QVERIFY(controller->hasNew());
        QCOMPARE(f->settings->getValueAsBool(u"client~announcement~hasNew"_s, false), true);
        const qint64 lastFetch = f->settings->getValue(u"client~announcement~lastFetch"_s, 0).toLongLong();
        QVERIFY(qAbs(lastFetch - QDateTime::currentSecsSinceEpoch()) < 60);

        QCOMPARE(feed->requests().size(), 1);
        const QByteArray userAgent = feed->requests().first().userAgent;
        // As the client builds it, but for the blanks of the empty fields at its end, which do not
        // survive the trip.
        QCOMPARE(userAgent, platform->createClientUserAgent(util::clientVersion()).trimmed().toUtf8());
        QVERIFY2(userAgent.startsWith("quvera_Client / "), userAgent.constData());
        QCOMPARE(controller->pageUrl(), u"https://"_s + sim->hostName() + u"/announcements"_s);
        QCOMPARE(newIds(), QStringList { u"18"_s });
    }

    // Opened, the panel marks what the user had not seen and shows the texts as they came; the
    // mark stays while it is open and is gone at the next opening. hasNew goes with the opening.
    void panelMarksNewOnce()
    {
        feed->setBody(pbxsim::AnnouncementFeed::feed(
            { item(u"17"_s), item(u"18"_s), { u"20"_s, u"<b>Bold</b> news"_s, u"<img src=x>"_s, {}, {} } }));
        QVERIFY(fetchOnReconnect());
        QCOMPARE(delays.last().first, 30000);
        QCOMPARE(delays.last().second, 600000);

        auto* theme = new ui::QuveraTheme;
        f->registry.add(theme);
        QQmlEngine engine;
        engine.addImportPath(u"qrc:/qt/qml"_s);
        engine.rootContext()->setContextProperty(u"AnnouncementController"_s, controller);
        ui::ViewSingletons::publish(&engine, u"AnnouncementController"_s, controller);
        ui::ViewSingletons::publish(&engine, u"QuveraTheme"_s, theme);
        ui::ViewSingletons::publish(&engine, u"MainFormController"_s, nullptr);
        QQmlComponent window(&engine);
        window.setData("import QtQuick\nimport QtQuick.Controls\nApplicationWindow { width: 800; height: "
                       "600; visible: true }",
            QUrl(u"qrc:/test/Window.qml"_s));
        std::unique_ptr<QObject> host(window.create());
        QVERIFY2(host, qPrintable(window.errorString()));
        QQmlComponent component(&engine, QUrl(u"qrc:/qt/qml/app/mainContent/AnnouncementsPanel.qml"_s));
        std::unique_ptr<QObject> panel(component.createWithInitialProperties(
            { { u"parent"_s, QVariant::fromValue(host->property("contentItem").value<QObject*>()) } }));
        QVERIFY2(panel, qPrintable(component.errorString()));

        QVERIFY(QMetaObject::invokeMethod(panel.get(), "open"));
        QCOMPARE(newIds(), (QStringList { u"18"_s, u"20"_s }));
        QVERIFY(!controller->hasNew());
        // The shown items of that name in the window, through the item tree (the rows hang under
        // the list's content item).
        QQuickItem* root = host->property("contentItem").value<QQuickItem*>()->window()->contentItem();
        const std::function<void(QQuickItem*, const QString&, QList<QQuickItem*>&)> collect
            = [&collect](QQuickItem* item, const QString& name, QList<QQuickItem*>& found) {
                  for (QQuickItem* child : item->childItems()) {
                      if (!child->isVisible())
                          continue;
                      if (child->objectName() == name)
                          found << child;
                      collect(child, name, found);
                  }
              };
        const auto shown = [&](const char* name) {
            QList<QQuickItem*> found;
            collect(root, QLatin1String(name), found);
            return found;
        };
        const auto labels = [&](const char* name) {
            QStringList texts;
            for (QQuickItem* label : shown(name))
                texts << label->property("text").toString();
            texts.sort();
            return texts;
        };
        QTRY_COMPARE(labels("announcementTitle").size(), 3);
        QVERIFY(labels("announcementTitle").contains(u"<b>Bold</b> news"_s));
        for (QQuickItem* label : shown("announcementTitle"))
            QCOMPARE(label->property("textFormat").toInt(), int(Qt::PlainText));
        QCOMPARE(labels("announcementNew").size(), 2);

        QVERIFY(QMetaObject::invokeMethod(panel.get(), "close"));
        QVERIFY(QMetaObject::invokeMethod(panel.get(), "open"));
        QCOMPARE(newIds(), QStringList());
        QTRY_COMPARE(labels("announcementNew").size(), 0);
        panel.reset();
    }

    // The same feed again: nothing new, hasNew stays as it was.
    void sameFeedAgain()
    {
        QVERIFY(!controller->hasNew());
        QVERIFY(fetchOnReconnect());
        QVERIFY(!controller->hasNew());
        QCOMPARE(storedIds(), (QStringList { u"17"_s, u"18"_s, u"20"_s }));
    }

    // A beta announcement counts on any channel but the default one.
    void betaByChannel_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<bool>("kept");
        QTest::newRow("cloud") << u"cloud"_s << false;
        QTest::newRow("beta") << u"beta"_s << true;
        QTest::newRow("named") << u"dev-team"_s << true;
    }

    void betaByChannel()
    {
        QFETCH(QString, channel);
        QFETCH(bool, kept);
        QVERIFY(f->settings->setString(u"update~channel"_s, channel));
        feed->setBody(pbxsim::AnnouncementFeed::feed({ item(u"17"_s), item(u"21"_s, { u"BETA"_s }) }));
        QVERIFY(fetchOnReconnect());
        QCOMPARE(storedIds().contains(u"21"_s), kept);
        QVERIFY(f->settings->setString(u"update~channel"_s, u"cloud"_s));
    }

    // Refused answers leave everything stored as it was.
    void refusedFeeds_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("warning");
        QTest::newRow("server error") << QByteArray("{}") << 500 << u"Fetch failed:.*"_s;
        QTest::newRow("not JSON") << QByteArray("<html>") << 200 << u"Invalid JSON:.*"_s;
        QTest::newRow("not an object") << QByteArray("[1, 2]") << 200 << u"Invalid JSON: not an object"_s;
    }

    void refusedFeeds()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, warning);
        const QStringList before = storedIds();
        const QVariant lastFetch = f->settings->getValue(u"client~announcement~lastFetch"_s);
        feed->setBody(body, status);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^"_s + warning + u"$"_s));
        bool stored = true;
        QVERIFY(fetchOnReconnect(&stored));
        QVERIFY(!stored);
        QCOMPARE(storedIds(), before);
        QCOMPARE(f->settings->getValue(u"client~announcement~lastFetch"_s), lastFetch);
    }

    // A feed without items stores an empty list, so that the next items count as new again.
    void emptyFeedThenItems()
    {
        controller->markAsRead();
        feed->setBody(pbxsim::AnnouncementFeed::feed({}));
        QVERIFY(fetchOnReconnect());
        QCOMPARE(storedIds(), QStringList());
        QVERIFY(!controller->hasNew());
        feed->setBody(pbxsim::AnnouncementFeed::feed({ item(u"17"_s) }));
        QVERIFY(fetchOnReconnect());
        QVERIFY(controller->hasNew());
    }

    // A last fetch in the future schedules nothing.
    void nextFetchInTheFuture()
    {
        const int before = delays.size();
        QVERIFY(f->settings->setInt(
            u"client~announcement~lastFetch"_s, QDateTime::currentSecsSinceEpoch() + 3600));
        f->account()->setConnectionState(data::Account::ConnectionDisconnected);
        f->account()->setConnectionState(data::Account::ConnectionSyncing);
        QCOMPARE(delays.size(), before);
    }
};

QTEST_MAIN(TestAnnouncementController)
#include "tst_announcementcontroller.moc"
