// The account page against the simulator: the PIN is fetched when asked for and shown, a new
// password reaches the server and its confirmation shows on the page, two different entries are
// refused before anything is sent, and the page leads on to the redirection section.
#include "../../service/connection/ConnectionFixture.h"
#include "../ThemeFixture.h"
#include "areas/AccountArea.h"
#include "ui/controller/ViewSingletons.h"
#include "ui/loader/DataModels.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

using ClientMessage = qv::proto::message::ClientMessage;
using namespace Qt::StringLiterals;

namespace {

constexpr int hostNumber = 236;

} // namespace

// The tests run in the order declared and share one simulator, account and QML engine, while each
// opens a page of its own. Only pinIsFetchedWhenAsked clicks showPin and only passwordChange
// clicks changePassword, so no other test adds to the request counts they compare.
class TestAccountPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<ConnectionFixture> f;
    ThemeFixture m_theme;
    std::unique_ptr<QQmlEngine> m_engine;

    data::Account* account() const { return f->account(); }
    pbxsim::AccountArea* server() const { return f->sim->area<pbxsim::AccountArea>(); }
    // The caller owns the page and has to drop it before the engine goes. A QML file that fails to
    // load gives null with the errors logged, so each test checks the result first.
    std::unique_ptr<QObject> openPage()
    {
        QQmlComponent component(
            m_engine.get(), QUrl(u"qrc:/qt/qml/app/mainContent/settings/AccountSettings.qml"_s));
        std::unique_ptr<QObject> page(component.create());
        if (!page)
            qWarning() << component.errorString();
        return page;
    }
    // Finds by objectName at any depth and gives null when there is no match. text() and click()
    // use the result directly, so the name must exist on the page.
    static QObject* child(QObject* page, const char* name)
    {
        return page->findChild<QObject*>(QLatin1String(name));
    }
    static QString text(QObject* page, const char* name)
    {
        return child(page, name)->property("text").toString();
    }
    // Emits the button's signal without a mouse event. That would work on a disabled button too,
    // hence the check of enabled first. A failed check returns from this helper only, and the
    // calling test runs on, already marked as failed.
    static void click(QObject* page, const char* name)
    {
        QVERIFY(child(page, name)->property("enabled").toBool());
        QVERIFY(QMetaObject::invokeMethod(child(page, name), "clicked"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        f = std::make_unique<ConnectionFixture>(hostNumber);
        QVERIFY(f->startSimulator());
        f->start();
        ui::registerDataModels();
        QTRY_COMPARE(account()->storeState(), data::Account::StoreReady);
        QVERIFY(f->goOnline());
        // The page shows the changePassword button only while this flag is set, and passwordChange
        // needs it.
        account()->environment()->setCanChangePassword(true);
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(u"qrc:/qt/qml"_s);
        ui::ViewSingletons::publish(m_engine.get(), u"CurrentAccount"_s, account());
        m_theme.publishTo(m_engine.get());
    }

    void cleanupTestCase()
    {
        // The engine goes first because its QML singletons refer to the account that the fixture
        // provides.
        m_engine.reset();
        f.reset();
    }

    void pinIsFetchedWhenAsked()
    {
        // Set on the simulator only, so the page can show this value only after fetching it.
        server()->setPin(u"8642"_s);
        std::unique_ptr<QObject> page = openPage();
        QVERIFY(page);
        // Nothing is fetched before the user asks.
        QVERIFY(f->received(ClientMessage::kGetPinRequest).isEmpty());
        QVERIFY(!text(page.get(), "pinText").contains(u"8642"_s));
        click(page.get(), "showPin");
        QTRY_COMPARE_WITH_TIMEOUT(text(page.get(), "pinText"), u"8642"_s, 10000);
        QCOMPARE(f->received(ClientMessage::kGetPinRequest).size(), 1);
        // Hidden again without asking the server.
        click(page.get(), "showPin");
        QVERIFY(!text(page.get(), "pinText").contains(u"8642"_s));
        QCOMPARE(f->received(ClientMessage::kGetPinRequest).size(), 1);
    }

    void passwordChange()
    {
        std::unique_ptr<QObject> page = openPage();
        QVERIFY(page);
        QVERIFY(child(page.get(), "changePassword")->property("visible").toBool());

        // Two different entries: refused on the page, nothing sent.
        child(page.get(), "newPassword")->setProperty("text", u"correct horse"_s);
        // One letter short of the first entry. The message is compared without waiting, as the
        // page refuses by itself.
        child(page.get(), "repeatPassword")->setProperty("text", u"correct hose"_s);
        click(page.get(), "changePassword");
        QCOMPARE(text(page.get(), "passwordMessage"), u"The passwords do not match."_s);

        // Only the second field is corrected, so this also shows that a refusal leaves the first
        // entry in place.
        child(page.get(), "repeatPassword")->setProperty("text", u"correct horse"_s);
        click(page.get(), "changePassword");
        QTRY_COMPARE_WITH_TIMEOUT(text(page.get(), "passwordMessage"), u"Password has been changed"_s, 10000);
        QCOMPARE(server()->password(), u"correct horse"_s);
        // The mismatch before sent nothing: the one request is the second one.
        const QList<ClientMessage> sent = f->received(ClientMessage::kChangePasswordRequest);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().change_password_request().password(), "correct horse");
        // Both entries are emptied once the change is confirmed.
        QCOMPARE(text(page.get(), "newPassword"), QString());
        QCOMPARE(text(page.get(), "repeatPassword"), QString());
    }

    void passwordHiddenWhereTheServerCannotChangeIt()
    {
        account()->environment()->setCanChangePassword(false);
        std::unique_ptr<QObject> page = openPage();
        QVERIFY(page);
        QVERIFY(!child(page.get(), "changePassword")->property("visible").toBool());
        // The same page must follow the flag without being reopened. This also restores the value
        // the other tests start from.
        account()->environment()->setCanChangePassword(true);
        QVERIFY(child(page.get(), "changePassword")->property("visible").toBool());
    }

    void leadsToTheRedirection()
    {
        std::unique_ptr<QObject> page = openPage();
        QVERIFY(page);
        QCOMPARE(text(page.get(), "redirectionState"), u"Your calls are not redirected."_s);
        // The signal is declared in QML and has no C++ member pointer, so the spy takes it by its
        // text signature.
        QSignalSpy open(page.get(), SIGNAL(openSection(QString)));
        click(page.get(), "openRedirection");
        QCOMPARE(open.count(), 1);
        QCOMPARE(open.first().first().toString(), u"redirection"_s);
    }
};

QTEST_MAIN(TestAccountPage)
#include "tst_accountpage.moc"
