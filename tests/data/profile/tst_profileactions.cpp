// The actions of a presence profile (their one-line descriptions, validity, copies, the device or
// family of a follow-me change) and its triggers (weekday texts, time steps, copies).
#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/profile/ChangeFollowMeAction.h"
#include "data/profile/MsTeamsInCallTrigger.h"
#include "data/profile/MuteGroupAction.h"
#include "data/profile/ProfileTimeTrigger.h"
#include "data/profile/QueueLoginAction.h"
#include "data/profile/QueueLogoutAction.h"
#include "data/profile/QueuePauseAction.h"
#include "data/profile/QueueUnpauseAction.h"
#include "data/profile/SetLocationAction.h"
#include "data/profile/SetOutboundRuleAction.h"
#include "data/profile/UnmuteGroupAction.h"
#include "data/roster/RosterItem.h"
#include "data/roster/RosterList.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <memory>

using data::profile::ChangeFollowMeAction;
using data::profile::ProfileTimeTrigger;

namespace {

QString expectedFollowMeText(
    const QString& device, const QString& internal, const QString& external, const QString& queue)
{
    return QStringLiteral("Ringing behavior for %1:<br>- %2<br>- %3<br>- %4")
        .arg(device, internal, external, queue);
}

// Stands for a loaded translation in which only the word "Unknown" is translated, in every context.
class UnknownTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        return qstrcmp(sourceText, "Unknown") == 0 ? QStringLiteral("Unbekannt") : QString();
    }
};

std::unique_ptr<data::profile::NamedTargetProfileAction> namedTargetAction(
    const QString& kind, data::SignedInUser* account)
{
    using namespace data::profile;
    if (kind == QLatin1String("QueueLoginAction"))
        return std::make_unique<QueueLoginAction>(account);
    if (kind == QLatin1String("QueueLogoutAction"))
        return std::make_unique<QueueLogoutAction>(account);
    if (kind == QLatin1String("QueuePauseAction"))
        return std::make_unique<QueuePauseAction>(account);
    if (kind == QLatin1String("QueueUnpauseAction"))
        return std::make_unique<QueueUnpauseAction>(account);
    if (kind == QLatin1String("MuteGroupAction"))
        return std::make_unique<MuteGroupAction>(account);
    if (kind == QLatin1String("UnmuteGroupAction"))
        return std::make_unique<UnmuteGroupAction>(account);
    return nullptr;
}

} // namespace

class TestProfileActions : public QObject
{
    Q_OBJECT

    QSharedPointer<data::Account> m_account;

private Q_SLOTS:
    void initTestCase()
    {
        m_account = data::Account::create();
        auto team = QSharedPointer<data::RosterItem>::create(QStringLiteral("queues/queue-4"));
        team->setFullName(QStringLiteral("Support <1st level>"));
        m_account->roster()->addItem(team);
    }

    void followMeText_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<bool>("internal");
        QTest::addColumn<int>("internalDelay");
        QTest::addColumn<bool>("external");
        QTest::addColumn<int>("queueDelay");
        QTest::addColumn<QString>("expected");
        const QString now = QStringLiteral("<b>%1</b> calls <b>immediately</b>");
        QTest::newRow("fresh") << 0 << true << 0 << true << 0
                               << expectedFollowMeText("<b>all phones</b>", now.arg("internal"),
                                      now.arg("external"), now.arg("queue"));
        QTest::newRow("delayed, off, unchanged")
            << 3 << true << 15 << false << -1
            << expectedFollowMeText("<b>deskphones</b>", "<b>internal</b> calls <b>15s</b> delayed",
                   "<b>external</b> calls <b>off</b>", "<b>queue</b> calls, delay unchanged");
        QTest::newRow("unknown family, odd delay")
            << 7 << true << -2 << true << 0
            << expectedFollowMeText("", "", now.arg("external"), now.arg("queue"));
    }

    void followMeText()
    {
        QFETCH(int, family);
        QFETCH(bool, internal);
        QFETCH(int, internalDelay);
        QFETCH(bool, external);
        QFETCH(int, queueDelay);
        QFETCH(QString, expected);
        ChangeFollowMeAction action(m_account.data());
        action.setDeviceFamily(family);
        action.setEnableInternal(internal);
        action.setDelayInternal(internalDelay);
        action.setEnableExternal(external);
        action.setDelayQueue(queueDelay);
        action.generateDisplayName();
        QCOMPARE(action.displayName(), expected);
    }

    void deviceOrFamily()
    {
        ChangeFollowMeAction action(m_account.data());
        action.setDeviceFamily(3);
        QSignalSpy family(&action, &ChangeFollowMeAction::deviceFamilyChanged);
        QSignalSpy name(&action, &ChangeFollowMeAction::deviceNameChanged);
        action.setDeviceName(QStringLiteral("users/user-1/devices/device-9"));
        QCOMPARE(action.deviceFamily(), 0);
        QCOMPARE(family.count(), 1);
        QCOMPARE(name.count(), 1);
        // A device the account does not list is no reason to refuse the action.
        QVERIFY(action.isValid());
        action.setDeviceDisplayName(QStringLiteral("Desk <old>"));
        action.generateDisplayName();
        QVERIFY(action.displayName().startsWith(QStringLiteral("Ringing behavior for Desk &lt;old&gt;:")));
        action.setDeviceFamily(2);
        QVERIFY(action.deviceName().isEmpty());
        QCOMPARE(name.count(), 2);
    }

    void textsAndValidity()
    {
        data::profile::SetOutboundRuleAction route(m_account.data());
        QVERIFY(!route.isValid());
        route.setName(QStringLiteral("users/user-1"));
        route.generateDisplayName();
        QVERIFY(route.isValid());
        QCOMPARE(route.displayName(), QStringLiteral("Set <b>outbound route</b>"));
        QCOMPARE(route.plainClassName(), QStringLiteral("SetOutboundRuleAction"));
        QCOMPARE(route.type(), int(data::profile::AbstractProfileAction::SetOutboundRoute));

        data::profile::SetLocationAction location(m_account.data());
        location.generateDisplayName();
        QVERIFY(!location.isValid());
        QCOMPARE(location.displayName(), QStringLiteral("Switch to location <b></b>"));

        // Team names come from the roster, escaped for the rich-text line; unknown teams say so.
        data::profile::QueuePauseAction pause(m_account.data());
        pause.setName(QStringLiteral("queues/queue-4"));
        pause.setReason(QStringLiteral("50% <break>"));
        pause.generateDisplayName();
        QCOMPARE(pause.displayName(),
            QStringLiteral(
                "Pause team <b>Support &lt;1st level&gt;</b> with reason <b>50% &lt;break&gt;</b>"));
        pause.setName(QStringLiteral("queues/queue-99"));
        pause.setReason(QString());
        pause.generateDisplayName();
        QCOMPARE(pause.displayName(), QStringLiteral("Pause team <b>Unknown</b>"));
        data::profile::QueueLoginAction login(m_account.data());
        login.generateDisplayName();
        QCOMPARE(login.displayName(), QStringLiteral("Login <b>all</b> teams"));
    }

    // The team and group kinds: their name, its signals and copy, and their texts for all targets,
    // a known one and one the roster lacks (with a translation loaded that has only "Unknown").
    void namedTargets_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        const QString team = QStringLiteral("queues/queue-4");
        const QString group = QStringLiteral("groups/group-2");
        const QString gone = QStringLiteral("groups/group-99");
        QTest::newRow("login all") << "QueueLoginAction" << QString() << "Login <b>all</b> teams";
        QTest::newRow("login one") << "QueueLoginAction" << team
                                   << "Login team <b>Support &lt;1st level&gt;</b>";
        QTest::newRow("login unknown") << "QueueLoginAction" << gone << "Login team <b>Unbekannt</b>";
        QTest::newRow("logout all") << "QueueLogoutAction" << QString() << "Logout <b>all</b> teams";
        QTest::newRow("logout unknown") << "QueueLogoutAction" << gone << "Logout team <b>Unbekannt</b>";
        QTest::newRow("pause all") << "QueuePauseAction" << QString() << "Pause <b>all</b> teams";
        QTest::newRow("pause unknown") << "QueuePauseAction" << gone << "Pause team <b>Unbekannt</b>";
        QTest::newRow("unpause all") << "QueueUnpauseAction" << QString() << "Unpause <b>all</b> teams";
        QTest::newRow("unpause one") << "QueueUnpauseAction" << team
                                     << "Unpause team <b>Support &lt;1st level&gt;</b>";
        QTest::newRow("unpause unknown") << "QueueUnpauseAction" << gone << "Unpause team <b>Unbekannt</b>";
        QTest::newRow("mute all") << "MuteGroupAction" << QString() << "Mute <b>all</b> groups";
        QTest::newRow("mute one") << "MuteGroupAction" << group << "Mute group <b>Night &amp; day</b>";
        QTest::newRow("mute unknown") << "MuteGroupAction" << gone << "Mute group <b>Unbekannt</b>";
        QTest::newRow("unmute all") << "UnmuteGroupAction" << QString() << "Unmute <b>all</b> groups";
        QTest::newRow("unmute one") << "UnmuteGroupAction" << group << "Unmute group <b>Night &amp; day</b>";
        QTest::newRow("unmute unknown") << "UnmuteGroupAction" << gone << "Unmute group <b>Unbekannt</b>";
    }

    void namedTargets()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QString, text);
        if (!m_account->roster()->findItem(QStringLiteral("groups/group-2"))) {
            auto group = QSharedPointer<data::RosterItem>::create(QStringLiteral("groups/group-2"));
            group->setFullName(QStringLiteral("Night & day"));
            m_account->roster()->addItem(group);
        }
        UnknownTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });

        const std::unique_ptr<data::profile::NamedTargetProfileAction> action
            = namedTargetAction(kind, m_account.data());
        QVERIFY(action);
        QCOMPARE(action->plainClassName(), kind);
        QStringList signalOrder;
        connect(action.get(), &data::profile::AbstractProfileAction::profileActionChanged, this,
            [&] { signalOrder << QStringLiteral("profileActionChanged"); });
        connect(action.get(), &data::profile::NamedTargetProfileAction::nameChanged, this,
            [&] { signalOrder << QStringLiteral("nameChanged"); });
        action->setName(name);
        action->setName(name);
        const QStringList expectedOrder = name.isEmpty()
            ? QStringList()
            : QStringList { QStringLiteral("profileActionChanged"), QStringLiteral("nameChanged") };
        QCOMPARE(signalOrder, expectedOrder);
        // The views and the editor pages reach the name as a property of each kind.
        QCOMPARE(action->property("name").toString(), name);
        action->generateDisplayName();
        QCOMPARE(action->displayName(), text);

        std::unique_ptr<data::profile::AbstractProfileAction> copy(action->clone(m_account.data()));
        QCOMPARE(copy->metaObject(), action->metaObject());
        QCOMPARE(copy->id(), action->id());
        QCOMPARE(copy->property("name").toString(), name);
        QCOMPARE(copy->displayName(), text);
    }

    void actionClone()
    {
        ChangeFollowMeAction source(m_account.data());
        source.setDelayExternal(20);
        source.setActive(false);
        source.setActivateAction(true);
        source.generateDisplayName();
        std::unique_ptr<data::profile::AbstractProfileAction> copy(source.clone(m_account.data()));
        auto* typed = qobject_cast<ChangeFollowMeAction*>(copy.get());
        QVERIFY(typed);
        QCOMPARE(typed->id(), source.id());
        QCOMPARE(typed->displayName(), source.displayName());
        QCOMPARE(typed->delayExternal(), 20);
        QVERIFY(!typed->active());
        QVERIFY(typed->activateAction());
        typed->setDelayExternal(5);
        QCOMPARE(source.delayExternal(), 20);
    }

    void weekdayTexts_data()
    {
        QTest::addColumn<QList<int>>("days");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("allDays");
        QTest::newRow("none") << QList<int> {} << "No days configured yet" << false;
        QTest::newRow("work week") << QList<int> { 1, 2, 3, 4, 5 } << "Monday to Friday" << false;
        QTest::newRow("six days") << QList<int> { 1, 2, 3, 4, 5, 6 } << "Mon. Tue. Wed. Thu. Fri. Sat."
                                  << false;
        QTest::newRow("all") << QList<int> { 1, 2, 3, 4, 5, 6, 7 } << "Monday to Sunday" << true;
        QTest::newRow("weekend") << QList<int> { 6, 7 } << "Sat. Sun." << false;
        QTest::newRow("scattered") << QList<int> { 7, 3, 1 } << "Mon. Wed. Sun." << false;
    }

    void weekdayTexts()
    {
        QFETCH(QList<int>, days);
        QFETCH(QString, text);
        QFETCH(bool, allDays);
        ProfileTimeTrigger trigger(m_account.data());
        QCOMPARE(trigger.hour(), 12);
        QVERIFY(trigger.am());
        const std::function<void(bool)> setters[7] = { [&](bool on) { trigger.setMonday(on); },
            [&](bool on) { trigger.setTuesday(on); }, [&](bool on) { trigger.setWednesday(on); },
            [&](bool on) { trigger.setThursday(on); }, [&](bool on) { trigger.setFriday(on); },
            [&](bool on) { trigger.setSaturday(on); }, [&](bool on) { trigger.setSunday(on); } };
        QSignalSpy day(&trigger, &ProfileTimeTrigger::dayChanged);
        QSignalSpy all(&trigger, &ProfileTimeTrigger::allDaysChanged);
        QSignalSpy saved(&trigger, &ProfileTimeTrigger::profileTriggerChanged);
        for (int d : days)
            setters[d - 1](true);
        for (int d : days)
            setters[d - 1](true); // repeats emit nothing
        QCOMPARE(trigger.displayName(), text);
        QCOMPARE(trigger.allDays(), allDays);
        QCOMPARE(day.count(), days.size());
        QCOMPARE(all.count(), days.size());
        QVERIFY(saved.count() >= days.size());
    }

    void timeSteps_data()
    {
        QTest::addColumn<bool>("twelveHour");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("newHour");
        QTest::addColumn<int>("newMinute");
        QTest::newRow("12h up from 12") << true << 12 << 0 << "increaseHour" << 1 << 0;
        QTest::newRow("12h down from 1") << true << 1 << 0 << "decreaseHour" << 12 << 0;
        QTest::newRow("24h up from 23") << false << 23 << 0 << "increaseHour" << 0 << 0;
        QTest::newRow("24h down from 0") << false << 0 << 0 << "decreaseHour" << 23 << 0;
        QTest::newRow("minute up from 59") << false << 8 << 59 << "increaseMinute" << 8 << 0;
        QTest::newRow("minute down from 0") << false << 8 << 0 << "decreaseMinute" << 8 << 59;
    }

    void timeSteps()
    {
        QFETCH(bool, twelveHour);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(QString, step);
        QFETCH(int, newHour);
        QFETCH(int, newMinute);
        m_account->environment()->setAmPm(twelveHour);
        ProfileTimeTrigger trigger(m_account.data());
        trigger.setHour(hour);
        trigger.setMinute(minute);
        const QString text = trigger.displayName();
        QSignalSpy time(&trigger, &ProfileTimeTrigger::timeChanged);
        QVERIFY(QMetaObject::invokeMethod(&trigger, step.toLatin1().constData()));
        QCOMPARE(trigger.hour(), newHour);
        QCOMPARE(trigger.minute(), newMinute);
        QCOMPARE(time.count(), 1);
        QCOMPARE(trigger.displayName(), text);
        m_account->environment()->setAmPm(false);
    }

    void triggerClones()
    {
        ProfileTimeTrigger source(m_account.data());
        source.setSaturday(true);
        source.setHour(7);
        source.setAm(false);
        std::unique_ptr<data::profile::AbstractProfileTrigger> copy(source.clone(m_account.data()));
        auto* typed = qobject_cast<ProfileTimeTrigger*>(copy.get());
        QVERIFY(typed);
        QCOMPARE(typed->id(), source.id());
        QVERIFY(typed->saturday());
        QCOMPARE(typed->hour(), 7);
        QVERIFY(!typed->am());
        QCOMPARE(typed->displayName(), source.displayName());
        QCOMPARE(typed->plainClassName(), QStringLiteral("ProfileTimeTrigger"));

        data::profile::MsTeamsInCallTrigger teams(m_account.data());
        teams.setEnabled(false);
        std::unique_ptr<data::profile::AbstractProfileTrigger> fresh(teams.clone(m_account.data()));
        QVERIFY(fresh->id() != teams.id());
        QVERIFY(fresh->enabled());
        QCOMPARE(fresh->displayName(), QStringLiteral("In a Microsoft Teams call"));
    }
};

QTEST_GUILESS_MAIN(TestProfileActions)
#include "tst_profileactions.moc"
