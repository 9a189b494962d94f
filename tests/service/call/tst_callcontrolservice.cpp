/*
 * Checks which calls a key press acts on and what it asks of them, with calls built by hand and no
 * connection to a PBX. Qt Test runs init before each test function and data row, so each starts
 * with its own registry, service and two devices. setCalls turns a short spec into calls on the
 * account's list and connects their request signals to m_requests. The test then presses a key and
 * compares the returned outcome and that log with what it expects.
 */
#include "data/account/Account.h"
#include "data/call/PhonecallList.h"
#include "data/device/DeviceList.h"
#include "service/call/CallControlService.h"
#include "service/store/registry/Registry.h"
#include "support/DeviceFixture.h"

#include <QObject>
#include <QTest>

using data::call::Phonecall;
using data::call::PhonecallPtr;
using service::CallControlService;
using Press = CallControlService::Press;
using Outcome = CallControlService::Outcome;
using namespace Qt::StringLiterals;

// The call keys on the real call list: each row puts calls on the user's devices, presses one key
// and compares what the service answers and what it asked of the calls ("accept 2", "hangup 1",
// "hold 1", "mute" ...).
class TestCallControlService : public QObject
{
    Q_OBJECT

    std::unique_ptr<service::Registry> m_registry;
    // Handed to the registry in init and not deleted here; use it only between init and cleanup.
    CallControlService* m_service = nullptr;
    // Requests in order of arrival, so a row for two calls also fixes which is hung up first.
    QStringList m_requests;

    data::call::PhonecallList* calls() const { return m_registry->accountShared()->calls(); }

    // One call per word, numbered from 1: the device (s softphone, d desk phone, n none yet), the
    // state (p being set up, r ringing, b connected, h held), o for an outgoing call.
    QList<PhonecallPtr> setCalls(const QString& spec)
    {
        data::Account* account = m_registry->accountShared().data();
        QList<PhonecallPtr> made;
        // Skipping empty parts makes an empty spec yield no calls; otherwise it would yield one
        // empty word, and at(0) would read past its end.
        for (const QString& word : spec.split(u' ', Qt::SkipEmptyParts)) {
            auto call = PhonecallPtr::create();
            // The list's size before the append gives the number: in "dr sr" the desk phone's call
            // gets 1 and the softphone's 2.
            call->initializeId(made.size() + 1);
            // With n the preferred device stays unset. Any letter other than n and s selects the
            // desk phone.
            if (word.at(0) != u'n')
                call->setPreferredDevice(account->devices()->at(word.at(0) == u's' ? u"soft"_s : u"desk"_s));
            const QChar state = word.at(1);
            // Any letter other than p, r and b ends up as Hold, so a mistyped state goes unnoticed
            // here.
            call->setState(state == u'p' ? Phonecall::Precall
                    : state == u'r'      ? Phonecall::Ringing
                    : state == u'b'      ? Phonecall::Busy
                                         : Phonecall::Hold);
            call->setOutbound(word.endsWith(u'o'));
            // The handlers capture this text and not the call: a shared pointer held by a
            // connection of its own call would keep that call alive.
            const QString id = QString::number(call->id());
            connect(call.data(), &Phonecall::doAccept, this, [this, id] { m_requests << u"accept "_s + id; });
            connect(call.data(), &Phonecall::doHangup, this, [this, id] { m_requests << u"hangup "_s + id; });
            connect(call.data(), &Phonecall::doHold, this, [this, id] { m_requests << u"hold "_s + id; });
            connect(call.data(), &Phonecall::doUnhold, this, [this, id] { m_requests << u"resume "_s + id; });
            // The call joins the list only once its device, state and direction are set.
            calls()->addNewCall(call);
            made << call;
        }
        return made;
    }

private Q_SLOTS:
    void init()
    {
        m_registry = std::make_unique<service::Registry>();
        m_service = new CallControlService;
        m_registry->add(m_service);
        m_registry->configureServices();
        m_registry->initServices();
        // The names must match those setCalls looks up, "desk" and "soft".
        DeviceFixture::setDevices(m_registry->accountShared().data(),
            { DeviceFixture::desk(11, u"desk"_s),
                DeviceFixture::softphone(12, u"soft"_s, u"u12"_s, u"p12"_s) });
        // Muting is asked of the list and not of a single call, so these entries carry no number.
        connect(calls(), &data::call::PhonecallList::doMute, this, [this] { m_requests << u"mute"_s; });
        connect(calls(), &data::call::PhonecallList::doUnmute, this, [this] { m_requests << u"unmute"_s; });
        // The test object lives through all rows, so without this a row would also see the
        // requests of the row before.
        m_requests.clear();
    }

    void cleanup()
    {
        m_registry.reset();
        m_service = nullptr;
    }

    void press_data()
    {
        // Names and types must match the QFETCH lines in press(), and each row gives its values in
        // this column order.
        QTest::addColumn<QString>("calls");
        QTest::addColumn<Press>("press");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("requests");

        // The headset's hook: the softphone's calls only.
        QTest::newRow("hook, ringing in") << "sr" << Press::HeadsetHook << Outcome::Accepted << "accept 1";
        QTest::newRow("hook, ringing out") << "sro" << Press::HeadsetHook << Outcome::HungUp << "hangup 1";
        QTest::newRow("hook, connected") << "sb" << Press::HeadsetHook << Outcome::HungUp << "hangup 1";
        QTest::newRow("hook, held") << "sh" << Press::HeadsetHook << Outcome::HungUp << "hangup 1";
        QTest::newRow("hook, being set up") << "sp" << Press::HeadsetHook << Outcome::Nothing << "";
        QTest::newRow("hook, no call") << "" << Press::HeadsetHook << Outcome::Nothing << "";
        QTest::newRow("hook, desk phone rings") << "dr" << Press::HeadsetHook << Outcome::Nothing << "";
        QTest::newRow("hook, no device yet") << "nr" << Press::HeadsetHook << Outcome::Nothing << "";
        QTest::newRow("hook, ringing beside connected")
            << "sb sr" << Press::HeadsetHook << Outcome::Accepted << "accept 2";
        QTest::newRow("hook, softphone's beside the desk phone's")
            << "dr sr" << Press::HeadsetHook << Outcome::Accepted << "accept 2";
        // Two connected calls on one device are all that makes a conference here; setCalls sets no
        // conference mark.
        QTest::newRow("hook, conference on the softphone")
            << "sb sb" << Press::HeadsetHook << Outcome::ConferenceEnded << "hangup 1, hangup 2";
        QTest::newRow("hook, conference on the desk phone")
            << "db db" << Press::HeadsetHook << Outcome::Nothing << "";

        // The headset's hold and mute.
        QTest::newRow("hold, connected") << "sb" << Press::HeadsetHold << Outcome::Held << "hold 1";
        QTest::newRow("hold, held") << "sh" << Press::HeadsetHold << Outcome::Resumed << "resume 1";
        QTest::newRow("hold, ringing") << "sr" << Press::HeadsetHold << Outcome::Nothing << "";
        QTest::newRow("hold, desk phone's") << "db" << Press::HeadsetHold << Outcome::Nothing << "";
        QTest::newRow("mute") << "sb" << Press::HeadsetMute << Outcome::Muted << "mute";

        // The smart off-hook shortcut: every device's calls, the call view where nothing is to do.
        QTest::newRow("off-hook, ringing in")
            << "dr" << Press::SmartOffHook << Outcome::Accepted << "accept 1";
        QTest::newRow("off-hook, ringing out")
            << "dro" << Press::SmartOffHook << Outcome::HungUp << "hangup 1";
        QTest::newRow("off-hook, connected") << "db" << Press::SmartOffHook << Outcome::HungUp << "hangup 1";
        // Unlike the headset's hook, this key leaves a held call alone and does not hang it up.
        QTest::newRow("off-hook, held") << "sh" << Press::SmartOffHook << Outcome::ShowCallView << "";
        QTest::newRow("off-hook, being set up") << "dp" << Press::SmartOffHook << Outcome::ShowCallView << "";
        QTest::newRow("off-hook, no call") << "" << Press::SmartOffHook << Outcome::ShowCallView << "";
        QTest::newRow("off-hook, no device yet")
            << "nr" << Press::SmartOffHook << Outcome::Accepted << "accept 1";
        QTest::newRow("off-hook, conference on the desk phone")
            << "db db" << Press::SmartOffHook << Outcome::ConferenceEnded << "hangup 1, hangup 2";
        QTest::newRow("off-hook, ringing beside held")
            << "dh dr" << Press::SmartOffHook << Outcome::Accepted << "accept 2";

        // A notification's keys, about its call (the first one).
        QTest::newRow("accept, ringing in")
            << "dr" << Press::NotificationAccept << Outcome::Accepted << "accept 1";
        // A notification can outlast the ringing; a late accept must not hang up the connected
        // call, as the hook would.
        QTest::newRow("accept, answered meanwhile")
            << "db" << Press::NotificationAccept << Outcome::Nothing << "";
        QTest::newRow("accept, ringing out") << "sro" << Press::NotificationAccept << Outcome::Nothing << "";
        QTest::newRow("hang up, ringing")
            << "sr" << Press::NotificationHangup << Outcome::HungUp << "hangup 1";
        QTest::newRow("end conference") << "sb sb" << Press::NotificationEndConference
                                        << Outcome::ConferenceEnded << "hangup 1, hangup 2";
        QTest::newRow("end conference, no call")
            << "" << Press::NotificationEndConference << Outcome::Nothing << "";
    }

    void press()
    {
        // The fetched variables calls and press hide the methods of the same names inside this
        // function.
        QFETCH(QString, calls);
        QFETCH(Press, press);
        QFETCH(Outcome, outcome);
        QFETCH(QString, requests);
        const QList<PhonecallPtr> made = setCalls(calls);
        // value(0) gives a null call for an empty spec, where first() would fail. Headset rows
        // pass the first call too, yet "dr sr" expects "accept 2", so the hook must choose its
        // call itself.
        QCOMPARE(m_service->press(press, made.value(0)), outcome);
        // An empty log joins to an empty string, which is how rows with no request are written.
        QCOMPARE(m_requests.join(u", "_s), requests);
    }

    // Mute follows the list's state: a second press unmutes.
    void muteTogglesWithTheList()
    {
        setCalls(u"sb"_s);
        // The state is set directly, not by a first press; the single "unmute" expected below also
        // shows that setting it sends no request.
        calls()->setMuted(true);
        QCOMPARE(m_service->press(Press::HeadsetMute), Outcome::Unmuted);
        QCOMPARE(m_requests, QStringList { u"unmute"_s });
    }

    // The headset's call is the softphone's active one: the ringing before the connected one, never
    // the desk phone's.
    void headsetCall()
    {
        // The desk phone's ringing call comes first, so a choice that ignored the device would
        // return it and fail.
        const QList<PhonecallPtr> made = setCalls(u"dr sb sr"_s);
        QCOMPARE(m_service->headsetCall(), made.at(2));
        // With call 3 held, connected call 2 wins over it, though the desk phone's call 1 still
        // rings.
        made.at(2)->setState(Phonecall::Hold);
        QCOMPARE(m_service->headsetCall(), made.at(1));
    }
};

// Runs the tests with a core application, so no display is needed.
QTEST_GUILESS_MAIN(TestCallControlService)
#include "tst_callcontrolservice.moc"
