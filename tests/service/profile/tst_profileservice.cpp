// The profile service against the simulator's profiles: the list pushed at the session start and
// after every change, a profile created, fetched, updated and deleted with what the server got,
// the failures' toasts, a switch of the active profile as the user's other clients see it, and a
// weekly trigger that the server runs on both sides of a summer-time change. Runs with
// TZ=Europe/Berlin.
#include "../call/CallSession.h"
#include "areas/ContactArea.h"
#include "areas/ProfileArea.h"
#include "data/profile/ChangeFollowMeAction.h"
#include "data/profile/MsTeamsInCallTrigger.h"
#include "data/profile/ProfileActionList.h"
#include "data/profile/ProfileTimeTrigger.h"
#include "data/profile/ProfileTriggerList.h"
#include "data/profile/ProfilesList.h"
#include "service/contact/ContactService.h"
#include "service/profile/ProfileService.h"
#include "service/toast/ToastService.h"
#include "support/SecondSession.h"
#include "support/StoredProfile.h"
#include "util/ui/Callback.h"

#include <QSignalSpy>

using ClientMessage = qv::proto::message::ClientMessage;
using ServerMessage = qv::proto::message::ServerMessage;
using pbxsim::ContactArea;
using pbxsim::ProfileArea;
using Failure = qv::proto::base::Failure;
namespace pb = qv::proto::profile;

namespace {

constexpr int hostNumber = 215;
const QString user = QStringLiteral("users/user-7");

// A profile of the user's own with a weekly trigger at 08:00 on Mondays.
QSharedPointer<data::profile::Profile> mondayProfile(data::Account* account, const QString& displayName)
{
    auto profile = data::profile::ProfilePtr::create();
    profile->setDisplayName(displayName);
    profile->setIcon(data::profile::Profile::Homeoffice);
    auto trigger = QSharedPointer<data::profile::ProfileTimeTrigger>::create(account);
    trigger->setMonday(true);
    trigger->setHour(8);
    profile->profileTriggerList()->addProfileTrigger(trigger);
    return profile;
}

// Waits until the session has seen the user's contact change to the profile of that name.
bool seesProfile(const SecondSession& session, const std::string& displayName)
{
    return QTest::qWaitFor(
        [&session, &displayName] {
            for (const ServerMessage& message :
                session.messages(ServerMessage::kContactContactsChangedEvent)) {
                for (const auto& contact : message.contact_contactschangedevent().contacts()) {
                    if (contact.name() == "contacts/user-7"
                        && contact.usercontact().profile_info().display_name() == displayName)
                        return true;
                }
            }
            return false;
        },
        5000);
}

} // namespace

class TestProfileService : public QObject
{
    Q_OBJECT

    std::unique_ptr<ConnectionFixture> f;
    service::ProfileService* m_service = nullptr;
    ProfileArea* m_area = nullptr;
    QStringList m_toasts;

    data::profile::ProfilesList* list() const { return f->account()->profilesList(); }

    // Saves through the service and waits for the callback's verdict.
    bool save(data::profile::Profile* profile, bool create)
    {
        util::ui::Callback callback;
        QSignalSpy success(&callback, &util::ui::Callback::success);
        QSignalSpy failure(&callback, &util::ui::Callback::failure);
        if (create)
            m_service->createProfile(profile, &callback);
        else
            m_service->updateProfile(profile, &callback);
        return QTest::qWaitFor([&] { return !success.isEmpty() || !failure.isEmpty(); }, 10000)
            && !success.isEmpty();
    }

    // Creates the profile and waits until the list event names it; its new name.
    QString create(data::profile::Profile* profile)
    {
        if (!save(profile, true))
            return QString();
        const QString name = QString::fromStdString(m_area->profiles(user).constLast().name());
        return QTest::qWaitFor([this, name] { return list()->containsProfile(name); }, 5000) ? name
                                                                                             : QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(qgetenv("TZ"), QByteArray("Europe/Berlin"));
        f = std::make_unique<ConnectionFixture>(hostNumber);
        m_service = f->add(new service::ProfileService, 100);
        QVERIFY(f->startSimulator());
        m_area = f->sim->area<ProfileArea>();
        QVERIFY(m_area);
        m_area->setDefaultUser(user);
        m_area->setProfiles(user,
            { storedProfile(QStringLiteral("system/profiles/profile-available"), QStringLiteral("Available"),
                  pb::ProfileInfo::STATUS_ICON_AVAILABLE),
                storedProfile(QStringLiteral("system/profiles/profile-dnd"), QStringLiteral("DND"),
                    pb::ProfileInfo::STATUS_ICON_DND),
                storedProfile(QStringLiteral("users/user-7/profiles/profile-1"), QStringLiteral("Lunch"),
                    pb::ProfileInfo::STATUS_ICON_LUNCH) });
        qv::proto::api::CreateSessionResponse session
            = calltest::session(QStringLiteral("Alice Example"), false);
        session.mutable_user_info()->mutable_identity()->set_userid(7);
        QVERIFY(calltest::comeOnline(*f, session) >= 0);
        connect(f->registry.get<service::ToastService>().data(), &service::ToastService::warning, this,
            [this](const QLoggingCategory&, const QString& text) { m_toasts.append(text); });
    }

    void listAfterSessionStart()
    {
        // The list event follows the session answer; the list keeps the server's order.
        QTRY_COMPARE(list()->rowCount(), 3);
        QCOMPARE(list()->allProfiles().at(2)->name(), QStringLiteral("users/user-7/profiles/profile-1"));
        QCOMPARE(list()->allProfiles().at(2)->icon(), data::profile::Profile::Lunch);
    }

    void createFetchUpdateDelete()
    {
        QCOMPARE(f->account()->name(), user);
        const auto profile = mondayProfile(f->account(), QStringLiteral("Home office"));
        profile->setName(QStringLiteral("users/user-7/profiles/profile-new"));
        auto followMe = QSharedPointer<data::profile::ChangeFollowMeAction>::create(f->account());
        followMe->setDeviceFamily(1);
        followMe->setDelayExternal(20);
        followMe->setActivateAction(true);
        profile->activateActions()->addProfileAction(followMe);

        const QString name = create(profile.data());
        QVERIFY(!name.isEmpty());
        const ProfileArea::Request created
            = m_area->requests(ClientMessage::kCreateProfileRequest).constLast();
        QCOMPARE(created.name, user + QStringLiteral("/profiles"));
        QVERIFY(created.profile.name().empty());
        QCOMPARE(created.profile.profile_info().display_name(), std::string("Home office"));
        QCOMPARE(int(created.profile.profile_info().icon()), int(pb::ProfileInfo::STATUS_ICON_HOMEOFFICE));
        QCOMPARE(created.profile.timezone(), std::string("Europe/Berlin"));
        QCOMPARE(int(created.profile.activate_actions(0).change_follow_me().family_group()), 1);
        QCOMPARE(created.profile.activate_actions(0).change_follow_me().delay_external().value(), 20u);
        QCOMPARE(created.profile.triggers(0).weekly().hour(), 8u);
        QVERIFY(created.profile.triggers(0).weekly().monday());
        QCOMPARE(list()->rowCount(), 4);

        // Fetched for editing: a new object each time, with its actions and triggers.
        QSignalSpy received(m_service, &service::ProfileService::profileReceived);
        m_service->editProfile(name);
        m_service->editProfile(name);
        QTRY_COMPARE(received.count(), 2);
        const auto first = received.at(0).at(0).value<QSharedPointer<data::profile::Profile>>();
        const auto second = received.at(1).at(0).value<QSharedPointer<data::profile::Profile>>();
        QVERIFY(first && second && first != second);
        QCOMPARE(first->name(), name);
        QCOMPARE(first->activateActions()->rowCount(), 1);
        QCOMPARE(first->profileTriggerList()->rowCount(), 1);
        QVERIFY(!first->showTimeZone());

        first->setDisplayName(QStringLiteral("Working from home"));
        first->setResistTriggers(true);
        QVERIFY(save(first.data(), false));
        const ProfileArea::Request updated
            = m_area->requests(ClientMessage::kUpdateProfileRequest).constLast();
        QCOMPARE(QString::fromStdString(updated.profile.name()), name);
        QCOMPARE(updated.profile.profile_info().display_name(), std::string("Working from home"));
        QVERIFY(updated.profile.resist_triggers());
        QTRY_COMPARE(list()->findProfileByName(name)->displayName(), QStringLiteral("Working from home"));

        m_service->deleteProfile(name);
        QTRY_VERIFY(!list()->containsProfile(name));
        QCOMPARE(m_area->requests(ClientMessage::kDeleteProfileRequest).constLast().name, name);
        QCOMPARE(list()->rowCount(), 3);
    }

    void failures_data()
    {
        QTest::addColumn<int>("request");
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("teams");
        QTest::addColumn<QString>("toast");
        QTest::newRow("permissions") << int(ClientMessage::kDeleteProfileRequest)
                                     << int(Failure::FAILURE_PROFILE_CRUD_PERMISSIONS) << false
                                     << "You are not allowed to create, change or delete profiles.";
        QTest::newRow("active, on an update")
            << int(ClientMessage::kUpdateProfileRequest) << int(Failure::FAILURE_PROFILE_CRUD_ACTIVE) << false
            << "The profile is active and cannot be deleted.";
        QTest::newRow("server error with a Teams trigger")
            << int(ClientMessage::kCreateProfileRequest) << int(Failure::FAILURE_PROFILE_CRUD_SERVER_ERROR)
            << true << "The profile was not saved. Is the Microsoft Teams integration enabled on the PBX?";
        QTest::newRow("server error on a delete")
            << int(ClientMessage::kDeleteProfileRequest) << int(Failure::FAILURE_PROFILE_CRUD_SERVER_ERROR)
            << true << "The profile was not saved. Please try again.";
    }

    void failures()
    {
        QFETCH(int, request);
        QFETCH(int, reason);
        QFETCH(bool, teams);
        QFETCH(QString, toast);
        m_toasts.clear();
        m_area->failNext(ClientMessage::MsgCase(request), Failure::Reason(reason), QStringLiteral("refused"));
        const auto profile = mondayProfile(f->account(), QStringLiteral("Meeting"));
        profile->setName(QStringLiteral("users/user-7/profiles/profile-1"));
        if (teams)
            profile->profileTriggerList()->addProfileTrigger(
                QSharedPointer<data::profile::MsTeamsInCallTrigger>::create(f->account()));
        const int rows = list()->rowCount();
        if (request == ClientMessage::kDeleteProfileRequest)
            m_service->deleteProfile(profile->name());
        else
            QVERIFY(!save(profile.data(), request == ClientMessage::kCreateProfileRequest));
        QTRY_COMPARE(m_toasts, QStringList { toast });
        QCOMPARE(list()->rowCount(), rows);
    }

    void refusedTimeIsNotSent()
    {
        f->account()->environment()->setAmPm(true);
        const auto profile = mondayProfile(f->account(), QStringLiteral("Late"));
        qobject_cast<data::profile::ProfileTimeTrigger*>(
            profile->profileTriggerList()->allProfileTriggers().at(0).data())
            ->setHour(13);
        const int sent = int(m_area->requests(ClientMessage::kCreateProfileRequest).size());
        QVERIFY(!save(profile.data(), true));
        f->account()->environment()->setAmPm(false);
        // The marker: a request sent afterwards arrives first.
        m_service->editProfile(QStringLiteral("users/user-7/profiles/profile-1"));
        QTRY_COMPARE(m_area->requests(ClientMessage::kGetProfileRequest).constLast().name,
            QStringLiteral("users/user-7/profiles/profile-1"));
        QCOMPARE(int(m_area->requests(ClientMessage::kCreateProfileRequest).size()), sent);
    }

    void switchSeenBySecondSession()
    {
        SecondSession other;
        QVERIFY(other.open(*f->sim));
        QVERIFY(other.subscribe({ QStringLiteral("contacts/user-7") }));
        f->registry.get<service::ContactService>()->changeProfile(
            QStringLiteral("users/user-7/profiles/profile-1"));
        QVERIFY(seesProfile(other, "Lunch"));
        const ContactArea::Request update
            = f->sim->area<ContactArea>()->requests(ClientMessage::kUpdateUserContactRequest).constLast();
        QCOMPARE(update.names,
            QStringList(
                { QStringLiteral("contacts/user-7"), QStringLiteral("users/user-7/profiles/profile-1") }));
        const qv::proto::contact::Contact own
            = f->sim->area<ContactArea>()->contact(QStringLiteral("contacts/user-7"));
        QCOMPARE(int(own.usercontact().profile_info().icon()), int(pb::ProfileInfo::STATUS_ICON_LUNCH));
        QVERIFY(own.usercontact().status_text().value().empty());
        QCOMPARE(m_area->activeProfile(user), QStringLiteral("users/user-7/profiles/profile-1"));
    }

    // The server runs a Monday 08:00 trigger in the profile's zone: at 07:00 UTC in winter time,
    // at 06:00 UTC once summer time has begun (29 March 2026).
    void weeklyTriggerAcrossSummerTime_data()
    {
        QTest::addColumn<QDateTime>("before");
        QTest::addColumn<QDateTime>("fires");
        QTest::newRow("winter time") << QDateTime(QDate(2026, 3, 23), QTime(6, 59), Qt::UTC)
                                     << QDateTime(QDate(2026, 3, 23), QTime(7, 0), Qt::UTC);
        QTest::newRow("summer time") << QDateTime(QDate(2026, 3, 30), QTime(5, 59), Qt::UTC)
                                     << QDateTime(QDate(2026, 3, 30), QTime(6, 0), Qt::UTC);
    }

    void weeklyTriggerAcrossSummerTime()
    {
        QFETCH(QDateTime, before);
        QFETCH(QDateTime, fires);
        static QString name;
        if (name.isEmpty()) {
            const auto profile = mondayProfile(f->account(), QStringLiteral("Office day"));
            name = create(profile.data());
            QVERIFY(!name.isEmpty());
        }
        // Back in the lunch profile, so that the session's first details show that one.
        f->registry.get<service::ContactService>()->changeProfile(
            QStringLiteral("users/user-7/profiles/profile-1"));
        QTRY_COMPARE(f->sim->area<ContactArea>()
                         ->contact(QStringLiteral("contacts/user-7"))
                         .usercontact()
                         .profile_info()
                         .display_name(),
            std::string("Lunch"));
        SecondSession other;
        QVERIFY(other.open(*f->sim));
        QVERIFY(other.subscribe({ QStringLiteral("contacts/user-7") }));
        m_area->setClock(before.addDays(-1));
        QVERIFY(m_area->advanceClock(before).isEmpty());
        QCOMPARE(m_area->activeProfile(user), QStringLiteral("users/user-7/profiles/profile-1"));
        const QList<ProfileArea::Switch> made = m_area->advanceClock(fires);
        QCOMPARE(made.size(), 1);
        QCOMPARE(made.at(0).profile, name);
        QCOMPARE(made.at(0).at, fires);
        QCOMPARE(made.at(0).at.toTimeZone(QTimeZone("Europe/Berlin")).time(), QTime(8, 0));
        QVERIFY(seesProfile(other, "Office day"));
    }

    // The list the server sends after a change names mostly the profiles listed already: they stay
    // the same objects (views hold them), a changed one is brought up to date in place, a new one
    // is added. Last, as it renames the lunch profile.
    void listedProfilesStay()
    {
        const QList<data::profile::ProfilePtr> before = list()->allProfiles();
        QVERIFY(before.size() >= 3);
        const QString lunch = QStringLiteral("users/user-7/profiles/profile-1");
        const data::profile::ProfilePtr listedLunch = list()->findProfileByName(lunch);
        QVERIFY(listedLunch);
        QSignalSpy reset(list(), &QAbstractItemModel::modelReset);

        const QString added = create(mondayProfile(f->account(), QStringLiteral("Late shift")).data());
        QVERIFY(!added.isEmpty());
        QCOMPARE(list()->rowCount(), before.size() + 1);
        for (const data::profile::ProfilePtr& profile : before)
            QCOMPARE(list()->findProfileByName(profile->name()), profile);

        const auto renamed = mondayProfile(f->account(), QStringLiteral("Long lunch"));
        renamed->setName(lunch);
        renamed->setIcon(data::profile::Profile::Lunch);
        QSignalSpy lunchRow(list(), &QAbstractItemModel::dataChanged);
        QVERIFY(save(renamed.data(), false));
        QTRY_COMPARE(listedLunch->displayName(), QStringLiteral("Long lunch"));
        QCOMPARE(list()->findProfileByName(lunch), listedLunch);
        QCOMPARE(lunchRow.count(), 1);
        QCOMPARE(reset.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestProfileService)
#include "tst_profileservice.moc"
