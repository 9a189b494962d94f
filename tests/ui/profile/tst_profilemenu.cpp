// The profile menu of the navigation bar driven with the mouse and keyboard, against the
// simulator's profiles: the account badge opens it with every profile the user may switch into;
// choosing one switches the user at the server, which the user's other sessions see as a contact
// change and the menu marks as current; the status text typed there reaches the server and can be
// removed again; "Configure profiles" leads to the profiles' settings.
#include "../../service/call/CallSession.h"
#include "../ShellFixture.h"
#include "areas/ContactArea.h"
#include "areas/ProfileArea.h"
#include "data/profile/ProfilesList.h"
#include "data/profile/ProfilesListProxyModel.h"
#include "service/profile/ProfileService.h"
#include "support/SecondSession.h"
#include "support/ShownItem.h"
#include "support/StoredProfile.h"
#include "ui/controller/ViewSingletons.h"
#include "ui/loader/DataModels.h"
#include "ui/main/MainFormController.h"
#include "ui/profile/ProfileController.h"
#include "ui/theme/QuveraTheme.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QtTest>

using ServerMessage = qv::proto::message::ServerMessage;
using pbxsim::ProfileArea;
namespace pb = qv::proto::profile;
using namespace Qt::StringLiterals;

namespace {

constexpr int hostNumber = 218;
const QString user = u"users/user-7"_s;
const QString lunch = u"users/user-7/profiles/profile-1"_s;

// A profile that publishes its icon, without a time zone of its own.
pb::Profile publishedProfile(const QString& name, const QString& displayName,
    pb::ProfileInfo::StatusIcon icon, pb::ProfileInfo::StatusColor color)
{
    pb::Profile profile = storedProfile(name, displayName, icon, color, QString());
    profile.mutable_profile_info()->set_publish_icon(true);
    return profile;
}

// The navigation bar where the main window has it.
const char* const harness = R"(
import QtQuick
import QtQuick.Controls
import app
ApplicationWindow {
    width: 1280; height: 720; visible: true
    NavigationBar {
        width: QuveraTheme.menubarWidth
        height: parent.height
    }
}
)";

// Whether the session has seen the user's contact change to what the predicate looks for.
bool seesOwnContact(const SecondSession& session,
    const std::function<bool(const qv::proto::contact::Contact::UserContact&)>& wanted)
{
    return QTest::qWaitFor(
        [&session, &wanted] {
            for (const ServerMessage& message :
                session.messages(ServerMessage::kContactContactsChangedEvent)) {
                for (const auto& contact : message.contact_contactschangedevent().contacts()) {
                    if (contact.name() == "contacts/user-7" && wanted(contact.usercontact()))
                        return true;
                }
            }
            return false;
        },
        5000);
}

} // namespace

class TestProfileMenu : public QObject
{
    Q_OBJECT

    std::unique_ptr<ConnectionFixture> f;
    ProfileArea* m_area = nullptr;
    ui::MainFormController* m_mainForm = nullptr;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;

    QQuickItem* shown(const QString& name) const { return findShown(m_window->contentItem(), name); }
    QQuickItem* waitShown(const QString& name) const
    {
        QQuickItem* found = nullptr;
        (void)QTest::qWaitFor([&] { return (found = shown(name)) != nullptr; }, 5000);
        return found;
    }
    // A click in the middle of the item, as the user's mouse gives it.
    bool click(QQuickItem* item) const
    {
        if (!item)
            return false;
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre.toPoint());
        return true;
    }
    // The menu, opened from the account badge when it is not open.
    QQuickItem* openMenu() const
    {
        if (QQuickItem* list = shown(u"profileMenuList"_s))
            return list;
        return click(waitShown(u"accountBadgeButton"_s)) ? waitShown(u"profileMenuList"_s) : nullptr;
    }
    // The shown names of the menu's rows, top to bottom.
    QStringList menuRows() const
    {
        QQuickItem* list = shown(u"profileMenuList"_s);
        if (!list)
            return {};
        QList<QQuickItem*> rows;
        for (QQuickItem* child : list->property("contentItem").value<QQuickItem*>()->childItems()) {
            if (child->isVisible() && child->objectName().startsWith(u"profileMenuRow_"_s))
                rows << child;
        }
        std::sort(rows.begin(), rows.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
        QStringList names;
        for (QQuickItem* row : rows) {
            QQuickItem* label = findShown(row, u"profileMenuName"_s);
            names << (label ? label->property("text").toString() : QString());
        }
        return names;
    }
    bool isCurrent(const QString& name) const
    {
        QQuickItem* row = shown(u"profileMenuRow_"_s + name);
        QQuickItem* mark = row ? findShown(row, u"currentProfileMark"_s) : nullptr;
        return mark != nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        f = std::make_unique<ConnectionFixture>(hostNumber);
        f->add(new service::ProfileService, 100);
        QVERIFY(f->startSimulator());
        m_area = f->sim->area<ProfileArea>();
        m_area->setDefaultUser(user);
        m_area->setProfiles(user,
            { publishedProfile(u"system/profiles/profile-available"_s, u"Available"_s,
                  pb::ProfileInfo::STATUS_ICON_AVAILABLE, pb::ProfileInfo::STATUS_COLOR_GREEN),
                publishedProfile(u"system/profiles/profile-dnd"_s, u"DND"_s, pb::ProfileInfo::STATUS_ICON_DND,
                    pb::ProfileInfo::STATUS_COLOR_RED),
                publishedProfile(lunch, u"Lunch"_s, pb::ProfileInfo::STATUS_ICON_LUNCH,
                    pb::ProfileInfo::STATUS_COLOR_YELLOW) });
        qv::proto::api::CreateSessionResponse session = calltest::session(u"Alice Example"_s, false);
        session.mutable_user_info()->mutable_identity()->set_userid(7);
        session.mutable_user_info()
            ->mutable_rolelist()
            ->add_roles()
            ->mutable_roletypelist()
            ->add_roletypes()
            ->set_name("profile.personal");
        QVERIFY(calltest::comeOnline(*f, session) >= 0);
        QTRY_COMPARE(f->account()->profilesList()->rowCount(), 3);

        // The controllers the menu uses, as the running client has them.
        m_mainForm = new ui::MainFormController;
        f->registry.add(m_mainForm);
        auto* theme = new ui::QuveraTheme;
        f->registry.add(theme);
        const ShellFixture shell(&f->registry);
        auto* controller = new ui::ProfileController;
        f->registry.add(controller);
        controller->setRegistry(&f->registry);
        controller->initController();
        ui::registerDataModels();
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(u"qrc:/qt/qml"_s);
        QQmlContext* context = m_engine->rootContext();
        ui::ViewSingletons::publish(context->engine(), u"CurrentAccount"_s, f->account());
        context->setContextProperty(u"account"_s, f->account());
        ui::ViewSingletons::publish(context->engine(), u"ProfileController"_s, controller);
        ui::ViewSingletons::publish(context->engine(), u"MainFormController"_s, m_mainForm);
        ui::ViewSingletons::publish(context->engine(), u"QuveraTheme"_s, theme);
        shell.publishTo(context->engine());
        QQmlComponent component(m_engine.get());
        component.setData(harness, QUrl(u"qrc:/test/Harness.qml"_s));
        m_window.reset(qobject_cast<QQuickWindow*>(component.create()));
        QVERIFY2(m_window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // The views load and bind without a warning.
    void init() { QTest::failOnWarning(QRegularExpression(u"qrc:/qt/qml/"_s)); }

    void cleanupTestCase()
    {
        m_window.reset();
        m_engine.reset();
        f.reset();
    }

    // The badge opens the menu with the profiles sorted by their shown names; choosing the lunch
    // profile switches the user at the server, the user's other session sees it, and the menu,
    // opened again, marks it as the current one.
    void chooseProfile()
    {
        QVERIFY(openMenu());
        QTRY_COMPARE(menuRows(), (QStringList { u"Available"_s, u"DND"_s, u"Lunch"_s }));
        SecondSession other;
        QVERIFY(other.open(*f->sim));
        QVERIFY(other.subscribe({ u"contacts/user-7"_s }));

        QVERIFY(click(shown(u"profileMenuRow_"_s + lunch)));
        QVERIFY(seesOwnContact(other, [](const qv::proto::contact::Contact::UserContact& contact) {
            return contact.profile_info().display_name() == "Lunch";
        }));
        QCOMPARE(m_area->activeProfile(user), lunch);
        QTRY_VERIFY(!shown(u"profileMenuList"_s));
        QTRY_COMPARE(f->account()->profileDisplayName(), u"Lunch"_s);

        QVERIFY(openMenu());
        QTRY_VERIFY(isCurrent(lunch));
        QVERIFY(!isCurrent(u"system/profiles/profile-dnd"_s));
        QCOMPARE(shown(u"ownProfileName"_s)->property("text").toString(), u"Lunch"_s);
    }

    // A status text typed in the menu and confirmed with Enter is the user's status text for
    // everyone; the clear button removes it again.
    void statusText()
    {
        QVERIFY(openMenu());
        SecondSession other;
        QVERIFY(other.open(*f->sim));
        QVERIFY(other.subscribe({ u"contacts/user-7"_s }));
        QQuickItem* field = waitShown(u"statusTextField"_s);
        QVERIFY(field);
        QVERIFY(click(field));
        QTRY_VERIFY(field->hasActiveFocus());
        for (const char key : std::string("Back at 3 <b>pm</b>"))
            QTest::keyClick(m_window.get(), key);
        QTest::keyClick(m_window.get(), Qt::Key_Return);
        QVERIFY(seesOwnContact(other, [](const qv::proto::contact::Contact::UserContact& contact) {
            return contact.status_text().value() == "Back at 3 <b>pm</b>";
        }));
        QTRY_COMPARE(f->account()->statusText(), u"Back at 3 <b>pm</b>"_s);

        other.clear();
        QVERIFY(click(waitShown(u"clearStatusText"_s)));
        QVERIFY(seesOwnContact(other, [](const qv::proto::contact::Contact::UserContact& contact) {
            return contact.has_status_text() && contact.status_text().value().empty();
        }));
        QTRY_VERIFY(f->account()->statusText().isEmpty());
        QCOMPARE(field->property("text").toString(), QString());
    }

    // "Configure profiles" closes the menu and asks the main window for the profiles' settings.
    void configureProfiles()
    {
        QSignalSpy settings(m_mainForm, &ui::MainFormController::openSettings);
        QVERIFY(openMenu());
        QVERIFY(click(waitShown(u"configureProfiles"_s)));
        QCOMPARE(settings.count(), 1);
        QCOMPARE(settings.at(0).at(0).toString(), u"profiles"_s);
        QTRY_VERIFY(!shown(u"profileMenuList"_s));
    }
};

QTEST_MAIN(TestProfileMenu)
#include "tst_profilemenu.moc"
