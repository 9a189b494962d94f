// The profile editor's controller on its own (no server): the hour and minute choices, the
// lookups it hands to every presence view, the templates, new and edited actions and triggers
// going into the profile, the edited flags that decide whether a page asks before dropping
// changes, a new profile's name, and the local time of a trigger time. Runs with TZ=Asia/Tokyo,
// so that zone offsets do not move with the date.
#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/profile/ChangeFollowMeAction.h"
#include "data/profile/MsTeamsInCallTrigger.h"
#include "data/profile/ProfileActionList.h"
#include "data/profile/ProfileTimeTrigger.h"
#include "data/profile/ProfileTriggerList.h"
#include "data/profile/QueuePauseAction.h"
#include "data/profile/SetGsmModeAction.h"
#include "data/profile/StatusColorList.h"
#include "data/profile/StatusIconList.h"
#include "service/contact/ContactService.h"
#include "service/profile/ProfileService.h"
#include "service/store/registry/Registry.h"
#include "ui/main/MainFormController.h"
#include "ui/profile/ProfileController.h"
#include "ui/theme/QuveraTheme.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using data::profile::AbstractProfileAction;
using data::profile::AbstractProfileTrigger;
using data::profile::Profile;
using data::profile::ProfilePtr;

namespace {

// Custom item roles as the models number them. timeModels() checks that the minute model names
// them "name" and "val", so renumbering the roles in the models has to be repeated here.
constexpr int nameRole = Qt::UserRole + 1;
constexpr int valueRole = Qt::UserRole + 2;

// Reads one role down column 0 as strings. A value the model lacks turns into an empty string, not
// a shorter list. An empty model gives an empty list, on which constFirst() and constLast() must
// not be called, so callers compare rowCount() first.
QStringList column(const QAbstractItemModel& model, int role)
{
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values << model.data(model.index(row, 0), role).toString();
    return values;
}

// Unpacks the QVariant list that the controller's template lookups return. The pointers are
// borrowed, and an entry that holds no QObject comes out as a null pointer.
QList<QObject*> objects(const QVariant& list)
{
    QList<QObject*> result;
    for (const QVariant& item : list.toList())
        result << item.value<QObject*>();
    return result;
}

// Asks each object for its plainClassName() through the meta-object system, so it works on bare
// QObject pointers without a cast to a trigger type. The method has to stay invokable and return a
// QString. If the call fails, the name stays empty and the comparison in the test shows it.
QStringList classNames(const QVariant& list)
{
    QStringList names;
    for (QObject* object : objects(list)) {
        QString name;
        QMetaObject::invokeMethod(object, "plainClassName", Q_RETURN_ARG(QString, name));
        names << name;
    }
    return names;
}

} // namespace

// One registry and one controller serve all the tests. A test normally starts with fetched() or
// createTmpProfile(), which makes a profile the controller's selected one, then drives the
// controller and reads the result from the profile, from signal spies or from the pages opened on
// m_mainForm. cleanup() puts back the clock setting and the selection only, so a test that changes
// other shared state, such as the theme or the edited flags, has to reset it itself.
class TestProfileController : public QObject
{
    Q_OBJECT

    std::unique_ptr<service::Registry> m_registry;
    // Plain pointers to objects that initTestCase() hands to the registry. The tests delete none
    // of them, and they are not to be used once cleanupTestCase() has reset the registry.
    ui::ProfileController* m_controller = nullptr;
    ui::QuveraTheme* m_theme = nullptr;
    service::ProfileService* m_profiles = nullptr;
    ui::MainFormController* m_mainForm = nullptr;

    // Goes through m_registry on each call, so it works only between initTestCase() and
    // cleanupTestCase(). The pointer is borrowed.
    data::Account* account() const { return m_registry->accountShared().data(); }

    // The pages the controller opened since the spy was made, by file name.
    static QStringList pages(const QSignalSpy& spy)
    {
        // Takes the part after the last slash of openPopup's first argument, in call order.
        // Comparing the result with a one-element list therefore also proves that no second page
        // was opened.
        QStringList files;
        for (const QList<QVariant>& call : spy)
            files << call.at(0).toString().section(QLatin1Char('/'), -1);
        return files;
    }

    // A profile as the profile service hands it over after fetching it: two actions on entering,
    // one on leaving, a time trigger and, when asked, a Teams trigger.
    ProfilePtr fetched(bool withTeams = false)
    {
        auto profile = ProfilePtr::create();
        profile->setName(QStringLiteral("users/user-12/profiles/profile-3"));
        profile->setDisplayName(QStringLiteral("Lunch"));
        // The order of adding matters, because tests pick these by position: the GSM action is at
        // index 0 of the entering list and the follow-me action at index 1.
        auto gsm = QSharedPointer<data::profile::SetGsmModeAction>::create(account());
        gsm->setActivateAction(true);
        profile->activateActions()->addProfileAction(gsm);
        auto followMe = QSharedPointer<data::profile::ChangeFollowMeAction>::create(account());
        followMe->setActivateAction(true);
        profile->activateActions()->addProfileAction(followMe);
        profile->deactivateActions()->addProfileAction(
            QSharedPointer<data::profile::QueuePauseAction>::create(account()));
        profile->profileTriggerList()->addProfileTrigger(
            QSharedPointer<data::profile::ProfileTimeTrigger>::create(account()));
        // Added after the time trigger, so the time trigger stays at index 0 in both variants and
        // the Teams trigger is found at index 1.
        if (withTeams)
            profile->profileTriggerList()->addProfileTrigger(
                QSharedPointer<data::profile::MsTeamsInCallTrigger>::create(account()));
        // Emits the service's own signal in place of a server reply. The profile is complete by
        // then, so filling it does not count as an edit. Tests look at the controller right
        // afterwards without running an event loop, so it has to take the profile over
        // synchronously.
        Q_EMIT m_profiles->profileReceived(profile);
        // The caller's share keeps the profile, its actions and its triggers alive even after the
        // controller has dropped or replaced them.
        return profile;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The zone has to come from the environment the test is started with; it is checked here,
        // not set. With another zone, the expectations in timeZone() and localTime() would not
        // hold. A failure here makes Qt Test skip all the test functions.
        QCOMPARE(qgetenv("TZ"), QByteArray("Asia/Tokyo"));
        m_registry = std::make_unique<service::Registry>();
        // newProfile() expects this name as the prefix of the new profile's name.
        account()->setName(QStringLiteral("users/user-12"));
        // The services the controller talks to; none of them goes to a server here.
        m_registry->add(new service::ContactService);
        // The services, the main form and the theme are all in the registry before the controller
        // gets it and is initialised, so the controller can find them there. Keep that order when
        // adding another one.
        m_profiles = new service::ProfileService;
        m_registry->add(m_profiles);
        m_mainForm = new ui::MainFormController;
        m_registry->add(m_mainForm);
        m_theme = new ui::QuveraTheme;
        m_registry->add(m_theme);
        m_controller = new ui::ProfileController;
        m_registry->add(m_controller);
        m_controller->setRegistry(m_registry.get());
        m_controller->initController();
    }

    // Runs after every test function and after every data row, also when the row failed.
    // hourModelFollowsTheClockSetting() relies on starting with the 24-hour clock, and the rows
    // for "no profile" rely on nothing being selected.
    void cleanup()
    {
        account()->environment()->setAmPm(false);
        m_controller->cleanupSelectedProfile();
    }

    // Also runs when initTestCase() failed before the registry was made; resetting an empty
    // pointer does nothing.
    void cleanupTestCase() { m_registry.reset(); }

    // Hours by the clock the account shows, minutes always 0 to 59, two digits each.
    void timeModels_data()
    {
        QTest::addColumn<bool>("twelveHour");
        QTest::addColumn<int>("hours");
        QTest::addColumn<QString>("firstHour");
        QTest::addColumn<int>("firstHourValue");
        QTest::addColumn<QString>("lastHour");
        // The last hour is given as text only, since the test derives its number with toInt():
        // "23" gives 23 and "12" gives 12. The 12-hour clock has no hour 0; its rows run from 01
        // to 12.
        QTest::newRow("24-hour clock") << false << 24 << "00" << 0 << "23";
        QTest::newRow("12-hour clock") << true << 12 << "01" << 1 << "12";
    }

    void timeModels()
    {
        QFETCH(bool, twelveHour);
        QFETCH(int, hours);
        QFETCH(QString, firstHour);
        QFETCH(int, firstHourValue);
        QFETCH(QString, lastHour);
        ui::HourModel* hourModel = m_controller->hourModel();
        ui::MinuteModel* minuteModel = m_controller->minuteModel();
        // The testers watch the models from before the clock is switched, so in the 12-hour row
        // they also check the reset that the switch causes. A broken model contract is reported as
        // a test failure.
        QAbstractItemModelTester hourTester(
            hourModel, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester minuteTester(
            minuteModel, QAbstractItemModelTester::FailureReportingMode::QtTest);
        account()->environment()->setAmPm(twelveHour);

        QCOMPARE(hourModel->rowCount(), hours);
        QCOMPARE(column(*hourModel, nameRole).constFirst(), firstHour);
        QCOMPARE(column(*hourModel, nameRole).constLast(), lastHour);
        // The name role holds the padded text, the value role the number behind it: on the 12-hour
        // clock row 0 shows "01" and has the value 1.
        QCOMPARE(hourModel->data(hourModel->index(0), valueRole).toInt(), firstHourValue);
        QCOMPARE(hourModel->data(hourModel->index(hours - 1), valueRole).toInt(), lastHour.toInt());
        QCOMPARE(minuteModel->rowCount(), 60);
        QCOMPARE(column(*minuteModel, nameRole).mid(0, 3), (QStringList { "00", "01", "02" }));
        QCOMPARE(column(*minuteModel, nameRole).constLast(), QStringLiteral("59"));
        QCOMPARE(minuteModel->data(minuteModel->index(59), valueRole).toInt(), 59);
        // The row of a value, as the page's pickers look it up; none for a value off the clock.
        QCOMPARE(hourModel->rowOf(firstHourValue), 0);
        QCOMPARE(hourModel->rowOf(lastHour.toInt()), hours - 1);
        // Picks a value that belongs only to the other clock or to neither: 0 does not occur on
        // the 12-hour clock, and 24 lies one past the end of the 24-hour clock.
        QCOMPARE(hourModel->rowOf(twelveHour ? 0 : 24), -1);
        QCOMPARE(minuteModel->rowOf(59), 59);
        QCOMPARE(minuteModel->rowOf(60), -1);
        // Nothing outside the rows and the two roles.
        QVERIFY(!hourModel->data(hourModel->index(hours), nameRole).isValid());
        // The models answer their own two roles only, so a view that asks for the standard display
        // role gets nothing.
        QVERIFY(!minuteModel->data(minuteModel->index(0), Qt::DisplayRole).isValid());
        QVERIFY(!minuteModel->data(minuteModel->index(0), valueRole + 1).isValid());
        QCOMPARE(minuteModel->roleNames().value(nameRole), QByteArray("name"));
        QCOMPARE(minuteModel->roleNames().value(valueRole), QByteArray("val"));
    }

    // A change of the clock setting while the page is open is one reset to the other hours; the
    // same setting again changes nothing.
    void hourModelFollowsTheClockSetting()
    {
        ui::HourModel* hourModel = m_controller->hourModel();
        QAbstractItemModelTester tester(hourModel, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(hourModel->rowCount(), 24);
        // The spy counts up over the whole test, so the second switch is expected to bring it to
        // 2, not back to 1.
        QSignalSpy reset(hourModel, &QAbstractItemModel::modelReset);
        account()->environment()->setAmPm(true);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(hourModel->rowCount(), 12);
        account()->environment()->setAmPm(false);
        QCOMPARE(reset.count(), 2);
        QCOMPARE(hourModel->rowCount(), 24);
        // The account is the QObject parent, so the model goes with the account at the latest and
        // not with a page that shows it.
        QCOMPARE(hourModel->parent(), account());
    }

    // What the presence views show for a status: icon, names and colours, unknown values included.
    void lookups_data()
    {
        QTest::addColumn<QString>("lookup");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("light");
        QTest::addColumn<QString>("dark");
        QTest::newRow("icon of Available") << "getIcon" << 1 << "radio_button_unchecked"
                                           << "radio_button_unchecked";
        // 35 is one past the last value that statusLists() finds in the icon list (34). It falls
        // back to the same icon as Available.
        QTest::newRow("icon of an unknown value") << "getIcon" << 35 << "radio_button_unchecked"
                                                  << "radio_button_unchecked";
        QTest::newRow("icon of Questionmark") << "getIcon" << 30 << "help_outline"
                                              << "help_outline";
        QTest::newRow("name of Available") << "getIconName" << 1 << "Available"
                                           << "Available";
        QTest::newRow("name of DndMeeting") << "getIconName" << 6 << "Meeting"
                                            << "Meeting";
        QTest::newRow("section of Homeoffice") << "getIconSection" << 2 << "Available"
                                               << "Available";
        QTest::newRow("section of HardWorking") << "getIconSection" << 3 << "Available"
                                                << "Available";
        QTest::newRow("section of Lunch") << "getIconSection" << 12 << "Pause"
                                          << "Pause";
        // Purple is the only row with different results for the two themes. It shows that the
        // colour is looked up for the theme in force at the time of the call.
        QTest::newRow("purple") << "getColor" << 5 << "#6a0dad"
                                << "#ac6fd6";
        QTest::newRow("red") << "getColor" << 2 << "#d20134"
                             << "#d20134";
        // Values without a colour of their own fall back to this green. 0 is tried, and 7, which
        // lies beyond the last listed colour, 5. The caption of 0 is "Green" to match.
        QTest::newRow("colour 0") << "getColor" << 0 << "#54d074"
                                  << "#54d074";
        QTest::newRow("colour 7") << "getColor" << 7 << "#54d074"
                                  << "#54d074";
        QTest::newRow("caption of 0") << "getColorCaption" << 0 << "Green"
                                      << "Green";
        QTest::newRow("caption of purple") << "getColorCaption" << 5 << "Purple"
                                           << "Purple";
    }

    void lookups()
    {
        QFETCH(QString, lookup);
        QFETCH(int, value);
        QFETCH(QString, light);
        QFETCH(QString, dark);
        // Runs the lookup named in the row. It is called once per theme and must not cache
        // anything between the calls. The last return has no name check, so a mistyped lookup name
        // in the table ends up in getColorCaption().
        const auto look = [&] {
            const auto icon = Profile::StatusIcon(value);
            const auto color = Profile::StatusColor(value);
            if (lookup == QLatin1String("getIcon"))
                return m_controller->getIcon(icon);
            if (lookup == QLatin1String("getIconName"))
                return m_controller->getIconName(icon);
            if (lookup == QLatin1String("getIconSection"))
                return m_controller->getIconSection(icon);
            if (lookup == QLatin1String("getColor"))
                return m_controller->getColor(color);
            return m_controller->getColorCaption(color);
        };
        // Each row sets the theme itself and ends on Light, because cleanup() does not touch the
        // theme.
        m_theme->setTheme(ui::QuveraTheme::Light);
        QCOMPARE(look(), light);
        m_theme->setTheme(ui::QuveraTheme::Dark);
        QCOMPARE(look(), dark);
        m_theme->setTheme(ui::QuveraTheme::Light);
    }

    // The colour and icon boxes: made once, the same lists afterwards, in the enumeration's order.
    void statusLists()
    {
        // The first calls make the lists; the comparisons below check by pointer that later calls
        // return the very same objects.
        data::profile::StatusColorList* colours = m_controller->statusColors();
        data::profile::StatusIconList* icons = m_controller->statusIcons();
        QVERIFY(colours && icons);
        QCOMPARE(m_controller->statusColors(), colours);
        QCOMPARE(m_controller->statusIcons(), icons);
        QCOMPARE(colours->rowCount(), 5);
        QCOMPARE(icons->rowCount(), 34);
        // This role carries the enumeration value. Together with the row count it shows where the
        // list ends: 5 rows up to colour 5, and further down 34 rows up to icon 34.
        QCOMPARE(column(*colours, Qt::UserRole + 3).constLast(), QStringLiteral("5"));
        QCOMPARE(column(*icons, Qt::UserRole + 3).constLast(), QStringLiteral("34"));
        QCOMPARE(colours->parent(), account());
    }

    // The thirteen kinds in the order the action-type page lists them, the same objects each time.
    void actionTemplates()
    {
        const QList<QObject*> first = objects(m_controller->actionTemplates());
        // Compares pointers, not contents: a second call has to return the same template objects
        // in the same order.
        QCOMPARE(first, objects(m_controller->actionTemplates()));
        QStringList shown;
        for (QObject* object : first) {
            auto* action = qobject_cast<AbstractProfileAction*>(object);
            QVERIFY(action);
            // Title and icon go into one arg() call, so a percent sign followed by a digit in a
            // title would not be taken for the next placeholder.
            shown << QStringLiteral("%1 %2 %3").arg(action->type()).arg(action->title(), action->icon());
        }
        // The order is not by type number: 19 and 20, which deal with redirection, come after 23.
        // Sorting the templates by type would break this.
        QCOMPARE(shown,
            (QStringList { "11 Change follow-me phone", "12 Set GSM mode smartphone", "13 Team login login",
                "14 Team logout logout", "15 Team pause pause", "16 Team unpause play_arrow",
                "17 Set location room", "18 Unset location location_off", "21 Group mute group_off",
                "22 Group unmute interpreter_mode", "23 Set outbound route outbound",
                "19 Set redirect number phone_forwarded", "20 Unset redirection phone_forwarded" }));
    }

    // A profile holds at most one Teams trigger through the editor.
    void triggerTemplates_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QStringList>("kinds");
        // Without a profile to add it to, the Teams kind is not offered, although there is no
        // Teams trigger in the way.
        QTest::newRow("no profile") << "none" << QStringList { "ProfileTimeTrigger" };
        QTest::newRow("without a Teams trigger")
            << "time trigger" << QStringList { "ProfileTimeTrigger", "MsTeamsInCallTrigger" };
        QTest::newRow("with a Teams trigger") << "Teams trigger" << QStringList { "ProfileTimeTrigger" };
    }

    void triggerTemplates()
    {
        QFETCH(QString, profile);
        QFETCH(QStringList, kinds);
        Profile* given = nullptr;
        // Declared outside the branch so that the profile lives until both calls below are done;
        // "given" is only a borrowed pointer to it.
        ProfilePtr held;
        if (profile != QLatin1String("none")) {
            held = fetched(profile == QLatin1String("Teams trigger"));
            given = held.data();
        }
        QCOMPARE(classNames(m_controller->triggerTemplates(given)), kinds);
        QCOMPARE(objects(m_controller->triggerTemplates(given)).constFirst()->property("title").toString(),
            QStringLiteral("Time trigger"));
    }

    // A new action of the chosen kind opens its page; numbers that name no kind do nothing.
    void createAction_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("kind");
        QTest::newRow("11") << 11 << "ChangeFollowMeAction";
        QTest::newRow("12") << 12 << "SetGsmModeAction";
        QTest::newRow("13") << 13 << "QueueLoginAction";
        QTest::newRow("14") << 14 << "QueueLogoutAction";
        QTest::newRow("15") << 15 << "QueuePauseAction";
        QTest::newRow("16") << 16 << "QueueUnpauseAction";
        QTest::newRow("17") << 17 << "SetLocationAction";
        QTest::newRow("18") << 18 << "UnsetLocationAction";
        QTest::newRow("19") << 19 << "SetRedirectNumberAction";
        QTest::newRow("20") << 20 << "UnsetRedirectAction";
        QTest::newRow("21") << 21 << "MuteGroupAction";
        QTest::newRow("22") << 22 << "UnmuteGroupAction";
        QTest::newRow("23") << 23 << "SetOutboundRuleAction";
        // 24 and 10 are the numbers directly above and below the valid range of 11 to 23. An empty
        // kind tells the test that nothing may happen.
        QTest::newRow("24") << 24 << "";
        QTest::newRow("10") << 10 << "";
    }

    void createAction()
    {
        QFETCH(int, type);
        QFETCH(QString, kind);
        const ProfilePtr profile = fetched();
        // The spies are made after fetched(), so they count only what createAction() causes.
        QSignalSpy opened(m_mainForm, &ui::MainFormController::openPopup);
        QSignalSpy selected(m_controller, &ui::ProfileController::selectedProfileActionChanged);
        m_controller->createAction(type, false);
        if (kind.isEmpty()) {
            // This also relies on cleanup() having dropped the action that the previous row
            // selected; otherwise row "24" would still find the one made in row "23".
            QVERIFY(!m_controller->selectedProfileAction());
            QCOMPARE(selected.count(), 0);
            QCOMPARE(opened.count(), 0);
            return;
        }
        AbstractProfileAction* action = m_controller->selectedProfileAction();
        QVERIFY(action);
        QCOMPARE(action->plainClassName(), kind);
        QCOMPARE(action->type(), type);
        // The second argument of createAction() was false, meaning an action on leaving, and has
        // to arrive in the new action.
        QVERIFY(!action->activateAction());
        QCOMPARE(selected.count(), 1);
        QCOMPARE(pages(opened), QStringList { "ConfigureProfileAction.qml" });
    }

    // Saving puts a new action at the end of the list it is meant for and an edited copy in the
    // place of the action it was copied from; the profile page opens again.
    void saveAction_data()
    {
        // The last two columns are the complete lists after saving. The fetched profile has two
        // entering actions and one leaving action. A new action makes one of the lists longer by
        // one, while the edited copy leaves both lengths as they were.
        QTest::addColumn<bool>("existing");
        QTest::addColumn<bool>("entering");
        QTest::addColumn<QStringList>("activate");
        QTest::addColumn<QStringList>("deactivate");
        QTest::newRow("new, on entering")
            << false << true << QStringList { "SetGsmModeAction", "ChangeFollowMeAction", "SetGsmModeAction" }
            << QStringList { "QueuePauseAction" };
        QTest::newRow("new, on leaving")
            << false << false << QStringList { "SetGsmModeAction", "ChangeFollowMeAction" }
            << QStringList { "QueuePauseAction", "SetGsmModeAction" };
        QTest::newRow("edited copy") << true << true
                                     << QStringList { "SetGsmModeAction", "ChangeFollowMeAction" }
                                     << QStringList { "QueuePauseAction" };
    }

    void saveAction()
    {
        QFETCH(bool, existing);
        QFETCH(bool, entering);
        QFETCH(QStringList, activate);
        QFETCH(QStringList, deactivate);
        const ProfilePtr profile = fetched();
        // A shared pointer, not a raw one: in the "edited copy" row the list lets go of this
        // action on saving, yet its id and its "enabled" property are read afterwards.
        const auto source = profile->activateActions()->allActions().at(0);
        if (existing)
            m_controller->setSelectedProfileAction(source.data());
        else
            m_controller->createAction(AbstractProfileAction::SetGsmMode, entering);
        auto* edited = qobject_cast<data::profile::SetGsmModeAction*>(m_controller->selectedProfileAction());
        QVERIFY(edited);
        // Selecting a listed action opens a copy of it, so that edits can still be dropped.
        QVERIFY(edited != source.data());
        // Marks the action under test: its text becomes "off", while the GSM action from fetched()
        // stays switched on. This tells the two apart in the list.
        edited->setEnabled(false);
        QSignalSpy opened(m_mainForm, &ui::MainFormController::openPopup);
        m_controller->saveSelectedProfileAction();
        QCOMPARE(pages(opened), QStringList { "ConfigureProfile.qml" });

        const auto names = [](data::profile::ProfileActionList* list) {
            QStringList result;
            for (const auto& action : list->allActions())
                result << action->plainClassName();
            return result;
        };
        QCOMPARE(names(profile->activateActions()), activate);
        QCOMPARE(names(profile->deactivateActions()), deactivate);
        // Kept in a named variable because "stored" is a reference into this list; taken from a
        // temporary, it would dangle.
        const auto saved
            = (entering ? profile->activateActions() : profile->deactivateActions())->allActions();
        const auto& stored = existing ? saved.constFirst() : saved.constLast();
        // The edited object itself goes into the list, not a further copy of it.
        QCOMPARE(stored.data(), edited);
        QCOMPARE(stored->displayName(), QStringLiteral("Set GSM mode <b>off</b>"));
        if (existing) {
            // The copy keeps the id of the action it replaces, so finding or removing the action
            // by id still works after saving.
            QCOMPARE(stored->id(), source->id());
            // The listed action stayed as it was until the copy took its place.
            QVERIFY(source->property("enabled").toBool());
        }
    }

    // Without a profile being edited, opening an action does nothing and opens no page.
    void nothingWithoutAProfile()
    {
        // Holding the profile here keeps its action and trigger valid after the controller has let
        // go of it, so the calls below get live pointers and are turned down only for lack of a
        // selected profile.
        const ProfilePtr other = fetched();
        const auto action = other->activateActions()->allActions().at(0);
        m_controller->cleanupSelectedProfile();
        QVERIFY(!m_controller->selectedProfile());
        // Made after the selection was dropped, so signals from dropping it are not counted.
        QSignalSpy opened(m_mainForm, &ui::MainFormController::openPopup);
        QSignalSpy selected(m_controller, &ui::ProfileController::selectedProfileActionChanged);
        m_controller->setSelectedProfileAction(action.data());
        m_controller->setSelectedProfileTrigger(
            other->profileTriggerList()->allProfileTriggers().at(0).data());
        m_controller->createTrigger(QStringLiteral("MsTeamsInCallTrigger"));
        m_controller->saveSelectedProfileAction();
        m_controller->saveSelectedProfileTrigger();
        QVERIFY(!m_controller->selectedProfileAction());
        QVERIFY(!m_controller->selectedProfileTrigger());
        QCOMPARE(selected.count(), 0);
        QCOMPARE(opened.count(), 0);
    }

    // The kinds of trigger by their class name, as the trigger-type page passes it.
    void createTrigger_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("selected");
        // An empty string stands for no selected trigger. The "triggers" column is the row count
        // afterwards, starting from the one time trigger of fetched(): the Teams trigger is stored
        // at once and gives 2, while the time trigger waits for saveSelectedProfileTrigger() and
        // leaves 1.
        QTest::addColumn<int>("triggers");
        QTest::addColumn<QStringList>("opened");
        QTest::newRow("Teams, straight into the profile")
            << "MsTeamsInCallTrigger"
            << "MsTeamsInCallTrigger" << 2 << QStringList { "ConfigureProfile.qml" };
        QTest::newRow("time, to its page")
            << "ProfileTimeTrigger"
            << "ProfileTimeTrigger" << 1 << QStringList { "ConfigureProfileTimeTrigger.qml" };
        // Class names are matched with their exact letter case.
        QTest::newRow("other letter case") << "msteamsincalltrigger"
                                           << "" << 1 << QStringList {};
        QTest::newRow("unknown") << "WeeklyTrigger"
                                 << "" << 1 << QStringList {};
    }

    void createTrigger()
    {
        QFETCH(QString, type);
        QFETCH(QString, selected);
        QFETCH(int, triggers);
        QFETCH(QStringList, opened);
        const ProfilePtr profile = fetched();
        QSignalSpy pagesOpened(m_mainForm, &ui::MainFormController::openPopup);
        QSignalSpy changed(m_controller, &ui::ProfileController::selectedProfileTriggerChanged);
        m_controller->createTrigger(type);
        // The change signal comes once in every row, also for names that give no trigger; the
        // selection is then simply empty.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(m_controller->selectedProfileTrigger()
                ? m_controller->selectedProfileTrigger()->plainClassName()
                : QString(),
            selected);
        QCOMPARE(profile->profileTriggerList()->rowCount(), triggers);
        QCOMPARE(pages(pagesOpened), opened);
        if (type == QLatin1String("MsTeamsInCallTrigger"))
            QCOMPARE(profile->profileTriggerList()->index(1).data(Qt::UserRole + 1).toString(),
                QStringLiteral("In a Microsoft Teams call"));
    }

    // An edited copy of a time trigger replaces it in place; a new one is appended.
    void saveTrigger()
    {
        const ProfilePtr profile = fetched();
        // Keeps the original alive after the copy has taken its place, because its id is compared
        // below.
        const auto source = profile->profileTriggerList()->allProfileTriggers().at(0);
        m_controller->setSelectedProfileTrigger(source.data());
        auto* copy = qobject_cast<data::profile::ProfileTimeTrigger*>(m_controller->selectedProfileTrigger());
        QVERIFY(copy && copy != source.data());
        // A change that shows in the display name, so the listed trigger can be recognised as the
        // edited one.
        copy->setSaturday(true);
        copy->setSunday(true);
        m_controller->saveSelectedProfileTrigger();
        QCOMPARE(profile->profileTriggerList()->rowCount(), 1);
        QCOMPARE(profile->profileTriggerList()->allProfileTriggers().at(0).data(), copy);
        QCOMPARE(copy->id(), source->id());
        QCOMPARE(copy->displayName(), QStringLiteral("Sat. Sun."));

        // Saved without any day set, which a time trigger permits; its text says so. It lands at
        // index 1, behind the trigger replaced above.
        m_controller->createTrigger(QStringLiteral("ProfileTimeTrigger"));
        m_controller->saveSelectedProfileTrigger();
        QCOMPARE(profile->profileTriggerList()->rowCount(), 2);
        QCOMPARE(profile->profileTriggerList()->allProfileTriggers().at(1)->displayName(),
            QStringLiteral("No days configured yet"));
    }

    // Every edit that changes what is saved marks the fetched profile edited, so that "Cancel"
    // asks before dropping it; edits of an opened action or trigger also mark that one.
    void editsMarkTheProfileEdited_data()
    {
        // This text picks the branch in the test's if chain. A row whose text matches no branch
        // would make no edit and fail on profileEdited(). The two flags are true only where the
        // edit goes through an opened copy.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("actionEdited");
        QTest::addColumn<bool>("triggerEdited");
        QTest::newRow("display name") << "display name" << false << false;
        QTest::newRow("icon") << "icon" << false << false;
        QTest::newRow("publish") << "publish" << false << false;
        QTest::newRow("resist triggers") << "resist triggers" << false << false;
        QTest::newRow("time zone") << "time zone" << false << false;
        QTest::newRow("action switched off in the list") << "action off" << false << false;
        QTest::newRow("action moved") << "move" << false << false;
        QTest::newRow("action removed") << "remove action" << false << false;
        QTest::newRow("Teams trigger added") << "add Teams" << false << false;
        QTest::newRow("Teams trigger switched off") << "Teams off" << false << false;
        QTest::newRow("trigger removed") << "remove trigger" << false << false;
        QTest::newRow("device of an opened action") << "device" << true << false;
        QTest::newRow("delay of an opened action") << "delay" << true << false;
        QTest::newRow("day of an opened trigger") << "day" << false << true;
        QTest::newRow("time of an opened trigger") << "time" << false << true;
        QTest::newRow("action saved back after an edit") << "saved action" << true << false;
    }

    void editsMarkTheProfileEdited()
    {
        QFETCH(QString, edit);
        QFETCH(bool, actionEdited);
        QFETCH(bool, triggerEdited);
        // Flags left from an earlier edit are cleared when a profile is fetched.
        m_controller->setProfileEdited(true);
        // Only this row needs a Teams trigger from the start, since it switches off the trigger at
        // index 1.
        const ProfilePtr profile = fetched(edit == QLatin1String("Teams off"));
        QVERIFY(!m_controller->profileEdited());
        const auto followMe = profile->activateActions()->allActions().at(1);
        const auto timeTrigger = profile->profileTriggerList()->allProfileTriggers().at(0);
        if (edit == QLatin1String("device") || edit == QLatin1String("delay")
            || edit == QLatin1String("saved action")) {
            // Opens a copy for the edit. Opening alone must not set a flag, which is checked here
            // and again for the profile below.
            m_controller->setSelectedProfileAction(followMe.data());
            QVERIFY(!m_controller->profileActionEdited());
        } else if (edit == QLatin1String("day") || edit == QLatin1String("time")) {
            m_controller->setSelectedProfileTrigger(timeTrigger.data());
            QVERIFY(!m_controller->profileTimeTriggerEdited());
        }
        QVERIFY(!m_controller->profileEdited());
        // Made after everything that prepares the edit, so the count at the end belongs to the
        // edit alone.
        QSignalSpy editedChanged(m_controller, &ui::ProfileController::profileEditedChanged);
        // Null in the rows that opened no action, as is "trigger" in those that opened no trigger.
        // Both are read before the edit, so "add Teams", which selects a trigger of its own,
        // leaves "trigger" null.
        auto* action
            = qobject_cast<data::profile::ChangeFollowMeAction*>(m_controller->selectedProfileAction());
        auto* trigger
            = qobject_cast<data::profile::ProfileTimeTrigger*>(m_controller->selectedProfileTrigger());

        if (edit == QLatin1String("display name"))
            profile->setDisplayName(QStringLiteral("Late lunch"));
        else if (edit == QLatin1String("icon"))
            profile->setIcon(Profile::Coffee);
        else if (edit == QLatin1String("publish"))
            profile->setPublishIcon(false);
        else if (edit == QLatin1String("resist triggers"))
            profile->setResistTriggers(true);
        else if (edit == QLatin1String("time zone"))
            m_controller->setSelectedProfileTimeZone(QStringLiteral("America/New_York"));
        else if (edit == QLatin1String("action off"))
            followMe->setActive(false);
        else if (edit == QLatin1String("move"))
            profile->activateActions()->move(1, 0);
        else if (edit == QLatin1String("remove action"))
            profile->removeProfileActionById(followMe->id());
        else if (edit == QLatin1String("add Teams"))
            m_controller->createTrigger(QStringLiteral("MsTeamsInCallTrigger"));
        else if (edit == QLatin1String("Teams off"))
            profile->profileTriggerList()->allProfileTriggers().at(1)->setEnabled(false);
        else if (edit == QLatin1String("remove trigger"))
            profile->removeProfileTriggerById(timeTrigger->id());
        else if (edit == QLatin1String("device"))
            action->setDeviceName(QStringLiteral("devices/device-4"));
        else if (edit == QLatin1String("delay"))
            action->setDelayExternal(15);
        else if (edit == QLatin1String("day"))
            trigger->setWednesday(true);
        else if (edit == QLatin1String("time"))
            trigger->increaseMinute();
        else if (edit == QLatin1String("saved action")) {
            // Edits and saves the copy, which sets the profile's flag a first time. The flag and
            // the spy are then reset, in that order, because clearing the flag is itself a change
            // that would be counted.
            action->setEnableQueue(false);
            m_controller->saveSelectedProfileAction();
            // The saved copy is now the listed action: switching it off in the list counts too.
            m_controller->setProfileEdited(false);
            editedChanged.clear();
            // followMe is now the replaced original. Changing it must no longer mark the profile,
            // whereas changing the action now listed at index 1 must.
            followMe->setActive(false);
            QVERIFY(!m_controller->profileEdited());
            profile->activateActions()->allActions().at(1)->setActive(false);
        }
        QVERIFY(m_controller->profileEdited());
        // One signal per edit. In the "saved action" row it is the one after the reset. The
        // action's own flag is still set there, as neither saving nor setProfileEdited(false)
        // clears it.
        QCOMPARE(editedChanged.count(), 1);
        QCOMPARE(m_controller->profileActionEdited(), actionEdited);
        QCOMPARE(m_controller->profileTimeTriggerEdited(), triggerEdited);
        // Nothing reaches the listed action or trigger through an opened copy.
        if (action && edit != QLatin1String("saved action"))
            QCOMPARE(followMe->property("deviceName").toString(), QString());
        // In the "day" row the copy got Wednesday, so the listed trigger still having it off shows
        // that the two share no state.
        if (trigger)
            QVERIFY(!timeTrigger->property("wednesday").toBool());
        // Cleared by hand so that the next row starts with both flags off.
        m_controller->setProfileActionEdited(false);
        m_controller->setProfileTimeTriggerEdited(false);
    }

    // A new profile for the signed-in user opens on its first tab; a fresh one starts unedited.
    void newProfile()
    {
        // Tab 2 and the edited flag are set before the spies are made, so the single tab signal
        // counted below is the step from 2 back to 0 made by createTmpProfile().
        m_controller->setCurrentTab(2);
        m_controller->setProfileEdited(true);
        QSignalSpy tab(m_controller, &ui::ProfileController::currentTabChanged);
        QSignalSpy selected(m_controller, &ui::ProfileController::selectedProfileChanged);
        QSignalSpy opened(m_mainForm, &ui::MainFormController::openPopup);
        m_controller->createTmpProfile();
        Profile* profile = m_controller->selectedProfile();
        QVERIFY(profile);
        // Made up of the account's name from initTestCase() and a fixed last part that marks a
        // profile not yet stored.
        QCOMPARE(profile->name(), QStringLiteral("users/user-12/profiles/profile-new"));
        QVERIFY(!profile->existingProfile());
        QVERIFY(profile->editable());
        QCOMPARE(m_controller->currentTab(), 0);
        QCOMPARE(tab.count(), 1);
        QCOMPARE(selected.count(), 1);
        QVERIFY(!m_controller->profileEdited());
        QCOMPARE(pages(opened), QStringList { "ConfigureProfile.qml" });
        // Setting the tab that is already current must not signal again.
        m_controller->setCurrentTab(0);
        QCOMPARE(tab.count(), 1);
    }

    // A profile that is replaced or dropped goes once the views had their turn, not under them;
    // so does the action copy that was open in it.
    void replacedProfileGoesLater()
    {
        const ProfilePtr first = fetched();
        m_controller->setSelectedProfileAction(first->activateActions()->allActions().at(0).data());
        // A QPointer does not own its object and turns null when that object is destroyed, so
        // these guards show the moment of deletion without delaying it.
        QPointer<Profile> firstGuard = first.data();
        QPointer<AbstractProfileAction> copy = m_controller->selectedProfileAction();
        QSignalSpy actionChanged(m_controller, &ui::ProfileController::selectedProfileActionChanged);
        m_controller->createTmpProfile();
        // The selection is emptied and signalled at once, but the copy itself must still exist at
        // this point, so that views bound to it can react to the signal first.
        QVERIFY(!m_controller->selectedProfileAction());
        QCOMPARE(actionChanged.count(), 1);
        QVERIFY(copy);
        // Runs the event loop until the deferred deletion has happened and fails if it does not
        // come within the time limit.
        QTRY_VERIFY(!copy);
        QVERIFY(firstGuard); // still held by this test

        // Nothing in the test shares ownership of this profile, unlike the first one, so it has to
        // disappear once the controller lets go of it and the event loop has run.
        QPointer<Profile> fresh = m_controller->selectedProfile();
        QSignalSpy selected(m_controller, &ui::ProfileController::selectedProfileChanged);
        m_controller->cleanupSelectedProfile();
        QCOMPARE(selected.count(), 1);
        QVERIFY(!m_controller->selectedProfile());
        QVERIFY(fresh);
        QTRY_VERIFY(!fresh);
        // With nothing selected, a second cleanup is no change and sends no signal.
        m_controller->cleanupSelectedProfile();
        QCOMPARE(selected.count(), 1);
    }

    // The time zone box: the profile's own zone or the system's, a change shows the zone beside
    // the times unless it is the system's; ids that name no zone change nothing.
    void timeZone()
    {
        const ProfilePtr profile = fetched();
        // The fetched profile has no zone of its own, so the system's zone is reported, here the
        // one from TZ.
        QCOMPARE(m_controller->selectedProfileTimeZoneId(), QStringLiteral("Asia/Tokyo"));
        QVERIFY(m_controller->timeZoneIds().contains(QStringLiteral("Europe/Berlin")));
        // Picking the zone that is already shown does not count as an edit, although the profile
        // itself holds none.
        m_controller->setSelectedProfileTimeZone(QStringLiteral("Asia/Tokyo"));
        QVERIFY(!m_controller->profileEdited());
        // Tried while the profile still has no valid zone, so a bad id getting through would show
        // in the check below.
        m_controller->setSelectedProfileTimeZone(QStringLiteral("No/Such_Zone"));
        QVERIFY(!profile->timeZone().isValid());
        m_controller->setSelectedProfileTimeZone(QStringLiteral("Europe/Berlin"));
        QCOMPARE(profile->timeZone().id(), QByteArray("Europe/Berlin"));
        QVERIFY(profile->showTimeZone());
        QCOMPARE(m_controller->selectedProfileTimeZoneId(), QStringLiteral("Europe/Berlin"));
        // Going back to the system's zone hides the zone again.
        m_controller->setSelectedProfileTimeZone(QStringLiteral("Asia/Tokyo"));
        QVERIFY(!profile->showTimeZone());
    }

    // The local time at which a trigger time of the profile's zone comes today (Tokyo: UTC+9,
    // Kolkata: UTC+5:30, neither with summer time).
    void localTime_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<bool>("twelveHour");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        // Matters only with the 12-hour clock. The 24-hour row with hour 22 passes true and still
        // counts as ten in the evening.
        QTest::addColumn<bool>("am");
        QTest::addColumn<QString>("local");
        QTest::newRow("no profile") << "none" << false << 7 << 30 << true << "";
        QTest::newRow("own zone, 24-hour") << "" << false << 7 << 30 << true << "07:30";
        QTest::newRow("own zone, 12-hour PM") << "" << true << 7 << 30 << false << "07:30 PM";
        // On the 12-hour clock, 12 AM is the start of the day and 12 PM is noon, so 12 must not
        // simply be kept for AM or raised by 12 for PM.
        QTest::newRow("midnight, 12-hour") << "" << true << 12 << 0 << true << "12:00 AM";
        QTest::newRow("noon, 12-hour") << "" << true << 12 << 0 << false << "12:00 PM";
        // 07:30 in Kolkata is 02:00 UTC, which is 11:00 in Tokyo. In the next two rows 22:00 is
        // 16:30 UTC and so 01:30 of the following day; only the time is shown, not the change of
        // date.
        QTest::newRow("other zone") << "Asia/Kolkata" << false << 7 << 30 << true << "11:00";
        QTest::newRow("other zone, past midnight here")
            << "Asia/Kolkata" << false << 22 << 0 << true << "01:30";
        QTest::newRow("other zone, 12-hour") << "Asia/Kolkata" << true << 10 << 0 << false << "01:30 AM";
        // An hour that the 12-hour clock does not have gives an empty text and is not wrapped
        // round to 1.
        QTest::newRow("hour out of the 12-hour range") << "" << true << 13 << 0 << true << "";
    }

    void localTime()
    {
        QFETCH(QString, zone);
        QFETCH(bool, twelveHour);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(bool, am);
        QFETCH(QString, local);
        if (zone != QLatin1String("none")) {
            // This share ends with the block, before the controller is asked, so the result
            // depends on the controller holding the profile itself.
            const ProfilePtr profile = fetched();
            if (!zone.isEmpty())
                profile->setTimeZone(QTimeZone(zone.toLatin1()));
        }
        account()->environment()->setAmPm(twelveHour);
        QCOMPARE(m_controller->hourMinuteToLocalTimeFormatted(hour, minute, am), local);
    }
};

// Sets up an application object without a GUI; its event loop is what the deferred deletions in
// replacedProfileGoesLater() need. The moc include after it is required because a Q_OBJECT class
// is declared in this source file.
QTEST_GUILESS_MAIN(TestProfileController)
#include "tst_profilecontroller.moc"
