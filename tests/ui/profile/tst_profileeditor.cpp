// The profile editor's pages driven as the user drives them, against the simulator's profiles:
// the settings' profile list, the profile page with its tabs, the action-type, action, trigger-type
// and time-trigger pages. A profile created, edited and deleted there is what the server records;
// a save the server refuses keeps the page with the reason; "Cancel" asks before dropping changes
// and then sends nothing. The pages open as popups the way the main window opens them (by path,
// with their options, one at a time). Runs with TZ=Europe/Berlin.
#include "../../service/call/CallSession.h"
#include "../ShellFixture.h"
#include "areas/ProfileArea.h"
#include "data/profile/ProfilesList.h"
#include "data/profile/ProfilesListProxyModel.h"
#include "service/profile/ProfileService.h"
#include "service/queue/TeamService.h"
#include "support/StoredProfile.h"
#include "ui/controller/ViewSingletons.h"
#include "ui/followme/FollowMeController.h"
#include "ui/loader/DataModels.h"
#include "ui/main/MainFormController.h"
#include "ui/profile/ProfileController.h"
#include "ui/queue/TeamController.h"
#include "ui/theme/QuveraTheme.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

using ClientMessage = qv::proto::message::ClientMessage;
using pbxsim::ProfileArea;
using Failure = qv::proto::base::Failure;
namespace pb = qv::proto::profile;

namespace {

constexpr int hostNumber = 222;
const QString user = QStringLiteral("users/user-7");

// The main window's way with popups: one at a time, loaded by its path under the views' root with
// the options as its properties, unloaded when it closes.
const char* const harness = R"(
import QtQuick
import QtQuick.Controls
import net.quvera.shell
ApplicationWindow {
    width: 1280; height: 720; visible: true
    Loader {
        objectName: "settingsPage"
        anchors.fill: parent
        source: "qrc:/qt/qml/app/mainContent/settings/ProfileSettings.qml"
    }
    Loader {
        id: popupLoader
        objectName: "popupLoader"
        anchors.fill: parent
        active: false
    }
    function closePopup() {
        popupLoader.active = false;
        popupLoader.source = "";
    }
    Connections {
        target: MainFormController
        function onOpenPopup(path, options, callback) {
            closePopup();
            popupLoader.active = true;
            popupLoader.setSource("qrc:/qt/qml/app/" + path, options || {});
        }
    }
    Connections {
        target: popupLoader.item
        ignoreUnknownSignals: true
        function onClosed() { closePopup() }
    }
}
)";

// The objects of that name under the root: its children and, for items, the items they show
// (a repeater's rows and a list's delegates are not children of anything).
QList<QObject*> findAll(QObject* root, const QString& name, bool first = false)
{
    QList<QObject*> found;
    QList<QObject*> queue { root };
    QSet<QObject*> seen;
    while (!queue.isEmpty()) {
        QObject* object = queue.takeFirst();
        if (!object || seen.contains(object))
            continue;
        seen.insert(object);
        if (object != root && object->objectName() == name) {
            found.append(object);
            if (first)
                break;
        }
        queue += object->children();
        if (auto* item = qobject_cast<QQuickItem*>(object)) {
            for (QQuickItem* child : item->childItems())
                queue.append(child);
        }
        if (auto* window = qobject_cast<QQuickWindow*>(object))
            queue.append(window->contentItem());
    }
    return found;
}

} // namespace

class TestProfileEditor : public QObject
{
    Q_OBJECT

    std::unique_ptr<ConnectionFixture> f;
    ProfileArea* m_area = nullptr;
    ui::ProfileController* m_controller = nullptr;
    ui::MainFormController* m_mainForm = nullptr;
    ui::FollowMeController* m_followMe = nullptr;
    ui::TeamController* m_team = nullptr;
    ui::QuveraTheme* m_theme = nullptr;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_window;

    data::profile::ProfilesList* list() const { return f->account()->profilesList(); }

    // The page open now, when it is the named one.
    QObject* page(const char* name) const
    {
        QObject* loader = findAll(m_window.get(), QStringLiteral("popupLoader"), true).value(0);
        QObject* item = loader ? loader->property("item").value<QObject*>() : nullptr;
        return item && item->objectName() == QLatin1String(name) ? item : nullptr;
    }
    bool waitForPage(const char* name) const
    {
        return QTest::qWaitFor([this, name] { return page(name) != nullptr; }, 5000);
    }
    bool noPage() const
    {
        QObject* loader = findAll(m_window.get(), QStringLiteral("popupLoader"), true).value(0);
        return loader && !loader->property("item").value<QObject*>();
    }
    // A control by its name, in the open page or, without one, in the settings page.
    QObject* control(const char* name, QObject* in = nullptr) const
    {
        return findAll(in ? in : m_window.get(), QLatin1String(name), true).value(0);
    }
    // The control once it is there (a list makes its rows when it has been laid out).
    QObject* waitControl(const char* name, QObject* in = nullptr) const
    {
        QObject* found = nullptr;
        (void)QTest::qWaitFor([&] { return (found = control(name, in)) != nullptr; }, 5000);
        return found;
    }
    static bool emitSignal(QObject* object, const char* signal)
    {
        return object && QMetaObject::invokeMethod(object, signal);
    }
    bool click(const char* name, QObject* in = nullptr) const
    {
        return emitSignal(waitControl(name, in), "clicked");
    }
    bool typeText(const char* name, const QString& text, QObject* in = nullptr) const
    {
        QObject* field = waitControl(name, in);
        return field && field->setProperty("text", text) && emitSignal(field, "textEdited");
    }
    bool toggle(const char* name, bool on, QObject* in = nullptr) const
    {
        QObject* box = waitControl(name, in);
        return box && box->setProperty("checked", on) && emitSignal(box, "toggled");
    }
    // Picks the row of a combo box whose value (or text) is the one given.
    bool choose(const char* name, const QVariant& value, QObject* in = nullptr) const
    {
        QObject* box = waitControl(name, in);
        if (!box)
            return false;
        int row = -1;
        if (value.typeId() == QMetaType::QString)
            QMetaObject::invokeMethod(box, "find", Q_RETURN_ARG(int, row), Q_ARG(QString, value.toString()));
        else
            QMetaObject::invokeMethod(box, "indexOfValue", Q_RETURN_ARG(int, row), Q_ARG(QVariant, value));
        return row >= 0 && box->setProperty("currentIndex", row)
            && QMetaObject::invokeMethod(box, "activated", Q_ARG(int, row));
    }
    // The rows of the settings' profile list, by their shown names.
    QStringList listedProfiles() const
    {
        QStringList names;
        for (QObject* label : findAll(m_window.get(), QStringLiteral("profileName")))
            names << label->property("text").toString();
        names.sort();
        return names;
    }
    QObject* profileRow(const QString& name) const
    {
        return findAll(m_window.get(), QStringLiteral("profileRow_") + name, true).value(0);
    }
    // The profile that createProfile saved, which the later tests open, change and delete; empty
    // without one, so that they stop at once instead of working on another profile.
    QString createdProfileName() const
    {
        const QStringList seeded { QStringLiteral("system/profiles/profile-available"),
            QStringLiteral("users/user-7/profiles/profile-1") };
        QString created;
        for (const auto& profile : m_area->profiles(user)) {
            const QString name = QString::fromStdString(profile.name());
            if (!seeded.contains(name))
                created = name;
        }
        return created;
    }

    // From the profile page: adds an action of the kind to the list chosen, through the action-type
    // page, sets its fields and saves it; back on the profile page.
    bool addAction(bool entering, int type, const std::function<bool(QObject*)>& fill)
    {
        QObject* profilePage = page("configureProfile");
        if (!profilePage)
            return false;
        QObject* section = waitControl(entering ? "actions_entering" : "actions_leaving", profilePage);
        if (!click("addAction", section) || !waitForPage("selectProfileActionType"))
            return false;
        if (!click(QStringLiteral("actionType_%1").arg(type).toLatin1(), page("selectProfileActionType"))
            || !waitForPage("configureProfileAction"))
            return false;
        QObject* actionPage = page("configureProfileAction");
        if (!fill(actionPage))
            return false;
        return click("savePage", actionPage) && waitForPage("configureProfile");
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(qgetenv("TZ"), QByteArray("Europe/Berlin"));
        f = std::make_unique<ConnectionFixture>(hostNumber);
        f->add(new service::ProfileService, 100);
        // The pause action offers the teams' pause reasons.
        f->add(new service::TeamService, 100);
        QVERIFY(f->startSimulator());
        m_area = f->sim->area<ProfileArea>();
        m_area->setDefaultUser(user);
        m_area->setProfiles(user,
            { storedProfile(QStringLiteral("system/profiles/profile-available"), QStringLiteral("Available"),
                  pb::ProfileInfo::STATUS_ICON_AVAILABLE),
                storedProfile(QStringLiteral("users/user-7/profiles/profile-1"), QStringLiteral("Lunch"),
                    pb::ProfileInfo::STATUS_ICON_LUNCH) });
        qv::proto::api::CreateSessionResponse session
            = calltest::session(QStringLiteral("Alice Example"), false);
        session.mutable_user_info()->mutable_identity()->set_userid(7);
        session.mutable_user_info()
            ->mutable_rolelist()
            ->add_roles()
            ->mutable_roletypelist()
            ->add_roletypes()
            ->set_name("profile.personal");
        QVERIFY(calltest::comeOnline(*f, session) >= 0);
        QVERIFY(f->account()->canEditProfiles());
        QTRY_COMPARE(list()->rowCount(), 2);

        // The controllers of the pages, as the running client has them.
        m_mainForm = new ui::MainFormController;
        f->registry.add(m_mainForm);
        m_theme = new ui::QuveraTheme;
        f->registry.add(m_theme);
        const ShellFixture shell(&f->registry);
        m_followMe = new ui::FollowMeController;
        f->registry.add(m_followMe);
        m_followMe->setRegistry(&f->registry);
        m_followMe->initController();
        m_team = new ui::TeamController;
        f->registry.add(m_team);
        m_team->setRegistry(&f->registry);
        m_team->initController();
        m_controller = new ui::ProfileController;
        f->registry.add(m_controller);
        m_controller->setRegistry(&f->registry);
        m_controller->initController();
        ui::registerDataModels();
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlContext* context = m_engine->rootContext();
        ui::ViewSingletons::publish(context->engine(), QStringLiteral("CurrentAccount"), f->account());
        ui::ViewSingletons::publish(context->engine(), QStringLiteral("ProfileController"), m_controller);
        ui::ViewSingletons::publish(context->engine(), QStringLiteral("MainFormController"), m_mainForm);
        ui::ViewSingletons::publish(context->engine(), QStringLiteral("FollowMeController"), m_followMe);
        ui::ViewSingletons::publish(context->engine(), QStringLiteral("TeamController"), m_team);
        ui::ViewSingletons::publish(context->engine(), QStringLiteral("QuveraTheme"), m_theme);
        shell.publishTo(context->engine());
        QQmlComponent component(m_engine.get());
        component.setData(harness, QUrl(QStringLiteral("qrc:/test/Harness.qml")));
        m_window.reset(component.create());
        QVERIFY2(m_window, qPrintable(component.errorString()));
        QTRY_COMPARE(listedProfiles(), (QStringList { "Available", "Lunch" }));
    }

    // The pages load and bind without a warning. Each test starts online, with the connection's
    // watchdog fed: a test whose pages open at once spins no event loop while it builds them, and
    // many such tests in a row would starve the watchdog of the simulator's answers.
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/qt/qml/")));
        QTRY_COMPARE_WITH_TIMEOUT(f->state(), QStringLiteral("FastForward"), 30000);
        QVERIFY(f->roundTrip());
    }

    // A failed test may leave its page open, or a request on its way whose answer opens one: the
    // next test would take that page for its own and keep working on it after the answer replaced
    // it. Every answer due has come once a round trip has, and then the page closes.
    void cleanup()
    {
        if (!QTest::currentTestFailed())
            return;
        if (!f->roundTrip())
            qWarning("No round trip after the failure: a late answer may still open a page");
        QMetaObject::invokeMethod(m_window.get(), "closePopup");
        m_controller->cleanupSelectedProfile();
        QTRY_VERIFY(noPage());
    }

    void cleanupTestCase()
    {
        m_window.reset();
        m_engine.reset();
        f.reset();
    }

    // A new profile with a colour, an icon, the resist flag, its own time zone, an action on each
    // list and a time and a Teams trigger: the server gets all of it; the page closes and the list
    // shows the profile.
    void createProfile()
    {
        // The system profile is only listed; the user's own can be opened.
        QVERIFY(!control("editProfile", profileRow(QStringLiteral("system/profiles/profile-available")))
                     ->property("visible")
                     .toBool());
        QVERIFY(click("addProfile"));
        QVERIFY(waitForPage("configureProfile"));
        QObject* profilePage = page("configureProfile");
        QCOMPARE(
            control("pageTitle", profilePage)->property("text").toString(), QStringLiteral("New profile"));
        // Nothing to save without a name.
        QVERIFY(!control("savePage", profilePage)->property("enabled").toBool());
        QVERIFY(typeText("profileDisplayName", QStringLiteral("Focus time"), profilePage));
        QVERIFY(choose("profileColor", int(data::profile::Profile::Purple), profilePage));
        QVERIFY(click("profileIcon", profilePage));
        QTRY_VERIFY(control("iconChoice_6", profilePage));
        QVERIFY(click("iconChoice_6", profilePage));
        QVERIFY(toggle("profileResistTriggers", true, profilePage));
        QVERIFY(choose("profileTimeZone", QStringLiteral("America/New_York"), profilePage));

        // Actions: a pause with a reason on entering, GSM mode off on leaving.
        control("profileTabs", profilePage)->setProperty("currentIndex", 1);
        QVERIFY(addAction(true, 15, [this](QObject* actionPage) {
            QObject* reason = waitControl("pauseReason", actionPage);
            return reason && reason->setProperty("editText", QStringLiteral("Deep work"))
                && emitSignal(reason, "accepted");
        }));
        // Back on the actions tab, where the user was.
        QCOMPARE(control("profileTabs", page("configureProfile"))->property("currentIndex").toInt(), 1);
        QVERIFY(addAction(
            false, 12, [this](QObject* actionPage) { return toggle("gsmMode", false, actionPage); }));

        // Triggers: Mondays at 08:30 in the profile's zone, shown in local time too; and Teams.
        profilePage = page("configureProfile");
        control("profileTabs", profilePage)->setProperty("currentIndex", 2);
        QVERIFY(click("addTrigger", profilePage));
        QVERIFY(waitForPage("selectProfileTriggerType"));
        QVERIFY(click("triggerType_ProfileTimeTrigger", page("selectProfileTriggerType")));
        QVERIFY(waitForPage("configureProfileTimeTrigger"));
        QObject* triggerPage = page("configureProfileTimeTrigger");
        QVERIFY(toggle("day_monday", true, triggerPage));
        QVERIFY(choose("triggerHour", 8, triggerPage));
        QVERIFY(choose("triggerMinute", 30, triggerPage));
        const QString local = control("localTime", triggerPage)->property("text").toString();
        QVERIFY2(local == QStringLiteral("(14:30 local)") || local == QStringLiteral("(13:30 local)"),
            qPrintable(local));
        QVERIFY(click("savePage", triggerPage));
        QVERIFY(waitForPage("configureProfile"));
        QVERIFY(click("addTrigger", page("configureProfile")));
        QVERIFY(waitForPage("selectProfileTriggerType"));
        QVERIFY(click("triggerType_MsTeamsInCallTrigger", page("selectProfileTriggerType")));
        QVERIFY(waitForPage("configureProfile"));
        // One Teams trigger at most: the kind is no longer offered.
        QVERIFY(click("addTrigger", page("configureProfile")));
        QVERIFY(waitForPage("selectProfileTriggerType"));
        QTRY_VERIFY(control("triggerType_ProfileTimeTrigger", page("selectProfileTriggerType")));
        QVERIFY(!control("triggerType_MsTeamsInCallTrigger", page("selectProfileTriggerType")));
        QVERIFY(click("cancelPage", page("selectProfileTriggerType")));
        QVERIFY(waitForPage("configureProfile"));

        const int created = int(m_area->requests(ClientMessage::kCreateProfileRequest).size());
        QVERIFY(click("savePage", page("configureProfile")));
        QTRY_VERIFY(noPage());
        QVERIFY(!m_controller->selectedProfile());
        QCOMPARE(int(m_area->requests(ClientMessage::kCreateProfileRequest).size()), created + 1);
        const ProfileArea::Request request
            = m_area->requests(ClientMessage::kCreateProfileRequest).constLast();
        QCOMPARE(request.failure, Failure::FAILURE_UNKNOWN);
        QCOMPARE(request.name, user + QStringLiteral("/profiles"));
        const pb::Profile& sent = request.profile;
        QCOMPARE(sent.profile_info().display_name(), std::string("Focus time"));
        QCOMPARE(int(sent.profile_info().color()), int(pb::ProfileInfo::STATUS_COLOR_PURPLE));
        QCOMPARE(int(sent.profile_info().icon()), int(pb::ProfileInfo::STATUS_ICON_DND_MEETING));
        QVERIFY(sent.resist_triggers());
        QCOMPARE(sent.timezone(), std::string("America/New_York"));
        QCOMPARE(sent.activate_actions_size(), 1);
        QVERIFY(sent.activate_actions(0).has_queue_pause());
        QCOMPARE(sent.activate_actions(0).queue_pause().reason(), std::string("Deep work"));
        QCOMPARE(sent.deactivate_actions_size(), 1);
        QVERIFY(sent.deactivate_actions(0).has_set_gsm_mode());
        QVERIFY(!sent.deactivate_actions(0).set_gsm_mode().enabled());
        QCOMPARE(sent.triggers_size(), 2);
        QVERIFY(sent.triggers(0).weekly().monday());
        QVERIFY(!sent.triggers(0).weekly().tuesday());
        QCOMPARE(sent.triggers(0).weekly().hour(), 8u);
        QCOMPARE(sent.triggers(0).weekly().minute(), 30u);
        QVERIFY(sent.triggers(1).has_microsoftincall());
        QTRY_COMPARE(listedProfiles(), (QStringList { "Available", "Focus time", "Lunch" }));
    }

    // The saved profile opened again from the list: its content as the server has it; an action
    // opened, changed and saved, the Teams trigger removed, the name changed; the server gets the
    // update of that profile.
    void editProfile()
    {
        const QString name = createdProfileName();
        QVERIFY2(!name.isEmpty(), "createProfile saved no profile");
        QVERIFY(click("editProfile", profileRow(name)));
        QVERIFY(waitForPage("configureProfile"));
        QObject* profilePage = page("configureProfile");
        QCOMPARE(
            control("pageTitle", profilePage)->property("text").toString(), QStringLiteral("Edit profile"));
        QCOMPARE(control("profileDisplayName", profilePage)->property("text").toString(),
            QStringLiteral("Focus time"));
        QVERIFY(control("profileResistTriggers", profilePage)->property("checked").toBool());
        QCOMPARE(control("profileTimeZone", profilePage)->property("currentText").toString(),
            QStringLiteral("America/New_York"));
        QVERIFY(!m_controller->profileEdited());

        control("profileTabs", profilePage)->setProperty("currentIndex", 1);
        QObject* entering = control("actions_entering", profilePage);
        QTRY_VERIFY(control("actionRow_0", entering));
        QVERIFY(control("actionText", entering)
                    ->property("text")
                    .toString()
                    .contains(QStringLiteral("Deep work")));
        QVERIFY(click("openAction", entering));
        QVERIFY(waitForPage("configureProfileAction"));
        QObject* actionPage = page("configureProfileAction");
        QObject* reason = control("pauseReason", actionPage);
        QCOMPARE(reason->property("editText").toString(), QStringLiteral("Deep work"));
        QVERIFY(
            reason->setProperty("editText", QStringLiteral("Quiet hour")) && emitSignal(reason, "accepted"));
        QVERIFY(m_controller->profileActionEdited());
        QVERIFY(click("savePage", actionPage));
        QVERIFY(waitForPage("configureProfile"));
        profilePage = page("configureProfile");
        QTRY_VERIFY(control("actionText", control("actions_entering", profilePage))
                        ->property("text")
                        .toString()
                        .contains(QStringLiteral("Quiet hour")));

        // The time trigger opened, moved to a quarter to nine and saved back.
        control("profileTabs", profilePage)->setProperty("currentIndex", 2);
        QVERIFY(click("openTrigger", waitControl("triggerRow_0", profilePage)));
        QVERIFY(waitForPage("configureProfileTimeTrigger"));
        QObject* triggerPage = page("configureProfileTimeTrigger");
        QCOMPARE(waitControl("triggerHour", triggerPage)->property("currentText").toString(),
            QStringLiteral("08"));
        QVERIFY(control("day_monday", triggerPage)->property("checked").toBool());
        QVERIFY(!m_controller->profileTimeTriggerEdited());
        QVERIFY(choose("triggerMinute", 45, triggerPage));
        QVERIFY(m_controller->profileTimeTriggerEdited());
        QVERIFY(click("savePage", triggerPage));
        QVERIFY(waitForPage("configureProfile"));
        profilePage = page("configureProfile");
        QCOMPARE(control("profileTabs", profilePage)->property("currentIndex").toInt(), 2);

        QObject* teamsRow = nullptr;
        QTRY_VERIFY((teamsRow = control("triggerRow_1", profilePage)));
        QVERIFY(!control("openTrigger", teamsRow)->property("visible").toBool());
        QVERIFY(click("removeTrigger", teamsRow));
        QVERIFY(typeText("profileDisplayName", QStringLiteral("Focus hour"), profilePage));
        QVERIFY(m_controller->profileEdited());

        const int updates = int(m_area->requests(ClientMessage::kUpdateProfileRequest).size());
        QVERIFY(click("savePage", profilePage));
        QTRY_VERIFY(noPage());
        QCOMPARE(int(m_area->requests(ClientMessage::kUpdateProfileRequest).size()), updates + 1);
        const pb::Profile sent = m_area->requests(ClientMessage::kUpdateProfileRequest).constLast().profile;
        QCOMPARE(QString::fromStdString(sent.name()), name);
        QCOMPARE(sent.profile_info().display_name(), std::string("Focus hour"));
        QCOMPARE(sent.activate_actions(0).queue_pause().reason(), std::string("Quiet hour"));
        QCOMPARE(sent.triggers_size(), 1);
        QVERIFY(sent.triggers(0).has_weekly());
        QCOMPARE(sent.triggers(0).weekly().hour(), 8u);
        QCOMPARE(sent.triggers(0).weekly().minute(), 45u);
        QCOMPARE(sent.timezone(), std::string("America/New_York"));
        QTRY_COMPARE(listedProfiles(), (QStringList { "Available", "Focus hour", "Lunch" }));
    }

    // A save the server refuses keeps the page, its changes and the reason; the next save goes
    // through.
    void refusedSaveStays()
    {
        const QString name = createdProfileName();
        QVERIFY2(!name.isEmpty(), "createProfile saved no profile");
        QVERIFY(click("editProfile", profileRow(name)));
        QVERIFY(waitForPage("configureProfile"));
        QObject* profilePage = page("configureProfile");
        QVERIFY(toggle("profilePublish", false, profilePage));
        m_area->failNext(ClientMessage::kUpdateProfileRequest, Failure::FAILURE_PROFILE_CRUD_ACTIVE,
            QStringLiteral("profile is active"));
        QVERIFY(click("savePage", profilePage));
        QObject* failure = control("pageFailure", profilePage);
        QTRY_VERIFY(failure->property("visible").toBool());
        QVERIFY(!failure->property("text").toString().isEmpty());
        QCOMPARE(page("configureProfile"), profilePage);
        QVERIFY(m_controller->selectedProfile());
        QVERIFY(!m_controller->selectedProfile()->publishIcon());

        QVERIFY(click("savePage", profilePage));
        QTRY_VERIFY(noPage());
        QVERIFY(!m_area->requests(ClientMessage::kUpdateProfileRequest)
                     .constLast()
                     .profile.profile_info()
                     .publish_icon());
    }

    // "Cancel" after a change asks first; "No" stays on the page, "Yes" drops the profile and
    // sends nothing (the delete after it is the marker).
    void cancelAsksBeforeDropping_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::newRow("resist triggers") << "resist triggers";
        QTest::newRow("time zone") << "time zone";
        QTest::newRow("trigger switched off") << "trigger off";
    }

    void cancelAsksBeforeDropping()
    {
        QFETCH(QString, edit);
        const QString name = createdProfileName();
        QVERIFY2(!name.isEmpty(), "createProfile saved no profile");
        QVERIFY(click("editProfile", profileRow(name)));
        QVERIFY(waitForPage("configureProfile"));
        QObject* profilePage = page("configureProfile");
        if (edit == QLatin1String("resist triggers")) {
            QVERIFY(toggle("profileResistTriggers", false, profilePage));
        } else if (edit == QLatin1String("time zone")) {
            QVERIFY(choose("profileTimeZone", QStringLiteral("Asia/Tokyo"), profilePage));
        } else {
            control("profileTabs", profilePage)->setProperty("currentIndex", 2);
            QTRY_VERIFY(control("triggerRow_0", profilePage));
            QVERIFY(toggle("triggerEnabled", false, control("triggerRow_0", profilePage)));
        }
        QObject* dialog = control("confirmCancelDialog", profilePage);
        QVERIFY(click("cancelPage", profilePage));
        QTRY_VERIFY(dialog->property("visible").toBool());
        QVERIFY(click("keepEditing", dialog));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QCOMPARE(page("configureProfile"), profilePage);

        const int updates = int(m_area->requests(ClientMessage::kUpdateProfileRequest).size());
        QVERIFY(click("cancelPage", profilePage));
        QTRY_VERIFY(dialog->property("visible").toBool());
        QVERIFY(click("confirmCancel", dialog));
        QTRY_VERIFY(noPage());
        QVERIFY(!m_controller->selectedProfile());
        // The marker: a request sent afterwards through the same connection arrives.
        m_controller->editProfile(QStringLiteral("users/user-7/profiles/profile-1"));
        QTRY_COMPARE(m_area->requests(ClientMessage::kGetProfileRequest).constLast().name,
            QStringLiteral("users/user-7/profiles/profile-1"));
        QVERIFY(waitForPage("configureProfile"));
        QCOMPARE(int(m_area->requests(ClientMessage::kUpdateProfileRequest).size()), updates);
        // Unchanged: closing does not ask.
        QVERIFY(click("cancelPage", page("configureProfile")));
        QTRY_VERIFY(noPage());
    }

    // Every kind of action has its page of fields; "Save" waits for the fields a kind needs.
    void actionPages_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("complete");
        QTest::newRow("follow-me") << 11 << "followMeDevice" << true;
        QTest::newRow("GSM mode") << 12 << "gsmMode" << true;
        QTest::newRow("team login") << 13 << "rosterChoice" << true;
        QTest::newRow("team logout") << 14 << "rosterChoice" << true;
        QTest::newRow("team pause") << 15 << "pauseReason" << true;
        QTest::newRow("team unpause") << 16 << "rosterChoice" << true;
        QTest::newRow("location") << 17 << "location" << false;
        QTest::newRow("leave location") << 18 << "" << true;
        QTest::newRow("redirect") << 19 << "redirectTarget" << false;
        QTest::newRow("end redirect") << 20 << "" << true;
        QTest::newRow("group mute") << 21 << "rosterChoice" << true;
        QTest::newRow("group unmute") << 22 << "rosterChoice" << true;
        QTest::newRow("outbound route") << 23 << "outboundRoute" << false;
    }

    void actionPages()
    {
        QFETCH(int, type);
        QFETCH(QString, field);
        QFETCH(bool, complete);
        m_controller->createTmpProfile();
        QVERIFY(waitForPage("configureProfile"));
        m_controller->createAction(type, true);
        QVERIFY(waitForPage("configureProfileAction"));
        QObject* actionPage = page("configureProfileAction");
        QObject* fields = waitControl("actionFields", actionPage);
        QVERIFY(fields);
        QTRY_VERIFY(fields->property("item").value<QObject*>());
        if (!field.isEmpty())
            QVERIFY(waitControl(field.toLatin1(), actionPage));
        QCOMPARE(control("savePage", actionPage)->property("enabled").toBool(), complete);
        if (type != 19) {
            QVERIFY(click("cancelPage", actionPage));
        } else {
            // Changed: "Cancel" asks first.
            QVERIFY(typeText("redirectTarget", QStringLiteral("+4930123"), actionPage));
            QVERIFY(control("savePage", actionPage)->property("enabled").toBool());
            QVERIFY(click("cancelPage", actionPage));
            QObject* dialog = control("confirmCancelDialog", actionPage);
            QTRY_VERIFY(dialog->property("visible").toBool());
            QVERIFY(click("confirmCancel", dialog));
        }
        QVERIFY(waitForPage("configureProfile"));
        // A new profile: "Cancel" asks even without a change.
        QObject* profilePage = page("configureProfile");
        QVERIFY(click("cancelPage", profilePage));
        QObject* dialog = control("confirmCancelDialog", profilePage);
        QTRY_VERIFY(dialog->property("visible").toBool());
        QVERIFY(click("confirmCancel", dialog));
        QTRY_VERIFY(noPage());
        QVERIFY(!m_controller->selectedProfile());
    }

    // Deleting from the list asks first; the server deletes the profile and the row goes.
    void deleteProfile()
    {
        const QString name = createdProfileName();
        QVERIFY2(!name.isEmpty(), "createProfile saved no profile");
        QVERIFY(click("deleteProfile", profileRow(name)));
        QObject* dialog = control("deleteProfileDialog");
        QTRY_VERIFY(dialog->property("visible").toBool());
        QVERIFY(click("confirmDeleteProfile", dialog));
        QTRY_COMPARE(listedProfiles(), (QStringList { "Available", "Lunch" }));
        QCOMPARE(m_area->requests(ClientMessage::kDeleteProfileRequest).constLast().name, name);
        QVERIFY(!m_area->profile(user, name));
    }

    // A list's actions move up and down and go from their rows (the first moves no further up, the
    // last no further down); the server gets the list in its new order.
    void reorderActions()
    {
        QVERIFY(click("addProfile"));
        QVERIFY(waitForPage("configureProfile"));
        QVERIFY(typeText("profileDisplayName", QStringLiteral("Reordered"), page("configureProfile")));
        control("profileTabs", page("configureProfile"))->setProperty("currentIndex", 1);
        const QStringList reasons { QStringLiteral("First"), QStringLiteral("Second"),
            QStringLiteral("Third") };
        for (const QString& reason : reasons) {
            QVERIFY(addAction(true, 15, [this, reason](QObject* actionPage) {
                QObject* field = waitControl("pauseReason", actionPage);
                return field && field->setProperty("editText", reason) && emitSignal(field, "accepted");
            }));
        }
        QObject* entering = control("actions_entering", page("configureProfile"));
        const auto row = [this, entering](int index) {
            return waitControl(QStringLiteral("actionRow_%1").arg(index).toLatin1(), entering);
        };
        // The reasons the rows show, top down.
        const auto shown = [this, &reasons, entering](int rows) {
            QStringList order;
            for (int index = 0; index < rows; ++index) {
                QObject* text = control(
                    "actionText", control(QStringLiteral("actionRow_%1").arg(index).toLatin1(), entering));
                const QString shownText = text ? text->property("text").toString() : QString();
                for (const QString& reason : reasons) {
                    if (shownText.contains(reason))
                        order << reason;
                }
            }
            return order;
        };
        QTRY_COMPARE(shown(3), reasons);
        QVERIFY(!control("moveActionUp", row(0))->property("enabled").toBool());
        QVERIFY(!control("moveActionDown", row(2))->property("enabled").toBool());
        QVERIFY(control("moveActionDown", row(1))->property("enabled").toBool());

        QVERIFY(click("moveActionDown", row(0)));
        QTRY_COMPARE(shown(3), (QStringList { "Second", "First", "Third" }));
        QVERIFY(click("moveActionUp", row(2)));
        QTRY_COMPARE(shown(3), (QStringList { "Second", "Third", "First" }));
        QVERIFY(click("removeAction", row(1)));
        QTRY_COMPARE(shown(2), (QStringList { "Second", "First" }));
        QTRY_VERIFY(!control("moveActionDown", row(1))->property("enabled").toBool());

        const int created = int(m_area->requests(ClientMessage::kCreateProfileRequest).size());
        QVERIFY(click("savePage", page("configureProfile")));
        QTRY_VERIFY(noPage());
        QCOMPARE(int(m_area->requests(ClientMessage::kCreateProfileRequest).size()), created + 1);
        const pb::Profile sent = m_area->requests(ClientMessage::kCreateProfileRequest).constLast().profile;
        QCOMPARE(sent.activate_actions_size(), 2);
        QCOMPARE(sent.activate_actions(0).queue_pause().reason(), std::string("Second"));
        QCOMPARE(sent.activate_actions(1).queue_pause().reason(), std::string("First"));
    }
};

QTEST_MAIN(TestProfileEditor)
#include "tst_profileeditor.moc"
