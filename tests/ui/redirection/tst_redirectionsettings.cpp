// The call redirection page against the simulator: it reads the current redirection when it
// opens, applying sends the target with its kind and puts it at the head of the history kept in
// client.db, and the history's entry of the current redirection is preselected when it opens again.
#include "../../service/connection/ConnectionFixture.h"
#include "../ThemeFixture.h"
#include "areas/AccountArea.h"
#include "service/call/OutboundService.h"
#include "support/Sqlite3.h"
#include "ui/call/OutboundRuleController.h"
#include "ui/controller/ViewSingletons.h"
#include "ui/loader/DataModels.h"
#include "ui/main/MainFormController.h"
#include "ui/redirection/RedirectionController.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

using ClientMessage = qv::proto::message::ClientMessage;

namespace {

constexpr int hostNumber = 143;

} // namespace

class TestRedirectionSettings : public QObject
{
    Q_OBJECT

    std::unique_ptr<ConnectionFixture> f;
    ui::RedirectionController* m_controller = nullptr;
    ThemeFixture m_theme;
    std::unique_ptr<QQmlEngine> m_engine;

    data::Account* account() const { return f->account(); }
    pbxsim::AccountArea* server() const { return f->sim->area<pbxsim::AccountArea>(); }
    std::unique_ptr<QObject> openPage()
    {
        QQmlComponent component(m_engine.get(),
            QUrl(QStringLiteral("qrc:/qt/qml/app/mainContent/settings/RedirectionSettings.qml")));
        std::unique_ptr<QObject> page(component.create());
        if (!page)
            qWarning() << component.errorString();
        return page;
    }
    static QObject* child(QObject* page, const char* name)
    {
        return page->findChild<QObject*>(QLatin1String(name));
    }

private Q_SLOTS:
    void initTestCase()
    {
        f = std::make_unique<ConnectionFixture>(hostNumber);
        // The page asks for the outbound routes when it opens.
        f->add(new service::OutboundService, 100);
        QVERIFY(f->startSimulator());
        f->start();
        f->registry.add(new ui::MainFormController); // only its request signals are used
        auto* routes = new ui::OutboundRuleController;
        f->registry.add(routes);
        routes->setRegistry(&f->registry);
        routes->initController();
        m_controller = new ui::RedirectionController;
        f->registry.add(m_controller);
        m_controller->setRegistry(&f->registry);
        m_controller->initController();
        ui::registerDataModels();
        QTRY_COMPARE(account()->storeState(), data::Account::StoreReady);
        QVERIFY(f->goOnline());
        account()->environment()->setFeatureFlags({ QStringLiteral("ZK-15660_redirect_type") });
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        ui::ViewSingletons::publish(m_engine.get(), QStringLiteral("CurrentAccount"), account());
        ui::ViewSingletons::publish(m_engine.get(), QStringLiteral("RedirectionController"), m_controller);
        ui::ViewSingletons::publish(m_engine.get(), QStringLiteral("OutboundRuleController"), routes);
        m_theme.publishTo(m_engine.get());
    }

    void cleanupTestCase()
    {
        m_engine.reset();
        f.reset();
    }

    void applyAndReopen()
    {
        const int reads = int(f->received(ClientMessage::kGetRedirectNumberRequest).size());
        std::unique_ptr<QObject> page = openPage();
        QVERIFY(page);
        // The reading of the current redirection is over before the user's input.
        QSignalSpy read(child(page.get(), "fetchCallback"), SIGNAL(success(QVariantMap)));
        QVERIFY(read.wait(10000));
        QCOMPARE(f->received(ClientMessage::kGetRedirectNumberRequest).size(), reads + 1);
        QCOMPARE(child(page.get(), "redirectSwitch")->property("checked").toBool(), false);

        child(page.get(), "redirectSwitch")->setProperty("checked", true);
        child(page.get(), "redirectType")->setProperty("currentIndex", 1);
        child(page.get(), "redirectTarget")->setProperty("editText", QStringLiteral("+4930555"));
        QVERIFY(QMetaObject::invokeMethod(child(page.get(), "applyRedirection"), "clicked"));
        QTRY_COMPARE_WITH_TIMEOUT(server()->redirectionTarget(), QStringLiteral("+4930555"), 10000);
        QVERIFY(server()->redirectionEnabled());
        QCOMPARE(server()->redirectionType(), qv::proto::call::REDIRECT_TYPE_NOT_REACHED);
        QTRY_COMPARE(m_controller->targetForHistory(0), QStringLiteral("+4930555"));
        bool ok = false;
        const QStringList stored
            = testsupport::sqlite3(QDir(f->dir.path()).filePath(QStringLiteral("client.db")),
                QStringLiteral("SELECT value FROM settings WHERE key = 'redirection~history';"), &ok);
        QVERIFY(ok);
        QVERIFY2(stored.join(QString()).contains(QStringLiteral("RedirectTypeNotReached")),
            qPrintable(stored.join('\n')));
        QCOMPARE(child(page.get(), "redirectionMessage")->property("text").toString(), QString());
        page.reset();

        // Opened again: the server's redirection is shown, its history entry preselected.
        std::unique_ptr<QObject> again = openPage();
        QVERIFY(again);
        QTRY_COMPARE(child(again.get(), "redirectSwitch")->property("checked").toBool(), true);
        QCOMPARE(child(again.get(), "redirectType")->property("currentIndex").toInt(), 1);
        QCOMPARE(child(again.get(), "redirectTarget")->property("currentIndex").toInt(), 0);
        QCOMPARE(child(again.get(), "redirectTarget")->property("editText").toString(),
            QStringLiteral("+4930555"));
    }
};

QTEST_MAIN(TestRedirectionSettings)
#include "tst_redirectionsettings.moc"
