// The mapping between the profile schema and the profile data classes, both ways: status clamps,
// time zones, the 12-hour trigger times, the wrapper fields of the actions and the outbound-route
// names. Runs with TZ=Europe/Berlin.
#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/call/OutboundRule.h"
#include "data/call/OutboundRuleList.h"
#include "data/profile/ChangeFollowMeAction.h"
#include "data/profile/MsTeamsInCallTrigger.h"
#include "data/profile/ProfileActionList.h"
#include "data/profile/ProfileTimeTrigger.h"
#include "data/profile/ProfileTriggerList.h"
#include "data/profile/QueuePauseAction.h"
#include "data/profile/SetOutboundRuleAction.h"
#include "profile.pb.h"
#include "service/profile/ProfileConversion.h"

#include <QTest>

using data::profile::Profile;
using service::ProfileConversion;
namespace pb = qv::proto::profile;

class TestProfileConversion : public QObject
{
    Q_OBJECT

    QSharedPointer<data::Account> m_account;
    std::unique_ptr<ProfileConversion> m_conversion;

    pb::Trigger weekly(int hour, int minute)
    {
        pb::Trigger trigger;
        trigger.set_enabled(true);
        trigger.mutable_weekly()->set_hour(hour);
        trigger.mutable_weekly()->set_minute(minute);
        trigger.mutable_weekly()->set_tuesday(true);
        return trigger;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(qgetenv("TZ"), QByteArray("Europe/Berlin"));
        m_account = data::Account::create();
        m_account->setName(QStringLiteral("users/user-7"));
        m_conversion = std::make_unique<ProfileConversion>(m_account.data(), this);
    }

    void cleanup() { m_account->environment()->setAmPm(false); }

    void statusClamps_data()
    {
        QTest::addColumn<int>("color");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("readColor");
        QTest::addColumn<int>("readIcon");
        QTest::newRow("unknown") << 0 << 0 << 1 << 1;
        QTest::newRow("past the end") << 6 << 35 << 1 << 1;
        QTest::newRow("in range") << 5 << 34 << 5 << 34;
    }

    void statusClamps()
    {
        QFETCH(int, color);
        QFETCH(int, icon);
        QFETCH(int, readColor);
        QFETCH(int, readIcon);
        pb::FullProfileListEvent::ProfileListEntry entry;
        entry.mutable_profile_info()->set_color(pb::ProfileInfo::StatusColor(color));
        entry.mutable_profile_info()->set_icon(pb::ProfileInfo::StatusIcon(icon));
        const data::profile::ProfilePtr profile = ProfileConversion::profileFromListEntry(entry);
        QCOMPARE(int(profile->color()), readColor);
        QCOMPARE(int(profile->icon()), readIcon);
        // Writing clamps the same way.
        Profile written;
        written.setColor(Profile::StatusColor(color));
        written.setIcon(Profile::StatusIcon(icon));
        pb::Profile message;
        QVERIFY(m_conversion->protoProfileFromProfile(written, false, &message));
        QCOMPARE(int(message.profile_info().color()), readColor);
        QCOMPARE(int(message.profile_info().icon()), readIcon);
        QVERIFY(message.name().empty());
    }

    void listEntryWithoutInfo()
    {
        pb::FullProfileListEvent::ProfileListEntry entry;
        entry.set_name("users/user-7/profiles/profile-1");
        const data::profile::ProfilePtr profile = ProfileConversion::profileFromListEntry(entry);
        QVERIFY(profile->displayName().isEmpty());
        QCOMPARE(profile->color(), Profile::Green);
        QCOMPARE(profile->icon(), Profile::Available);
        QVERIFY(!profile->publishIcon());
    }

    void zoneIds_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("unset: the system's") << QByteArray() << QByteArray("Europe/Berlin");
        QTest::newRow("region") << QByteArray("America/New_York") << QByteArray("America/New_York");
    }

    void zoneIds()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QByteArray, sent);
        QCOMPARE(ProfileConversion::ianaTimeZoneId(zone.isEmpty() ? QTimeZone() : QTimeZone(zone)), sent);
    }

    // A zone without a region id goes out as a region that keeps the same clock all year round:
    // on a winter day a fixed UTC+1 and Central European time agree, yet one has summer time.
    void zonesMatchAcrossTheYear_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("at");
        const QDateTime winter(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC);
        const QDateTime summer(QDate(2026, 7, 15), QTime(12, 0), Qt::UTC);
        QTest::newRow("UTC") << QByteArray("UTC") << winter;
        QTest::newRow("Etc/GMT-1 in winter") << QByteArray("Etc/GMT-1") << winter;
        QTest::newRow("Etc/GMT-1 in summer") << QByteArray("Etc/GMT-1") << summer;
        QTest::newRow("CET in winter") << QByteArray("CET") << winter;
        QTest::newRow("EST5EDT in winter") << QByteArray("EST5EDT") << winter;
    }

    void zonesMatchAcrossTheYear()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, at);
        const QTimeZone given(zone);
        QVERIFY(given.isValid());
        const QByteArray id = ProfileConversion::ianaTimeZoneId(given, at);
        QVERIFY2(id.contains('/') && !id.startsWith("Etc/"), id.constData());
        const QTimeZone sent(id);
        for (int month = 1; month <= 12; ++month) {
            const QDateTime sample(QDate(at.date().year(), month, 10), QTime(12, 0), Qt::UTC);
            QCOMPARE(sent.offsetFromUtc(sample), given.offsetFromUtc(sample));
            QCOMPARE(sent.isDaylightTime(sample), given.isDaylightTime(sample));
        }
    }

    void receivedZone_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QByteArray>("kept");
        QTest::addColumn<bool>("shown");
        QTest::newRow("the system's") << "Europe/Berlin" << QByteArray() << false;
        QTest::newRow("another") << "Asia/Tokyo" << QByteArray("Asia/Tokyo") << true;
        QTest::newRow("unreadable") << "Nowhere/Atlantis" << QByteArray("Europe/Berlin") << true;
    }

    void receivedZone()
    {
        QFETCH(QString, zone);
        QFETCH(QByteArray, kept);
        QFETCH(bool, shown);
        pb::Profile message;
        message.set_timezone(zone.toStdString());
        const data::profile::ProfilePtr profile = m_conversion->profileFromProtoProfile(message);
        QCOMPARE(profile->timeZone().id(), kept);
        QCOMPARE(profile->showTimeZone(), shown);
    }

    void twelveHourToTime_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<bool>("am");
        QTest::addColumn<QTime>("time");
        QTest::newRow("12 AM") << 12 << 0 << true << QTime(0, 0);
        QTest::newRow("12 PM") << 12 << 30 << false << QTime(12, 30);
        QTest::newRow("7 PM") << 7 << 5 << false << QTime(19, 5);
        QTest::newRow("hour 13 refused") << 13 << 0 << false << QTime();
        QTest::newRow("hour 0 refused") << 0 << 0 << true << QTime();
        QTest::newRow("minute 60 refused") << 1 << 60 << true << QTime();
    }

    void twelveHourToTime()
    {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(bool, am);
        QFETCH(QTime, time);
        QCOMPARE(ProfileConversion::twelveHourToTime(hour, minute, am, QLocale::c()), time);
    }

    void triggerTimes_data()
    {
        QTest::addColumn<bool>("twelveHour");
        QTest::addColumn<int>("wireHour");
        QTest::addColumn<int>("hour");
        QTest::addColumn<bool>("am");
        QTest::newRow("12h midnight") << true << 0 << 12 << true;
        QTest::newRow("12h noon") << true << 12 << 12 << false;
        QTest::newRow("12h evening") << true << 19 << 7 << false;
        QTest::newRow("24h morning") << false << 7 << 7 << true;
        QTest::newRow("24h evening") << false << 19 << 19 << false;
    }

    void triggerTimes()
    {
        QFETCH(bool, twelveHour);
        QFETCH(int, wireHour);
        QFETCH(int, hour);
        QFETCH(bool, am);
        m_account->environment()->setAmPm(twelveHour);
        const data::profile::ProfileTriggerPtr read
            = m_conversion->triggerFromProtoTrigger(QTimeZone("Europe/Berlin"), weekly(wireHour, 30));
        auto* trigger = qobject_cast<data::profile::ProfileTimeTrigger*>(read.data());
        QVERIFY(trigger);
        QCOMPARE(trigger->hour(), hour);
        QCOMPARE(trigger->minute(), 30);
        QCOMPARE(trigger->am(), am);
        QVERIFY(trigger->tuesday());
        QCOMPARE(trigger->displayName(), QStringLiteral("Tue."));
        pb::Trigger back;
        QVERIFY(m_conversion->protoTriggerFromTrigger(read, &back));
        QCOMPARE(int(back.weekly().hour()), wireHour);
        QVERIFY(back.weekly().tuesday());
    }

    void outOfRangeTimesAreNotSent()
    {
        // An hour of 13 on a 12-hour clock would go out as some other time: the profile is refused.
        m_account->environment()->setAmPm(true);
        Profile profile;
        auto trigger = QSharedPointer<data::profile::ProfileTimeTrigger>::create(m_account.data());
        trigger->setHour(13);
        profile.profileTriggerList()->addProfileTrigger(trigger);
        pb::Profile message;
        QVERIFY(!m_conversion->protoProfileFromProfile(profile, true, &message));
        // A received time past the day's end is dropped, the profile's other triggers stay.
        pb::Profile received;
        *received.add_triggers() = weekly(24, 0);
        *received.add_triggers() = weekly(8, 0);
        QCOMPARE(m_conversion->profileFromProtoProfile(received)->profileTriggerList()->rowCount(), 1);
    }

    void teamsTrigger()
    {
        Profile profile;
        auto teams = QSharedPointer<data::profile::MsTeamsInCallTrigger>::create(m_account.data());
        teams->setEnabled(false);
        profile.profileTriggerList()->addProfileTrigger(teams);
        pb::Profile message;
        bool inCall = false;
        QVERIFY(m_conversion->protoProfileFromProfile(profile, false, &message, &inCall));
        QVERIFY(inCall);
        QVERIFY(message.triggers(0).has_microsoftincall());
        const data::profile::ProfilePtr back = m_conversion->profileFromProtoProfile(message);
        QVERIFY(!back->profileTriggerList()->allProfileTriggers().at(0)->enabled());
        pb::Trigger unknown;
        QVERIFY(!m_conversion->triggerFromProtoTrigger(QTimeZone(), unknown));
    }

    void followMeWrappers()
    {
        auto action = QSharedPointer<data::profile::ChangeFollowMeAction>::create(m_account.data());
        action->setDelayInternal(-1);
        action->setDelayExternal(-1);
        action->setDelayQueue(-1);
        pb::Action message;
        m_conversion->protoActionFromAction(action, &message);
        const pb::Action::ChangeFollowMe& sent = message.change_follow_me();
        QVERIFY(!sent.has_delay_internal() && !sent.has_delay_external() && !sent.has_delay_queue());
        QVERIFY(!sent.has_name());
        QCOMPARE(int(sent.family_group()), 0);
        QVERIFY(sent.enable_internal().value());
        const auto back
            = m_conversion->actionFromProtoAction(message).objectCast<data::profile::ChangeFollowMeAction>();
        QCOMPARE(back->delayInternal(), -1);
        QCOMPARE(back->delayQueue(), -1);

        // Absent switches read as off; a device the account lacks keeps its name.
        pb::Action bare;
        bare.mutable_change_follow_me()->mutable_name()->set_value("users/user-7/devices/device-3");
        const auto device
            = m_conversion->actionFromProtoAction(bare).objectCast<data::profile::ChangeFollowMeAction>();
        QVERIFY(!device->enableInternal() && !device->enableExternal() && !device->enableQueue());
        QVERIFY(!device->active());
        QCOMPARE(device->deviceName(), QStringLiteral("users/user-7/devices/device-3"));
        QCOMPARE(device->deviceDisplayName(), QStringLiteral("Device not available"));
    }

    void queuePauseForAllTeams()
    {
        auto pause = QSharedPointer<data::profile::QueuePauseAction>::create(m_account.data());
        pb::Action message;
        m_conversion->protoActionFromAction(pause, &message);
        QVERIFY(message.queue_pause().has_name());
        QVERIFY(message.queue_pause().name().value().empty());
        const auto back
            = m_conversion->actionFromProtoAction(message).objectCast<data::profile::QueuePauseAction>();
        QVERIFY(back->name().isEmpty());
        QCOMPARE(back->displayName(), QStringLiteral("Pause <b>all</b> teams"));
    }

    void outboundRouteNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("wire");
        QTest::newRow("own route") << "users/user-7"
                                   << "";
        QTest::newRow("team route") << "queues/queue-7"
                                    << "queues/queue-7/outboundroute";
        QTest::newRow("trunk") << "trunks/trunk-2"
                               << "trunks/trunk-2";
    }

    void outboundRouteNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, wire);
        auto action = QSharedPointer<data::profile::SetOutboundRuleAction>::create(m_account.data());
        action->setName(name);
        pb::Action message;
        m_conversion->protoActionFromAction(action, &message);
        QCOMPARE(QString::fromStdString(message.set_outbound_route().name()), wire);
        const auto back
            = m_conversion->actionFromProtoAction(message).objectCast<data::profile::SetOutboundRuleAction>();
        QCOMPARE(back->name(), name);
    }

    void outboundRouteNamedWhenRulesArrive()
    {
        m_account->outboundRuleList()->updateList({});
        pb::Action message;
        message.mutable_set_outbound_route()->set_name("queues/queue-7/outboundroute");
        const auto action
            = m_conversion->actionFromProtoAction(message).objectCast<data::profile::SetOutboundRuleAction>();
        QVERIFY(action->displayText().isEmpty());
        auto team = QSharedPointer<data::Contact>::create(QStringLiteral("queues/queue-7"));
        team->setFullName(QStringLiteral("Sales"));
        m_account->outboundRuleList()->updateList(
            { data::OutboundRule::newShared(team, QStringLiteral("7")) });
        QCOMPARE(action->displayText(), QStringLiteral("Sales"));
        QCOMPARE(action->displayName(), QStringLiteral("Switch to outbound route <b>Sales</b>"));
    }

    void unknownActionIsDropped()
    {
        pb::Profile message;
        message.add_activate_actions()->set_enabled(true);
        message.add_activate_actions()->mutable_unset_redirect();
        message.add_deactivate_actions()->mutable_set_gsm_mode()->set_enabled(true);
        const data::profile::ProfilePtr profile = m_conversion->profileFromProtoProfile(message);
        QCOMPARE(profile->activateActions()->rowCount(), 1);
        QVERIFY(profile->activateActions()->allActions().at(0)->activateAction());
        QCOMPARE(profile->deactivateActions()->rowCount(), 1);
        QVERIFY(!profile->deactivateActions()->allActions().at(0)->activateAction());
    }
};

QTEST_GUILESS_MAIN(TestProfileConversion)
#include "tst_profileconversion.moc"
